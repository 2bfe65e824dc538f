/*
 * Tests parse condition heads as written in a location and check evaluateCondition and
 * describeCondition against set-up game state. They also check tagConditionsHold, which evaluates
 * each block's conditions once and caches the results on the tag entries, using a stack in
 * game->script for nesting. The fixture gives the catalogues 5 items, 4 weapons and 3 armours,
 * which bound the numbers a head may name, and sets a currency name for money descriptions.
 * TagBlocksTest loads real tags through loadLocation so that block ids and shared results come
 * from the parser.
 */
#include "script/Conditions.h"
#include "engine/Game.h"
#include "script/ConditionParser.h"
#include "script/LocationParser.h"
#include "script/Text.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct ConditionsTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());

    void SetUp() override {
        Catalogues& cat = game->catalogues;
        cat.itemCount = 5;
        cat.weaponCount = 4;
        cat.armourCount = 3;
        game->state.currencyName = cz("stříbrných");
    }
    // A head as written in a location, from its `[` to its `]`.
    Condition parse(std::string_view head) { return parseCondition(game->script, head, 1); }
    bool holds(std::string_view head) { return evaluateCondition(*game, parse(head)); }
    std::string describe(std::string_view head) { return describeCondition(*game, parse(head)); }
    // n is 1-based; n = 0 would index before the array.
    std::int32_t& var(int n) { return game->state.world.variables[n - 1]; }
    CharacterRecord& character() { return game->state.character; }
};

struct ConditionCase {
    const char* head;
    bool expected;
};

void expectAll(ConditionsTest& t, std::initializer_list<ConditionCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(t.holds(c.head), c.expected) << c.head;
}

// Stat keywords take subject 0. Both orders of two-character operators are accepted, and <> and ><
// both mean inequality.
TEST_F(ConditionsTest, StatKeywordsCompareTheCharacter) {
    character().lives = 0;
    expectAll(*this, {{"[ZIVOTY 0 < \"1\"]", true}, {"[ZIVOTY 0 > \"0\"]", false}});
    character().lives = -5;
    expectAll(*this, {{"[ZIVOTY 0 < \"1\"]", true}});
    character().lives = 1;
    expectAll(*this, {{"[ZIVOTY 0 < \"1\"]", false}});
    character().money = 100;
    character().maxMana = 9;
    character().currentWeapon.number = 4;
    character().currentArmour.number = 2;
    expectAll(*this, {{"[PENIZE 0 >= \"100\"]", true},
                      {"[PENIZE 0 => \"101\"]", false},
                      {"[MAXMANA 0 =< \"9\"]", true},
                      {"[MAXMANA 0 <= \"8\"]", false},
                      {"[CISLOZBRANE 0 = \"4\"]", true},
                      {"[CISLOZBROJE 0 <> \"2\"]", false},
                      {"[CISLOZBROJE 0 >< \"3\"]", true},
                      {"[ZIVOTY 999999 > \"0\"]", true}}); // S need only be a whole number
}

// Without an operator the comparison is for inequality, so owned 0 against "0" fails. PREDMET and
// PREDMETY behave the same.
TEST_F(ConditionsTest, CatalogueAndObjectCounts) {
    game->catalogues.items[2].owned = 0;
    expectAll(*this,
              {{"[PREDMET 3 \"0\"]", false}, {"[PREDMET 3 = \"0\"]", true}, {"[PREDMETY 3 = \"0\"]", true}});
    game->catalogues.items[2].owned = 2;
    expectAll(*this, {{"[PREDMET 3 \"0\"]", true}, {"[PREDMET 3 = \"0\"]", false}});

    // The ALL forms also count the equipped piece. Weapon 2 equipped with 0 owned gives ZBRANIALL
    // 1 and ZBRANI 0, and armour 3 equipped with 1 owned gives 2 and 1.
    character().currentWeapon.number = 2;
    game->catalogues.weapons[1].owned = 0;
    expectAll(*this, {{"[ZBRANIALL 2 > \"0\"]", true}, {"[ZBRANI 2 > \"0\"]", false}});
    character().currentArmour.number = 3;
    game->catalogues.armours[2].owned = 1;
    expectAll(*this, {{"[ZBROJIALL 3 = \"2\"]", true}, {"[ZBROJI 3 = \"1\"]", true}});

    // OBJEKT n reads objects[n-1], and 100 is still a valid number.
    game->state.objects[3].count = -2; // 16-bit, sign kept
    expectAll(*this, {{"[OBJEKT 4 < \"0\"]", true}, {"[OBJEKT 100 = \"0\"]", true}});
}

// An unquoted operand such as 13 names a variable, and spaces inside the brackets are allowed.
TEST_F(ConditionsTest, OperatorsAndVariables) {
    var(12) = 1;
    var(13) = 1;
    expectAll(*this, {{"[12 = \"1\"]", true},
                      {"[12 == \"1\"]", false}, // unknown operators compare for inequality
                      {"[12 \"1\"]", false},
                      {"[12 <<= \"5\"]", true},
                      {"[12 = 13]", true},
                      {"[ 12  =  \"1\" ]", true}});
    var(12) = -4;
    var(13) = -4;
    expectAll(*this, {{"[12 = 13]", true}, {"[12 < \"0\"]", true}});
}

// With variable 5 holding 7, both @5 and $5 as subject compare variable 7, which holds 3. $SILA in
// the operand is replaced at each evaluation, so changing strength changes the outcome.
TEST_F(ConditionsTest, ReferencesAreSubstitutedWhenEvaluated) {
    var(5) = 7;
    var(7) = 3;
    character().strength = 11;
    var(12) = 11;
    expectAll(*this, {{"[@5 = \"3\"]", true}, {"[$5 = \"3\"]", true}, {"[12 = \"$SILA\"]", true}});
    character().strength = 12;
    expectAll(*this, {{"[12 = \"$SILA\"]", false}, {"[SILA 0 = \"$SILA\"]", true}});
}

// A subject outside 1..999, also when reached through @5, or one that overflows, does not hold.
// The same goes for catalogue numbers of 0 or above the fixture counts, OBJEKT above 100, and
// operands that are unreadable, empty or out of range. PREDMET 5 is the last valid item, so it
// compares normally.
TEST_F(ConditionsTest, WhatCannotBeReadDoesNotHold) {
    var(12) = 0;
    var(5) = 1000;
    game->catalogues.items[4].owned = 0;
    expectAll(*this, {{"[ZIVOTY x < \"1\"]", false},
                      {"[ZIVOTY < \"1\"]", false}, // no subject at all
                      {"[0 = \"0\"]", false},
                      {"[1000 = \"0\"]", false},
                      {"[@5 = \"0\"]", false},
                      {"[99999999999 = \"0\"]", false},
                      {"[PREDMET 5 = \"0\"]", true},
                      {"[PREDMET 6 = \"0\"]", false},
                      {"[PREDMET 0 = \"0\"]", false},
                      {"[OBJEKT 101 = \"0\"]", false},
                      {"[ZBRANI 5 = \"0\"]", false},
                      {"[ZBROJIALL 0 = \"0\"]", false},
                      {"[12 = 1000]", false},
                      {"[12 = abc]", false},
                      {"[12 = \"\"]", false},
                      {"[12 = \"-1\"]", false}}); // the minus ends the operand, which is then empty
}

// $CISTYSILA evaluates to 6 here, i.e. strength 10 less the weapon's sila+4. The memcmp shows the
// character record is byte-identical after evaluation.
TEST_F(ConditionsTest, EvaluationLeavesTheStateUnchanged) {
    character().currentWeapon.bonusCount = 1;
    character().currentWeapon.bonuses[0].keyword = "sila";
    character().currentWeapon.bonuses[0].sign = '+';
    character().currentWeapon.bonuses[0].amount = 4;
    character().strength = 10;
    var(1) = 6;
    const GameState& s = game->state;
    const CharacterRecord before = s.character;
    EXPECT_TRUE(holds("[1 = \"$CISTYSILA\"]"));
    EXPECT_EQ(std::memcmp(&before, &s.character, sizeof before), 0);
}

// Only character stats and money have worded descriptions, and other subjects give one fixed text.
// An unknown operator such as == contributes no word, which leaves two spaces.
TEST_F(ConditionsTest, Descriptions) {
    character().strength = 8;
    const struct {
        const char* head;
        const char* expected; // UTF-8
    } cases[] = {
        {"[PENIZE 0 >= \"100\"]", "Počet stříbrných je větší nebo rovno 100"},
        {"[PREDMET 3 > \"0\"]", "Zvláštní podmínky použití!"},
        {"[OBJEKT 3 > \"0\"]", "Zvláštní podmínky použití!"},
        {"[12 = \"1\"]", "Zvláštní podmínky použití!"},
        {"[CISLOZBRANE 0 = \"4\"]", "Zvláštní podmínky použití!"},
        {"[ZBRANIALL 2 > \"0\"]", "Zvláštní podmínky použití!"},
        {"[SILA 0 > \"5\"]", "Síla je větší 5"},
        {"[ZKUSENOSTI 0 < \"5\"]", "Počet XP je menší 5"},
        {"[ZIVOTY 0 <= \"$SILA\"]", "Počet životů je menší nebo rovno 8"},
        {"[MAXZIVOTY 0 <> \"1\"]", "Max. životů nerovná se 1"},
        {"[MANA 0 = 12]", "Mana rovná se 12"}, // an unquoted operand names the variable
        {"[MAXMANA 0 >< \"2\"]", "Max. mana nerovná se 2"},
        {"[OBRATNOST 0 => \"3\"]", "Obratnost je větší nebo rovno 3"},
        {"[RYCHLOST 0 =< \"3\"]", "Rychlost je menší nebo rovno 3"},
        {"[ENERGIE 0 == \"3\"]", "Energie  3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.head), cz(c.expected)) << c.head;
}

// The label "Počet " plus the currency name is cut to 36 characters. The 6-character prefix leaves
// 30 of the 40 z's.
TEST_F(ConditionsTest, TheMoneyLabelIsCutTo36Characters) {
    game->state.currencyName = std::string(40, 'z');
    EXPECT_EQ(describe("[PENIZE 0 > \"1\"]"), cz("Počet ") + std::string(30, 'z') + cz(" je větší 1"));
}

// Block outcomes over the tags of a real location.
struct TagBlocksTest : ConditionsTest {
    // The tag table is emptied first, so tags() holds just this location's tags.
    void load(std::string_view location) {
        dir.write("data/data.qtl", std::string("<1>") + std::string(location));
        game->script.tags.clear();
        loadLocation(*game, 1);
    }
    std::vector<TagEntry>& tags() { return game->script.tags; }
};

// The head is evaluated at tag 0, and its result 1 is stored on tag 1's condition too. A later
// change to variable 12 does not alter tag 1, and leaving the block brings the depth back to 0.
TEST_F(TagBlocksTest, ABlockKeepsTheOutcomeOfItsFirstTag) {
    load("[12 = \"0\"]<A><B>[/]<C>");
    ASSERT_EQ(tags().size(), 3u);
    EXPECT_TRUE(tagConditionsHold(*game, 0));
    EXPECT_EQ(tags()[1].conditions[0].result, 1);
    var(12) = 1; // as a command of the first tag could do
    EXPECT_TRUE(tagConditionsHold(*game, 1));
    EXPECT_TRUE(tagConditionsHold(*game, 2));
    EXPECT_EQ(game->script.conditionDepth, 0);
}

// The cached failure stands even after the variable would make the head hold.
TEST_F(TagBlocksTest, AFailedBlockStaysFailed) {
    var(12) = 1;
    load("[12 = \"0\"]<A><B>[/]");
    EXPECT_FALSE(tagConditionsHold(*game, 0));
    var(12) = 0;
    EXPECT_FALSE(tagConditionsHold(*game, 1));
}

// The outer head fails and the inner head holds. Results read 1 for held, -1 for failed and 0 for
// not evaluated. Tag 2 lies after the inner [/], so it has only the outer condition. Tag 3 has
// none and holds.
TEST_F(TagBlocksTest, EveryLevelIsVisitedAndSharedOnlyWithinItsBlock) {
    var(13) = 1;
    load("[12 = \"1\"][13 = \"1\"]<A><B>[/]<C>[/]<D>");
    ASSERT_EQ(tags().size(), 4u);
    EXPECT_FALSE(tagConditionsHold(*game, 0));
    EXPECT_EQ(game->script.conditionDepth, 2);
    EXPECT_EQ(game->script.conditionStack[1].blockId, tags()[0].conditions[1].blockId);
    for (int t : {0, 1, 2})
        EXPECT_EQ(tags()[t].conditions[0].result, -1) << t;
    EXPECT_EQ(tags()[0].conditions[1].result, 1); // evaluated although the outer block failed
    EXPECT_EQ(tags()[1].conditions[1].result, 1);
    EXPECT_EQ(tags()[3].conditionCount, 0);
    EXPECT_EQ(tags()[3].conditions[0].result, 0);
    EXPECT_FALSE(tagConditionsHold(*game, 1));
    EXPECT_FALSE(tagConditionsHold(*game, 2));
    EXPECT_TRUE(tagConditionsHold(*game, 3));
}

// Same text does not mean a shared result: each block has its own id, so the second head sees the
// changed variable.
TEST_F(TagBlocksTest, TwoBlocksWithTheSameHeadAreEvaluatedSeparately) {
    load("[12 = \"0\"]<A>[/][12 = \"0\"]<B>[/]");
    EXPECT_TRUE(tagConditionsHold(*game, 0));
    var(12) = 1;
    EXPECT_FALSE(tagConditionsHold(*game, 1));
}

// Index 1 is past the single tag, so nothing is evaluated and tag 0's result stays 0.
TEST_F(TagBlocksTest, ATagIndexOutsideTheTableChangesNothing) {
    load("[12 = \"0\"]<A>[/]");
    EXPECT_FALSE(tagConditionsHold(*game, 1));
    EXPECT_EQ(tags()[0].conditions[0].result, 0);
}

// Evaluation stops at kMaxConditionDepth levels, and the retained levels all hold.
TEST_F(TagBlocksTest, ADepthBeyondTheStackIsCut) {
    load("<A>");
    tags()[0].conditionCount = 99; // as a damaged table could hold
    tags()[0].conditions.fill(parse("[12 = \"0\"]"));
    EXPECT_TRUE(tagConditionsHold(*game, 0));
    EXPECT_EQ(game->script.conditionDepth, kMaxConditionDepth);
}

} // namespace
