/*
 * Checks the text and screen tags: wrapping and styles of TEXT, the column in which text blocks
 * and in-text pictures are stacked, picture popups, menu entries, the message history, the menu
 * question, hidden buttons, answer prompts, library prefixes and suffixes, and the help screen.
 * Each test runs a ScriptedGame and reads the positions, colours and strings the interpreter
 * leaves in its screen state or passes to the frontend. Colours compare as numbers with red in the
 * low byte, so red is 0x0000FF and yellow 0x00FFFF.
 */
#include "interpreter/HelpText.h"
#include "interpreter/Interpreter.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace {

// Collects the top coordinate of each text block in screen order.
std::vector<int> tops(const ScriptedGame& g) {
    std::vector<int> result;
    for (const auto& b : g.game->screen.textBlocks) result.push_back(b.top);
    return result;
}

} // namespace

TEST(TextCommandsTest, TextWrapsByScreenWidthAndBoldness) {
    const std::string word10 = "abcdefghi ";
    std::string longText;
    // Twelve ten-character words, 120 characters, long enough to wrap on both widths.
    for (int i = 0; i < 12; ++i) longText += word10;
    struct Case {
        int screenWidth;
        bool bold;
        std::size_t firstLine;
    };
    // The first break lands on the space after a whole word: at 69 after seven words on a
    // 1024-wide screen, at 59 after six when bold, and at 49 and 39 on a 640-wide one.
    const Case cases[] = {{1024, false, 69}, {1024, true, 59}, {640, false, 49}, {640, true, 39}};
    for (const auto& c : cases) {
        ScriptedGame g("<1><TEXT OBSAH=\"" + longText + "\"" + (c.bold ? " TUCNE=\"ano\"" : "") + ">");
        // The screen size has to be set before start(), since wrapping happens while the location
        // runs.
        g.frontend.screen = {c.screenWidth, 480};
        g.start();
        const std::string text = g.game->screen.textBlocks.at(0).text;
        EXPECT_EQ(text.find("\r\n"), c.firstLine) << c.screenWidth << " " << c.bold;
    }
}

TEST(TextCommandsTest, StylesNeedALowerCaseAno) {
    ScriptedGame g("<1><TEXT OBSAH=\"a\" TUCNE=\"ANO\" KURZIVA=\"ano\"><TEXT OBSAH=\"b\" PODTRZENE=\"ano\" "
                   "PRESKRTNUTE=\"ano\" BARVA=\"yellow\">");
    g.start();
    const auto& blocks = g.game->screen.textBlocks;
    // Only the lower-case "ano" switches a style on; "ANO" leaves the text plain.
    EXPECT_FALSE(blocks[0].style.bold);
    EXPECT_TRUE(blocks[0].style.italic);
    EXPECT_TRUE(blocks[1].style.underline && blocks[1].style.strikeOut);
    // BARVA="yellow" is stored as 0x00FFFF, while a block without BARVA is white.
    EXPECT_EQ(blocks[1].colour, 0x00FFFF);
    EXPECT_EQ(blocks[0].colour, 0xFFFFFF);
}

TEST(TextCommandsTest, ContentTurnsSlashesIntoQuotesAndLineBreaksIntoBlanks) {
    ScriptedGame g("<1><TEXT OBSAH=\"He said //hello//.\r\nTab\there\"><TEXT><TEXT OBSAH=\"\">");
    g.start();
    // "//" becomes a quote, the CR of a line break becomes a blank and the tab is dropped; a TEXT
    // without OBSAH repeats the previous content, while OBSAH="" gives an empty block.
    EXPECT_EQ(g.textsUtf8(), (Strings{"He said \"hello\". \nTabhere", "He said \"hello\". \nTabhere", ""}));
}

TEST(TextCommandsTest, TheColumnPlacesTextAndPicturesBelowEachOther) {
    ScriptedGame g("<1><TEXT OBSAH=\"one\"><TEXT OBSAH=\"two\r\nlines\"><OBRAZEKVTEXTU SOUBOR=\"a.png\">"
                   "<OBRAZEKVTEXTU SOUBOR=\"a.png\"><OBRAZEKVTEXTU SOUBOR=\"a.png\" POSUNX=\"60\" POSUNY=\"0\">"
                   "<TEXT OBSAH=\"three\"><YPOZICE CISLO=\"9\">");
    // The picture must exist under obrazky and the frontend must report its size, 50 by 40, for it
    // to be placed.
    g.dir.write("obrazky/a.png", "x");
    g.frontend.pictures["./obrazky/a.png"] = {50, 40};
    g.start();
    // "one" starts the column at 30 and the two-line block follows at 66; "three" lands 20 below
    // the picture row, which starts at 193 and is 40 high.
    EXPECT_EQ(tops(g), (std::vector<int>{30, 66, 193 + 40 + 20}));
    const auto& pictures = g.game->screen.pictures;
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].top, 66 + 32 + 15 + 25); // 40 below the text
    EXPECT_EQ(pictures[1].top, pictures[0].top + 40 + 15);
    EXPECT_EQ(pictures[2].top, pictures[1].top); // beside it
    // With POSUNY="0" the third picture shares the second's row, shifted by POSUNX to left 290.
    EXPECT_EQ(pictures[2].left, 290);
    EXPECT_EQ(pictures[2].pictureBefore, 2);
    // YPOZICE gives the next free position below "three": its top 253 plus 16 plus the gap of 20,
    // 289.
    EXPECT_EQ(g.variable(9), 253 + 16 + 20);
}

TEST(TextCommandsTest, YpoziceInAnEmptyLocationIs30) {
    ScriptedGame g("<1><YPOZICE CISLO=\"9\">");
    g.start();
    // With nothing placed, the column starts at 30, the top the first text takes.
    EXPECT_EQ(g.variable(9), 30);
}

TEST(TextCommandsTest, AMissingInTextPictureIsReported) {
    ScriptedGame g("<1><OBRAZEKVTEXTU SOUBOR=\"nic.png\"><TEXT OBSAH=\"goes on\">");
    g.start();
    ASSERT_EQ(g.frontend.messages.size(), 1u);
    // A missing in-text picture raises one dialog with its path but does not stop the run.
    EXPECT_EQ(cp1250ToUtf8(g.frontend.messages[0]), "Obrazekvtextu - neexistuje: \"./obrazky/nic.png\"");
    EXPECT_EQ(g.textsUtf8(), (Strings{"goes on"}));
}

TEST(TextCommandsTest, ThePicturePopupTakesItsOwnSizeUnlessGiven) {
    ScriptedGame g("<1><OBRAZEK SOUBOR=\"a.png\" POPIS=\"mapa\"><OBRAZEK SOUBOR=\"a.png\" SIRKA=\"10\">");
    g.frontend.pictures["./obrazky/a.png"] = {50, 40};
    g.start();
    ASSERT_EQ(g.frontend.popups.size(), 2u);
    EXPECT_EQ(g.frontend.popups[0].width, 50);
    EXPECT_EQ(g.frontend.popups[0].caption, "mapa");
    EXPECT_EQ(g.frontend.popups[1].width, 10);
    // With only SIRKA given, the width is that value and the height comes out as 30.
    EXPECT_EQ(g.frontend.popups[1].height, 30);
}

TEST(TextCommandsTest, MenuEntriesCarryTheirAttributes) {
    // M accepts POPIS and ODKAZ for the caption and target; VYCHOZIBARVAMENU colours only entries
    // without their own BARVA.
    ScriptedGame g("<1><VYCHOZIBARVAMENU BARVA=\"lime\"><M POPIS=\"a //b//\" ODKAZ=\"3\" 5=\"1\" 6=\"2\" "
                   "PRESMERUJ=\"lib\" PREPREFIX=\"pre\"><MENU T=\"c\" X=\"4\" BARVA=\"red\">");
    g.start();
    const auto& menu = g.game->screen.menu;
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].caption, "a \"b\"");
    EXPECT_EQ(menu[0].colour, 0x00FF00);
    // The two numbered attributes, 5 and 6, become two assignments.
    EXPECT_EQ(menu[0].target.assignments.assignmentCount, 2);
    EXPECT_EQ(menu[0].target.redirect, "lib");
    EXPECT_EQ(menu[0].target.insertName, "pre");
    EXPECT_EQ(menu[1].colour, 0x0000FF);
    EXPECT_EQ(menu[1].target.assignments.assignmentCount, 0);
    // Entries are stacked 30 apart, and two entries give a frame 100 high.
    EXPECT_EQ(menu[1].top, menu[0].top + 30);
    EXPECT_EQ(g.game->screen.menuFrameHeight, 100);
}

TEST(TextCommandsTest, OnlyTwentyMenuEntriesAndAHundredTextBlocksAreKept) {
    std::string location = "<1>";
    // 22 menu entries and 102 text blocks are written; those beyond 20 and 100 are dropped.
    for (int i = 0; i < 22; ++i) location += "<M T=\"e" + std::to_string(i) + "\" X=\"1\">";
    for (int i = 0; i < 102; ++i) location += "<TEXT OBSAH=\"t\">";
    ScriptedGame g(location);
    g.start();
    EXPECT_EQ(g.game->screen.menu.size(), 20u);
    EXPECT_EQ(g.game->screen.textBlocks.size(), 100u);
}

TEST(TextCommandsTest, InfoRecordsEveryContentAndColoursTheNewest) {
    // Both OBSAH values become history entries in order, and only the newest takes BARVA; "<2>"
    // ends location 1.
    ScriptedGame g("<1><INFO OBSAH=\"first\" OBSAH=\"second\" BARVA=\"red\"><2>");
    g.start();
    EXPECT_EQ(g.messageUtf8(1), "second");
    EXPECT_EQ(g.game->state.messages[0].colour, 0x0000FF);
    EXPECT_EQ(g.messageUtf8(2), "first");
    EXPECT_EQ(g.game->state.messages[1].colour, 0xFFFFFF);
}

TEST(TextCommandsTest, SmazatinfoEmptiesTheHistory) {
    ScriptedGame g("<1><INFO OBSAH=\"a\"><SMAZATINFO>");
    g.start();
    // messageUtf8 gives "" for every empty slot.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.messageUtf8(i), "");
}

TEST(TextCommandsTest, TheQuestionMovesWithItsLength) {
    ScriptedGame g("<1><ZMENOTAZKU OTAZKA=\"Kam?\" BARVA=\"aqua\">");
    g.start();
    EXPECT_EQ(g.game->state.world.menuQuestion.str(), "Kam?");
    EXPECT_EQ(g.game->state.world.questionColour, 0xFFFF00);
    // The question is moved further left the longer it is; "Kam?" moves it 12 from 98.
    EXPECT_EQ(g.game->screen.questionLeft, 98 - 12);
}

TEST(TextCommandsTest, ButtonsHiddenForOneLocationComeBack) {
    // ZAKAZPOSTAVUDOCASNE hides the character button for location 1 only; ZAKAZVYBAVENI hides the
    // equipment button until POVOLVYBAVENIDOCASNE shows it again for location 2 alone.
    ScriptedGame g("<1><ZAKAZPOSTAVUDOCASNE><ZAKAZVYBAVENI><M T=\"x\" X=\"2\"><2><POVOLVYBAVENIDOCASNE><M T=\"x\" "
                   "X=\"3\"><3>");
    g.start();
    EXPECT_FALSE(g.game->screen.characterButtonVisible);
    EXPECT_FALSE(g.game->screen.equipmentButtonVisible);
    g.choose(1);
    EXPECT_TRUE(g.game->screen.characterButtonVisible);
    EXPECT_TRUE(g.game->screen.equipmentButtonVisible);
    g.choose(1);
    EXPECT_FALSE(g.game->screen.equipmentButtonVisible);
}

TEST(TextCommandsTest, TheAnswerPromptFillsATextSlot) {
    // Each TEXTOVEOKNO asks the frontend; without OTAZKA a default question is used, and the
    // answer goes into the numbered text slot read back as $RETEZEC2.
    ScriptedGame g("<1><TEXTOVEOKNO OTAZKA=\"Jméno?\" RETEZEC=\"2\"><TEXTOVEOKNO RETEZEC=\"11\"><TEXT "
                   "OBSAH=\"$RETEZEC2\">");
    g.frontend.answer = "Karel";
    g.start();
    // The frontend receives questions in CP-1250, so the expected strings pass through cz.
    EXPECT_EQ(g.frontend.questions, (Strings{cz("Jméno?"), cz("Zadej odpověď")}));
    EXPECT_EQ(g.textsUtf8(), (Strings{"Karel"}));
}

TEST(TextCommandsTest, PrefixAndSuffixDecorateFromTheNextLocation) {
    ScriptedGame g("<1><PREFIX JMENO=\"hlava\" PROVADET=\"ano\"><SUFFIX VYBRAT=\"pata\" PROVADET=\"ANO\">"
                   "<M T=\"x\" X=\"2\"><2><TEXT OBSAH=\"body\">");
    // Libraries are read from data/knihovny/<name>.qtl.
    g.dir.writeText("data/knihovny/hlava.qtl", "<TEXT OBSAH=\"head\">");
    g.dir.writeText("data/knihovny/pata.qtl", "<TEXT OBSAH=\"foot\">");
    g.start();
    EXPECT_TRUE(g.textsUtf8().empty());
    g.choose(1);
    EXPECT_EQ(g.textsUtf8(), (Strings{"head", "body", "foot"}));
}

TEST(TextCommandsTest, HelpToggles) {
    ScriptedGame g("<1><TEXT OBSAH=\"text\">");
    g.start();
    // The first toggle adds a yellow help block at left 240 after the location's text; the second
    // removes it.
    toggleHelp(*g.game);
    ASSERT_EQ(g.game->screen.textBlocks.size(), 2u);
    EXPECT_EQ(g.game->screen.textBlocks[1].left, 240);
    EXPECT_EQ(g.game->screen.textBlocks[1].colour, 0x00FFFF);
    toggleHelp(*g.game);
    EXPECT_EQ(g.textsUtf8(), (Strings{"text"}));
}

TEST(TextCommandsTest, TheHelpHeaderAndWrapFollowTheScreenWidth) {
    const std::string wide = cp1250ToUtf8(helpText(1024));
    const std::string narrow = cp1250ToUtf8(helpText(640));
    // The header is a row of stars as wide as the line limit, 83 at 1024 and 55 at 640, ending in
    // CR.
    EXPECT_EQ(wide.substr(0, 84), std::string(83, '*') + "\r");
    EXPECT_NE(wide.find("Hra byla vytvořena pomocí Vorlintal\r"), std::string::npos);
    EXPECT_EQ(narrow.substr(0, 56), std::string(55, '*') + "\r");
    // The narrow screen breaks the credit line where the wide one keeps it whole.
    EXPECT_NE(narrow.find("Hra byla vytvořena pomocí\rVorlintal\r"), std::string::npos);
    // Blank lines in the help text survive as consecutive CRs.
    EXPECT_NE(wide.find("maxima\r\r\r\rVeškeré"), std::string::npos);
    // Every line, split at CR or LF, must fit the limit counted in CP-1250 bytes, where each Czech
    // letter is one byte.
    for (const std::string* text : {&wide, &narrow}) {
        const std::size_t limit = text == &wide ? 83 : 55;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i <= text->size(); ++i) {
            if (i == text->size() || (*text)[i] == '\r' || (*text)[i] == '\n') {
                const std::string line = text->substr(lineStart, i - lineStart);
                EXPECT_LE(cz(line).size(), limit) << line;
                lineStart = i + 1;
            }
        }
    }
}
