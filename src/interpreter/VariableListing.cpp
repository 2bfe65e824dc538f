/*
 * Formats the variables 1..kVariableCount as text: a padded grid for the screen, and two files in
 * the game directory. Both files are built by the same two-pass routine, once with every variable
 * and once with only the non-zero ones. The files end lines in CR LF, the screen text in bare CR.
 */
#include "interpreter/VariableListing.h"

#include "engine/Errors.h"
#include "engine/Game.h"
#include "script/Text.h"

#include <fstream>
#include <string_view>

namespace {

constexpr std::string_view kAllFile = "seznampromennych_vse.txt";
constexpr std::string_view kNonZeroFile = "seznampromennych_nenul.txt";
constexpr std::size_t kSeparatorLength = 35;

std::string listingFileText(const WorldRecord& world, bool nonZeroOnly) {
    std::string text;
    // One filter serves both passes, so the tag block lists exactly the variables of the first
    // block.
    const auto listed = [&](int u) { return !nonZeroOnly || world.variables[u - 1] != 0; };
    for (int u = 1; u <= kVariableCount; ++u)
        if (listed(u))
            text += "$" + std::to_string(u) + " = " + std::to_string(world.variables[u - 1]) + "\r\n";
    text += "\r\n" + std::string(kSeparatorLength, '*') + "\r\n\r\n";
    for (int u = 1; u <= kVariableCount; ++u)
        if (listed(u))
            text +=
                "<promenna " + std::to_string(u) + "=\"" + std::to_string(world.variables[u - 1]) + "\">\r\n";
    return text;
}

void writeListingFile(const Game& game, std::string_view name, const std::string& text) {
    // Binary mode writes the CR LF endings unchanged; trunc replaces an earlier listing.
    std::ofstream out(game.directory / name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // Tested after close, so a failed open, write or final flush all end in RunError.
    if (!out) throw RunError(cz("Soubor \"") + std::string(name) + cz("\" nelze zapsat."));
}

} // namespace

std::string variableListing(const WorldRecord& world) {
    std::string text;
    for (int u = 1; u <= kVariableCount; ++u) {
        const std::int32_t x = world.variables[u - 1];
        text += "$" + std::to_string(u);
        // Pads the number to three places: $7 gets two spaces and $42 one, so every " = " lines
        // up; values are padded the same way to four places, and negative ones count as short.
        if (u < 10) text += ' ';
        if (u < 100) text += ' ';
        text += " = " + std::to_string(x) + "   ";
        if (x < 10) text += ' ';
        if (x < 100) text += ' ';
        if (x < 1000) text += ' ';
        if (u % 4 == 0) text += '\r';
        if (u % 100 == 0) text += '\r';
    }
    return text;
}

void writeVariableFiles(Game& game) {
    writeListingFile(game, kAllFile, listingFileText(game.state.world, false));
    writeListingFile(game, kNonZeroFile, listingFileText(game.state.world, true));
}
