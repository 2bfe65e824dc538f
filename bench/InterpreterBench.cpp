/*
 * Times two operations on a prepared game whose fixed location is the script built by
 * interpreterLocation: ChangeLoc to that location on each pass, and loadLocation alone after the
 * tag list is cleared. Games are generated once per size in a shared temporary folder and reused
 * by both benchmarks and every repetition. preparedGame resets the libraries, starts a new game
 * and loads the location once before any timing.
 */
#include "SilentFrontend.h"
#include "SyntheticGame.h"
#include "TempDirectory.h"

#include "engine/Game.h"
#include "interpreter/Interpreter.h"
#include "script/Constants.h"
#include "script/LocationParser.h"
#include "state/NewGame.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kRepetitions = 5;

// 400 tags: a loop of 100 passes, then 50 condition blocks of text, variables and menu entries.
std::string interpreterLocation() {
    std::string text = "<PROMENNA 1=\"0\">[1 < \"100\"]<ZVYSPROMENNOU 1=\"1\"><CYKLUS>[/]\r\n";
    for (int block = 0; block < 50; ++block) {
        // n runs from 2 to 51, so no block uses variable 1, which the opening loop counts with.
        const std::string n = std::to_string(block + 2);
        text += "[" + n + " = \"0\"]<TEXT OBSAH=\"Odstavec " + n + " s hodnotou $1 a jménem $JMENO.\">";
        text += "<PROMENNA " + n + "=\"0\"><ZVYSPROMENNOU 200=\"1\"><VZOREC 201=\"$200*2+1\">";
        text += "<INFO OBSAH=\"zpráva $200\"><SNIZPROMENNOU 202=\"1\">";
        // Only the first 20 blocks add a menu entry, each to location 1; the other 30 store the
        // block number in variable 203.
        text += (block < 20 ? "<M T=\"Volba " + n + "\" X=\"1\">" : "<PROMENNA 203=\"" + n + "\">");
        text += "<PROMENNA 204=\"1\">[/]\r\n";
    }
    return text;
}

struct GeneratedGame {
    std::filesystem::path directory;
    std::int32_t location = 0;
};

const GeneratedGame& interpreterGame(std::int64_t bytes) {
    // Static, so the folder and every game in it last until the program ends and are removed then.
    static TempDirectory root("vorlintal-bench-interpreter");
    static std::map<std::int64_t, GeneratedGame> games;
    // try_emplace adds an empty entry only the first time a size is asked for; later calls return
    // the stored game without writing anything.
    auto [it, added] = games.try_emplace(bytes);
    if (added) {
        SyntheticGameParams params = syntheticGameOfSize(static_cast<std::size_t>(bytes));
        // Replaces the standard fixed location with the interpreter script; writeSyntheticGame
        // returns the number it was written under.
        params.fixedLocation = interpreterLocation();
        it->second.directory = root.path() / std::to_string(bytes);
        it->second.location = writeSyntheticGame(it->second.directory, params);
    }
    return it->second;
}

std::unique_ptr<Game> preparedGame(Frontend& frontend, const GeneratedGame& generated) {
    auto game = std::make_unique<Game>(frontend, generated.directory);
    resetScriptLibraries(*game);
    startNewGame(*game);
    // Loaded once here, so the first timed pass already works on a loaded location.
    loadLocation(*game, generated.location);
    return game;
}

void changeLoc(benchmark::State& state) {
    SilentFrontend frontend;
    const GeneratedGame& generated = interpreterGame(state.range(0));
    auto game = preparedGame(frontend, generated);
    for (auto _ : state) {
        ChangeLoc(*game, generated.location);
        benchmark::DoNotOptimize(game->screen.textBlocks.data());
    }
}

void loadSameLocation(benchmark::State& state) {
    SilentFrontend frontend;
    const GeneratedGame& generated = interpreterGame(state.range(0));
    auto game = preparedGame(frontend, generated);
    for (auto _ : state) {
        // Cleared so each pass starts from an empty tag list.
        game->script.tags.clear();
        loadLocation(*game, generated.location);
        benchmark::DoNotOptimize(game->script.tags.data());
    }
}

} // namespace

// The fixed location is the same in both sizes, so a difference between them comes from the rest
// of the game.
BENCHMARK(changeLoc)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(loadSameLocation)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions);
