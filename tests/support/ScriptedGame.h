#pragma once

#include "engine/Game.h"
#include "support/GameDirectory.h"
#include "support/RecordingFrontend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A small game written into a temporary folder and started: the location file is given as UTF-8 text.
struct ScriptedGame {
    explicit ScriptedGame(std::string_view locations);

    // Starts the game (location 1).
    void start();
    // Chooses menu entry `number` (1-based) as the player does: hover, then click.
    void choose(int number);
    std::vector<std::string> textsUtf8() const;
    std::vector<std::string> menuUtf8() const;
    std::string messageUtf8(int newestFirst) const;
    std::int32_t variable(int n) const { return game->state.world.variables[n - 1]; }

    GameDirectory dir;
    RecordingFrontend frontend;
    std::unique_ptr<Game> game;
};
