/*
 * Finds game and library files below the game's data folder and reads them under the script file
 * rules. A file is read plain from data/<subdirectory> unless the scrambled folder applies. In
 * that case it is decoded into a temp folder, and the path of that copy is returned. The
 * subdirectory of each opening is kept in the script store, so deleteTempCopy removes the copy
 * from the same place. readGameFileLines runs the steps in order: open, read the lines, delete the
 * copy.
 */
#include "script/DataFiles.h"

#include "engine/Game.h"
#include "script/Text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char kEndOfText = 26;

fs::path dataDirectory(const Game& game) {
    return game.directory / "data";
}

// A scrambled file is accepted only when its decoded header equals this game id.
std::string expectedHeader(const Game& game) {
    return game.setup.gameId.str();
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Game files are scrambled when the scrambled folder holds them; a folder holding only the scrambled
// libraries leaves the game files plain.
bool isScrambled(const fs::path& data, std::string_view subdirectory) {
    const fs::path folder = data / "zasifrovane" / subdirectory;
    if (!isDirectory(folder)) return false;
    // For the library subdirectory, the folder existing is enough. For the top folder, any entry
    // other than knihovny counts, and a folder that cannot be listed counts as plain.
    if (!subdirectory.empty()) return true;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename() != "knihovny") return true;
    return false;
}

// Opens `name` in `subdirectory` ("" or "knihovny/"), decoding it when the scrambled folder exists.
std::optional<fs::path> openDataFile(Game& game, std::string_view name, std::string_view subdirectory,
                                     const std::string& failureMessage) {
    const std::string fileName = std::string(name) + ".qtl";
    const fs::path data = dataDirectory(game);
    // Set before any check, so it records this opening even when the file is then not found.
    game.script.lastOpenedSubdirectory = subdirectory;
    if (isScrambled(data, subdirectory)) {
        // When the folder is scrambled, only the scrambled file is looked for, and a plain file
        // beside it is ignored. A missing file gives nothing without a message; a file that fails
        // to decode shows failureMessage.
        if (!isFile(data / "zasifrovane" / subdirectory / fileName)) return std::nullopt;
        if (!unscrambleFile(data, subdirectory, fileName, expectedHeader(game))) {
            game.frontend.showMessage(failureMessage);
            return std::nullopt;
        }
        // The same path that unscrambleFile writes its copy to.
        return data / subdirectory / "temp" / fileName;
    }
    const fs::path plain = data / subdirectory / fileName;
    if (!isFile(plain)) return std::nullopt;
    return plain;
}

} // namespace

std::optional<fs::path> openScriptFile(Game& game, std::string_view name) {
    return openDataFile(game, name, "", cz("Chybné soubory - ") + std::string(name) + ".qtl !");
}

std::optional<fs::path> openLibraryFile(Game& game, std::string_view name) {
    std::error_code ec;
    fs::create_directories(dataDirectory(game) / "knihovny", ec);
    return openDataFile(game, name, "knihovny/", cz("Chybné soubory v ") + std::string(name) + ".qtl !");
}

bool unscrambleFile(const fs::path& dataDirectory, std::string_view subdirectory, std::string_view fileName,
                    std::string_view expectedHeader) {
    std::error_code ec;
    // Creates both the top temp folder and the subdirectory's temp folder; with subdirectory ""
    // they are the same folder.
    fs::create_directories(dataDirectory / "temp", ec);
    fs::create_directories(dataDirectory / subdirectory / "temp", ec);
    const fs::path copyPath = dataDirectory / subdirectory / "temp" / fileName;
    std::string header;
    {
        std::ifstream source(dataDirectory / "zasifrovane" / subdirectory / fileName, std::ios::binary);
        // The copy is truncated before the header is checked. Both streams close at the end of
        // this block, before a failed check removes the copy.
        std::ofstream copy(copyPath, std::ios::binary | std::ios::trunc);
        if (!source || !copy) return false;
        std::istreambuf_iterator<char> in(source), end;
        for (std::size_t i = 1; i <= expectedHeader.size() && in != end; ++i, ++in) {
            // Header byte i (counted from 1) is shifted by 43 plus (7 × i) mod 256 and wrapped to
            // a byte, so at i = 2 the shift is 57.
            const unsigned shift = kHeaderShift + (kPositionShiftFactor * i) % 256;
            header += static_cast<char>((static_cast<unsigned char>(*in) - shift) & 0xFF);
        }
        if (in != end) ++in; // the separator
        std::string body;
        for (; in != end; ++in)
            body += static_cast<char>((static_cast<unsigned char>(*in) - kBodyShift) & 0xFF);
        copy.write(body.data(), static_cast<std::streamsize>(body.size()));
    }
    if (header != expectedHeader) {
        fs::remove(copyPath, ec);
        return false;
    }
    return true;
}

void deleteTempCopy(Game& game, std::string_view name) {
    const fs::path temp = dataDirectory(game) / game.script.lastOpenedSubdirectory / "temp";
    std::error_code ec;
    fs::remove(temp / (std::string(name) + ".qtl"), ec);
    // The temp folder is removed only when nothing else remains in it.
    if (isDirectory(temp) && fs::is_empty(temp, ec)) fs::remove(temp, ec);
}

std::string readScriptText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // Sized from the end position; a failed tellg (-1) gives an empty buffer. The buffer is then
    // cut to the bytes actually read.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (const auto end = text.find(kEndOfText); end != std::string::npos) text.resize(end);
    return text;
}

std::vector<std::string> readScriptLines(const fs::path& path) {
    const std::string text = readScriptText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    // A CR LF pair ends one line, and a lone CR or LF each end one, so "a\n\nb" gives "a", "",
    // "b".
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        ++i;
        if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
        start = i;
    }
    // A last line without an ending is kept, and a trailing line ending adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> readGameFileLines(Game& game, std::string_view name) {
    const auto path = openScriptFile(game, name);
    if (!path) return std::nullopt;
    auto lines = readScriptLines(*path);
    // Runs for plain files too.
    deleteTempCopy(game, name);
    return lines;
}
