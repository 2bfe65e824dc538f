#pragma once

#include <string>

struct Game;

// The character, what it carries and knows, and the script's variables, as terminal text (UTF-8).
std::string renderState(const Game& game);
