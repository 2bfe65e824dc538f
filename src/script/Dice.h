#pragma once

#include "state/CatalogueRecords.h"

#include <cstdint>
#include <string_view>

struct Game;

// How a formula takes the value of its dice.
inline constexpr int kDiceThrow = 0;
inline constexpr int kDiceMinimum = 1;
inline constexpr int kDiceMaximum = 2;

// Reads `AkB+C`, `AkB-C` or `AkB`; a missing part is 0. Digit runs that overflow wrap.
DiceSpec parseDice(std::string_view text);
// Reseeds the random source from the clock (nothing under a fixed seed), then throws the dice.
std::int32_t rollDice(Game& game, const DiceSpec& dice);
std::int32_t minDice(const DiceSpec& dice);
std::int32_t maxDice(const DiceSpec& dice);
// The throw, minimum or maximum of the dice by `mode`; any mode other than minimum or maximum throws.
std::int32_t diceValue(Game& game, const DiceSpec& dice, int mode);
