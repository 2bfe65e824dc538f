/*
 * Tests check the variable listings on screen and in files after a one-location script runs.
 * `split` cuts text on a separator and keeps empty pieces, and `fileText` reads a file from the
 * game directory unchanged. The screen listing puts four padded entries on each line, with a blank
 * line after every hundred variables. The two files, one for all variables and one for non-zero
 * ones, use CR LF lines: value lines, a blank, 35 stars, a blank, then one tag per variable. A
 * file that cannot be written stops the run.
 */
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::unique_ptr<ScriptedGame> started(const std::string& tags) {
    auto g = std::make_unique<ScriptedGame>("<1>" + tags);
    g->start();
    return g;
}

// With n separators there are n+1 parts, so a trailing separator yields a final empty part and
// empty text yields one empty part.
Strings split(const std::string& text, const std::string& separator) {
    Strings parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string fileText(const ScriptedGame& g, const std::string& name) {
    // Binary mode keeps the CR LF pairs as written.
    std::ifstream in(g.dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VariableListingTest, ScreenListingOfZeroesHas250LinesAndAGapAfterEveryHundred) {
    const auto g = started("<SEZNAMPROMENNYCH>");
    ASSERT_EQ(g->game->screen.textBlocks.size(), 1u);
    const Strings lines = split(g->game->screen.textBlocks[0].text, "\r");
    ASSERT_EQ(lines.size(), 259u);
    EXPECT_EQ(lines[0], "$1   = 0      $2   = 0      $3   = 0      $4   = 0      ");
    EXPECT_EQ(lines[24], "$97  = 0      $98  = 0      $99  = 0      $100 = 0      ");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26], "$101 = 0      $102 = 0      $103 = 0      $104 = 0      ");
    EXPECT_EQ(lines[258], "$997 = 0      $998 = 0      $999 = 0      ");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 9);
}

// The listing becomes its own text block between the two TEXT blocks.
TEST(VariableListingTest, ScreenListingPadsTheValues) {
    const auto g =
        started("<PROMENNA 5=\"1234\" 6=\"42\" 7=\"-3\" 8=\"999\"><VYCHOZIBARVATEXTU BARVA=\"red\">"
                "<TEXT OBSAH=\"nad\"><SEZNAMPROMENNYCH><TEXT>");
    const auto& blocks = g->game->screen.textBlocks;
    ASSERT_EQ(blocks.size(), 3u);
    const TextBlock& list = blocks[1];
    // Line index 1 holds variables 5 to 8, and the exact column widths of each value are pinned.
    EXPECT_EQ(split(list.text, "\r")[1], "$5   = 1234   $6   = 42     $7   = -3      $8   = 999    ");
    EXPECT_EQ(list.style.font, TextFont::Courier);
    // The default colour set to red is stored as 0x0000FF, with red in the low byte.
    EXPECT_EQ(list.colour, 0x0000FF);
    // The block's left edge is 230, and its top lies 20 below the bottom of the block above.
    EXPECT_EQ(list.left, 230);
    EXPECT_EQ(list.top, blocks[0].top + blocks[0].height + 20);
    EXPECT_EQ(list.textBefore, 1);
    EXPECT_EQ(blocks[2].text, list.text); // the listing is the text a TEXT without OBSAH repeats
}

// A 30000-byte file already holding the non-zero name is replaced, not appended to, as the exact
// comparison below shows.
TEST(VariableListingTest, FilesListAllAndNonZeroVariables) {
    const auto g = std::make_unique<ScriptedGame>("<1><PROMENNA 2=\"5\" 999=\"-1\"><SEZNAMPROMENNYCHSOUBOR>");
    g->dir.write("seznampromennych_nenul.txt", std::string(30000, 'x'));
    g->start();

    const Strings all = split(fileText(*g, "seznampromennych_vse.txt"), "\r\n");
    // 999 value lines, a blank, the star line, a blank, and 999 tag lines make 2001. The final CR
    // LF adds an empty last part, giving 2002.
    ASSERT_EQ(all.size(), 2 * 999 + 3 + 1u); // the last line ends with CR LF too
    EXPECT_EQ(all[0], "$1 = 0");
    EXPECT_EQ(all[1], "$2 = 5");
    EXPECT_EQ(all[998], "$999 = -1");
    EXPECT_EQ(all[999], "");
    EXPECT_EQ(all[1000], std::string(35, '*'));
    EXPECT_EQ(all[1001], "");
    EXPECT_EQ(all[1002], "<promenna 1=\"0\">");
    EXPECT_EQ(all[1003], "<promenna 2=\"5\">");
    EXPECT_EQ(all[2000], "<promenna 999=\"-1\">");
    EXPECT_EQ(all[2001], "");

    // Only variables 2 and 999 are non-zero, so this file has the same layout with two lines in
    // each half.
    EXPECT_EQ(fileText(*g, "seznampromennych_nenul.txt"),
              "$2 = 5\r\n$999 = -1\r\n\r\n" + std::string(35, '*') +
                  "\r\n\r\n<promenna 2=\"5\">\r\n<promenna 999=\"-1\">\r\n");
}

// A directory with the file's name makes the write fail. There is one error message, the following
// TEXT never runs, and the non-zero file is never created, so the full listing is written first.
TEST(VariableListingTest, AFileThatCannotBeWrittenAbandonsTheRun) {
    const auto g = std::make_unique<ScriptedGame>("<1><SEZNAMPROMENNYCHSOUBOR><TEXT OBSAH=\"dál\">");
    std::filesystem::create_directories(g->dir.path() / "seznampromennych_vse.txt");
    g->start();
    ASSERT_EQ(g->frontend.messages.size(), 1u);
    EXPECT_EQ(cp1250ToUtf8(g->frontend.messages[0]), "Soubor \"seznampromennych_vse.txt\" nelze zapsat.");
    EXPECT_TRUE(g->textsUtf8().empty());
    EXPECT_FALSE(g->dir.exists("seznampromennych_nenul.txt"));
}

} // namespace
