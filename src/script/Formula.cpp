#include "script/Formula.h"

#include "engine/Game.h"
#include "script/Dice.h"
#include "script/DigitRun.h"
#include "script/Substitution.h"
#include "script/Text.h"
#include "state/WrappingMath.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isTermOperator(char c) {
    return std::string_view("*/%:^XYOPAB").find(c) != std::string_view::npos;
}

// A real result rounded half to even and cut to 32 bits; values beyond 64 bits saturate first.
std::int32_t roundToWhole(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (rounded >= kTwoTo63) return wrapping::truncate(std::numeric_limits<std::int64_t>::max());
    if (rounded < -kTwoTo63) return wrapping::truncate(std::numeric_limits<std::int64_t>::min());
    return wrapping::truncate(static_cast<std::int64_t>(rounded));
}

std::int32_t applyTermOperator(char op, std::int32_t r, std::int32_t f) {
    switch (op) {
    case '*':
        return wrapping::mul(r, f);
    case '/':
        return wrapping::div(r, f);
    case '%':
        return wrapping::rem(r, f);
    case ':':
        return f == 0 ? 0 : roundToWhole(static_cast<double>(r) / f);
    case '^':
        return roundToWhole(std::pow(static_cast<double>(r), static_cast<double>(f)));
    case 'X':
        return r ^ f;
    case 'Y':
        return r ^ ~f;
    case 'O':
        return r | f;
    case 'P':
        return r | ~f;
    case 'A':
        return r & f;
    default:
        return r & ~f; // 'B'
    }
}

// A sign applies to the digits right after it only; without digits the number is 0.
std::int32_t readSignedNumber(std::string_view text, std::size_t& i) {
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::int32_t value = readDigitRun(text, i);
    return negative ? wrapping::neg(value) : value;
}

// One parenthesis level of the formula being read.
struct Level {
    std::int32_t sum = 0;
    char sumOperator = 0; // + or - waiting for the next term; 0 before the first
    std::int32_t product = 0;
    char productOperator = 0; // term operator waiting for the next factor; 0 before the first
};

void skipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
}

std::int32_t combineSum(const Level& level) {
    if (level.sumOperator == '+') return wrapping::add(level.sum, level.product);
    if (level.sumOperator == '-') return wrapping::sub(level.sum, level.product);
    return level.product;
}

void replaceAll(std::string& text, std::string_view pattern, const std::string& value) {
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + value.size()))
        text.replace(at, pattern.size(), value);
}

std::size_t findDiceThrow(const std::string& text, std::size_t from) {
    for (std::size_t at = text.find('#', from); at != std::string::npos; at = text.find('#', at + 1))
        if (at + 1 < text.size() && isAsciiDigit(text[at + 1])) return at;
    return std::string::npos;
}

// Every "#AkB+C#" becomes its value. A replacement is always shorter than the throw it replaces, so
// this ends; it may form a new throw with the '#' just before it, hence the search one step back.
void replaceDiceThrows(Game& game, std::string& text, int mode) {
    for (std::size_t start = findDiceThrow(text, 0); start != std::string::npos;
         start = findDiceThrow(text, start == 0 ? 0 : start - 1)) {
        const std::size_t end = text.find('#', start + 1);
        if (end == std::string::npos) return; // never closed: stays, and ends the formula there
        const DiceSpec dice = parseDice(std::string_view(text).substr(start + 1, end - start - 1));
        text.replace(start, end - start + 1, std::to_string(diceValue(game, dice, mode)));
    }
}

} // namespace

// Read without recursion, one Level per open parenthesis, so deep nesting cannot exhaust the stack.
std::int32_t evaluateFormula(std::string_view text) {
    std::vector<Level> levels(1);
    std::size_t i = 0;
    for (;;) {
        skipBlanks(text, i);
        if (i < text.size() && text[i] == '(') {
            ++i;
            levels.emplace_back();
            continue;
        }
        std::int32_t factor = readSignedNumber(text, i);
        for (;;) {
            Level& level = levels.back();
            level.product = level.productOperator
                                ? applyTermOperator(level.productOperator, level.product, factor)
                                : factor;
            skipBlanks(text, i);
            if (i < text.size() && isTermOperator(text[i])) {
                level.productOperator = text[i++];
                break;
            }
            level.sum = combineSum(level);
            level.productOperator = 0;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
                level.sumOperator = text[i++];
                break;
            }
            if (levels.size() == 1) return level.sum;
            factor = level.sum;
            levels.pop_back();
            if (i < text.size()) ++i; // the closing parenthesis, whatever character stands there
        }
    }
}

std::int32_t evaluateDamageFormula(Game& game, std::string_view formula, int mode) {
    std::string text = substituteText(game, formula);
    const CharacterRecord& c = game.state.character;
    replaceAll(text, "#sila", std::to_string(wrapping::add(c.strength, game.battleBonuses.attackBonus)));
    replaceAll(text, "#poskozeni",
               std::to_string(wrapping::add(c.currentWeapon.damage, game.battleBonuses.damageBonus)));
    replaceAll(text, "#zbran", std::to_string(diceValue(game, c.currentWeapon.dice, mode)));
    replaceDiceThrows(game, text, mode);
    return evaluateFormula(text);
}
