// vorlintal_prepare: prepares the main source of one game once, so that its peak memory can be measured
// from outside (/usr/bin/time -v). Without an argument it generates the 10 MB benchmark game; a number
// generates a game of that many bytes; anything else is the directory of a game to prepare.

#include "SilentFrontend.h"
#include "SyntheticGame.h"
#include "TempDirectory.h"

#include "engine/Game.h"
#include "script/Constants.h"
#include "script/LocationParser.h"
#include "state/NewGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kDefaultBytes = 10'000'000;

std::optional<std::size_t> byteCount(const std::string& argument) {
    if (argument.empty() ||
        !std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(argument);
}

// Starts a new game and runs its first location, which prepares the main source.
void prepare(const std::filesystem::path& directory) {
    SilentFrontend frontend;
    const auto game = std::make_unique<Game>(frontend, directory);
    resetScriptLibraries(*game);
    loadConstants(*game);
    const auto start = std::chrono::steady_clock::now();
    loadLocation(*game, 1);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const ScriptStore& store = game->script;
    std::printf("prepared %zu bytes, %zu locations, %zu libraries in %.1f ms\n",
                store.mainSource->text.size(), store.mainSource->markers.size(), store.libraries.size(),
                elapsed.count());
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string argument = argc > 1 ? argv[1] : std::to_string(kDefaultBytes);
        if (const auto bytes = byteCount(argument)) {
            TempDirectory directory("vorlintal-prepare");
            writeSyntheticGame(directory.path(), syntheticGameOfSize(*bytes));
            prepare(directory.path());
        } else {
            prepare(argument);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlintal_prepare: %s\n", error.what());
        return 1;
    }
    return 0;
}
