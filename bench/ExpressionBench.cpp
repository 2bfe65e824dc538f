/*
 * Times two text routines on fixed inputs: substituteText on about 2 KB of prose full of $
 * references, against a Game with a player name, text slot 2 and one weapon bonus set, and
 * evaluateFormula on a 200-character arithmetic string, which needs no Game.
 */
#include "SilentFrontend.h"
#include "engine/Game.h"
#include "script/Formula.h"
#include "script/Substitution.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// About 2 KB of prose with 50 references of every kind: variables, stats, names, text slots, pure values.
std::string attributeValue() {
    const char* references[] = {"$ZIVOTY", "$12",     "$jmeno",     "$RETEZEC3", "$SILA",
                                "$999",    "$PENIZE", "$CISTYSILA", "$NEZNAMA",  "$LOKACE"};
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "Cesta se stoci k rece, za mlynem ";
        // i % 10 cycles through the ten references, so each one appears five times.
        text += references[i % 10];
    }
    return text;
}

std::string formula() {
    std::string text;
    while (text.size() < 200)
        text += "(12+345)*6-789/4+5%3:2-";
    // The piece is 23 characters, so nine copies give 207 and resize cuts to 200, ending on the 4
    // after 789/.
    text.resize(200);
    return text;
}

void BM_SubstituteText(benchmark::State& state) {
    SilentFrontend frontend;
    auto game = std::make_unique<Game>(frontend);
    game->state.character.playerName = "Vorlin";
    game->state.world.strings[2] = "brod";
    game->state.character.currentWeapon.bonusCount = 1;
    game->state.character.currentWeapon.bonuses[0].keyword = "sila";
    game->state.character.currentWeapon.bonuses[0].sign = '+';
    const std::string text = attributeValue();
    for (auto _ : state)
        benchmark::DoNotOptimize(substituteText(*game, text));
    // Bytes per pass times passes lets the library report throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SubstituteText);

void BM_EvaluateFormula(benchmark::State& state) {
    const std::string text = formula();
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluateFormula(text));
    state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_EvaluateFormula);

} // namespace
