#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Game;

// Amounts of the scrambled-file format, shared with the tool that scrambles games.
inline constexpr unsigned kHeaderShift = 43;
inline constexpr unsigned kBodyShift = 89;
inline constexpr unsigned kPositionShiftFactor = 7; // header position i is shifted by (7 * i) mod 256

// The path to read game file `name` (.qtl appended) from, plain or decoded; nothing when it is not available.
std::optional<std::filesystem::path> openScriptFile(Game& game, std::string_view name);
// The same for a library below data/knihovny/.
std::optional<std::filesystem::path> openLibraryFile(Game& game, std::string_view name);
// Decodes data/zasifrovane/<subdirectory><fileName> into data/<subdirectory>temp/<fileName>.
bool unscrambleFile(const std::filesystem::path& dataDirectory, std::string_view subdirectory,
                    std::string_view fileName, std::string_view expectedHeader);
// Deletes the temporary copy of `name` in the subdirectory of the last opening, and its folder when empty.
void deleteTempCopy(Game& game, std::string_view name);

// Reading rules of every script file: a byte 26 ends the text; lines end with CR LF (or CR, or LF).
std::string readScriptText(const std::filesystem::path& path);
std::vector<std::string> readScriptLines(const std::filesystem::path& path);

// Opens game file `name`, reads its lines, and removes the temporary copy; nothing when not available.
std::optional<std::vector<std::string>> readGameFileLines(Game& game, std::string_view name);
