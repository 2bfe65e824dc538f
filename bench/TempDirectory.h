#pragma once

#include <filesystem>
#include <string_view>

// A new folder below the system's temporary directory, removed with everything in it when destroyed.
class TempDirectory {
  public:
    explicit TempDirectory(std::string_view prefix);
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};
