#include "SilentFrontend.h"
#include "SyntheticGame.h"
#include "TempDirectory.h"

#include "engine/Game.h"
#include "script/Constants.h"
#include "script/LocationParser.h"
#include "state/NewGame.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kRepetitions = 5;

struct GeneratedGame {
    std::filesystem::path directory;
    std::int32_t fixedLocation = 0;
};

// Each size is generated on first use and removed with the folder when the program ends.
const GeneratedGame& syntheticGame(std::int64_t bytes) {
    static TempDirectory root("vorlintal-bench");
    static std::map<std::int64_t, GeneratedGame> games;
    auto [it, added] = games.try_emplace(bytes);
    if (added) {
        it->second.directory = root.path() / std::to_string(bytes);
        it->second.fixedLocation =
            writeSyntheticGame(it->second.directory, syntheticGameOfSize(static_cast<std::size_t>(bytes)));
    }
    return it->second;
}

// A game as a new game leaves it: no libraries, the constants loaded, the main source not yet read.
std::unique_ptr<Game> startedGame(Frontend& frontend, const GeneratedGame& generated) {
    auto game = std::make_unique<Game>(frontend, generated.directory);
    resetScriptLibraries(*game);
    loadConstants(*game);
    return game;
}

// The first loadLocation of a run: reading data.qtl, expanding the libraries, applying the constants.
void prepareMainSource(benchmark::State& state) {
    const GeneratedGame& generated = syntheticGame(state.range(0));
    SilentFrontend frontend;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = startedGame(frontend, generated);
        state.ResumeTiming();
        loadLocation(*game, generated.fixedLocation);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// A location near the end of an already prepared source: should cost the same in every size of game.
void loadFixedLocation(benchmark::State& state) {
    const GeneratedGame& generated = syntheticGame(state.range(0));
    SilentFrontend frontend;
    const auto game = startedGame(frontend, generated);
    loadLocation(*game, generated.fixedLocation);
    for (auto _ : state) {
        game->script.tags.clear();
        loadLocation(*game, generated.fixedLocation);
        benchmark::DoNotOptimize(game->script.tags.data());
    }
}

} // namespace

BENCHMARK(prepareMainSource)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(loadFixedLocation)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
