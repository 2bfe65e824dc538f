#pragma once

#include <optional>
#include <string>

struct Game;

// What the session adds to the game's own records.
struct StepView {
    std::string window;               // the open window ("picture", "answer", "death"), empty for none
    std::optional<std::string> error; // the last message box of the step (UTF-8)
};

// One step of `--json` output: a single line, without its line break.
std::string stepJson(const Game& game, const StepView& view);
