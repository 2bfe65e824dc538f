/*
 * Tests that startNewGame reads the weapon, armour, item, spell and attack catalogues from the
 * game's data folder, clears what an earlier load left, and holds entry 1 of weapons and of
 * armour. Files are written with writeText, so they hold Windows-1250 bytes. SetUp fills
 * game->setup directly instead of reading a start-record file.
 */
#include "engine/Game.h"
#include "script/Text.h"
#include "state/NewGame.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct NewGameCataloguesTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());
    CharacterRecord& c = game->state.character;
    Catalogues& catalogues = game->catalogues;

    void SetUp() override {
        GameSetup& s = game->setup;
        s.lives = {20, 5, 1};
        s.mana = {8, 6, 2};
        s.strength = {7, 10, 3};
        s.agility = {6, 11, 4};
        s.speed = {5, 12, 5};
        s.energy = {30, 13, 6};
        s.defaultName = "Hrdina";
        s.money = 42;
        s.currencyName = "zlatek";
    }
};

} // namespace

TEST_F(NewGameCataloguesTest, ANewGameLoadsTheGameAndHoldsWeaponAndArmourOne) {
    dir.writeText("data/konstanty.qtl", "#HP zivoty\r\n");
    // The first line, which has no number, is not counted, so the two numbered weapon lines give a
    // weaponCount of 2.
    dir.writeText("data/zbrane.qtl", "Zbraně hry\r\n"
                                     "1 \"Pěst\" \"Holé ruce.\" 1k3, 0, 0, sila+2\r\n"
                                     "2 \"Meč\" \"Ostrý.\" 2k6+1, 3, 50\r\n");
    dir.writeText("data/zbroje.qtl", "1 \"Košile\" \"Nic moc.\" 0, 0, 0, 0, obratnost+1\r\n");
    dir.writeText("data/predmety.qtl", "1 \"Chléb\" \"Sytí.\" 2, mimoboj, zivoty+1\r\n");
    dir.writeText("data/kouzla.qtl", "1 \"Síla\" \"Tvá síla je $SILA\" 3, sila+1\r\n");
    dir.writeText("data/utoky.qtl", "1 \"Kop\" \"k\" \"a\" \"b\" \"c\" 1, 0, $OBRATNOST, 1k4\r\n");
    // Leftovers of an earlier load must not survive the new game.
    catalogues.weaponCount = 40;
    catalogues.spells[0].known = true;
    catalogues.spells[99].known = true;
    catalogues.attacks[0].known = true;

    startNewGame(*game);

    EXPECT_EQ(c.strength, 7); // the held weapon's and armour's bonuses are not applied
    EXPECT_EQ(c.agility, 6);
    EXPECT_EQ(c.lives, 20);
    EXPECT_EQ(c.money, 42);
    EXPECT_EQ(c.playerName.str(), "Hrdina");
    ASSERT_EQ(game->script.constants.size(), 1u);
    EXPECT_EQ(game->script.constants[0].name, "#HP");

    EXPECT_EQ(catalogues.weaponCount, 2);
    EXPECT_EQ(catalogues.armourCount, 1);
    EXPECT_EQ(catalogues.itemCount, 1);
    EXPECT_EQ(catalogues.spellCount, 1);
    EXPECT_EQ(catalogues.attackCount, 1);
    EXPECT_EQ(c.currentWeapon.number, 1);
    EXPECT_EQ(c.currentWeapon.name.view(), cz("Pěst"));
    EXPECT_EQ(c.currentWeapon.bonusCount, 1);
    EXPECT_EQ(c.currentArmour.number, 1);
    EXPECT_EQ(c.currentArmour.name.view(), cz("Košile"));
    // Spells and attacks are loaded after the stats are set, so their references see the start values.
    EXPECT_EQ(catalogues.spells[0].description.view(), cz("Tvá síla je 7"));
    // $OBRATNOST became the start agility 6, and the blank before it is kept, giving " 6".
    EXPECT_EQ(catalogues.attacks[0].attackFormula.view(), " 6");
    for (const SpellRecord& spell : catalogues.spells)
        EXPECT_FALSE(spell.known);
    for (const AttackRecord& attack : catalogues.attacks)
        EXPECT_FALSE(attack.known);
}

TEST_F(NewGameCataloguesTest, WithoutCatalogueFilesTheHeldCopiesAreTheEmptyFirstEntries) {
    // With no catalogue files every count is 0, the held weapon and armour are empty entries
    // numbered 0, and the stats still come from the setup.
    startNewGame(*game);
    EXPECT_EQ(catalogues.weaponCount, 0);
    EXPECT_EQ(catalogues.armourCount, 0);
    EXPECT_EQ(c.currentWeapon.number, 0);
    EXPECT_TRUE(c.currentWeapon.name.empty());
    EXPECT_EQ(c.currentArmour.number, 0);
    EXPECT_EQ(c.strength, 7);
}
