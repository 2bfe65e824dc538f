/*
 * Checks that substituteText replaces $-references in script text with values read from one Game's
 * state. SetUp fills the character and world records with distinct numbers from 12 to 31, so each
 * expected output shows which field a reference read. Each test passes strings through sub and
 * compares the results, and table tests print the input on failure. The pure-value tests also
 * require the character record to be byte-for-byte unchanged afterwards. The clock test replaces
 * the game's clock function and sets LC_TIME to "C", restoring the previous locale at the end.
 */
#include "script/Substitution.h"
#include "engine/Game.h"
#include "script/Text.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

// Every field except keyword, sign and amount is value-initialised, and those three are all the
// pure-value tests need.
Effect bonus(const char* keyword, char sign, std::int32_t amount) {
    Effect e{};
    e.keyword = keyword;
    e.sign = sign;
    e.amount = amount;
    return e;
}

struct SubstitutionTest : ::testing::Test {
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend);

    void SetUp() override {
        CharacterRecord& c = game->state.character;
        // cz turns the UTF-8 literal into one-byte Windows-1250 text, as TextTest shows, so the
        // expected name must also go through cz.
        c.playerName = cz("Žofie");
        c.startName = "Anna";
        c.money = 12;
        c.experience = 13;
        c.lives = 14;
        c.maxLives = 15;
        c.mana = 16;
        c.maxMana = 17;
        c.strength = 18;
        c.agility = 19;
        c.speed = 20;
        c.energy = 21;
        c.actions = 22;
        c.maxActions = 23;
        c.startStrength = 24;
        c.startAgility = 25;
        c.startMaxLives = 26;
        c.startMaxMana = 27;
        c.startSpeed = 28;
        c.startEnergy = 29;
        c.spellsUsedInBattle = 30;
        c.itemsUsedInBattle = 31;
        // $ZASAZENVSOUBOJI expects this flag to read as "1".
        c.hitInBattle = true;
        c.currentWeapon.number = 4;
        c.currentWeapon.damage = -3;
        c.currentArmour.number = 6;
        WorldRecord& w = game->state.world;
        w.currentLocation = 77;
        w.redirectName = "kapitola2";
        // Variables are zero-based while references are one-based: $1 reads variables[0] and $999
        // reads variables[998], and slots 4 and 5 give "$5$6" the result "5-6".
        w.variables[0] = 101;
        w.variables[4] = 5;
        w.variables[5] = -6;
        w.variables[998] = 999;
        // Slot 0 holds reference text so the tests can show that inserted values are not expanded
        // again; slots 2 and 9 are read as $RETEZEC3 and $RETEZEC10.
        w.strings[0] = "$ZIVOTY";
        w.strings[2] = "tri";
        w.strings[9] = "deset";
        // $SOUBOJZIVOTY expects 18, which matches maxLives 15 plus this bonus of 3.
        game->state.maxLivesBonus = 3;
        game->state.battleResult = 2;
    }
    std::string sub(std::string_view text) { return substituteText(*game, text); }
};

struct Expectation {
    const char* text;
    std::string expected;
};

TEST_F(SubstitutionTest, BuiltInValues) {
    // Each name reads one field, $XP reads the same 13 as $ZKUSENOSTI, and an unknown name such as
    // $NECO gives "0".
    const Expectation cases[] = {
        {"$JMENO", cz("Žofie")},
        {"$STARTJMENO", "Anna"},
        {"$SOUBORPRESMEROVAN", "kapitola2"},
        {"$PENIZE", "12"},
        {"$ZKUSENOSTI", "13"},
        {"$XP", "13"},
        {"$ZIVOTY", "14"},
        {"$MAXZIVOTY", "15"},
        {"$MANA", "16"},
        {"$MAXMANA", "17"},
        {"$SILA", "18"},
        {"$OBRATNOST", "19"},
        {"$RYCHLOST", "20"},
        {"$ENERGIE", "21"},
        {"$AKCI", "22"},
        {"$MAXAKCI", "23"},
        {"$STARTSILA", "24"},
        {"$STARTOBRATNOST", "25"},
        {"$STARTMAXZIVOTY", "26"},
        {"$STARTMAXMANA", "27"},
        {"$STARTRYCHLOST", "28"},
        {"$STARTENERGIE", "29"},
        {"$KOUZLAVSOUBOJI", "30"},
        {"$PREDMETYVSOUBOJI", "31"},
        {"$ZASAZENVSOUBOJI", "1"},
        {"$CISLOZBRANE", "4"},
        {"$CISLOZBROJE", "6"},
        {"$POSKOZENI", "-3"},
        {"$LOKACE", "77"},
        {"$VYSLEDEKSOUBOJE", "2"},
        {"$SOUBOJZIVOTY", "18"},
        {"$NECO", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sub(c.text), c.expected) << c.text;
}

TEST_F(SubstitutionTest, ReferenceBoundaries) {
    // Names are matched regardless of case and run only over letters, so "$ZIVOTY5" is 14 followed
    // by "5", while "$ZIVOTYX" is an unknown name that gives 0. A $ with no name or number after
    // it stays as it is, so in "$$5" the first $ is kept and "$5" becomes 5. Numbers outside 1 to
    // 999 give 0, and leading zeros are allowed.
    const Expectation cases[] = {
        {"$PENIZE stříbrných", "12 stříbrných"},
        {"$jmeno", cz("Žofie")},
        {"$rychlost/$RyChLoSt", "20/20"},
        {"5 $!", "5 $!"},
        {"$", "$"},
        {"cena $", "cena $"},
        {"$$5", "$5"},
        {"$ZIVOTY.", "14."},
        {"$ZIVOTYX", "0"},
        {"$ZIVOTY5", "145"},
        {"$5$6", "5-6"},
        {"$1 a $999", "101 a 999"},
        {"[$0|$1000|$99999999999]", "[0|0|0]"},
        {"$005", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sub(c.text), c.expected) << c.text;
}

TEST_F(SubstitutionTest, TextSlots) {
    // $RETEZECn reads strings[n-1] for n from 1 to 10, and letters after the digits stay as text
    // ("trix"). A missing, zero or too large number gives an empty string, but $RETEZECX is an
    // unknown name and gives "0".
    const Expectation cases[] = {
        {"$RETEZEC3", "tri"},  {"$retezec3x", "trix"}, {"$RETEZEC10", "deset"},
        {"$RETEZEC11", ""},    {"$RETEZEC0", ""},      {"$RETEZEC", ""},
        {"$RETEZEC03", "tri"}, {"$RETEZECX", "0"},     {"<$RETEZEC4>", "<>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sub(c.text), c.expected) << c.text;
}

TEST_F(SubstitutionTest, InsertedValuesAreNotScannedAgain) {
    EXPECT_EQ(sub("$RETEZEC1"), "$ZIVOTY");
    game->state.character.playerName = "$SILA";
    EXPECT_EQ(sub("$JMENO!"), "$SILA!");
    game->state.world.variables[0] = -1;
    // The "-1" inserted for $1 is followed by the 5 from $5, giving "-15"; the inserted minus sign
    // does not join the next reference.
    EXPECT_EQ(sub("$1$5"), "-15");
}

TEST_F(SubstitutionTest, PureValuesLeaveTheStateUnchanged) {
    CharacterRecord& c = game->state.character;
    c.currentWeapon.bonusCount = 3;
    c.currentWeapon.bonuses[0] = bonus("sila", '+', 2);
    c.currentWeapon.bonuses[1] = bonus("maxzivoty", '-', 3);
    c.currentWeapon.bonuses[2] = bonus("sila", '=', 50); // neither + nor -: skipped both ways
    c.currentArmour.bonusCount = 2;
    c.currentArmour.bonuses[0] = bonus("sila", '+', 1);
    c.currentArmour.bonuses[1] = bonus("energie", '+', 4);
    const CharacterRecord before = c;

    // A pure value undoes the held weapon's and armour's + and - bonuses. For strength, 18 minus 2
    // minus 1 gives 15. For maxLives, 15 plus 3 gives 18. For energy, 21 minus 4 gives 17. Stats
    // with no bonus keep their value.
    EXPECT_EQ(sub("$CISTYSILA $CISTYMAXZIVOTY $CISTYENERGIE"), "15 18 17");
    EXPECT_EQ(sub("$CISTYMAXMANA $cistyobratnost $CISTYRYCHLOST"), "17 19 20");
    EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0);
}

TEST_F(SubstitutionTest, APureValueIgnoresAnOverstatedBonusCount) {
    CharacterRecord& c = game->state.character;
    c.currentWeapon.bonusCount = 200; // as a damaged saved position could hold
    c.currentWeapon.bonuses[4] = bonus("sila", '+', 8);
    // The expected 10 is 18 minus the +8 in entry 4, so that entry is still read even though the
    // count is overstated, and the strength field itself stays 18.
    EXPECT_EQ(sub("$CISTYSILA"), "10");
    EXPECT_EQ(c.strength, 18);
}

struct ClockCase {
    int year, month, day, hour, minute, second;
    const char* time;
    const char* date;
};

TEST_F(SubstitutionTest, TimeAndDateInCzechFormsUnderTheCLocale) {
    // The locale name is copied into a std::string because a later setlocale call may overwrite
    // the buffer the returned pointer refers to.
    const std::string previous = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    const ClockCase cases[] = {
        {2026, 12, 15, 6, 1, 2, "6:01:02", "15.12.2026"},
        {2026, 2, 1, 23, 59, 0, "23:59:00", "1.2.2026"},
        {1999, 1, 9, 0, 0, 9, "0:00:09", "9.1.1999"},
    };
    for (const auto& c : cases) {
        std::tm local{};
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = c.second;
        // With tm_isdst set to -1, mktime decides whether summer time applies, so the moment maps
        // back to the same local wall-clock fields.
        local.tm_isdst = -1;
        const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
        // Every call to the game's clock now returns this fixed moment, so the substituted time
        // and date are predictable.
        game->clock.now = [moment] { return moment; };
        EXPECT_EQ(sub("$CAS"), c.time);
        // Hours and day or month numbers have no leading zero, while minutes and seconds are two
        // digits; the lower-case and mixed-case names give the same result.
        EXPECT_EQ(sub("$datum, $Cas"), std::string(c.date) + ", " + c.time);
    }
    std::setlocale(LC_TIME, previous.c_str());
}

} // namespace
