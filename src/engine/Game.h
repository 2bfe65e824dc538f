#pragma once

#include "battle/BattleBonuses.h"
#include "engine/Clock.h"
#include "engine/Frontend.h"
#include "engine/RandomSource.h"
#include "interpreter/InterpreterState.h"
#include "interpreter/MainScreen.h"
#include "script/Catalogues.h"
#include "script/ScriptStore.h"
#include "state/GameState.h"

#include <filesystem>

// The run-wide records of one program run. Every procedure takes a Game& and works on its fields.
struct Game {
    explicit Game(Frontend& frontend, std::filesystem::path directory = ".")
        : frontend(frontend), directory(std::move(directory)) {}

    Frontend& frontend;
    std::filesystem::path directory; // the game directory, holding data/, grafika/, obrazky/, ...
    GameSetup setup{};
    GameState state;
    ScriptStore script;
    Catalogues catalogues;
    RandomSource random;
    Clock clock;
    BattleBonuses battleBonuses;
    MainScreen screen;
    InterpreterState interpreter;
    bool endRequested = false;
};

// Asks the front end to end the program; the current run finishes its tags without opening new windows.
void requestProgramEnd(Game& game);
