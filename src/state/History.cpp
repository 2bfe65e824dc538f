/*
 * Keeps recent messages newest first in a list of unchanging length; colouring and greying only
 * alter existing entries.
 */
#include "state/History.h"

#include "engine/Errors.h"
#include "script/Colours.h"
#include "state/GameState.h"

#include <algorithm>

void pushMessage(GameState& state, std::string text) {
    if (!state.infoEnabled) return;
    // Rotating right by one moves the oldest entry to the front, where it is then overwritten.
    std::rotate(state.messages.rbegin(), state.messages.rbegin() + 1, state.messages.rend());
    state.messages.front() = HistoryMessage{std::move(text), kWhite};
}

void setMessageColour(GameState& state, std::string_view colour) {
    const auto parsed = parseColor(colour);
    if (!parsed) throw notAColour(colour);
    state.messages.front().colour = *parsed;
}

void greyOutHistory(GameState& state) {
    for (auto& message : state.messages)
        message.colour = kHistoryGrey;
}
