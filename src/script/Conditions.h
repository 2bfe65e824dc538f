#pragma once

#include "state/CatalogueRecords.h"

#include <cstddef>
#include <string>

struct Game;

// True when the condition holds now. A subject or operand that is not a whole number after substitution,
// or a number outside the range of what it looks up, makes the condition fail. Changes no game state.
bool evaluateCondition(Game& game, const Condition& c);

// The condition in Czech words for the player (Windows-1250).
std::string describeCondition(Game& game, const Condition& c);

// Whether every condition block around tag `tagIndex` (0-based in game.script.tags) holds. Loads the tag's
// conditions into the condition stack; a block not yet evaluated in this run is evaluated once and its
// outcome stored in this tag and every following tag of the same block. Every level is visited.
bool tagConditionsHold(Game& game, std::size_t tagIndex);
