#pragma once

#include <string>
#include <string_view>

struct Game;

// A command's message to the player: the newest line of the history, in a colour given by name ("lime").
void report(Game& game, std::string text, std::string_view colour);
