/*
 * Tests state rules on a Game bound to a temporary GameDirectory and a RecordingFrontend:
 * clampVitals, the five-entry message history and its colours, reading the start record file, and
 * startNewGame. The start record is written by copying a GameSetup byte for byte, so readGameSetup
 * is checked against that same in-memory layout.
 */
#include "engine/Game.h"
#include "script/Text.h"
#include "state/History.h"
#include "state/NewGame.h"
#include "state/Vitals.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct GameStateRulesTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());
    // This reference into *game is valid only because it is declared after game, which is
    // therefore initialised first.
    CharacterRecord& c = game->state.character;
};

} // namespace

TEST_F(GameStateRulesTest, ClampVitalsCutsToTheMaximaWithTheBattleAdditions) {
    struct Case {
        int lives, maxLives, livesBonus, mana, maxMana, manaBonus;
        int expectedLives, expectedMana;
    };
    const Case cases[] = {
        {12, 10, 0, 5, 10, 0, 10, 5}, {12, 10, 3, 5, 10, 0, 12, 5}, {14, 10, 3, 5, 10, 0, 13, 5},
        {5, 10, 0, 9, 4, 2, 5, 6},    {5, 10, 0, -4, 4, 0, 5, 0},
    };
    for (const auto& k : cases) {
        c.lives = k.lives, c.maxLives = k.maxLives, game->state.maxLivesBonus = k.livesBonus;
        c.mana = k.mana, c.maxMana = k.maxMana, game->state.maxManaBonus = k.manaBonus;
        clampVitals(*game);
        EXPECT_EQ(c.lives, k.expectedLives);
        EXPECT_EQ(c.mana, k.expectedMana);
    }
    EXPECT_EQ(frontend.deathScreens, 0);
}

TEST_F(GameStateRulesTest, NoLivesLeftShowsTheDeathScreenAndEndsTheProgram) {
    // Zero lives makes clampVitals show the death screen and request the end once each; the
    // negative mana is still raised to 0.
    c.lives = 0, c.maxLives = 10, c.mana = -3;
    clampVitals(*game);
    EXPECT_EQ(frontend.deathScreens, 1);
    EXPECT_EQ(frontend.endRequests, 1);
    EXPECT_TRUE(game->endRequested);
    EXPECT_EQ(c.lives, 0); // not raised
    EXPECT_EQ(c.mana, 0);
}

TEST_F(GameStateRulesTest, TheHistoryKeepsTheNewestFive) {
    // Six pushes go into five slots: the newest is at index 0 and m1 is dropped.
    for (int i = 1; i <= 6; ++i)
        pushMessage(game->state, "m" + std::to_string(i));
    EXPECT_EQ(game->state.messages[0].text, "m6");
    EXPECT_EQ(game->state.messages[4].text, "m2");
    // Only the newest entry takes the colour. The stored values put red in the low byte, so "lime"
    // is 0x00FF00 and "red" is 0x0000FF.
    setMessageColour(game->state, "lime");
    EXPECT_EQ(game->state.messages[0].colour, 0x00FF00);
    EXPECT_EQ(game->state.messages[1].colour, kWhite);
    greyOutHistory(game->state);
    for (const auto& m : game->state.messages)
        EXPECT_EQ(m.colour, kHistoryGrey);
}

TEST_F(GameStateRulesTest, SwitchedOffMessagesAreNotRecordedButTheColourStillApplies) {
    pushMessage(game->state, "shown");
    game->state.infoEnabled = false;
    // With infoEnabled off the push records nothing, so the colour goes to "shown", which is still
    // the newest entry.
    pushMessage(game->state, "hidden");
    setMessageColour(game->state, "red");
    EXPECT_EQ(game->state.messages[0].text, "shown");
    EXPECT_EQ(game->state.messages[0].colour, 0x0000FF);
}

namespace {

std::string startRecordBytes(std::string_view storedId, bool askName) {
    GameSetup s{};
    s.lives = {20, 5, 1};
    s.mana = {8, 6, 2};
    s.strength = {7, 10, 3};
    s.agility = {6, 11, 4};
    s.speed = {5, 12, 5};
    s.energy = {30, 13, 6};
    s.gameId = storedId;
    s.defaultName = "Hrdina";
    s.askName = askName;
    s.title = "Hra";
    s.money = 42;
    s.currencyName = "zlatek";
    s.experience = 3;
    // memcpy puts the struct's exact bytes into the file, so the test needs no separate writer for
    // the record format.
    std::string bytes(sizeof s, '\0');
    std::memcpy(bytes.data(), &s, sizeof s);
    return bytes;
}

} // namespace

TEST_F(GameStateRulesTest, TheStartRecordIdentifierIsDecoded) {
    dir.write("data/inicializace.qtl",
              startRecordBytes("HJ|!", false)); // 'A'+7, 'C'+7, 'u'+7, then one dropped
    const auto setup = readGameSetup(dir.path() / "data/inicializace.qtl");
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->gameId.str(), "ACu");
    // A file shorter than the record gives no value.
    dir.write("data/short.qtl", "tiny");
    EXPECT_FALSE(readGameSetup(dir.path() / "data/short.qtl").has_value());
}

TEST_F(GameStateRulesTest, ANewGameTakesTheStartRecord) {
    dir.write("data/inicializace.qtl", startRecordBytes("HJ|!", false));
    dir.write("data/konstanty.qtl", "CONST value\r\n");
    game->setup = *readGameSetup(dir.path() / "data/inicializace.qtl");
    game->state.world.variables[4] = 9;
    // startNewGame sets both the current and the start stats from the first value of each group
    // and the raise costs from the second. It also sets every variable back to 0, keeps the
    // decoded identifier, sets the current and pending location to 1, and reads one constant from
    // the single konstanty.qtl line.
    startNewGame(*game);

    EXPECT_EQ(c.playerName.str(), "Hrdina");
    EXPECT_EQ(c.startName.str(), "Hrdina");
    EXPECT_EQ(c.lives, 20);
    EXPECT_EQ(c.maxLives, 20);
    EXPECT_EQ(c.mana, 8);
    EXPECT_EQ(c.strength, 7);
    EXPECT_EQ(c.startStrength, 7);
    EXPECT_EQ(c.startEnergy, 30);
    EXPECT_EQ(c.maxActions, 1);
    EXPECT_EQ(c.money, 42);
    EXPECT_EQ(c.experience, 3);
    EXPECT_EQ(c.raiseCost.maxLives, 5);
    EXPECT_EQ(c.raiseCost.energy, 13);
    EXPECT_EQ(c.raiseStep.speed, 5);
    EXPECT_EQ(game->state.world.variables[4], 0);
    EXPECT_EQ(game->state.world.savedGameId.str(), "ACu");
    EXPECT_EQ(game->state.world.menuQuestion.str(), cz("Co uděláš?"));
    EXPECT_EQ(game->state.world.currentLocation, 1);
    EXPECT_EQ(game->state.pendingLocation, 1);
    EXPECT_EQ(game->state.currencyName, "zlatek");
    EXPECT_TRUE(game->state.world.characterButtonEnabled);
    ASSERT_EQ(game->script.constants.size(), 1u);
}

TEST_F(GameStateRulesTest, AnAskedNameIsKept) {
    game->setup.askName = true;
    game->setup.defaultName = "Hrdina";
    c.playerName = "Typed";
    // With askName set, the name already in playerName is kept instead of defaultName and is also
    // copied into startName.
    startNewGame(*game);
    EXPECT_EQ(c.playerName.str(), "Typed");
    EXPECT_EQ(c.startName.str(), "Typed");
}
