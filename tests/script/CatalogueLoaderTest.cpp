#include "script/CatalogueLoader.h"
#include "engine/Game.h"
#include "script/Text.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Every line, the last included, ends with CR LF, as in the data files.
std::string lines(std::initializer_list<std::string_view> each) {
    std::string text;
    for (std::string_view line : each)
        text.append(line).append("\r\n");
    return text;
}

struct CatalogueLoaderTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    // Members are built in declaration order, so dir and frontend exist before game takes them,
    // and game is destroyed first.
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());
    Catalogues& c = game->catalogues;

    const WeaponRecord& weapon(std::string_view line) {
        dir.writeText("data/zbrane.qtl", lines({line}));
        // Loading appends after the current count (see the append test below), so the count is
        // reset to put the line at index 0. The returned reference is overwritten by the next
        // call.
        c.weaponCount = 0;
        loadWeapons(*game);
        EXPECT_EQ(c.weaponCount, 1) << line;
        return c.weapons[0];
    }
    const AttackRecord& attack(std::string_view line) {
        dir.writeText("data/utoky.qtl", lines({line}));
        c.attackCount = 0;
        loadAttacks(*game);
        EXPECT_EQ(c.attackCount, 1) << line;
        return c.attacks[0];
    }
};

void expectEffect(const Effect& e, std::string_view keyword, char sign, std::int32_t amount,
                  std::int32_t variable = 0) {
    EXPECT_EQ(e.keyword.view(), keyword);
    EXPECT_EQ(e.sign, sign);
    EXPECT_EQ(e.amount, amount);
    EXPECT_EQ(e.variable, variable);
}

// Unused effects hold sign ' ', unlike the '0' that parseEffect gives to an element without an
// operator. Unused conditions hold the texts "0", "=" and "0".
void expectUnusedSlots(const Effect* effects, int effectCount, const Condition* conditions,
                       int conditionCount) {
    for (int i = effectCount; i < kMaxEffects; ++i)
        expectEffect(effects[i], "", ' ', 0);
    for (int i = conditionCount; i < kMaxConditionsOfUse; ++i) {
        EXPECT_EQ(conditions[i].subject.view(), "0");
        EXPECT_EQ(conditions[i].operatorText.view(), "=");
        EXPECT_EQ(conditions[i].operand.view(), "0");
    }
}

} // namespace

// The fields run: number, quoted name, quoted description, dice up to the comma, damage, price.
// Further comma-separated elements become bonuses, or conditions when bracketed. SILA gives stat
// code 7, and owned starts at 0.
TEST_F(CatalogueLoaderTest, AWeaponLineGivesItsFieldsBonusesAndConditions) {
    const WeaponRecord& w = weapon(R"(1 "NAME" "TEXT" 1k6+1, 3, 50, sila+1, [SILA 0 > "4"])");
    EXPECT_EQ(w.number, 1);
    EXPECT_EQ(w.name.view(), "NAME");
    EXPECT_EQ(w.description.view(), "TEXT");
    EXPECT_EQ(w.dice.sides, 6);
    EXPECT_EQ(w.dice.count, 1);
    EXPECT_EQ(w.dice.modifier, 1);
    EXPECT_EQ(w.damage, 3);
    EXPECT_EQ(w.price, 50);
    ASSERT_EQ(w.bonusCount, 1);
    expectEffect(w.bonuses[0], "sila", '+', 1);
    ASSERT_EQ(w.conditionCount, 1);
    EXPECT_EQ(w.conditions[0].statCode, 7);
    EXPECT_EQ(w.conditions[0].subject.view(), "0");
    EXPECT_EQ(w.conditions[0].operatorText.view(), ">");
    EXPECT_EQ(w.conditions[0].operand.view(), "4");
    EXPECT_FALSE(w.conditions[0].operandIsVariable);
    EXPECT_EQ(w.owned, 0);
    expectUnusedSlots(w.bonuses, 1, w.conditions, 1);
}

// The defence is the leading number before the comma, so "12 body" gives 12. Hardness, attack
// penalty and price follow, then bonuses.
TEST_F(CatalogueLoaderTest, AnArmourLineReadsItsDefenceUpToTheComma) {
    dir.writeText("data/zbroje.qtl", lines({R"(1 "Kůže" "Lehká" 2, 1, 0, 30)",
                                            R"(2 "Kroužky" "Těžké" 12 body, 4, 2, 120, obratnost-1)"}));
    loadArmours(*game);
    ASSERT_EQ(c.armourCount, 2);
    const ArmourRecord& a = c.armours[1];
    EXPECT_EQ(a.name.view(), cz("Kroužky"));
    EXPECT_EQ(a.defence, 12);
    EXPECT_EQ(a.hardness, 4);
    EXPECT_EQ(a.attackPenalty, 2);
    EXPECT_EQ(a.price, 120);
    ASSERT_EQ(a.bonusCount, 1);
    expectEffect(a.bonuses[0], "obratnost", '-', 1);
    EXPECT_EQ(c.armours[0].bonusCount, 0);
    expectUnusedSlots(c.armours[0].bonuses, 0, c.armours[0].conditions, 0);
}

// The usage is the word after the price up to the next comma, with spaces trimmed. A comma with
// nothing after it adds one empty effect with sign '0'. ZIVOTY gives stat code 3.
TEST_F(CatalogueLoaderTest, AnItemUsageEndsAtACommaAndATrailingCommaGivesAnEmptyEffect) {
    dir.writeText("data/predmety.qtl", lines({R"(1 "Lektvar" "Léčí" 10, boj , zivoty+5, [ZIVOTY 0 < "10"])",
                                              R"(2 "Klíč" "Od brány" 0, mimoboj,)",
                                              R"(3 "Mapa" "Stará" 7, vzdy)", R"(4 "Meč, štít" "Pár" 9)"}));
    loadItems(*game);
    ASSERT_EQ(c.itemCount, 4);
    const ItemRecord& potion = c.items[0];
    EXPECT_EQ(potion.price, 10);
    EXPECT_EQ(potion.usage.view(), "boj");
    ASSERT_EQ(potion.effectCount, 1);
    expectEffect(potion.effects[0], "zivoty", '+', 5);
    EXPECT_EQ(potion.conditionCount, 1);
    EXPECT_EQ(potion.conditions[0].statCode, 3);

    EXPECT_EQ(c.items[1].usage.view(), "mimoboj");
    ASSERT_EQ(c.items[1].effectCount, 1);
    expectEffect(c.items[1].effects[0], "", '0', 0);
    // Without the closing comma the usage still ends with the line, and no element follows.
    EXPECT_EQ(c.items[2].usage.view(), "vzdy");
    EXPECT_EQ(c.items[2].effectCount, 0);
    // The only comma stands in the name: no usage and no elements.
    EXPECT_EQ(c.items[3].price, 9);
    EXPECT_EQ(c.items[3].usage.view(), "");
    EXPECT_EQ(c.items[3].effectCount, 0);
}

// The fields are the number, five quoted texts, energy cost, mana cost, attack formula and damage
// formula. $SILA in the attack formula becomes the strength 6, and both formulas keep a leading
// space. Unmarked elements go to effects, ':' to hit effects and '!' to miss effects. A bracketed
// condition goes to conditions even with '!' before it, and ENERGIE gives stat code 10.
TEST_F(CatalogueLoaderTest, AttackMarkersSortElementsIntoTheirGroups) {
    game->state.character.strength = 6;
    const AttackRecord& a =
        attack(R"(4 "Sek" "Mocný sek" "Zasáhl jsi" "Bez účinku" "Minul jsi" 3, 2, $SILA+1k6, #zbran+2, )"
               R"(zivoty-1, :nzivoty-5, !zivoty-2, ![ENERGIE 0 > "2"], !:mana-1)");
    EXPECT_EQ(a.number, 4);
    EXPECT_EQ(a.hitText.view(), cz("Zasáhl jsi"));
    EXPECT_EQ(a.noDamageText.view(), cz("Bez účinku"));
    EXPECT_EQ(a.missText.view(), "Minul jsi");
    EXPECT_EQ(a.energyCost, 3);
    EXPECT_EQ(a.manaCost, 2);
    EXPECT_EQ(a.attackFormula.view(), " 6+1k6");
    EXPECT_EQ(a.damageFormula.view(), " #zbran+2");
    ASSERT_EQ(a.effectCount, 1);
    expectEffect(a.effects[0], "zivoty", '-', 1);
    ASSERT_EQ(a.hitEffectCount, 2); // ":" is tested after "!", so it decides in "!:mana-1"
    expectEffect(a.hitEffects[0], "nzivoty", '-', 5);
    expectEffect(a.hitEffects[1], "mana", '-', 1);
    ASSERT_EQ(a.missEffectCount, 1);
    expectEffect(a.missEffects[0], "zivoty", '-', 2);
    ASSERT_EQ(a.conditionCount, 1);
    EXPECT_EQ(a.conditions[0].statCode, 10);
    EXPECT_EQ(a.conditions[0].operand.view(), "2");
}

// A damage formula without a trailing comma still ends at the line end, and no elements follow.
TEST_F(CatalogueLoaderTest, AnAttackDamageFormulaMayEndTheLine) {
    const AttackRecord& a = attack(R"(1 "A" "B" "C" "D" "E" 1, 0, 5, 2k6)");
    EXPECT_EQ(a.attackFormula.view(), " 5");
    EXPECT_EQ(a.damageFormula.view(), " 2k6");
    EXPECT_EQ(a.effectCount + a.hitEffectCount + a.missEffectCount + a.conditionCount, 0);
}

// Each reload re-reads both files and substitutes the current strength for $SILA in descriptions,
// effect amounts and formulas. A strength of 7 and then 12 shows up in every field.
TEST_F(CatalogueLoaderTest, SpellReferencesTakeTheValuesOfEachReload) {
    dir.writeText("data/kouzla.qtl", lines({R"(1 "Oheň" "Pálí za $SILA" 5, zivoty-$SILA)"}));
    dir.writeText("data/utoky.qtl", lines({R"(1 "Úder" "Síla $SILA" "a" "b" "c" 1, 0, $SILA, 1)"}));
    game->state.character.strength = 7;
    reloadSpellsAndAttacks(*game);
    ASSERT_EQ(c.spellCount, 1);
    EXPECT_EQ(c.spells[0].description.view(), cz("Pálí za 7"));
    expectEffect(c.spells[0].effects[0], "zivoty", '-', 7);

    game->state.character.strength = 12;
    reloadSpellsAndAttacks(*game);
    ASSERT_EQ(c.spellCount, 1);
    ASSERT_EQ(c.attackCount, 1);
    EXPECT_EQ(c.spells[0].description.view(), cz("Pálí za 12"));
    expectEffect(c.spells[0].effects[0], "zivoty", '-', 12);
    EXPECT_EQ(c.attacks[0].description.view(), cz("Síla 12"));
    EXPECT_EQ(c.attacks[0].attackFormula.view(), " 12");
}

// Reloading replaces the texts, but keeps known, enemyDice and enemyCountdown entry by entry.
// Spell 1 keeps them, and untouched spell 0 stays unknown.
TEST_F(CatalogueLoaderTest, AReloadKeepsWhatPlayHasLearntAtEachPosition) {
    dir.writeText("data/kouzla.qtl", lines({R"(1 "A" "x" 1, mana+1)", R"(2 "B" "y" 2, mana+2)"}));
    dir.writeText("data/utoky.qtl", lines({R"(1 "C" "z" "" "" "" 1, 1, 1, 1)"}));
    reloadSpellsAndAttacks(*game);
    c.spells[1].known = true;
    c.spells[1].enemyDice = DiceSpec{6, 2, 1};
    c.spells[1].enemyCountdown = 3;
    c.attacks[0].known = true;

    reloadSpellsAndAttacks(*game);
    EXPECT_FALSE(c.spells[0].known);
    EXPECT_TRUE(c.spells[1].known);
    EXPECT_EQ(c.spells[1].enemyDice.sides, 6);
    EXPECT_EQ(c.spells[1].enemyDice.count, 2);
    EXPECT_EQ(c.spells[1].enemyCountdown, 3);
    EXPECT_TRUE(c.attacks[0].known);
    EXPECT_EQ(c.spells[1].name.view(), "B");
}

// The header, the blank line and the note lack a comma, so they are skipped. The two entries take
// positions 0 and 1 whatever their written numbers.
TEST_F(CatalogueLoaderTest, LinesWithoutACommaAreNotEntriesAndPositionsFollowTheLines) {
    dir.writeText("data/zbrane.qtl", lines({"Zbraně", "", R"(7 "Dýka" "d" 1k4, 1, 5)", "poznámka bez čárky",
                                            R"(3 "Meč" "m" 1k8, 2, 40)"}));
    loadWeapons(*game);
    ASSERT_EQ(c.weaponCount, 2);
    EXPECT_EQ(c.weapons[0].number, 7); // the written number is kept but does not choose the position
    EXPECT_EQ(c.weapons[1].number, 3);
}

// Of 105 lines only 100 fit, since index 99 holds entry 100. A second load starting from count 98
// fills positions 98 and 99 with the file's first two lines and stops at the cap.
TEST_F(CatalogueLoaderTest, LoadingAppendsAfterTheCurrentCountAndStopsAtTheLastEntry) {
    std::string text;
    for (int i = 1; i <= 105; ++i)
        text += std::to_string(i) + R"( "Z" "z" 1k6, 1, 1)" + "\r\n";
    dir.write("data/zbrane.qtl", text);
    loadWeapons(*game);
    EXPECT_EQ(c.weaponCount, kMaxCatalogueEntries);
    EXPECT_EQ(c.weapons[99].number, 100);

    c.weaponCount = 98;
    loadWeapons(*game);
    EXPECT_EQ(c.weaponCount, kMaxCatalogueEntries);
    EXPECT_EQ(c.weapons[97].number, 98);
    EXPECT_EQ(c.weapons[98].number, 1);
    EXPECT_EQ(c.weapons[99].number, 2);
}

// Six effects and six conditions are given. Index 4, the fifth, is the last kept in each group, so
// later elements are dropped.
TEST_F(CatalogueLoaderTest, EachGroupKeepsItsFirstFiveElements) {
    const WeaponRecord& w =
        weapon(R"(1 "A" "B" 1k6, 1, 1, a+1, b+2, c+3, d+4, e+5, f+6, [1 = "1"], [2 = "1"], [3 = "1"], )"
               R"([4 = "1"], [5 = "1"], [6 = "1"])");
    ASSERT_EQ(w.bonusCount, kMaxEffects);
    expectEffect(w.bonuses[4], "e", '+', 5);
    ASSERT_EQ(w.conditionCount, kMaxConditionsOfUse);
    EXPECT_EQ(w.conditions[4].subject.view(), "5");
}

// A file that is not there is not an error: counts stay 0 and no message is sent.
TEST_F(CatalogueLoaderTest, AMissingFileLeavesTheTableEmpty) {
    loadWeapons(*game);
    loadSpells(*game);
    EXPECT_EQ(c.weaponCount, 0);
    EXPECT_EQ(c.spellCount, 0);
    EXPECT_TRUE(frontend.messages.empty());
}

namespace {

struct MalformedWeaponCase {
    const char* line;
    std::int32_t number;
    const char* name;
    std::int32_t diceCount;
    std::int32_t damage;
    std::int32_t price;
    int bonusCount;
};

// A line with any comma is an entry. A name without quotes lets the next quoted text become the
// name, and an unclosed quote runs the name to the line end. Numbers wrap modulo 2^32: 99999999999
// gives 1215752191, 4294967297 gives 1, and 4294967295 gives -1.
const MalformedWeaponCase kMalformedWeapons[] = {
    // Not starting with a digit: still an entry, so that later positions stay where the lines are.
    {R"( 2 "Sekera" "s" 1k8, 4, 9)", 0, "Sekera", 1, 4, 9, 0},
    {R"(Poznámka, bez čísel)", 0, "", 0, 0, 0, 0},
    {R"(3 Meč "m" 1k6, 2, 5, sila+1)", 3, "m", 1, 2, 5, 1},
    {R"(4 "Meč 1k6, 2, 5, sila+1)", 4, "Meč 1k6, 2, 5, sila+1", 0, 0, 0, 0},
    {R"(5 "A" "B",)", 5, "A", 0, 0, 0, 0},
    {R"(6 "A" "B" 2k6, 3)", 6, "A", 2, 3, 0, 0},
    {R"(99999999999 "A" "B" 1k6, 4294967297, 4294967295)", 1215752191, "A", 1, 1, -1, 0},
};

} // namespace

// weapon() resets the count each time, so every case lands at index 0 on its own.
TEST_F(CatalogueLoaderTest, MalformedWeaponLinesLoadWhatCanBeRead) {
    for (const auto& test : kMalformedWeapons) {
        const WeaponRecord& w = weapon(test.line);
        EXPECT_EQ(w.number, test.number) << test.line;
        EXPECT_EQ(w.name.view(), cz(test.name)) << test.line;
        EXPECT_EQ(w.dice.count, test.diceCount) << test.line;
        EXPECT_EQ(w.damage, test.damage) << test.line;
        EXPECT_EQ(w.price, test.price) << test.line;
        EXPECT_EQ(w.bonusCount, test.bonusCount) << test.line;
    }
}

// The name is cut to 100 characters and the description to 255, and parsing resumes after each
// closing quote, so the dice are still read.
TEST_F(CatalogueLoaderTest, LongTextsAreCutToTheirFields) {
    const std::string longName(150, 'n');
    const std::string longText(300, 't');
    const WeaponRecord& w = weapon("1 \"" + longName + "\" \"" + longText + "\" 1k6, 1, 1");
    EXPECT_EQ(w.name.view(), longName.substr(0, 100));
    EXPECT_EQ(w.description.view(), longText.substr(0, 255));
    EXPECT_EQ(w.dice.count, 1);
}

// Without its ']' the condition ends at the next comma, and the following element is still read as
// a bonus.
TEST_F(CatalogueLoaderTest, AConditionWithoutItsBracketIsReadToTheEndOfTheElement) {
    const WeaponRecord& w = weapon(R"(1 "A" "B" 1k6, 1, 1, [SILA 0 > "4", sila+1)");
    ASSERT_EQ(w.conditionCount, 1);
    EXPECT_EQ(w.conditions[0].statCode, 7);
    EXPECT_EQ(w.conditions[0].operand.view(), "4");
    ASSERT_EQ(w.bonusCount, 1);
    expectEffect(w.bonuses[0], "sila", '+', 1);
}

namespace {

struct EffectCase {
    const char* text;
    const char* keyword;
    char sign;
    std::int32_t amount;
    std::int32_t variable;
};

// The keyword is lowercased letters with spaces skipped. Digits inside it form the variable
// number, so "p1r2" gives keyword "pr" and variable 12. The amount takes only the digits after the
// operator ("-x7" gives 7) and wraps modulo 2^32. No operator gives '0'.
const EffectCase kEffects[] = {
    {"zivoty+10", "zivoty", '+', 10, 0}, {"promenna12=3", "promenna", '=', 3, 12},
    {"SILA - 2", "sila", '-', 2, 0},     {" Mana * 3 ", "mana", '*', 3, 0},
    {"energie/2", "energie", '/', 2, 0}, {"p1r2+3", "pr", '+', 3, 12},
    {"zivoty", "zivoty", '0', 0, 0},     {"", "", '0', 0, 0},
    {"zivoty+", "zivoty", '+', 0, 0},    {"+5", "", '+', 5, 0},
    {"zivoty-x7", "zivoty", '-', 7, 0},  {"sila+4294967297", "sila", '+', 1, 0},
    {"síla+1", "s", '+', 1, 0}, // a Czech letter ends the keyword
};

} // namespace

TEST(ParseEffectTest, ReadsKeywordVariableSignAndAmount) {
    for (const auto& test : kEffects) {
        const Effect e = parseEffect(cz(test.text));
        EXPECT_EQ(e.keyword.view(), test.keyword) << test.text;
        EXPECT_EQ(e.sign, test.sign) << test.text;
        EXPECT_EQ(e.amount, test.amount) << test.text;
        EXPECT_EQ(e.variable, test.variable) << test.text;
    }
}

TEST(ParseEffectTest, TheKeywordIsCutToItsField) {
    // The keyword is lowercased and cut to 100 characters.
    EXPECT_EQ(parseEffect(std::string(120, 'A') + "+1").keyword.view(), std::string(100, 'a'));
}

// One or two of the three words, in any order and any case, give categories 1 to 6. Anything else
// gives 0, including a leading space, a partial or extended word, VSE and the empty text.
TEST(ShopCategoryTest, NamesTheSaleCategories) {
    const struct {
        const char* word;
        int category;
    } cases[] = {
        {"ZBRANE", 1},
        {"zbrane", 1},
        {"ZBROJE", 2},
        {"Predmety", 3},
        {"ZBRANEZBROJE", 4},
        {"ZBROJEZBRANE", 4},
        {"ZBRANEPREDMETY", 5},
        {"PREDMETYZBRANE", 5},
        {"ZBROJEPREDMETY", 6},
        {"predmetyzbroje", 6},
        {"VSE", 0},
        {"", 0},
        {" ZBRANE", 0},
        {"ZBRAN", 0},
        {"ZBRANEX", 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(shopCategory(test.word), test.category) << test.word;
}
