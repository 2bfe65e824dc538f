/*
 * Gives each test its own freshly made folder under the system temp directory and removes it on
 * destruction; write and writeText put fixture files inside it.
 */
#include "support/GameDirectory.h"

#include "script/Text.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

GameDirectory::GameDirectory() {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             ("vorlintal-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

GameDirectory::~GameDirectory() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ec);
}

void GameDirectory::write(const std::string& relative, std::string_view bytes) const {
    const fs::path file = m_path / relative;
    // ofstream does not create missing folders, so they are made first.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void GameDirectory::writeText(const std::string& relative, std::string_view utf8) const {
    write(relative, utf8ToCp1250(utf8));
}

bool GameDirectory::exists(const std::string& relative) const {
    return fs::exists(m_path / relative);
}
