/*
 * Tests parseDice, the bounds minDice and maxDice, and throwing with rollDice and diceValue. A
 * table covers well-formed, malformed and overflowing dice texts. The RollTest fixture seeds the
 * game's RandomSource, so throws are repeatable.
 */
#include "script/Dice.h"
#include "engine/Game.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// One parse case: the text, the three fields parseDice should produce, and the expected minDice
// and maxDice.
struct DiceCase {
    const char* text;
    std::int32_t sides;
    std::int32_t count;
    std::int32_t modifier;
    std::int32_t minimum;
    std::int32_t maximum;
};

// The minimum is count plus modifier and the maximum is count times sides plus modifier. For
// example, "3k6-2" gives 3-2=1 and 18-2=16, and "5" (count 5, sides 0) gives 5 and 0. Counts wrap
// to 32 bits: 99999999999 becomes 1215752191, and times 6 it wraps to -1295421446. In the same
// way, 2147483647+1 wraps to INT32_MIN.
constexpr DiceCase kDiceCases[] = {
    {"2k6+1", 6, 2, 1, 3, 13},
    {"1k10", 10, 1, 0, 1, 10},
    {"3k6-2", 6, 3, -2, 1, 16},
    {"0k0+0", 0, 0, 0, 0, 0},
    {"", 0, 0, 0, 0, 0},
    {"k6", 6, 0, 0, 0, 0},
    {"5", 0, 5, 0, 5, 0},
    {"5+3", 0, 5, 0, 5, 0}, // without a k the rest is skipped
    {"2k", 0, 2, 0, 2, 0},
    {"2k6+", 6, 2, 0, 2, 12},
    {"2 k 6 + 1", 0, 2, 0, 2, 0}, // the numbers must follow the k and the sign at once
    {"99999999999k6", 6, 1215752191, 0, 1215752191, -1295421446},
    {"1k2147483647+1", INT32_MAX, 1, 1, 2, INT32_MIN},
};

TEST(DiceTest, ParsesAndBounds) {
    for (const auto& c : kDiceCases) {
        SCOPED_TRACE(c.text);
        const DiceSpec dice = parseDice(c.text);
        EXPECT_EQ(dice.sides, c.sides);
        EXPECT_EQ(dice.count, c.count);
        EXPECT_EQ(dice.modifier, c.modifier);
        EXPECT_EQ(minDice(dice), c.minimum);
        EXPECT_EQ(maxDice(dice), c.maximum);
    }
}

struct RollTest : ::testing::Test {
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend);
    void SetUp() override { game->random = RandomSource(7); }
};

// 2000 throws of 2k6+1 stay within 3..13 and hit all 11 values in that range.
TEST_F(RollTest, ThrowsStayInRangeAndReachBothEnds) {
    const DiceSpec dice = parseDice("2k6+1");
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t r = rollDice(*game, dice);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 13);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 11u);
}

// Reseeding with 7 repeats the same 20 throws, so throws depend only on the game's RandomSource.
TEST_F(RollTest, AFixedSeedRepeatsTheThrows) {
    const DiceSpec dice = parseDice("3k20");
    std::vector<std::int32_t> first, second;
    for (int i = 0; i < 20; ++i)
        first.push_back(rollDice(*game, dice));
    game->random = RandomSource(7);
    for (int i = 0; i < 20; ++i)
        second.push_back(rollDice(*game, dice));
    EXPECT_EQ(first, second);
}

// DiceSpec braces are sides, count, modifier. A count of zero or below throws nothing and returns
// the modifier. diceValue in minimum or maximum mode gives the bounds 2+1 and 12+1 without
// throwing.
TEST_F(RollTest, NoDiceGiveTheModifier) {
    EXPECT_EQ(rollDice(*game, DiceSpec{6, 0, 4}), 4);
    EXPECT_EQ(rollDice(*game, DiceSpec{6, -3, -2}), -2);
    EXPECT_EQ(diceValue(*game, DiceSpec{6, 2, 1}, kDiceMinimum), 3);
    EXPECT_EQ(diceValue(*game, DiceSpec{6, 2, 1}, kDiceMaximum), 13);
}

} // namespace
