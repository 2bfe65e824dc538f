/*
 * Tests how character tags in a location script change money, experience, lives, mana and stats,
 * and which coloured message each leaves. Every case starts a fresh ScriptedGame whose location 1
 * holds the tags. It then reads the game messages, counted back from the newest as 1, along with
 * the character record and the frontend's error messages. The tests also pin down when lives are
 * cut to their maximum, when the death screen opens, and that a bad amount stops the rest of the
 * run.
 */
#include "script/Colours.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

// Location 1 holds `tags`; the character starts with 10 of money, experience, lives, mana and every stat.
std::unique_ptr<ScriptedGame> started(const std::string& tags) {
    // The setup fields must be set before start(), after which the effects of location 1 are
    // already visible.
    auto g = std::make_unique<ScriptedGame>("<1>" + tags);
    GameSetup& s = g->game->setup;
    s.currencyName = cz("zlatých");
    s.money = s.experience = 10;
    s.lives.start = s.mana.start = s.strength.start = s.agility.start = s.speed.start = s.energy.start = 10;
    g->start();
    return g;
}

// Dereferences without a check, so only names parseColor knows may be passed.
Colour colour(const char* name) {
    return *parseColor(name);
}

struct MessageCase {
    const char* tags;
    const char* message; // the newest message, UTF-8
    const char* colour;
    std::int32_t CharacterRecord::*field;
    std::int32_t expected;
};

// Each case also requires that the frontend reported no error.
void expectCases(const std::vector<MessageCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags);
        const auto g = started(c.tags);
        EXPECT_EQ(g->messageUtf8(1), c.message);
        EXPECT_EQ(g->game->state.messages[0].colour, colour(c.colour));
        EXPECT_EQ(g->game->state.character.*c.field, c.expected);
        EXPECT_TRUE(g->frontend.messages.empty());
    }
}

TEST(CharacterCommandsTest, MoneyAndExperienceMessages) {
    using C = CharacterRecord;
    // The amount is quoted as written, leading blank included. Losing the whole purse or more sets
    // money to 0 with its own message. 10 + 2147483647 wraps to INT_MIN + 9, and experience has no
    // floor, so 10 - 25 leaves -15.
    expectCases({
        {"<PENIZE PLUS=\"5\">", "Získal jsi 5 zlatých", "yellow", &C::money, 15},
        {"<PENIZE PLUS=\" 5\">", "Získal jsi  5 zlatých", "yellow", &C::money, 15}, // the value as written
        {"<PENIZE MINUS=\"3\">", "Ztratil jsi 3 zlatých", "red", &C::money, 7},
        {"<PENIZE MINUS=\"10\">", "Ztratil jsi veškeré peníze!", "red", &C::money, 0},
        {"<PENIZE MINUS=\"25\">", "Ztratil jsi veškeré peníze!", "red", &C::money, 0},
        {"<PENIZE PLUS=\"2147483647\">", "Získal jsi 2147483647 zlatých", "yellow", &C::money, INT_MIN + 9},
        {"<XP PLUS=\"4\">", "Získal jsi 4 zkušenostních bodů!", "aqua", &C::experience, 14},
        {"<ZKUSENOSTI MINUS=\"25\">", "Ztratil jsi 25 zkušenostních bodů!", "red", &C::experience, -15},
    });
}

TEST(CharacterCommandsTest, MoneyAndExperienceIgnoreJe) {
    // JE is ignored for money and experience: no change and no message.
    const auto g = started("<PENIZE JE=\"3\"><XP JE=\"3\">");
    EXPECT_EQ(g->game->state.character.money, 10);
    EXPECT_EQ(g->game->state.character.experience, 10);
    EXPECT_EQ(g->messageUtf8(1), "");
}

TEST(CharacterCommandsTest, LivesAndManaMessages) {
    using C = CharacterRecord;
    // PLUS stops at the maximum and reports what was really restored, so 8 + 5 gives 10 and
    // reports 2. MINUS reports the amount asked even when mana stops at 0 after losing 15 of 10.
    expectCases({
        {"<ZIVOTY JE=\"8\"><ZIVOTY PLUS=\"1\">", "Obnovil sis 1 životů!", "red", &C::lives, 9},
        {"<ZIVOTY JE=\"8\"><ZIVOTY PLUS=\"5\">", "Obnovil sis 2 životů!", "red", &C::lives, 10},
        {"<ZIVOTY MINUS=\"3\">", "Ztratil jsi 3 životů!", "red", &C::lives, 7},
        {"<ZIVOTY JE=\"4\">", "Máš 4 životů!", "red", &C::lives, 4},
        {"<MANA JE=\"8\"><MANA PLUS=\"1\">", "Obnovil sis 1 many!", "aqua", &C::mana, 9},
        {"<MANA JE=\"8\"><MANA PLUS=\"5\">", "Obnovil sis 2 many!", "aqua", &C::mana, 10},
        {"<MANA MINUS=\"3\">", "Ztratil jsi 3 many!", "aqua", &C::mana, 7},
        {"<MANA JE=\"4\">", "Máš 4 many!", "aqua", &C::mana, 4},
        {"<MANA MINUS=\"15\">", "Ztratil jsi 15 many!", "aqua", &C::mana, 0},
    });
}

TEST(CharacterCommandsTest, StatMessagesKeepTheirBlanks) {
    using C = CharacterRecord;
    // The blanks inside messages are compared exactly and differ from stat to stat. maxActions
    // starts at 1 here, so +3 gives 4 and -3 gives -2.
    expectCases({
        {"<MAXZIVOTY PLUS=\"3\">", "Tvá maximální úroveň životů se zvýšila o  3", "lime", &C::maxLives, 13},
        {"<MAXZIVOTY MINUS=\"3\">", "Tvá maximální úroveň životů se snížila o  3", "lime", &C::maxLives, 7},
        {"<MAXZIVOTY JE=\"12\">", "Tvá maximální úroveň životů je 12", "lime", &C::maxLives, 12},
        {"<MAXMANA PLUS=\"3\">", "Tvá maximální úroveň many se zvýšila o  3", "blue", &C::maxMana, 13},
        {"<MAXMANA MINUS=\"3\">", "Tvá maximální úroveň many se snížila o  3", "blue", &C::maxMana, 7},
        {"<MAXMANA JE=\"12\">", "Tvá maximální úroveň many je  12", "blue", &C::maxMana, 12},
        {"<SILA PLUS=\"3\">", "Tvá síla se zvýšila o  3", "lime", &C::strength, 13},
        {"<SILA MINUS=\"13\">", "Tvá síla se snížila o  13", "lime", &C::strength, -3},
        {"<SILA JE=\"12\">", "Tvá síla je 12", "lime", &C::strength, 12},
        {"<OBRATNOST PLUS=\"3\">", "Tvá obratnost se zvýšila o  3", "white", &C::agility, 13},
        {"<OBRATNOST MINUS=\"3\">", "Tvá obratnost se snížila o  3", "white", &C::agility, 7},
        {"<OBRATNOST JE=\"12\">", "Tvá obratnost je 12", "white", &C::agility, 12},
        {"<RYCHLOST PLUS=\"3\">", "Tvá rychlost se zvýšila o  3", "aqua", &C::speed, 13},
        {"<RYCHLOST MINUS=\"3\">", "Tvá rychlost se snížila o  3", "aqua", &C::speed, 7},
        {"<RYCHLOST JE=\"12\">", "Tvá rychlost je 12", "aqua", &C::speed, 12},
        {"<ENERGIE PLUS=\"3\">", "Tvá energie se zvýšila o  3", "fuchsia", &C::energy, 13},
        {"<ENERGIE MINUS=\"3\">", "Tvá energie se snížila o 3", "fuchsia", &C::energy, 7},
        {"<ENERGIE JE=\"12\">", "Tvá energie je 12", "fuchsia", &C::energy, 12},
        {"<MAXAKCI PLUS=\"3\">", "Tvá maximální počet akcí za tah se zvýšil o  3", "aqua", &C::maxActions, 4},
        {"<MAXAKCI MINUS=\"3\">", "Tvá maximální počet akcí za tah se snížil o  3", "aqua", &C::maxActions,
         -2},
        {"<MAXAKCI JE=\"2\">", "Tvůj maximální počet akcí za tah je 2", "aqua", &C::maxActions, 2},
    });
}

TEST(CharacterCommandsTest, LivesOverTheMaximumAreCutOnlyAfterTheTag) {
    // Within the tag nothing cuts: +5 on 10 of 10, then -5, leaves 10 (a cut after +5 would leave 5).
    auto g = started("<ZIVOTY PLUS=\"5\" MINUS=\"5\">");
    EXPECT_EQ(g->game->state.character.lives, 10);
    EXPECT_EQ(g->messageUtf8(2), "Obnovil sis 0 životů!");

    // During a battle the maximum bonus lets the restored lives stand above the maximum.
    g = std::make_unique<ScriptedGame>("<1><ZIVOTY JE=\"8\"><ZIVOTY PLUS=\"5\">");
    g->game->setup.lives.start = 10;
    g->game->state.maxLivesBonus = 3;
    g->start();
    // The message counts against the maximum of 10, but lives reach 13, the maximum plus the bonus
    // of 3.
    EXPECT_EQ(g->messageUtf8(1), "Obnovil sis 2 životů!");
    EXPECT_EQ(g->game->state.character.lives, 13);
}

TEST(CharacterCommandsTest, LoweringTheMaximumBelowTheLivesCutsThem) {
    // Lowering maxLives to 6 cuts lives to 6, and setting maxMana to 3 cuts mana to 3. Message 2,
    // the older one, is the maxLives message.
    const auto g = started("<MAXZIVOTY MINUS=\"4\"><MAXMANA JE=\"3\">");
    EXPECT_EQ(g->game->state.character.maxLives, 6);
    EXPECT_EQ(g->game->state.character.lives, 6);
    EXPECT_EQ(g->game->state.character.mana, 3);
    EXPECT_EQ(g->messageUtf8(2), "Tvá maximální úroveň životů se snížila o  4");
}

TEST(CharacterCommandsTest, NoLivesLeftOpensTheDeathScreen) {
    // Losing all 10 lives opens the death screen once and requests the end of the game, after the
    // loss message is recorded.
    const auto g = started("<ZIVOTY MINUS=\"10\"><TEXT OBSAH=\"dál\">");
    EXPECT_EQ(g->frontend.deathScreens, 1);
    EXPECT_TRUE(g->game->endRequested);
    EXPECT_EQ(g->messageUtf8(1), "Ztratil jsi 10 životů!");
}

TEST(CharacterCommandsTest, AFailingAmountLeavesTheVitalsUntouched) {
    // The MINUS 20 in the same tag is not applied either. The failing amount rejects the whole
    // tag, so there is no death, no message and no later text.
    const auto g = started("<ZIVOTY MINUS=\"20\" PLUS=\"x\"><TEXT OBSAH=\"dál\">");
    ASSERT_EQ(g->frontend.messages.size(), 1u);
    EXPECT_NE(g->frontend.messages[0].find("\"x\""), std::string::npos);
    EXPECT_EQ(g->game->state.character.lives, 10);
    EXPECT_EQ(g->frontend.deathScreens, 0);
    EXPECT_EQ(g->messageUtf8(1), "");
    EXPECT_TRUE(g->textsUtf8().empty());
}

TEST(CharacterCommandsTest, ANonNumericValueAbandonsTheRestOfTheRun) {
    // The first PENIZE applies and the second reports the error. Neither the third PENIZE, the
    // TEXT nor the menu item runs.
    const auto g = started("<PENIZE PLUS=\"5\"><PENIZE MINUS=\"pět\"><PENIZE PLUS=\"7\"><TEXT OBSAH=\"dál\">"
                           "<M T=\"Dál\" X=\"1\">");
    ASSERT_EQ(g->frontend.messages.size(), 1u);
    EXPECT_EQ(cp1250ToUtf8(g->frontend.messages[0]), "Hodnota \"pět\" není platné celé číslo.");
    EXPECT_EQ(g->game->state.character.money, 15);
    EXPECT_EQ(g->messageUtf8(1), "Získal jsi 5 zlatých");
    EXPECT_TRUE(g->textsUtf8().empty());
    EXPECT_TRUE(g->menuUtf8().empty());
    EXPECT_TRUE(g->game->screen.menuVisible); // the run itself still ends normally
}

TEST(CharacterCommandsTest, StartValuesAndName) {
    // ULOZPOCATECNIVLASTNOSTI copies the current values, so startStrength is 13 and stays there
    // when SILA adds 1 afterwards. ZMENJMENO changes playerName but not startName.
    const auto g = started("<SILA PLUS=\"3\"><MAXMANA MINUS=\"2\"><ULOZPOCATECNIVLASTNOSTI>"
                           "<ZMENJMENO TEXT=\"Bořek\"><SILA PLUS=\"1\">");
    const CharacterRecord& c = g->game->state.character;
    EXPECT_EQ(c.startStrength, 13);
    EXPECT_EQ(c.startMaxMana, 8);
    EXPECT_EQ(c.startAgility, 10);
    EXPECT_EQ(c.strength, 14);
    EXPECT_EQ(cp1250ToUtf8(c.playerName.str()), "Bořek");
    EXPECT_EQ(c.startName.str(), "Hrdina");

    // ZMENJMENO also takes JMENO, and a 120-character name is cut to 100.
    const auto h = started("<ZMENJMENO JMENO=\"" + std::string(120, 'a') + "\">");
    EXPECT_EQ(h->game->state.character.playerName.str(), std::string(100, 'a'));
}

} // namespace
