/*
 * Turns dice text such as "2k6+3" into a DiceSpec and gives its thrown, smallest or largest value,
 * all in wrapping 32-bit arithmetic.
 */
#include "script/Dice.h"

#include "engine/Game.h"
#include "script/DigitRun.h"
#include "state/WrappingMath.h"

DiceSpec parseDice(std::string_view text) {
    DiceSpec dice{};
    std::size_t i = 0;
    dice.count = readDigitRun(text, i);
    // Anything between the count and the first following 'k' is skipped, so "2k6+3" gives count 2,
    // sides 6 and modifier 3.
    i = text.find('k', i);
    if (i == std::string_view::npos) return dice;
    ++i;
    dice.sides = readDigitRun(text, i);
    i = text.find_first_of("+-", i);
    if (i == std::string_view::npos) return dice;
    const bool negative = text[i] == '-';
    ++i;
    const std::int32_t modifier = readDigitRun(text, i);
    dice.modifier = negative ? wrapping::neg(modifier) : modifier;
    return dice;
}

std::int32_t rollDice(Game& game, const DiceSpec& dice) {
    game.random.reseedFromClock();
    std::int32_t total = dice.modifier;
    for (std::int32_t i = 0; i < dice.count; ++i)
        total = wrapping::add(total, game.random.uniform(1, dice.sides));
    return total;
}

std::int32_t minDice(const DiceSpec& dice) {
    // Each die shows at least 1, so "2k6+3" gives 2 + 3 = 5 here, while maxDice gives 2 * 6 + 3 =
    // 15.
    return wrapping::add(dice.count, dice.modifier);
}

std::int32_t maxDice(const DiceSpec& dice) {
    return wrapping::add(wrapping::mul(dice.count, dice.sides), dice.modifier);
}

std::int32_t diceValue(Game& game, const DiceSpec& dice, int mode) {
    if (mode == kDiceMinimum) return minDice(dice);
    if (mode == kDiceMaximum) return maxDice(dice);
    return rollDice(game, dice);
}
