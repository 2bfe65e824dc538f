/*
 * Makes a uniquely named folder under the system temporary directory from prefix, process id and a
 * counter, and removes it quietly when destroyed.
 */
#include "TempDirectory.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TempDirectory::TempDirectory(std::string_view prefix) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             (std::string(prefix) + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
}
