/*
 * Each test builds a ScriptedGame from a one-location script, runs it with start(), and then
 * checks variable slots, text slots and messages. `started` wraps the tags as location 1 and
 * starts the game. `othersZero` checks that no variable outside a given list changed. The cases
 * cover setting, raising and lowering with the trace on and off, 32-bit wraparound, numbers
 * outside the ranges, attribute names that are not numbers, range setting with clamping and
 * carried-over attributes, formulas and dice, text slots, and string comparison.
 */
#include "script/Colours.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The returned game has already run every tag of location 1, so tests only inspect state.
std::unique_ptr<ScriptedGame> started(const std::string& tags) {
    auto g = std::make_unique<ScriptedGame>("<1>" + tags);
    g->start();
    return g;
}

// Every variable but the listed ones is 0.
bool othersZero(const ScriptedGame& g, std::initializer_list<int> except) {
    // Variables are numbered from 1 to kVariableCount, the same 1-based numbering g.variable
    // takes.
    for (int n = 1; n <= kVariableCount; ++n)
        if (std::find(except.begin(), except.end(), n) == except.end() && g.variable(n) != 0) return false;
    return true;
}

// Only commands between VYPISUJPROMENNE and NEVYPISUJPROMENNE leave trace messages, so the first
// PROMENNA and the one setting 7 add none.
TEST(VariableCommandsTest, SetRaiseAndLowerWithTheTrace) {
    const auto g =
        started("<PROMENNA 5=\"3\" 6=\"-2\"><VYPISUJPROMENNE><PROMENNA 5=\"3\">"
                "<ZVYSPROMENNOU 5=\"4\"><SNIZPROMENNOU 5=\"10\"><NEVYPISUJPROMENNE><PROMENNA 7=\"1\">");
    // Variable 5 is set to 3, raised by 4 to 7, then lowered by 10 to -3.
    EXPECT_EQ(g->variable(5), -3);
    EXPECT_EQ(g->variable(6), -2);
    EXPECT_EQ(g->variable(7), 1);
    // messageUtf8 counts from the newest message, so 1 is the last traced command, the lowering.
    EXPECT_EQ(g->messageUtf8(1), "(debug) Hodnota proměnné $5 se snížila o 10 na výsledných -3");
    EXPECT_EQ(g->messageUtf8(2), "(debug) Hodnota proměnné $5 se zvýšila o 4 na výsledných 7");
    EXPECT_EQ(g->messageUtf8(3), "(debug) Hodnota proměnné $5 se změnila na 3");
    // Only three commands were traced, so a fourth message is empty.
    EXPECT_EQ(g->messageUtf8(4), "");
    // The same three messages sit at indices 0 to 2 of state.messages, and each is coloured lime.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g->game->state.messages[i].colour, *parseColor("lime"));
}

// INT_MAX + 1 becomes INT_MIN and INT_MIN - 1 becomes INT_MAX: results wrap without clamping.
TEST(VariableCommandsTest, ArithmeticWraps) {
    const auto g = started("<PROMENNA 1=\"2147483647\" 2=\"-2147483648\"><ZVYSPROMENNOU 1=\"1\">"
                           "<SNIZPROMENNOU 2=\"1\">");
    EXPECT_EQ(g->variable(1), INT_MIN);
    EXPECT_EQ(g->variable(2), INT_MAX);
}

// Variable and result number 0 or 1000, and text slots 0 and 11, lie outside the ranges. With the
// trace on, none of these commands changes state, adds a trace message or reports an error.
TEST(VariableCommandsTest, NumbersOutsideTheRangesReachNothing) {
    const auto g = started("<VYPISUJPROMENNE><PROMENNA 0=\"5\" 1000=\"6\"><ZVYSPROMENNOU 0=\"1\" 1000=\"1\">"
                           "<VZOREC 1000=\"4\"><NAHODA 0=\"1k1\"><RETEZEC 0=\"a\" 11=\"b\">"
                           "<POCETZBRANI 1000=\"1\"><SROVNEJRETEZCE A=\"x\" B=\"x\" VYSLEDEK=\"1000\">");
    EXPECT_TRUE(othersZero(*g, {}));
    for (const auto& slot : g->game->state.world.strings)
        EXPECT_TRUE(slot.empty());
    EXPECT_TRUE(g->game->state.world.redirectName.empty());
    EXPECT_EQ(g->messageUtf8(1), "");
    EXPECT_TRUE(g->frontend.messages.empty());
}

// The non-numeric attribute X stops processing. Variable 2 before it is set, 3 after it is not,
// the next tag's variable 4 stays 0, and exactly one error reaches the frontend.
TEST(VariableCommandsTest, AVariableNameMustBeANumber) {
    const auto g = started("<PROMENNA 2=\"1\" X=\"1\" 3=\"1\"><PROMENNA 4=\"1\">");
    EXPECT_EQ(g->variable(2), 1);
    EXPECT_EQ(g->variable(3), 0);
    EXPECT_EQ(g->variable(4), 0);
    ASSERT_EQ(g->frontend.messages.size(), 1u);
    EXPECT_EQ(cp1250ToUtf8(g->frontend.messages[0]), "Hodnota \"X\" není platné celé číslo.");
}

// From the cases, CISLO is the first variable, POCET the count and HODNOTA the value. The range is
// clamped to 1..999, and a count of zero or less sets nothing.
TEST(VariableCommandsTest, RangeOfVariables) {
    using Range = std::pair<int, int>; // variables first..last become 7
    struct Case {
        const char* tags;
        std::vector<Range> sevens;
    };
    // For example, CISLO -2 with POCET 5 spans -2..2 and clamps to 1..2, and 997 with 10 clamps to
    // 997..999. Starting at INT_MAX with POCET INT_MAX sets nothing instead of wrapping round to
    // low numbers. Attribute order does not matter.
    const Case cases[] = {
        {"<NASTAVPROMENNE CISLO=\"5\" POCET=\"3\" HODNOTA=\"7\">", {{5, 7}}},
        {"<NASTAVPROMENNE HODNOTA=\"7\" POCET=\"1\" CISLO=\"999\">", {{999, 999}}},
        {"<NASTAVPROMENNE CISLO=\"5\" POCET=\"0\" HODNOTA=\"7\">", {}},
        {"<NASTAVPROMENNE CISLO=\"5\" POCET=\"-3\" HODNOTA=\"7\">", {}},
        {"<NASTAVPROMENNE CISLO=\"997\" POCET=\"10\" HODNOTA=\"7\">", {{997, 999}}},
        {"<NASTAVPROMENNE CISLO=\"-2\" POCET=\"5\" HODNOTA=\"7\">", {{1, 2}}},
        {"<NASTAVPROMENNE CISLO=\"2147483647\" POCET=\"2147483647\" HODNOTA=\"7\">", {}},
        {"<NASTAVPROMENNE CISLO=\"-2147483648\" POCET=\"2147483647\" HODNOTA=\"7\">", {}},
        // Left-out attributes repeat the previous tag's values.
        {"<NASTAVPROMENNE CISLO=\"10\" POCET=\"2\" HODNOTA=\"3\"><NASTAVPROMENNE HODNOTA=\"7\">", {{10, 11}}},
        {"<NASTAVPROMENNE CISLO=\"10\" POCET=\"2\" HODNOTA=\"7\"><NASTAVPROMENNE CISLO=\"20\">",
         {{10, 11}, {20, 21}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags);
        const auto g = started(c.tags);
        // Every variable is checked, not just the expected ones, so a stray write outside the
        // range also fails the case.
        for (int n = 1; n <= kVariableCount; ++n) {
            const bool seven = std::any_of(c.sevens.begin(), c.sevens.end(),
                                           [n](const Range& r) { return n >= r.first && n <= r.second; });
            ASSERT_EQ(g->variable(n), seven ? 7 : 0) << n;
        }
    }
}

// The carried CISLO and POCET of location 1 are not reused once choose(1) moves play on. The later
// NASTAVPROMENNE with only HODNOTA therefore sets nothing, and variable 3 keeps 5.
TEST(VariableCommandsTest, RangeValuesStartEmptyInEveryRun) {
    auto g = std::make_unique<ScriptedGame>(
        "<1><NASTAVPROMENNE CISLO=\"3\" POCET=\"1\" HODNOTA=\"5\"><M T=\"a\" X=\"2\">"
        "<2><NASTAVPROMENNE HODNOTA=\"9\">");
    g->start();
    g->choose(1);
    EXPECT_EQ(g->variable(3), 5);
    EXPECT_TRUE(othersZero(*g, {3}));
}

// Multiplication binds before addition, so 2+3*4 gives 14, and division by zero yields 0. 1k1+4 is
// always 5, and 3k6 falls between 3 and 18.
TEST(VariableCommandsTest, FormulaAndDice) {
    const auto g = started("<PROMENNA 9=\"1\"><VZOREC 3=\"2+3*4\" 4=\"7/0\"><NAHODA 5=\"1k1+4\" 6=\"3k6\">");
    EXPECT_EQ(g->variable(3), 14);
    EXPECT_EQ(g->variable(4), 0);
    EXPECT_EQ(g->variable(5), 5);
    EXPECT_GE(g->variable(6), 3);
    EXPECT_LE(g->variable(6), 18);
}

// Slot n is strings[n-1]. A 120-character text is cut to 100, and slot 11 is ignored.
TEST(VariableCommandsTest, TextSlots) {
    const auto g = started("<RETEZEC 1=\"žluť\" 10=\"" + std::string(120, 'x') + "\" 11=\"pryč\">");
    const WorldRecord& w = g->game->state.world;
    EXPECT_EQ(cp1250ToUtf8(w.strings[0].str()), "žluť");
    EXPECT_EQ(w.strings[9].str(), std::string(100, 'x'));
    EXPECT_TRUE(w.redirectName.empty()); // what an eleventh slot would overwrite
}

// The comparison ignores leading and trailing spaces and letter case, Czech letters included, but
// inner spaces count. It writes 1 or 0 into the VYSLEDEK variable, replacing any earlier value
// such as 9.
TEST(VariableCommandsTest, CompareStrings) {
    struct Case {
        const char* tags;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"<SROVNEJRETEZCE A=\" ano\" B=\"ANO \" VYSLEDEK=\"4\">", 1},
        {"<SROVNEJRETEZCE A=\"žluť\" B=\"ŽLUŤ\" VYSLEDEK=\"4\">", 1},
        {"<SROVNEJRETEZCE A=\"a b\" B=\"ab\" VYSLEDEK=\"4\">", 0},
        {"<SROVNEJRETEZCE A=\"\" B=\"  \" VYSLEDEK=\"4\">", 1},
        {"<PROMENNA 4=\"9\"><SROVNEJRETEZCE VYSLEDEK=\"4\" A=\"x\" B=\"y\">", 0},
        // Left-out attributes repeat the previous tag's texts and variable.
        {"<SROVNEJRETEZCE A=\"x\" B=\"x\" VYSLEDEK=\"4\"><SROVNEJRETEZCE B=\"y\">", 0},
        {"<SROVNEJRETEZCE A=\"x\" B=\"y\" VYSLEDEK=\"4\"><SROVNEJRETEZCE B=\"X\">", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags);
        // Each case runs in a fresh game, so carried attributes come only from the tags of that
        // case.
        EXPECT_EQ(started(c.tags)->variable(4), c.expected);
    }
}

} // namespace
