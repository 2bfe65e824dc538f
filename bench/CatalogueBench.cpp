/*
 * Measures how fast the catalogue and shop loaders read a game folder built for the benchmark.
 * CatalogueGame writes five catalogue files of kEntries lines each, one line builder per file,
 * plus a one-line shop file into a temporary folder, then creates a Game on it with a player name,
 * strength and one variable set. Each benchmark builds its own fixture and repeats one loader call
 * in the timed loop on that same Game.
 */
#include "SilentFrontend.h"
#include "TempDirectory.h"
#include "engine/Game.h"
#include "script/CatalogueLoader.h"
#include "script/ShopLoader.h"
#include "script/Text.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 100;

// Prose of about 150 characters with references, as authors write spell and attack descriptions.
std::string description() {
    // Every line builder embeds this same text in quotes, so each entry carries the same $
    // references.
    return "Plamen vyšlehne z dlaní, $JMENO cítí sílu $SILA a obratnost $OBRATNOST; nepřítel ztratí "
           "až $12 životů, pokud nemá více než $MAXZIVOTY.";
}

std::string weaponLine(int n) {
    // Example: weaponLine(3) starts 3 "Zbraň 3", then the quoted description, then the
    // comma-separated fields; the number is both the entry number and part of the name.
    return std::to_string(n) + " \"Zbraň " + std::to_string(n) + "\" \"" + description() +
           "\" 2k6+1, 3, 50, sila+1, obratnost-1, promenna12=3, [SILA 0 > \"4\"], [PREDMET 3 > \"0\"]";
}

std::string armourLine(int n) {
    return std::to_string(n) + " \"Zbroj\" \"" + description() +
           "\" 4, 2, 1, 120, obratnost-1, [SILA 0 > \"4\"]";
}

std::string itemLine(int n) {
    return std::to_string(n) + " \"Lektvar\" \"" + description() +
           "\" 10, boj, zivoty+5, mana+2, [12 = \"1\"]";
}

std::string spellLine(int n) {
    return std::to_string(n) + " \"Kouzlo " + std::to_string(n) + "\" \"" + description() +
           "\" 5, nzivoty-$SILA, zivoty+$OBRATNOST, mana-2, promenna$12=1, sila+1, [MANA 0 > \"$12\"], "
           "[SILA 0 > \"4\"]";
}

std::string attackLine(int n) {
    return std::to_string(n) + " \"Útok " + std::to_string(n) + "\" \"" + description() +
           "\" \"Zasáhl jsi za $SILA.\" \"Bez účinku.\" \"Minul jsi.\" 3, 2, $SILA+$OBRATNOST+1k6, "
           "#zbran+#sila, zivoty-1, :nzivoty-$SILA, !zivoty-2, :sila-1, [ENERGIE 0 > \"2\"]";
}

// Joins the lines with CR LF, passes the whole text through cz once and writes it in binary mode,
// so the line ends are not translated; trunc replaces any earlier file.
void writeCatalogue(const std::filesystem::path& file, std::string (*line)(int)) {
    std::string text;
    for (int n = 1; n <= kEntries; ++n)
        text += line(n) + "\r\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << cz(text);
}

// A game folder with five full catalogues and a shop of 20 offers.
struct CatalogueGame {
    // Declared first, so the folder exists before the files are written and is destroyed last,
    // after the Game, since members are destroyed in reverse order.
    TempDirectory dir{"vorlintal-catalogue-bench"};
    // Declared before game, so it is constructed before and destroyed after the Game that is given
    // it.
    SilentFrontend frontend;
    std::unique_ptr<Game> game;

    CatalogueGame() {
        const auto data = dir.path() / "data";
        std::filesystem::create_directories(data);
        writeCatalogue(data / "zbrane.qtl", weaponLine);
        writeCatalogue(data / "zbroje.qtl", armourLine);
        writeCatalogue(data / "predmety.qtl", itemLine);
        writeCatalogue(data / "kouzla.qtl", spellLine);
        writeCatalogue(data / "utoky.qtl", attackLine);
        std::string shop = "1";
        for (int i = 1; i <= 20; ++i)
            shop += ", " + std::to_string(i * 4) + (i % 3 ? "zbran" : "predmet");
        std::ofstream(data / "obchod.qtl", std::ios::binary) << shop << "\r\n";
        // Created only after every file is in place.
        game = std::make_unique<Game>(frontend, dir.path());
        game->state.character.playerName = "Vorlin";
        game->state.character.strength = 12;
        game->state.world.variables[11] = 7;
    }
};

// What a battle pays whenever it starts or refreshes its action list.
void BM_ReloadSpellsAndAttacks(benchmark::State& state) {
    CatalogueGame fixture;
    Game& game = *fixture.game;
    for (auto _ : state) {
        // The same Game is reloaded on every pass, so the loop measures loads into an already
        // filled Game.
        reloadSpellsAndAttacks(game);
        benchmark::DoNotOptimize(game.catalogues.spellCount + game.catalogues.attackCount);
    }
    // Reported after the loop, from the counts the last pass left.
    state.counters["entries"] = game.catalogues.spellCount + game.catalogues.attackCount;
}
BENCHMARK(BM_ReloadSpellsAndAttacks)->Unit(benchmark::kMicrosecond);

// The catalogue part of a new game.
void BM_LoadAllCatalogues(benchmark::State& state) {
    CatalogueGame fixture;
    Game& game = *fixture.game;
    Catalogues& c = game.catalogues;
    for (auto _ : state) {
        // Counts go back to zero before each pass, so every pass starts as a new game does.
        c.weaponCount = c.armourCount = c.itemCount = c.spellCount = c.attackCount = 0;
        loadWeapons(game);
        loadArmours(game);
        loadItems(game);
        loadSpells(game);
        loadAttacks(game);
        benchmark::DoNotOptimize(c.attackCount);
    }
}
BENCHMARK(BM_LoadAllCatalogues)->Unit(benchmark::kMicrosecond);

void BM_LoadShop(benchmark::State& state) {
    CatalogueGame fixture;
    Game& game = *fixture.game;
    // Loaded once, outside the loop, so only loadShop is timed.
    loadWeapons(game);
    loadItems(game);
    for (auto _ : state) {
        loadShop(game, 1);
        benchmark::DoNotOptimize(game.catalogues.currentShop.entryCount);
    }
}
BENCHMARK(BM_LoadShop)->Unit(benchmark::kMicrosecond);

} // namespace
