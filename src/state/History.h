#pragma once

#include <string>
#include <string_view>

struct GameState;

// Records a message as the newest of the five, in white; nothing while messages are switched off.
void pushMessage(GameState& state, std::string text);
// Gives the newest message a colour written as in scripts ("lime", "$0000FF"); also while messages are off.
// An unknown colour name is a conversion failure.
void setMessageColour(GameState& state, std::string_view colour);
// Every location starts with the older messages in grey.
void greyOutHistory(GameState& state);
