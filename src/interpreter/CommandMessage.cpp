/*
 * Adds a command's message to the history and sets its colour by name.
 */
#include "interpreter/CommandMessage.h"

#include "engine/Game.h"
#include "state/History.h"

void report(Game& game, std::string text, std::string_view colour) {
    pushMessage(game.state, std::move(text));
    setMessageColour(game.state, colour);
}
