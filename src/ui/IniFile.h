#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// An INI file read as Windows reads one: section and key names ignore case, blanks around names and
// values are dropped, one pair of quotes around a value is removed, ';' starts a comment line, and of
// repeated sections or keys the first counts. A missing file or key gives the default. Texts are the
// file's bytes (Windows-1250).
class IniFile {
  public:
    IniFile() = default;
    explicit IniFile(std::string_view content);
    static IniFile load(const std::filesystem::path& path);

    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // A value that is not a whole number gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // An integer; 0 means no.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

  private:
    using Keys = std::map<std::string, std::string>; // upper-cased key -> value
    std::map<std::string, Keys> m_sections;          // upper-cased section name -> keys
};
