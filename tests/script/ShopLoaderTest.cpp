/*
 * Tests loadShop, which finds shop n's line in data/obchod.qtl and fills
 * game->catalogues.currentShop with offers. Each offer token gives a catalogue entry number and a
 * kind. Weapon, armour and item catalogues are written and loaded in SetUp, and a shop offer takes
 * its name, price and composed description from the matching entry. Tokens that match nothing keep
 * only their number and kind.
 */
#include "script/ShopLoader.h"
#include "engine/Game.h"
#include "script/CatalogueLoader.h"
#include "script/Text.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct ShopLoaderTest : ::testing::Test {
    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game = std::make_unique<Game>(frontend, dir.path());
    // Bound to the game's live shop, so each check sees the state after the latest loadShop call.
    const Shop& shop = game->catalogues.currentShop;

    void SetUp() override {
        dir.writeText("data/zbrane.qtl", "1 \"Meč\" \"Ostrý meč.\" 2k6+1, 3, 50\r\n"
                                         "2 \"Kyj\" \"Těžký kyj.\" 1k4-1, 1, 5\r\n");
        dir.writeText("data/zbroje.qtl", "1 \"Kůže\" \"Lehká zbroj.\" 2, 1, 0, 30\r\n"
                                         "2 \"Plát\" \"Těžká zbroj.\" 6, 4, 2, 200\r\n");
        dir.writeText("data/predmety.qtl", "1 \"Lektvar\" \"Léčí rány.\" 10, boj, zivoty+5\r\n"
                                           "2 \"Klíč\" \"Od brány.\" 1, mimoboj,\r\n"
                                           "3 \"Mapa\" \"Stará mapa.\" 7, vzdy,\r\n");
        loadWeapons(*game);
        loadArmours(*game);
        loadItems(*game);
    }
    // Offers are numbered from 1 here, so offer(1) is entries[0].
    const ShopEntry& offer(int n) { return shop.entries[static_cast<std::size_t>(n - 1)]; }
};

} // namespace

// The line for shop 1 is skipped when loading shop 3. The token forms "1 zbroj" and "zbroj2" read
// the same way as "1zbran". A weapon's description is its dice and damage, then '\r', then its
// text. An armour shows a third number only when it is nonzero. An item shows its text and then a
// usage line chosen by boj, mimoboj or vzdy.
TEST_F(ShopLoaderTest, OffersCarryComposedDescriptions) {
    dir.writeText("data/obchod.qtl",
                  "1, 2zbran\r\n3, 1zbran, 1 zbroj, zbroj2, 1predmet, 2predmet, 3predmet\r\n");
    loadShop(*game, 3);
    ASSERT_EQ(shop.entryCount, 6);
    EXPECT_EQ(offer(1).number, 1);
    EXPECT_EQ(offer(1).kind, "zbran");
    EXPECT_EQ(offer(1).name, cz("Meč"));
    EXPECT_EQ(offer(1).price, 50);
    EXPECT_EQ(offer(1).description, cz("útok 2k6+1, poškození 3\rOstrý meč."));
    EXPECT_EQ(offer(2).description, cz("obrana 2, tvrdost 1\rLehká zbroj.")); // no penalty, no ", útok -"
    EXPECT_EQ(offer(3).number, 2);
    EXPECT_EQ(offer(3).kind, "zbroj");
    EXPECT_EQ(offer(3).description, cz("obrana 6, tvrdost 4, útok -2\rTěžká zbroj."));
    EXPECT_EQ(offer(3).price, 200);
    EXPECT_EQ(offer(4).description, cz("Léčí rány.\rMožno použít v boji"));
    EXPECT_EQ(offer(5).description, cz("Od brány.\rMožno použít mimo boj"));
    EXPECT_EQ(offer(6).description, cz("Stará mapa.\rMožno použít kdykoli"));
    EXPECT_EQ(offer(6).name, "Mapa");
}

// The modifier is always printed after a '+', so -1 shows as "+-1" and, in the next test, 0 shows
// as "+0".
TEST_F(ShopLoaderTest, AWeaponWithANegativeModifierShowsItAfterThePlus) {
    dir.writeText("data/obchod.qtl", "1, 2zbran\r\n");
    loadShop(*game, 1);
    ASSERT_EQ(shop.entryCount, 1);
    EXPECT_EQ(offer(1).description, cz("útok 1k4+-1, poškození 1\rTěžký kyj."));
}

// The catalogue text is passed through wordWrap at width 74, whose breaks are CRLF, unlike the
// single '\r' after the stats line.
TEST_F(ShopLoaderTest, LongDescriptionsAreWrappedAt74) {
    const std::string words =
        "slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo";
    dir.writeText("data/zbrane.qtl", "1 \"Dlouhý\" \"" + words + "\" 1k6, 1, 1\r\n");
    game->catalogues.weaponCount = 0;
    loadWeapons(*game);
    dir.writeText("data/obchod.qtl", "5, 1zbran\r\n");
    loadShop(*game, 5);
    ASSERT_EQ(shop.entryCount, 1);
    EXPECT_EQ(offer(1).description, cz("útok 1k6+0, poškození 1\r") + wordWrap(words, 74));
    EXPECT_NE(offer(1).description.find("\r\n"), std::string::npos);
}

// 5kouzlo is an unknown kind, and 0, 9 and 4 are out of catalogue range. "Zbran1" reads as number
// 1 with kind "Zbran", which matches nothing, and the empty token gives 0 and "". All seven tokens
// still count as offers.
TEST_F(ShopLoaderTest, UnknownKindsAndMissingEntriesKeepOnlyNumberAndKind) {
    dir.writeText("data/obchod.qtl", "2, 5kouzlo, 0zbran, 9zbroj, 4predmet, Zbran1, ,1zbran\r\n");
    loadShop(*game, 2);
    ASSERT_EQ(shop.entryCount, 7);
    const struct {
        std::int32_t number;
        const char* kind;
    } expected[] = {{5, "kouzlo"}, {0, "zbran"}, {9, "zbroj"}, {4, "predmet"}, {1, "Zbran"}, {0, ""}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(offer(i + 1).number, expected[i].number) << i;
        EXPECT_EQ(offer(i + 1).kind, expected[i].kind) << i;
        EXPECT_EQ(offer(i + 1).name, "") << i;
        EXPECT_EQ(offer(i + 1).description, "") << i;
        EXPECT_EQ(offer(i + 1).price, 0) << i;
    }
    EXPECT_EQ(offer(7).name, cz("Meč"));
}

// Lines without digits are skipped, and "Obchod 4: nic" already counts as shop 4. So the first
// matching line decides, even when a later line lists offers.
TEST_F(ShopLoaderTest, LinesWithoutDigitsAreNoShopsAndTheFirstMatchingLineCounts) {
    dir.writeText("data/obchod.qtl", "Obchody města\r\n\r\nObchod 4: nic\r\n4, 2predmet\r\n4, 1predmet\r\n");
    loadShop(*game, 4);
    ASSERT_EQ(shop.entryCount, 0); // "Obchod 4: nic" is shop 4, and it has no comma
    dir.writeText("data/obchod.qtl", "Obchody města\r\n\r\n4, 2predmet\r\n4, 1predmet\r\n");
    loadShop(*game, 4);
    ASSERT_EQ(shop.entryCount, 1);
    EXPECT_EQ(offer(1).name, cz("Klíč"));
}

// Loading a shop the file lacks clears the previous entries, and a missing file also gives no
// offers.
TEST_F(ShopLoaderTest, AShopTheFileLacksOrAMissingFileHasNoOffers) {
    dir.writeText("data/obchod.qtl", "1, 1zbran\r\n");
    loadShop(*game, 1);
    ASSERT_EQ(shop.entryCount, 1);
    loadShop(*game, 2);
    EXPECT_EQ(shop.entryCount, 0);
    EXPECT_EQ(offer(1).name, ""); // the previous shop is gone, not just hidden
    std::filesystem::remove(dir.path() / "data/obchod.qtl");
    loadShop(*game, 1);
    EXPECT_EQ(shop.entryCount, 0);
}

// 25 tokens give kMaxShopEntries offers, and the last one kept is still a full weapon offer.
TEST_F(ShopLoaderTest, AtMostTwentyOffersAreRead) {
    std::string line = "7";
    for (int i = 0; i < 25; ++i)
        line += ", 1zbran";
    dir.writeText("data/obchod.qtl", line + "\r\n");
    loadShop(*game, 7);
    EXPECT_EQ(shop.entryCount, kMaxShopEntries);
    EXPECT_EQ(offer(kMaxShopEntries).name, cz("Meč"));
}

// 4294967297 wraps modulo 2^32 to 1, so the line counts as shop 1.
TEST_F(ShopLoaderTest, ShopNumbersThatOverflowWrap) {
    dir.writeText("data/obchod.qtl", "4294967297, 1zbran\r\n");
    loadShop(*game, 1);
    EXPECT_EQ(shop.entryCount, 1);
}
