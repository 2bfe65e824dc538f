#pragma once

#include <cstdint>
#include <string_view>

struct Game;

// The integer formula language: + and - over the term operators * / % : ^ X Y O P A B, parentheses and
// signed whole numbers, in 32 bits that wrap. The first character that fits nowhere ends the formula.
// Division, remainder and ":" by zero give 0; an unclosed "(" ends at the end of the text.
std::int32_t evaluateFormula(std::string_view text);

// A formula of a battle action: substituted, with "#sila", "#poskozeni", "#zbran" and "#AkB+C#" dice
// replaced by their values, thrown or taken as minimum or maximum by `mode` (see Dice.h).
std::int32_t evaluateDamageFormula(Game& game, std::string_view text, int mode);
