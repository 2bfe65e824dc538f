/*
 * Parses INI text once into sections of keys, stored trimmed and upper-cased in Windows-1250 so
 * lookups ignore case; the first occurrence of a section or key wins, and readers return their
 * fallback for anything absent.
 */
#include "ui/IniFile.h"

#include "script/Text.h"

#include <fstream>
#include <iterator>

namespace {

std::string unquote(std::string_view value) {
    // Only a matching pair is removed: 'abc' and "abc" become abc, while "abc' stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

} // namespace

IniFile::IniFile(std::string_view content) {
    Keys* current = nullptr;
    Keys ignored; // keys of a repeated section
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = trim(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name, so "[Menu" names MENU.
            const std::string name = upperCp1250(
                trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            const auto [it, added] = m_sections.try_emplace(name);
            // A repeated section's keys go into the discarded map, so only its first occurrence
            // counts.
            current = added ? &it->second : &ignored;
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before any section header, or without an equals sign, are skipped.
        if (current == nullptr || equals == std::string_view::npos) continue;
        current->try_emplace(upperCp1250(trim(line.substr(0, equals))),
                             unquote(trim(line.substr(equals + 1))));
    }
}

IniFile IniFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file yields an empty IniFile, so every read returns its fallback.
    if (!in) return {};
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return IniFile(content);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const auto s = m_sections.find(upperCp1250(trim(section)));
    if (s == m_sections.end()) return std::string(fallback);
    const auto k = s->second.find(upperCp1250(trim(key)));
    return k == s->second.end() ? std::string(fallback) : k->second;
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t fallback) const {
    return parseWholeNumber(readString(section, key, "")).value_or(fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any non-zero number is true, e.g. 2; a value parseWholeNumber rejects keeps the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}
