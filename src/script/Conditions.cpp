/*
 * Evaluates parsed conditions against the game state and describes them for the player.
 * evaluateCondition substitutes the subject and operand, then looks the left value up by stat
 * code, object, item or variable. An unquoted operand is turned into a variable's value, and the
 * two values are compared through the operator table. tagConditionsHold copies a tag's nested
 * conditions into the store's condition stack and evaluates each level whose result is still 0. It
 * writes each outcome forward into the following tags of the same block, so a block is evaluated
 * once.
 */
#include "script/Conditions.h"

#include "engine/Game.h"
#include "script/Substitution.h"
#include "script/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Length to which substituted condition fields and the described operand are cut.
constexpr std::size_t kConditionTextLimit = 50;

// A condition field after `@` became `$` and substitution, cut like the field it is read into.
std::optional<std::int32_t> substitutedNumber(Game& game, std::string_view field) {
    std::string text(field);
    // Each '@' becomes '$' before substitution, so both prefixes mark the same references.
    std::replace(text.begin(), text.end(), '@', '$');
    text = substituteText(game, text);
    // The text is cut to the limit before parsing. A failed parse gives nothing, and the caller's
    // condition then fails.
    if (text.size() > kConditionTextLimit) text.resize(kConditionTextLimit);
    return parseWholeNumber(text);
}

bool inRange(std::int32_t n, std::int32_t count) {
    return n >= 1 && n <= count;
}

// Variable numbers start at 1; 0 or anything above kVariableCount gives nothing.
std::optional<std::int32_t> variable(Game& game, std::int32_t n) {
    if (!inRange(n, kVariableCount)) return std::nullopt;
    return game.state.world.variables[n - 1];
}

std::optional<std::int32_t> weaponsOwned(Game& game, std::int32_t n, bool countHeld) {
    if (!inRange(n, game.catalogues.weaponCount)) return std::nullopt;
    // With countHeld, the weapon in hand counts as one more copy: owning 2 of weapon 4 while
    // holding weapon 4 gives 3.
    const bool held = countHeld && game.state.character.currentWeapon.number == n;
    return game.catalogues.weapons[n - 1].owned + (held ? 1 : 0);
}

std::optional<std::int32_t> armoursOwned(Game& game, std::int32_t n, bool countHeld) {
    if (!inRange(n, game.catalogues.armourCount)) return std::nullopt;
    const bool held = countHeld && game.state.character.currentArmour.number == n;
    return game.catalogues.armours[n - 1].owned + (held ? 1 : 0);
}

// The value a stat keyword (codes 1 to 16) compares; S is used by the catalogue counts only.
std::optional<std::int32_t> statValue(Game& game, int code, std::int32_t s) {
    const CharacterRecord& c = game.state.character;
    switch (code) {
    case 1:
        return c.money;
    case 2:
        return c.experience;
    case 3:
        return c.lives;
    case 4:
        return c.maxLives;
    case 5:
        return c.mana;
    case 6:
        return c.maxMana;
    case 7:
        return c.strength;
    case 8:
        return c.agility;
    case 9:
        return c.speed;
    case 10:
        return c.energy;
    case 11:
        return c.currentWeapon.number;
    case 12:
        return c.currentArmour.number;
    case 13:
        return weaponsOwned(game, s, false);
    case 14:
        return armoursOwned(game, s, false);
    case 15:
        return weaponsOwned(game, s, true);
    // Code 16 reaches the default, and leftValue passes only codes 1 to 16.
    default:
        return armoursOwned(game, s, true);
    }
}

// Only the lookup that finally gives the left value needs S in its range.
std::optional<std::int32_t> leftValue(Game& game, const Condition& c, std::int32_t s) {
    // Stat codes are checked before the two flags. A condition with no keyword falls through to a
    // variable, so subject 7 reads variables[6].
    if (c.statCode >= 1 && c.statCode <= 16) return statValue(game, c.statCode, s);
    if (c.isObjectTest) {
        if (!inRange(s, kObjectSlotCount)) return std::nullopt;
        return game.state.objects[s - 1].count;
    }
    if (c.isItemTest) {
        if (!inRange(s, game.catalogues.itemCount)) return std::nullopt;
        return game.catalogues.items[s - 1].owned;
    }
    return variable(game, s);
}

struct OperatorInfo {
    std::string_view text;
    bool (*holds)(std::int32_t, std::int32_t);
    std::string_view words; // UTF-8
};

// Both orders of each two-character form are listed, so "=>" and ">=" mean the same.
constexpr std::array kOperators{
    OperatorInfo{"<", [](std::int32_t l, std::int32_t r) { return l < r; }, "je menší"},
    OperatorInfo{">", [](std::int32_t l, std::int32_t r) { return l > r; }, "je větší"},
    OperatorInfo{"=", [](std::int32_t l, std::int32_t r) { return l == r; }, "rovná se"},
    OperatorInfo{"<>", [](std::int32_t l, std::int32_t r) { return l != r; }, "nerovná se"},
    OperatorInfo{"><", [](std::int32_t l, std::int32_t r) { return l != r; }, "nerovná se"},
    OperatorInfo{"=>", [](std::int32_t l, std::int32_t r) { return l >= r; }, "je větší nebo rovno"},
    OperatorInfo{">=", [](std::int32_t l, std::int32_t r) { return l >= r; }, "je větší nebo rovno"},
    OperatorInfo{"=<", [](std::int32_t l, std::int32_t r) { return l <= r; }, "je menší nebo rovno"},
    OperatorInfo{"<=", [](std::int32_t l, std::int32_t r) { return l <= r; }, "je menší nebo rovno"},
};

const OperatorInfo* findOperator(std::string_view text) {
    const auto it = std::find_if(kOperators.begin(), kOperators.end(),
                                 [&](const OperatorInfo& op) { return op.text == text; });
    return it == kOperators.end() ? nullptr : &*it;
}

// By statCode; the money label (1) is built from the currency word.
constexpr std::array<std::string_view, 11> kStatLabels{
    "",          "",     "Počet XP",  "Počet životů", "Max. životů", "Mana",
    "Max. mana", "Síla", "Obratnost", "Rychlost",     "Energie",
};

constexpr std::size_t kMoneyLabelLimit = 36;

// The label of a stat keyword, empty for every other condition.
std::string statLabel(Game& game, const Condition& c) {
    // Money is labelled with "Počet " plus the currency name, cut to 36 bytes.
    if (c.statCode == 1) return (cz("Počet ") + game.state.currencyName).substr(0, kMoneyLabelLimit);
    // Codes 11 to 16 and conditions without a stat keyword get an empty label, which
    // describeCondition replaces with its fixed sentence.
    if (c.statCode < 2 || c.statCode > 10) return {};
    return cz(kStatLabels[c.statCode]);
}

} // namespace

bool evaluateCondition(Game& game, const Condition& c) {
    // Fails when the subject does not substitute to a whole number.
    const auto s = substitutedNumber(game, c.subject.view());
    if (!s) return false;
    const auto left = leftValue(game, c, *s);
    auto right = substitutedNumber(game, c.operand.view());
    // An unquoted operand is a variable number replaced by that variable's value, so operand 3
    // compares with variables[2]. A number out of range fails the condition.
    if (right && c.operandIsVariable) right = variable(game, *right);
    if (!left || !right) return false;
    const OperatorInfo* op = findOperator(c.operatorText.view());
    // An operator text that is not in the table, including an empty one, is treated as "not
    // equal".
    return op ? op->holds(*left, *right) : *left != *right;
}

std::string describeCondition(Game& game, const Condition& c) {
    const std::string label = statLabel(game, c);
    // Item and object tests, and stats without a label, get one fixed sentence.
    if (label.empty() || c.isItemTest || c.isObjectTest) return cz("Zvláštní podmínky použití!");
    std::string operand = substituteText(game, c.operand.view());
    if (operand.size() > kConditionTextLimit) operand.resize(kConditionTextLimit);
    const OperatorInfo* op = findOperator(c.operatorText.view());
    // An unknown operator leaves two blanks between the label and the operand.
    return label + ' ' + (op ? cz(op->words) : std::string()) + ' ' + operand;
}

bool tagConditionsHold(Game& game, std::size_t tagIndex) {
    ScriptStore& store = game.script;
    if (tagIndex >= store.tags.size()) return false;
    const TagEntry& tag = store.tags[tagIndex];
    // The depth is the tag's condition count, clamped to 0 through kMaxConditionDepth. The stack
    // holds copies, so results reach the tags only through the loop below.
    store.conditionDepth = std::clamp(tag.conditionCount, 0, kMaxConditionDepth);
    std::copy_n(tag.conditions.begin(), store.conditionDepth, store.conditionStack.begin());

    bool holds = true;
    for (int u = 0; u < store.conditionDepth; ++u) {
        Condition& level = store.conditionStack[u];
        // Result 0 means not yet evaluated, 1 means held and -1 means failed.
        if (level.result == 0) {
            level.result = evaluateCondition(game, level) ? 1 : -1;
            // Starts at the tag itself and copies the result forward. It stops at the first tag
            // that has fewer levels or a different block at level u. Tags before tagIndex are
            // never updated.
            for (std::size_t h = tagIndex; h < store.tags.size(); ++h) {
                TagEntry& following = store.tags[h];
                if (following.conditionCount <= u || following.conditions[u].blockId != level.blockId) break;
                following.conditions[u].result = level.result;
            }
        }
        // There is no early exit, so every level is evaluated and stored even after one has
        // failed.
        if (level.result == -1) holds = false;
    }
    return holds;
}
