#pragma once

#include "engine/Frontend.h"

#include <string>

struct Game;

// The main game window as terminal text (UTF-8): a rule with the location number when it is shown, the
// text column from top to bottom, the numbered menu, the countdown and the history (oldest first, as the
// window stacks it), coloured with ANSI sequences when `colours` is set. It starts with a blank line.
std::string renderScreen(const Game& game, bool colours);
// The modal windows, to be printed under the screen.
std::string renderPictureWindow(const PicturePopup& popup);
// `question` is Windows-1250.
std::string renderAnswerWindow(const std::string& question);
