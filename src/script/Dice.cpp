#include "script/Dice.h"

#include "engine/Game.h"
#include "script/DigitRun.h"
#include "state/WrappingMath.h"

DiceSpec parseDice(std::string_view text) {
    DiceSpec spec{};
    std::size_t i = 0;
    spec.count = readDigitRun(text, i);
    i = text.find('k', i);
    if (i == std::string_view::npos) return spec;
    ++i;
    spec.sides = readDigitRun(text, i);
    i = text.find_first_of("+-", i);
    if (i == std::string_view::npos) return spec;
    const bool negative = text[i] == '-';
    ++i;
    const std::int32_t modifier = readDigitRun(text, i);
    spec.modifier = negative ? wrapping::neg(modifier) : modifier;
    return spec;
}

std::int32_t rollDice(Game& game, const DiceSpec& spec) {
    game.random.reseedFromClock();
    std::int32_t total = spec.modifier;
    for (std::int32_t i = 0; i < spec.count; ++i)
        total = wrapping::add(total, game.random.uniform(1, spec.sides));
    return total;
}

std::int32_t minDice(const DiceSpec& spec) {
    return wrapping::add(spec.count, spec.modifier);
}

std::int32_t maxDice(const DiceSpec& spec) {
    return wrapping::add(wrapping::mul(spec.count, spec.sides), spec.modifier);
}

std::int32_t diceValue(Game& game, const DiceSpec& spec, int mode) {
    if (mode == kDiceMinimum) return minDice(spec);
    if (mode == kDiceMaximum) return maxDice(spec);
    return rollDice(game, spec);
}
