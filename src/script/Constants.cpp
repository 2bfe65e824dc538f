#include "script/Constants.h"

#include "engine/Game.h"
#include "script/DataFiles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

struct Occurrence {
    std::size_t at;
    std::size_t constant;
};

void replaceAll(std::string& text, const std::string& name, const std::string& replacement) {
    std::size_t found = text.find(name);
    if (found == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (found != std::string::npos) {
        out.append(text, from, found - from);
        out += replacement;
        from = found + name.size();
        found = text.find(name, from);
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// Every occurrence of every name, attributed to the first constant of that name; nothing when one touches a
// byte that names are made of. Then no two overlap, and no pass can find a name reaching over the bytes
// around a replacement, so what becomes of each occurrence does not depend on the text around it.
std::optional<std::vector<Occurrence>> isolatedOccurrences(const std::vector<TMyPlugin>& constants,
                                                           std::string_view text) {
    std::unordered_map<std::string_view, std::size_t> firstOfName;
    std::array<std::vector<std::size_t>, 256> lengthsByFirstByte; // of the names beginning with the byte
    std::array<bool, 256> nameBytes{};
    for (std::size_t i = 0; i < constants.size(); ++i) {
        const std::string& name = constants[i].name;
        if (name.empty()) return std::nullopt;
        if (!firstOfName.emplace(name, i).second) continue;
        auto& lengths = lengthsByFirstByte[byte(name[0])];
        if (std::find(lengths.begin(), lengths.end(), name.size()) == lengths.end())
            lengths.push_back(name.size());
        for (const char c : name)
            nameBytes[byte(c)] = true;
    }
    std::vector<Occurrence> occurrences;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const std::size_t length : lengthsByFirstByte[byte(text[at])]) {
            if (length > text.size() - at) continue;
            const auto found = firstOfName.find(text.substr(at, length));
            if (found == firstOfName.end()) continue;
            const std::size_t after = at + length;
            if ((at > 0 && nameBytes[byte(text[at - 1])]) ||
                (after < text.size() && nameBytes[byte(text[after])]))
                return std::nullopt;
            occurrences.push_back({at, found->second});
        }
    }
    return occurrences;
}

// What the passes make of an occurrence of constant `i`: its replacement, in which the later constants are
// replaced in turn.
std::string finalReplacement(const std::vector<TMyPlugin>& constants, std::size_t i) {
    std::string text = constants[i].text;
    for (std::size_t j = i + 1; j < constants.size(); ++j)
        replaceAll(text, constants[j].name, constants[j].text);
    return text;
}

void replaceOccurrences(const std::vector<TMyPlugin>& constants, const std::vector<Occurrence>& occurrences,
                        std::string& text) {
    std::vector<std::optional<std::string>> replacements(constants.size());
    std::size_t size = text.size();
    for (const Occurrence& occurrence : occurrences) {
        auto& replacement = replacements[occurrence.constant];
        if (!replacement) replacement = finalReplacement(constants, occurrence.constant);
        size = size + replacement->size() - constants[occurrence.constant].name.size();
    }
    std::string out;
    out.reserve(size); // exactly: doubling a large game's buffer costs a copy and fresh pages
    std::size_t from = 0;
    for (const Occurrence& occurrence : occurrences) {
        out.append(text, from, occurrence.at - from);
        out += *replacements[occurrence.constant];
        from = occurrence.at + constants[occurrence.constant].name.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

} // namespace

void loadConstants(Game& game) {
    const auto lines = readGameFileLines(game, "konstanty");
    if (!lines) return;
    for (std::string line : *lines) {
        line += ';';
        if (line.size() <= 3) continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || blank == 0) continue;
        std::size_t valueStart = blank;
        while (valueStart < line.size() && line[valueStart] == ' ')
            ++valueStart;
        const std::size_t valueEnd = line.find(';', valueStart);
        game.script.constants.push_back(
            TMyPlugin{line.substr(0, blank), line.substr(valueStart, valueEnd - valueStart)});
    }
}

void applyConstants(const ScriptStore& store, std::string& text) {
    // One pass when it provably gives the same text: a pass per constant is slow on a large game.
    if (const auto occurrences = isolatedOccurrences(store.constants, text)) {
        if (!occurrences->empty()) replaceOccurrences(store.constants, *occurrences, text);
        return;
    }
    for (const auto& constant : store.constants)
        replaceAll(text, constant.name, constant.text);
}
