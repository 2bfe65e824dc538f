#pragma once

#include "interpreter/Command.h"

struct Game;

// CASOVAC: starts the countdown to a location.
void startCountdown(Game& game, const Params& params);
// Every location run stops the countdown and empties its label.
void stopCountdown(Game& game);
// One 100 ms tick: ten ticks make the first second, nine each later one. True when the countdown has run
// out and its location is due (never while a location run is still going on).
bool advanceCountdown(Game& game);
