/*
 * Tests evaluateFormula on plain text and evaluateDamageFormula against a game's character.
 * Parameterised cases are grouped into operators, reading of malformed text, and division by zero
 * with 32-bit wrapping. They show that reading stops at the first character that cannot continue
 * the expression, and that the result falls back to what was read so far. Damage formulas replace
 * #zbran, #sila, #poskozeni, $n variables and inline #NkM# throws, and then evaluate in minimum,
 * maximum or throw mode.
 */
#include "script/Formula.h"
#include "engine/Game.h"
#include "script/Dice.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One case: the formula text and its expected 32-bit result.
struct FormulaCase {
    const char* text;
    std::int32_t expected;
};

class FormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// Runs every case in the three suites below through evaluateFormula.
TEST_P(FormulaTest, Evaluates) {
    EXPECT_EQ(evaluateFormula(GetParam().text), GetParam().expected);
}

// "/" truncates toward zero and "%" takes the sign of the dividend. ":" rounds to the nearest
// integer, with ties going to the even one: 7:2 is 4, 5:2 is 2 and -3:2 is -2. A, O and X act as
// bitwise and, or and exclusive or (6A3 is 2, 6O3 is 7, 6X3 is 5). Operators of equal rank group
// from the left, so 10-2-3 is 5.
INSTANTIATE_TEST_SUITE_P(
    Operators, FormulaTest,
    ::testing::Values(FormulaCase{"2+3*4", 14}, FormulaCase{"(2+3)*4", 20}, FormulaCase{"7/2", 3},
                      FormulaCase{"-7/2", -3}, FormulaCase{"7%3", 1}, FormulaCase{"-7%3", -1},
                      FormulaCase{"7:2", 4}, FormulaCase{"5:2", 2}, FormulaCase{"-3:2", -2},
                      FormulaCase{"2^10", 1024}, FormulaCase{"2^-1", 0}, FormulaCase{"6A3", 2},
                      FormulaCase{"6O3", 7}, FormulaCase{"6X3", 5}, FormulaCase{"6Y3", -6},
                      FormulaCase{"6P3", -2}, FormulaCase{"6B3", 4}, FormulaCase{"10-2-3", 5},
                      FormulaCase{"2*3+4*5", 26}, FormulaCase{"5*-2", -10}, FormulaCase{"+5", 5}));

// A minus sign does not apply to a parenthesis, so "-(2+3)" gives 0, and a dangling operator as in
// "2 *" also gives 0. An unclosed parenthesis ends at the first unusable character: "(2+3x*2"
// reads as (2+3)*2, which is 10.
INSTANTIATE_TEST_SUITE_P(Reading, FormulaTest,
                         ::testing::Values(FormulaCase{"", 0}, FormulaCase{"5 + x", 5},
                                           FormulaCase{"-(2+3)", 0}, FormulaCase{" 2 * ( 3 + 4 ) ", 14},
                                           FormulaCase{"1x+2", 1}, FormulaCase{"2 *", 0},
                                           FormulaCase{"7/2;9", 3},
                                           FormulaCase{"(2+3]*4", 20}, // any character closes a parenthesis
                                           FormulaCase{"(2+3x*2", 10}, FormulaCase{"(2+3", 5},
                                           FormulaCase{"((2", 2}, FormulaCase{"(", 0}));

// A zero divisor gives 0 for all three division operators. Literals and results wrap modulo 2^32,
// so 4294967297 is 1, 65536*65536 is 0, and 2^33+1 is 1.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndWrap, FormulaTest,
    ::testing::Values(FormulaCase{"3/0", 0}, FormulaCase{"3%0", 0}, FormulaCase{"3:0", 0},
                      FormulaCase{"-2147483648/-1", INT32_MIN}, FormulaCase{"-2147483648%-1", 0},
                      FormulaCase{"2147483647+1", INT32_MIN}, FormulaCase{"0-2147483647-2", INT32_MAX},
                      FormulaCase{"65536*65536", 0}, FormulaCase{"4294967297", 1},
                      FormulaCase{"99999999999", 1215752191}, FormulaCase{"-2147483648", INT32_MIN},
                      FormulaCase{"2^31", INT32_MIN}, FormulaCase{"2^32", 0}, FormulaCase{"2^33+1", 1},
                      FormulaCase{"2^64", -1}, // saturated at the 64-bit maximum
                      FormulaCase{"0^-1", -1}, FormulaCase{"-2^63", 0}, FormulaCase{"4294967295:1", -1},
                      FormulaCase{"2147483647:-1", -INT32_MAX}));

// 200000 nested parentheses are evaluated without exhausting the stack, and unclosed nesting with
// no number inside gives 0.
TEST(FormulaNestingTest, DeepParenthesesNeedNoStack) {
    const std::string depth(200000, '(');
    EXPECT_EQ(evaluateFormula(depth + "7" + std::string(200000, ')') + "*2"), 14);
    EXPECT_EQ(evaluateFormula(depth), 0);
}

// The character has strength 5 and a weapon with 2k6+1 dice and damage 4. The fixed seed 42 keeps
// throw-mode results repeatable.
struct DamageFormulaTest : ::testing::Test {
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend);

    void SetUp() override {
        game->random = RandomSource(42);
        CharacterRecord& c = game->state.character;
        c.strength = 5;
        c.currentWeapon.dice = parseDice("2k6+1");
        c.currentWeapon.damage = 4;
    }
    std::int32_t evaluate(const char* text, int mode) { return evaluateDamageFormula(*game, text, mode); }
};

// In maximum mode this is 13+5=18, and in minimum mode 3+5=8. In throw mode it must land between
// the two.
TEST_F(DamageFormulaTest, WeaponDiceAndStrengthByMode) {
    EXPECT_EQ(evaluate("#zbran+#sila", kDiceMaximum), 18);
    EXPECT_EQ(evaluate("#zbran+#sila", kDiceMinimum), 8);
    for (int i = 0; i < 50; ++i) {
        const std::int32_t thrown = evaluate("#zbran+#sila", kDiceThrow);
        EXPECT_GE(thrown, 8);
        EXPECT_LE(thrown, 18);
    }
}

// Traced as (5+3)*10 + (4-1) = 83, so the attack bonus goes into #sila and the damage bonus into
// #poskozeni.
TEST_F(DamageFormulaTest, BattleBonusesCount) {
    game->battleBonuses.attackBonus = 3;
    game->battleBonuses.damageBonus = -1;
    EXPECT_EQ(evaluate("#sila*10+#poskozeni", kDiceThrow), 83);
    EXPECT_EQ(evaluate("#SILA", kDiceThrow), 0); // the placeholders are exact case
}

// #zbran minus #zbran is always 0, so every #zbran in one evaluation uses the same throw.
TEST_F(DamageFormulaTest, OneThrowServesEveryWeaponPlaceholder) {
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(evaluate("#zbran-#zbran", kDiceThrow), 0);
}

// $3 reads variables[2], so $n takes index n-1. In maximum mode this is 13*3=39, and in minimum
// mode 3*3=9. Throwing 3k6-3 stays within 0..15.
TEST_F(DamageFormulaTest, InlineDiceAndSubstitution) {
    game->state.world.variables[2] = 3;
    EXPECT_EQ(evaluate("#2k6+1#*$3", kDiceMaximum), 39);
    EXPECT_EQ(evaluate("#2k6+1#*$3", kDiceMinimum), 9);
    EXPECT_EQ(evaluate("#1k4##1k4#", kDiceMaximum), 44); // two throws side by side read as one number
    const std::int32_t thrown = evaluate("#3k6-3#", kDiceThrow);
    EXPECT_GE(thrown, 0);
    EXPECT_LE(thrown, 15);
}

// An unclosed "#2k6" stops reading at the '#', so "1+#2k6" gives only 1.
TEST_F(DamageFormulaTest, MalformedThrowsEnd) {
    EXPECT_EQ(evaluate("#2k6", kDiceMaximum), 0); // never closed: stays and ends the formula
    EXPECT_EQ(evaluate("1+#2k6", kDiceMaximum), 1);
    EXPECT_EQ(evaluate("##1k6##2k6#", kDiceMaximum), 2); // "#6#" forms anew and is thrown too
    EXPECT_EQ(evaluate("#k6#", kDiceMaximum), 0);        // '#' not followed by a digit is no throw
}

} // namespace
