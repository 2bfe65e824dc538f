#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A throw-away game directory for one test, removed afterwards.
class GameDirectory {
  public:
    GameDirectory();
    ~GameDirectory();
    GameDirectory(const GameDirectory&) = delete;
    GameDirectory& operator=(const GameDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `bytes` to `relative` (creating folders), exactly as given.
    void write(const std::string& relative, std::string_view bytes) const;
    // Writes UTF-8 source text as the Windows-1250 bytes a game file holds.
    void writeText(const std::string& relative, std::string_view utf8) const;
    bool exists(const std::string& relative) const;

  private:
    std::filesystem::path m_path;
};
