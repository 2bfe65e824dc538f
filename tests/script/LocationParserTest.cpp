/*
 * Tests loadLocation, which reads location n from data/data.qtl, or from a redirected library,
 * into game->script.tags as tags with their attributes and the condition blocks around them. One
 * Game sits over a temporary directory. The load helper clears the tag list first, so results
 * never carry tags from an earlier call. Other tests cover location markers, limits on tags,
 * attributes and block depth, constants from konstanty.qtl, library inclusion, decoration with
 * prefix, suffix and insert libraries, and redirection. Fatal problems arrive as FatalScriptError.
 */
#include "script/LocationParser.h"
#include "engine/Errors.h"
#include "engine/Game.h"
#include "script/Constants.h"
#include "script/Libraries.h"
#include "script/Text.h"
#include "state/NewGame.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LocationParserTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());

    // Returns a reference into the game's own vector, which is valid only until the next load.
    std::vector<TagEntry>& load(std::int32_t n) {
        game->script.tags.clear();
        loadLocation(*game, n);
        return game->script.tags;
    }
    // Gives the error text, or an empty string when loading succeeds.
    std::string fatalMessage(std::int32_t n) {
        try {
            load(n);
        } catch (const FatalScriptError& e) {
            return e.what();
        }
        return "";
    }
    std::vector<std::string> tagNames(std::int32_t n) {
        std::vector<std::string> names;
        for (const auto& tag : load(n))
            names.push_back(tag.tag.name);
        return names;
    }
    // Empty when there is no tag or the first tag has no attributes.
    std::string firstValue(std::int32_t n) {
        const auto& tags = load(n);
        return tags.empty() || tags[0].tag.params.empty() ? "" : tags[0].tag.params[0].value;
    }
};

using Names = std::vector<std::string>;

} // namespace

// Tag and attribute names are upper-cased while values keep their case. Spaces may surround '=',
// no space is needed after a closing quote, and "a-b" loses its hyphen. Prose outside tags is
// ignored, and the <2> marker ends location 1.
TEST_F(LocationParserTest, ParsesNamesAttributesAndValues) {
    dir.write("data/data.qtl", "<1>\r\nprose <text Obsah=\"Hello World\"barva = \"yellow\"> more\r\n<KONEC >"
                               "<M t=\"\" X1=\"2\" a-b=\"3\"><2>");
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].tag.name, "TEXT");
    ASSERT_EQ(tags[0].tag.params.size(), 2u);
    EXPECT_EQ(tags[0].tag.params[0].name, "OBSAH");
    EXPECT_EQ(tags[0].tag.params[0].value, "Hello World");
    EXPECT_EQ(tags[0].tag.params[1].name, "BARVA");
    EXPECT_EQ(tags[0].tag.params[1].value, "yellow");
    EXPECT_EQ(tags[1].tag.name, "KONEC");
    EXPECT_TRUE(tags[1].tag.params.empty());
    ASSERT_EQ(tags[2].tag.params.size(), 3u);
    EXPECT_EQ(tags[2].tag.params[0].value, "");
    EXPECT_EQ(tags[2].tag.params[1].name, "X1");
    EXPECT_EQ(tags[2].tag.params[2].name, "AB");
    EXPECT_EQ(tags[2].conditionCount, 0);
}

TEST_F(LocationParserTest, ValuesKeepLineBreaksAndCase) {
    dir.write("data/data.qtl", "<1><TEXT OBSAH=\"Line one\r\nLine Two\">");
    EXPECT_EQ(firstValue(1), "Line one\r\nLine Two");
}

// "<1>" does not match inside "<12>", and the first "<1>" wins. Location 2 ignores the later "<1>"
// and runs on to the end.
TEST_F(LocationParserTest, MarkersAreFoundExactlyAndTheFirstOccurrenceCounts) {
    dir.write("data/data.qtl", "<12><A><13><1><B><2><C><1><D>");
    EXPECT_EQ(tagNames(1), (Names{"B"}));
    EXPECT_EQ(tagNames(12), (Names{"A"}));
    EXPECT_EQ(tagNames(2), (Names{"C", "D"})); // <3> never comes: runs to the end
}

// The file holds <2> before <1>, so asking for 1 reports a wrong location order. A number that
// never appears is reported by its marker.
TEST_F(LocationParserTest, MissingAndMisorderedLocationsAreFatal) {
    dir.write("data/data.qtl", "<2><A><1><B><3><C>");
    EXPECT_EQ(fatalMessage(7), cz("Nenalezeno lokace <7>"));
    EXPECT_EQ(fatalMessage(1), cz("Chybné pořadí lokací!"));
}

// With no data.qtl at all, the fatal message names the file.
TEST_F(LocationParserTest, AMissingLocationFileIsFatalWithAClearMessage) {
    const std::string message = fatalMessage(1);
    EXPECT_NE(message.find("data.qtl"), std::string::npos);
}

// Depths trace as follows. The first bracket opens depth 1 for B, PREDMET opens depth 2 for C, and
// two closers return to 0. "[12 = 13]" opens 1 for F, and "[/PREDMET]" closes it. A quoted operand
// is a literal, while the unquoted 13 is marked as a variable. B and D share the outer block's id,
// and F's block gets a new one.
TEST_F(LocationParserTest, TagsCarryTheBlocksAroundThem) {
    dir.write("data/data.qtl",
              "<1><A>[ZIVOTY 0 > \"5\"]<B>[PREDMET 3 > \"0\"]<C>[/]<D>[/]<E>[12 = 13]<F>[/PREDMET]<G>");
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 7u);
    const int expectedDepth[] = {0, 1, 2, 1, 0, 1, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tags[i].conditionCount, expectedDepth[i]) << i;
    const Condition& outer = tags[2].conditions[0];
    const Condition& inner = tags[2].conditions[1];
    EXPECT_EQ(outer.statCode, 3);
    EXPECT_EQ(outer.subject.str(), "0");
    EXPECT_EQ(outer.operatorText.str(), ">");
    EXPECT_EQ(outer.operand.str(), "5");
    EXPECT_FALSE(outer.operandIsVariable);
    EXPECT_TRUE(inner.isItemTest);
    EXPECT_EQ(tags[1].conditions[0].blockId, outer.blockId);
    EXPECT_EQ(tags[3].conditions[0].blockId, outer.blockId);
    EXPECT_NE(tags[5].conditions[0].blockId, outer.blockId);
    EXPECT_TRUE(tags[5].conditions[0].operandIsVariable);
    EXPECT_EQ(tags[5].conditions[0].operand.str(), "13");
}

// '<' and '<>' inside square brackets are read as operators, so only A and B become tags.
TEST_F(LocationParserTest, OperatorsInsideAConditionHeadNeverStartATag) {
    dir.write("data/data.qtl", "<1>[ZIVOTY < \"5\"]<A>[/][3 <> \"1\"]<B>[/]");
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].tag.name, "A");
    EXPECT_EQ(tags[0].conditions[0].operatorText.str(), "<");
    EXPECT_EQ(tags[1].conditions[0].operatorText.str(), "<>");
}

// PREDMETY counts as PREDMET and ZBRANIALL as ZBRANI, so a keyword only has to start the word. An
// unknown word gives statCode 0 and no item test.
TEST_F(LocationParserTest, KeywordsMatchAsThePrefixOfAWord) {
    dir.write("data/data.qtl",
              "<1>[PREDMETY 3 > \"0\"]<A>[/][ZBRANIALL 2 > \"0\"]<B>[/][NECO 4 = \"1\"]<C>[/]");
    const auto& tags = load(1);
    EXPECT_TRUE(tags[0].conditions[0].isItemTest);
    EXPECT_EQ(tags[1].conditions[0].statCode, 15);
    EXPECT_EQ(tags[2].conditions[0].statCode, 0);
    EXPECT_FALSE(tags[2].conditions[0].isItemTest);
}

// The Game is rebuilt for each case, so no tags or state pass between cases over the rewritten
// file.
TEST_F(LocationParserTest, MalformedTextIsReadWithoutCrashing) {
    struct Case {
        const char* location;
        Names expected;
    };
    const Case cases[] = {
        {"<1><A>[/]<B>", Names{"A", "B"}},             // a closer with no open block
        {"<1><A><B OBSAH=\"never closed", Names{"A"}}, // a '<' with no '>'
        {"<1><A OBSAH><B>", Names{"A", "B"}},          // an attribute without '='
        {"<1><A>[12 = \"1\" <B>", Names{"A"}},         // a '[' with no ']' swallows the rest
        {"<1><A OBSAH=\"x>", Names{"A"}},              // no closing quote
    };
    for (const auto& c : cases) {
        dir.write("data/data.qtl", c.location);
        game = std::make_unique<Game>(frontend, dir.path());
        EXPECT_EQ(tagNames(1), c.expected) << c.location;
    }
}

// Twelve nested blocks, 25 attributes and 512 tags in all. The first tag keeps 10 conditions, the
// last having subject "10", and the twelve closers still return depth to 0. WIDE keeps 20
// attributes, and only 500 tags are kept.
TEST_F(LocationParserTest, LimitsKeepTheFirstTagsAttributesAndBlocks) {
    std::string text = "<1>";
    for (int i = 0; i < 12; ++i)
        text += "[" + std::to_string(i + 1) + " = \"0\"]";
    text += "<DEEP>";
    for (int i = 0; i < 12; ++i)
        text += "[/]";
    text += "<WIDE";
    for (int i = 0; i < 25; ++i)
        text += " A" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    text += ">";
    for (int i = 0; i < 510; ++i)
        text += "<T>";
    dir.write("data/data.qtl", text);
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 500u);
    EXPECT_EQ(tags[0].conditionCount, 10);
    EXPECT_EQ(tags[0].conditions[9].subject.str(), "10");
    EXPECT_EQ(tags[1].conditionCount, 0);
    ASSERT_EQ(tags[1].tag.params.size(), 20u);
    EXPECT_EQ(tags[1].tag.params[19].name, "A19");
}

// "x" and "NOBLANK;" have no text and are skipped, leaving two constants, and a trailing ';' is
// dropped. "xJMENOHRYx" becomes "xVelka BARVAx", and the later BARVA constant then turns it into
// "xVelka yellowx".
TEST_F(LocationParserTest, ConstantsReplaceInsideWordsAndChainIntoLaterOnes) {
    dir.write("data/konstanty.qtl", "JMENOHRY Velka BARVA;\r\nBARVA yellow\r\nx\r\nNOBLANK;\r\n");
    dir.write("data/data.qtl", "<1><TEXT OBSAH=\"xJMENOHRYx\" BARVA=\"BARVA\">");
    loadConstants(*game);
    ASSERT_EQ(game->script.constants.size(), 2u);
    EXPECT_EQ(game->script.constants[0].text, "Velka BARVA");
    const auto& tags = load(1);
    EXPECT_EQ(tags[0].tag.params[0].value, "xVelka yellowx");
    EXPECT_EQ(tags[0].tag.params[1].value, "yellow");
}

// Location 1 gives hlava (head and the nested foot), then A, then hlava again spelled in capitals,
// for five tags. Only two libraries end up stored, and no temp folder is left.
TEST_F(LocationParserTest, LibrariesAreIncludedNestedAndReadOnce) {
    dir.write("data/knihovny/hlava.qtl", "<TEXT OBSAH=\"head\">\r\n#knihovna_noha;");
    dir.write("data/knihovny/noha.qtl", "<TEXT OBSAH=\"foot\">");
    dir.write("data/data.qtl", "<1>#knihovna_hlava;<A>#KNIHOVNA_HLAVA;<2>#knihovna_noha;");
    EXPECT_EQ(tagNames(1), (Names{"TEXT", "TEXT", "A", "TEXT", "TEXT"}));
    EXPECT_EQ(tagNames(2), (Names{"TEXT"}));
    EXPECT_EQ(game->script.libraries.size(), 2u);
    EXPECT_FALSE(dir.exists("data/knihovny/temp"));
}

// A missing library becomes a TEXT tag whose value reports the name.
TEST_F(LocationParserTest, AMissingLibraryLeavesAMessageInTheLocation) {
    dir.write("data/data.qtl", "<1>#knihovna_chybi;<A>");
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].tag.name, "TEXT");
    EXPECT_EQ(tags[0].tag.params[0].value, cz("Nenalezena knihovna chybi !!!!"));
}

// a includes b, and b's include of a is not followed but reported as not found, which ends the
// cycle.
TEST_F(LocationParserTest, LibrariesIncludingEachOtherStopAtTheRepeat) {
    dir.write("data/knihovny/a.qtl", "<FROMA>#knihovna_b;");
    dir.write("data/knihovny/b.qtl", "<FROMB>#knihovna_a;");
    dir.write("data/data.qtl", "<1>#knihovna_a;");
    const auto& tags = load(1);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].tag.name, "FROMA");
    EXPECT_EQ(tags[1].tag.name, "FROMB");
    EXPECT_EQ(tags[2].tag.params[0].value, cz("Nenalezena knihovna a !!!!"));
}

// Spaces around the name still find x. A directive with no semicolon adds nothing, and loading
// still finishes.
TEST_F(LocationParserTest, UnusualDirectivesNeverHang) {
    dir.write("data/knihovny/x.qtl", "<X>");
    dir.write("data/data.qtl", "<1>#knihovna_ x ;<A>#knihovna_y");
    EXPECT_EQ(tagNames(1), (Names{"X", "A"}));
}

// The order is pending insert, then prefix, location and suffix. #nosuffix; in location 2 drops
// the suffix, and #noprefix; in location 3 drops the prefix. Turning prefixEnabled off drops the
// prefix even though the library is still set.
TEST_F(LocationParserTest, DecorationPutsInsertPrefixLocationAndSuffixInOrder) {
    dir.write("data/knihovny/pre.qtl", "<PRE>#noprefix;");
    dir.write("data/knihovny/post.qtl", "<POST>");
    dir.write("data/knihovny/once.qtl", "<ONCE>");
    dir.write("data/data.qtl", "<1><A><2><B>#nosuffix;<3>#noprefix;<C>");
    game->script.prefixLibrary = obtainLibrary(*game, "pre");
    game->script.suffixLibrary = obtainLibrary(*game, "post");
    game->state.world.prefixEnabled = game->state.world.suffixEnabled = true;
    game->state.pendingInsertName = "once";
    EXPECT_EQ(tagNames(1), (Names{"ONCE", "PRE", "A", "POST"}));
    game->state.pendingInsertName.clear();
    EXPECT_EQ(tagNames(2), (Names{"PRE", "B"}));
    EXPECT_EQ(tagNames(3), (Names{"C", "POST"}));
    game->state.world.prefixEnabled = false;
    EXPECT_EQ(tagNames(1), (Names{"A", "POST"}));
}

// After redirection, locations come from the jinde library, so location 2 is missing there.
// Redirecting to a missing library clears redirectName and sends reads back to data.qtl.
TEST_F(LocationParserTest, ARedirectedSourceServesLocationsUntilRestored) {
    dir.write("data/knihovny/jinde.qtl", "<1><ELSEWHERE>");
    dir.write("data/data.qtl", "<1><MAIN><2><TWO>");
    EXPECT_EQ(tagNames(1), (Names{"MAIN"}));
    redirectSource(*game, "jinde");
    EXPECT_EQ(game->state.world.redirectName.str(), "jinde");
    EXPECT_EQ(tagNames(1), (Names{"ELSEWHERE"}));
    EXPECT_EQ(fatalMessage(2), cz("Nenalezeno lokace <2>"));
    redirectSource(*game, "chybi");
    EXPECT_EQ(game->state.world.redirectName.str(), "");
    EXPECT_EQ(tagNames(2), (Names{"TWO"}));
}
