/*
 * Checks the inventory tags of the script interpreter: gaining, losing, exchanging and counting
 * weapons, armour, items and named objects, and learning or forgetting spells and attacks. Each
 * case builds a fresh game through started(), which writes five small catalogues and starts
 * location 1 with the given tags. It then inspects the catalogue counts, the held pieces, the
 * character's stats and the message history. Messages are read newest first, so messageUtf8(1) and
 * messages[0] are the last thing the run reported, while frontend.messages holds dialogs. weapon()
 * and armour() turn the script's 1-based numbers into catalogue indexes.
 */
#include "script/Colours.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Location 1 holds `tags`; two entries in each catalogue, weapon 1 and armour 1 held, 10 of every stat.
std::unique_ptr<ScriptedGame> started(const std::string& tags) {
    // The "<1>" header opens location 1, so the tags run as soon as start() enters it.
    auto g = std::make_unique<ScriptedGame>("<1>" + tags);
    // The catalogues must exist before start() so that names in the messages and stat bonuses can
    // be looked up; weapon 1 gives strength +2, which the tests on the held weapon take back off.
    g->dir.writeText("data/zbrane.qtl", "1 \"Meč\" \"Ostrý meč\" 1k6+1, 3, 50, sila+2\r\n"
                                        "2 \"Sekera\" \"Těžká sekera\" 2k4, 4, 80, sila+5, obratnost-1\r\n");
    // Armour 1 gives agility +1, and armour 2 gives speed -2 and max lives +3; these are the
    // numbers behind ChangingTheHeldPieceExchangesItsBonuses.
    g->dir.writeText("data/zbroje.qtl",
                     "1 \"Kožená zbroj\" \"Lehká\" 2, 1, 0, 30, obratnost+1\r\n"
                     "2 \"Kroužková zbroj\" \"Těžká\" 4, 2, 1, 60, rychlost-2, maxzivoty+3\r\n");
    g->dir.writeText("data/predmety.qtl", "1 \"Lektvar\" \"Léčivý\" 10, mimoboj, zivoty+5\r\n"
                                          "2 \"Klíč\" \"Rezavý\" 1, vzdy,\r\n");
    g->dir.writeText("data/kouzla.qtl",
                     "1 \"Blesk\" \"Zásah\" 3, zivoty-5\r\n2 \"Štít\" \"Ochrana\" 2, sila+1\r\n");
    g->dir.writeText("data/utoky.qtl", "1 \"Výpad\" \"Rychlý\" \"Zásah\" \"Nic\" \"Vedle\" 2, 0, 10, 5\r\n"
                                       "2 \"Kop\" \"Nízký\" \"Zásah\" \"Nic\" \"Vedle\" 1, 0, 10, 3\r\n");
    GameSetup& s = g->game->setup;
    // After start() each stat reads exactly 10 with weapon 1 and armour 1 in hand, and taking the
    // held weapon off then lowers strength to 8, so tests subtract bonuses from a round 10.
    s.lives.start = s.mana.start = s.strength.start = s.agility.start = s.speed.start = s.energy.start = 10;
    g->start();
    return g;
}

// Script numbers are 1-based, so weapon 1 is weapons[0]; n must be at least 1 and within the
// catalogue.
const WeaponRecord& weapon(const ScriptedGame& g, int n) {
    return g.game->catalogues.weapons[n - 1];
}
const ArmourRecord& armour(const ScriptedGame& g, int n) {
    return g.game->catalogues.armours[n - 1];
}

// In the removing tags the attribute name (X, Y, A) does not matter and its value picks the
// catalogue entry; in ZMENZBRAN and ZMENZBROJ the name is the number being changed and the value
// is the number it becomes.
TEST(InventoryCommandsTest, Messages) {
    struct Case {
        const char* tags;
        const char* message; // the newest message, UTF-8
        const char* colour;
    };
    // The amount text is echoed as written, so "02" stays "02 x", while an amount of 1 or a
    // negative one drops the "N x" part; colours go by kind: aqua for weapons, exchanges and
    // learning, white for gained armour, lime for items, silver for objects, red for losses.
    const Case cases[] = {
        {"<ZBRAN 1=\"1\">", "Získal jsi zbraň Meč!", "aqua"},
        {"<ZBRAN 2=\"3\">", "Získal jsi 3 x zbraň Sekera!", "aqua"},
        {"<ZBRAN 2=\"-3\">", "Získal jsi zbraň Sekera!", "aqua"},
        {"<ZBROJ 2=\"1\">", "Získal jsi zbroj Kroužková zbroj!", "white"},
        {"<ZBROJ 1=\"02\">", "Získal jsi 02 x zbroj Kožená zbroj!", "white"},
        {"<PREDMET 1=\"2\">", "Získal jsi 2 x předmět Lektvar!", "lime"},
        {"<PREDMET 2=\"1\">", "Získal jsi předmět Klíč!", "lime"},
        {"<OBJEKT 5=\"1\" JMENO=\"Prsten\">", "Získal jsi Prsten!", "silver"},
        {"<OBJEKT JMENO=\"Mince\" 3=\"4\">", "Získal jsi 4 x Mince!", "silver"},
        {"<ZBRAN 2=\"2\"><ODSTRANZBRAN X=\"2\">", "Ztratil jsi Sekera!", "red"},
        {"<ZBROJ 2=\"1\"><ODSTRANZBROJ Y=\"2\">", "Ztratil jsi Kroužková zbroj!", "red"},
        {"<ODSTRANZBRAN X=\"1\">", "Ztratil jsi Meč!", "red"},
        {"<ODSTRANZBROJ X=\"1\">", "Ztratil jsi Kožená zbroj!", "red"},
        {"<ZBRAN 2=\"3\"><ODSTRANZBRANEALL A=\"2\">", "Ztratil jsi všechny zbraně Sekera v inventáři!",
         "red"},
        {"<ZBROJ 2=\"3\"><ODSTRANZBROJEALL A=\"2\">",
         "Ztratil jsi všechny zbroje Kroužková zbroj v inventáři!", "red"},
        {"<ZBRAN 2=\"1\"><ZMENZBRAN 2=\"1\">", "Tvůj Sekera se změnil na Meč", "aqua"},
        {"<ZMENZBRAN 1=\"2\">", "Tvůj Meč se změnil na Sekera", "aqua"},
        {"<ZMENZBROJ 1=\"2\">", "Tvá Kožená zbroj se změnila na Kroužková zbroj", "aqua"},
        {"<KOUZLO UMIME=\"2\">", "Umíš nové kouzlo!", "aqua"},
        {"<KOUZLO NEUMIME=\"2\">", "Zapomněl jsi staré kouzlo!", "red"},
        {"<UTOK UMIME=\"1\">", "Umíš nový útok!", "aqua"},
        {"<AKCE NEUMIME=\"1\">", "Zapomněl jsi starý útok!", "red"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels any failure with the tags of the case that produced it.
        SCOPED_TRACE(c.tags);
        const auto g = started(c.tags);
        EXPECT_EQ(g->messageUtf8(1), c.message);
        // parseColor is dereferenced, so each colour name in the table has to be one it
        // recognises.
        EXPECT_EQ(g->game->state.messages[0].colour, *parseColor(c.colour));
        // These commands report only through the history, not through a dialog.
        EXPECT_TRUE(g->frontend.messages.empty());
    }
}

// None of these leaves a message: taking away items and objects and the ZADNE tags stay silent,
// and the rest aim at something the start does not hold, such as weapon 2, a carried weapon 1 when
// only the held one exists, or an OBJEKT with a name but no number.
TEST(InventoryCommandsTest, SilentCommandsAndCommandsThatFindNothing) {
    const char* cases[] = {
        "<ODSTRANPREDMET 1=\"1\">",
        "<ODSTRANOBJEKT 1=\"1\">",
        "<ZADNEZBRANE>",
        "<ZADNEZBROJE>",
        "<ZADNEPREDMETY>",
        "<ZADNEOBJEKTY>",
        "<ODSTRANZBRAN X=\"2\">",
        "<ODSTRANZBRANEALL X=\"1\">",
        "<ODSTRANZBROJEALL X=\"2\">",
        "<ZMENZBRAN 2=\"1\">",
        "<ZMENZBROJ 2=\"1\">",
        "<OBJEKT JMENO=\"Nic\">",
    };
    for (const char* tags : cases) {
        SCOPED_TRACE(tags);
        const auto g = started(tags);
        EXPECT_EQ(g->messageUtf8(1), "");
        EXPECT_TRUE(g->frontend.messages.empty());
    }
}

TEST(InventoryCommandsTest, CountsOfCarriedThings) {
    // The two ZBROJ 2 attributes add up to 2; in each POCET tag the attribute name is the variable
    // and the value the catalogue number, so POCETZBRANI 1="2" writes the carried count of weapon
    // 2, 3, into variable 1.
    const auto g =
        started("<ZBRAN 2=\"3\" 1=\"1\"><ZBROJ 2=\"1\" 2=\"1\"><PREDMET 1=\"4\"><OBJEKT 7=\"2\" JMENO=\"a\">"
                "<POCETZBRANI 1=\"2\" 2=\"1\"><POCETZBROJI 3=\"2\" 4=\"1\"><POCETPREDMETU 5=\"1\">"
                "<POCETOBJEKTU 6=\"7\"><ZADNEZBRANE><POCETZBRANI 7=\"2\">");
    EXPECT_EQ(g->variable(1), 3);
    EXPECT_EQ(g->variable(2), 1); // the weapon in hand is not counted
    EXPECT_EQ(g->variable(3), 2);
    // Armour 1 is only held, so its carried count is 0.
    EXPECT_EQ(g->variable(4), 0);
    EXPECT_EQ(g->variable(5), 4);
    EXPECT_EQ(g->variable(6), 2);
    // ZADNEZBRANE ran before this POCETZBRANI, so variable 7 sees the emptied count while the held
    // weapon stays number 1.
    EXPECT_EQ(g->variable(7), 0);
    EXPECT_EQ(g->game->state.character.currentWeapon.number, 1);
}

TEST(InventoryCommandsTest, TakingAwayStopsAtZero) {
    // Removal takes at most what is there: item 1 goes from 2 to 0 rather than -3, item 2 from 5
    // to 3, and object 4 from 3 to 0 even with 70000 asked for.
    const auto g = started("<PREDMET 1=\"2\" 2=\"5\"><ODSTRANPREDMET 1=\"5\" 2=\"2\">"
                           "<OBJEKT 4=\"3\" JMENO=\"a\"><ODSTRANOBJEKT 4=\"70000\">");
    EXPECT_EQ(g->game->catalogues.items[0].owned, 0);
    EXPECT_EQ(g->game->catalogues.items[1].owned, 3);
    EXPECT_EQ(g->game->state.objects[3].count, 0);
    // Removal writes no message, so the newest entry is still the gain of object 4.
    EXPECT_EQ(g->messageUtf8(1), "Získal jsi 3 x a!");
}

TEST(InventoryCommandsTest, NoneLeftKeepsTheHeldPiecesAndTheObjectNames) {
    const auto g =
        started("<ZBRAN 1=\"2\" 2=\"1\"><ZBROJ 2=\"2\"><PREDMET 2=\"1\"><OBJEKT 9=\"1\" JMENO=\"a\">"
                "<ZADNEZBRANE><ZADNEZBROJE><ZADNEPREDMETY><ZADNEOBJEKTY>");
    const GameState& s = g->game->state;
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(weapon(*g, n).owned, 0);
        EXPECT_EQ(armour(*g, n).owned, 0);
        EXPECT_EQ(g->game->catalogues.items[n - 1].owned, 0);
    }
    // ZADNEOBJEKTY only zeroes counts: object 9, at index 8, keeps its name and objectCount stays
    // 9.
    EXPECT_EQ(s.objects[8].count, 0);
    EXPECT_EQ(s.objects[8].name.str(), "a");
    EXPECT_EQ(s.objectCount, 9);
    // The ZADNE tags touch only carried counts, so the held weapon and armour stay number 1.
    EXPECT_EQ(s.character.currentWeapon.number, 1);
    EXPECT_EQ(s.character.currentArmour.number, 1);
}

TEST(InventoryCommandsTest, ObjectIsCountedAndDescribed) {
    const auto g =
        started("<OBJEKT 3=\"2\" JMENO=\"Mince\" POPIS=\"Zlatá\" OBRAZEK=\"mince.png\" VYSKA=\"20\" "
                "SIRKA=\"30\"><OBJEKT 1=\"1\" JMENO=\"Kámen\"><OBJEKT 3=\"1\" 0=\"5\" 101=\"5\">");
    const GameState& s = g->game->state;
    const ObjectEntry& coin = s.objects[2];
    // The third OBJEKT adds to the count of object 3, 2 + 1 = 3, and since it gives no name the
    // first one's name stays.
    EXPECT_EQ(coin.count, 3);
    EXPECT_EQ(coin.name.str(), "Mince");
    // The description is stored in CP-1250, hence the conversion before comparing with UTF-8 text.
    EXPECT_EQ(cp1250ToUtf8(coin.description.str()), "Zlatá");
    EXPECT_TRUE(coin.picture.empty()); // every OBJEKT empties the picture of its object first
    // Height and width survive the later OBJEKT that gave none; only the picture is cleared.
    EXPECT_EQ(coin.height, 20);
    EXPECT_EQ(coin.width, 30);
    EXPECT_EQ(s.objects[0].count, 1);
    EXPECT_EQ(s.objectCount, 3); // the highest number given, never lowered
    // The third OBJEKT, amount 1 with the stored name, is the newest message; its 0 and 101
    // attributes add none.
    EXPECT_EQ(g->messageUtf8(1), "Získal jsi Mince!");
    EXPECT_EQ(g->messageUtf8(2), "Získal jsi Kámen!");
    // Object 100, the last one checked here, is not reached by the 101 attribute.
    for (int n : {2, 4, 100})
        EXPECT_EQ(s.objects[n - 1].count, 0);
}

TEST(InventoryCommandsTest, TheLastNumberedAttributeNamesTheObject) {
    // JMENO and OBRAZEK go to the object of the last numbered attribute in the tag, 5, even though
    // JMENO stands before it; object 2 gets only its count.
    const auto g = started("<OBJEKT 2=\"1\" JMENO=\"b\" 5=\"3\" OBRAZEK=\"p.png\">");
    const GameState& s = g->game->state;
    EXPECT_EQ(s.objects[1].count, 1);
    EXPECT_TRUE(s.objects[1].name.empty());
    EXPECT_EQ(s.objects[4].count, 3);
    EXPECT_EQ(s.objects[4].name.str(), "b");
    EXPECT_EQ(s.objects[4].picture.str(), "p.png");
    EXPECT_EQ(s.objectCount, 5);
    // The newest message is for object 5, with its amount 3 and the name it received.
    EXPECT_EQ(g->messageUtf8(1), "Získal jsi 3 x b!");
}

TEST(InventoryCommandsTest, RemovingTheWeaponInHandTakesItsBonusOff) {
    // Weapon 1 (strength +2) is held and carried twice: carried pieces go first.
    const auto g = started("<ZBRAN 1=\"2\"><ODSTRANZBRAN X=\"1\" Y=\"1\">");
    const CharacterRecord& c = g->game->state.character;
    // Both carried copies of weapon 1 are gone, but the held one stays and strength keeps its 10.
    EXPECT_EQ(weapon(*g, 1).owned, 0);
    EXPECT_EQ(c.currentWeapon.number, 1);
    EXPECT_EQ(c.strength, 10);

    // Here one copy is carried: X takes it, Y takes the held weapon off with its +2, and Z finds
    // nothing and stays silent; ODSTRANZBROJ then takes off the held armour 1 with its agility +1.
    const auto h = started("<ZBRAN 1=\"1\"><ODSTRANZBRAN X=\"1\" Y=\"1\" Z=\"1\"><ODSTRANZBROJ X=\"1\">");
    const CharacterRecord& d = h->game->state.character;
    EXPECT_EQ(d.strength, 8);
    EXPECT_EQ(d.agility, 9);
    // Newest first: the armour loss, the two weapon losses, then the original gain; Z added
    // nothing.
    EXPECT_EQ(h->messageUtf8(1), "Ztratil jsi Kožená zbroj!");
    EXPECT_EQ(h->messageUtf8(2), "Ztratil jsi Meč!");
    EXPECT_EQ(h->messageUtf8(3), "Ztratil jsi Meč!");
    EXPECT_EQ(h->messageUtf8(4), "Získal jsi zbraň Meč!");
    // An emptied hand holds a record numbered 0 named "Nic" with description "-", no dice, no
    // damage and no bonuses.
    const WeaponRecord& nothing = d.currentWeapon;
    EXPECT_EQ(nothing.number, 0);
    EXPECT_EQ(nothing.name.str(), "Nic");
    EXPECT_EQ(nothing.description.str(), "-");
    EXPECT_EQ(nothing.dice.count, 0);
    EXPECT_EQ(nothing.dice.sides, 0);
    EXPECT_EQ(nothing.dice.modifier, 0);
    EXPECT_EQ(nothing.damage, 0);
    EXPECT_EQ(nothing.bonusCount, 0);
    EXPECT_EQ(nothing.owned, 0);
    EXPECT_EQ(d.currentArmour.number, 0);
    EXPECT_EQ(d.currentArmour.name.str(), "Nic");
    EXPECT_EQ(d.currentArmour.defence, 0);
    EXPECT_EQ(d.currentArmour.bonusCount, 0);
}

TEST(InventoryCommandsTest, ChangingTheHeldPieceExchangesItsBonuses) {
    // With nothing carried, both ZMEN tags change the held pieces themselves.
    const auto g = started("<ZMENZBRAN 1=\"2\"><ZMENZBROJ 1=\"2\">");
    const CharacterRecord& c = g->game->state.character;
    EXPECT_EQ(c.currentWeapon.number, 2);
    EXPECT_EQ(c.currentWeapon.name.str(), "Sekera");
    EXPECT_EQ(c.currentArmour.number, 2);
    // Weapon 1's +2 comes off and weapon 2's +5 goes on: 10 - 2 + 5 = 13.
    EXPECT_EQ(c.strength, 10 - 2 + 5);
    // Armour 1's +1 comes off and weapon 2 adds its -1: 10 - 1 - 1 = 8.
    EXPECT_EQ(c.agility, 10 - 1 - 1);
    EXPECT_EQ(c.speed, 10 - 2);
    // 13 is armour 2's +3 on top of 10.
    EXPECT_EQ(c.maxLives, 13);
    // Exchanging a held piece creates no carried copies.
    EXPECT_EQ(weapon(*g, 1).owned, 0);
    EXPECT_EQ(weapon(*g, 2).owned, 0);
}

TEST(InventoryCommandsTest, ChangingACarriedPieceMovesOneCount) {
    // ZMENZBRAN 2="1" moves one of the two carried weapon 2 over to weapon 1, leaving the held
    // weapon and strength alone.
    const auto g = started("<ZBRAN 2=\"2\"><ZMENZBRAN 2=\"1\"><ZBROJ 1=\"1\"><ZMENZBROJ 1=\"1\">");
    const CharacterRecord& c = g->game->state.character;
    EXPECT_EQ(weapon(*g, 2).owned, 1);
    EXPECT_EQ(weapon(*g, 1).owned, 1);
    // Changing armour 1 into itself takes one count off and puts it back, leaving 1, yet the
    // change is still reported.
    EXPECT_EQ(armour(*g, 1).owned, 1);
    EXPECT_EQ(c.currentWeapon.number, 1);
    EXPECT_EQ(c.strength, 10);
    EXPECT_EQ(g->messageUtf8(1), "Tvá Kožená zbroj se změnila na Kožená zbroj");
}

TEST(InventoryCommandsTest, RemovingAllLeavesTheHeldPiece) {
    const auto g =
        started("<ZBRAN 1=\"3\"><ZBROJ 1=\"2\"><ODSTRANZBRANEALL A=\"1\" B=\"1\"><ODSTRANZBROJEALL A=\"1\">");
    const CharacterRecord& c = g->game->state.character;
    EXPECT_EQ(weapon(*g, 1).owned, 0);
    EXPECT_EQ(armour(*g, 1).owned, 0);
    // The ALL forms empty only carried counts, so the held weapon and armour stay in hand.
    EXPECT_EQ(c.currentWeapon.number, 1);
    EXPECT_EQ(c.currentArmour.number, 1);
    // Newest first: armour clearing at 1, weapon clearing at 2, then the armour gain.
    EXPECT_EQ(g->messageUtf8(2), "Ztratil jsi všechny zbraně Meč v inventáři!");
    EXPECT_EQ(g->messageUtf8(3), "Získal jsi 2 x zbroj Kožená zbroj!"); // the second B="1" finds none left
}

TEST(InventoryCommandsTest, SpellsAndAttacksAreLearntAndForgotten) {
    // Attributes apply in order, so spell 1 is learnt and then forgotten; UTOK and AKCE both work
    // on the attack catalogue.
    const auto g =
        started("<KOUZLO UMIME=\"1\" UMIME=\"2\" NEUMIME=\"1\"><UTOK UMIME=\"2\"><AKCE UMIME=\"1\">");
    const Catalogues& k = g->game->catalogues;
    EXPECT_FALSE(k.spells[0].known);
    EXPECT_TRUE(k.spells[1].known);
    EXPECT_TRUE(k.attacks[0].known);
    EXPECT_TRUE(k.attacks[1].known);
}

TEST(InventoryCommandsTest, NumbersOutsideTheCataloguesReachNothing) {
    // Every number here lies outside the two-entry catalogues or the object range, including 0;
    // none of these tags may change counts, held pieces or stats, write a message or raise a
    // dialog.
    const auto g =
        started("<ZBRAN 150=\"1\" 3=\"1\" 0=\"1\"><ZBROJ 3=\"1\"><PREDMET 101=\"1\">"
                "<OBJEKT 0=\"1\" JMENO=\"x\"><OBJEKT 101=\"1\" JMENO=\"y\"><ODSTRANOBJEKT 0=\"1\">"
                "<ODSTRANZBRAN X=\"150\" Y=\"0\"><ZMENZBRAN 1=\"150\" 150=\"1\"><ZMENZBROJ 1=\"3\">"
                "<KOUZLO UMIME=\"3\"><UTOK UMIME=\"150\"><ODSTRANPREDMET 0=\"1\">"
                "<POCETOBJEKTU 1=\"101\"><POCETPREDMETU 1=\"3\">");
    const GameState& s = g->game->state;
    EXPECT_EQ(g->messageUtf8(1), "");
    EXPECT_TRUE(g->frontend.messages.empty());
    EXPECT_EQ(s.objectCount, 0);
    for (const ObjectEntry& o : s.objects)
        EXPECT_TRUE(o.name.empty() && o.count == 0);
    for (const WeaponRecord& w : g->game->catalogues.weapons)
        EXPECT_EQ(w.owned, 0);
    EXPECT_EQ(s.character.currentWeapon.number, 1);
    EXPECT_EQ(s.character.currentArmour.number, 1);
    EXPECT_EQ(s.character.strength, 10);
    // spells[2] is spell 3, which kouzla.qtl never defines.
    EXPECT_FALSE(g->game->catalogues.spells[2].known);
    // The POCET tags with an out-of-range number leave variable 1 at 0.
    EXPECT_EQ(g->variable(1), 0);
}

TEST(InventoryCommandsTest, ANonNumericAmountAbandonsTheRun) {
    // "dvě" cannot be read as a number: the run stops at that tag with a single dialog, keeps what
    // the first ZBRAN did and never reaches the third.
    const auto g = started("<ZBRAN 1=\"1\"><ZBRAN 2=\"dvě\"><ZBRAN 2=\"1\">");
    ASSERT_EQ(g->frontend.messages.size(), 1u);
    EXPECT_EQ(weapon(*g, 1).owned, 1);
    EXPECT_EQ(weapon(*g, 2).owned, 0);
    EXPECT_EQ(g->messageUtf8(1), "Získal jsi zbraň Meč!");
}

} // namespace
