#pragma once

#include "state/StateRecords.h"

#include <cstdint>
#include <string_view>

struct GameState;

// The mouse entered a menu entry: a click while it stays there goes to `link`, applying the entry's
// assignments, redirect and insert name.
void publishMenuEntry(GameState& state, std::int32_t link, const Assignments& assignments,
                      std::string_view redirect, std::string_view insertName);

// The mouse left it: a click that comes later chooses nothing. The assignments stay, as the next entry
// entered replaces them before any click.
void clearMenuEntry(GameState& state);
