/*
 * Fills the fixed catalogue tables in game.catalogues from game files, one record per line, and
 * parses the effect and shop-category words those records use. loadCatalogue stores each line
 * holding a ',' after the table's current count. A per-type reader blanks its effect and condition
 * slots, reads the fixed fields in order through the CatalogueLine cursor, then sorts the trailing
 * elements into effects and conditions. Spell and attack lines pass through text substitution
 * first, and their learnt fields are copied from whatever the slot held before.
 */
#include "script/CatalogueLoader.h"

#include "engine/Game.h"
#include "script/CatalogueLine.h"
#include "script/ConditionParser.h"
#include "script/DataFiles.h"
#include "script/Dice.h"
#include "script/DigitRun.h"
#include "script/Substitution.h"
#include "script/Text.h"

#include <algorithm>
#include <array>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isEffectOperator(char c) {
    return c == '+' || c == '-' || c == '/' || c == '*' || c == '=';
}
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Slots beyond a group's count are never read, but saved positions store them: they get fixed values.
void blankEffects(Effect (&effects)[kMaxEffects]) {
    for (Effect& effect : effects) {
        effect = Effect{};
        // A space sign marks a blank slot, unlike the '0' parseEffect gives an effect without an
        // operator.
        effect.sign = ' ';
    }
}

void blankConditions(Condition (&conditions)[kMaxConditionsOfUse]) {
    for (Condition& condition : conditions) {
        condition = Condition{};
        condition.subject = "0";
        condition.operatorText = "=";
        condition.operand = "0";
    }
}

void addEffect(Effect (&effects)[kMaxEffects], std::uint8_t& count, std::string_view text) {
    // Effects past kMaxEffects are dropped without notice; conditions below are capped the same
    // way.
    if (count >= kMaxEffects) return;
    effects[count++] = parseEffect(text);
}

void addCondition(Game& game, Condition (&conditions)[kMaxConditionsOfUse], std::int32_t& count,
                  std::string_view text) {
    if (count < 0 || count >= kMaxConditionsOfUse) return;
    conditions[count++] = parseCondition(game.script, text, 0);
}

void readEffectsAndConditions(Game& game, CatalogueLine& line, Effect (&effects)[kMaxEffects],
                              std::uint8_t& effectCount, Condition (&conditions)[kMaxConditionsOfUse],
                              std::int32_t& conditionCount) {
    // Without attack markers, '!' and ':' stay in the effect text.
    for (const CatalogueElement& element : readElements(line, false)) {
        if (element.group == ElementGroup::Condition)
            addCondition(game, conditions, conditionCount, element.text);
        else
            addEffect(effects, effectCount, element.text);
    }
}

// A field read "as a whole number": its leading digits, so that trailing junk does not lose the value.
std::int32_t leadingNumber(std::string_view text) {
    std::size_t position = 0;
    return readDigitRun(text, position);
}

WeaponRecord readWeapon(Game& game, CatalogueLine& line) {
    WeaponRecord w{};
    blankEffects(w.bonuses);
    blankConditions(w.conditions);
    w.number = readLeadingNumber(line);
    w.name = readQuotedText(line);
    w.description = readQuotedText(line);
    w.dice = parseDice(readFromDigitToComma(line));
    // The dice field leaves the cursor on its comma, so damage and price are the next two digit
    // runs; from the next comma on, the rest becomes bonuses and conditions.
    w.damage = readNextNumber(line);
    w.price = readNextNumber(line);
    readEffectsAndConditions(game, line, w.bonuses, w.bonusCount, w.conditions, w.conditionCount);
    return w;
}

ArmourRecord readArmour(Game& game, CatalogueLine& line) {
    ArmourRecord a{};
    blankEffects(a.bonuses);
    blankConditions(a.conditions);
    a.number = readLeadingNumber(line);
    a.name = readQuotedText(line);
    a.description = readQuotedText(line);
    // The field is cut at its comma before its digits are read, so junk cannot shift later fields:
    // with "3x2,5" defence is 3 and hardness 5, where reading digit runs would give hardness 2.
    a.defence = leadingNumber(readFromDigitToComma(line));
    a.hardness = readNextNumber(line);
    a.attackPenalty = readNextNumber(line);
    a.price = readNextNumber(line);
    readEffectsAndConditions(game, line, a.bonuses, a.bonusCount, a.conditions, a.conditionCount);
    return a;
}

ItemRecord readItem(Game& game, CatalogueLine& line) {
    ItemRecord item{};
    blankEffects(item.effects);
    blankConditions(item.conditions);
    item.number = readLeadingNumber(line);
    item.name = readQuotedText(line);
    item.description = readQuotedText(line);
    item.price = readNextNumber(line);
    // Usage is the trimmed text from the comma after price to the next comma; the elements then
    // start at that closing comma, and without it there are none.
    item.usage = trim(readAfterComma(line));
    readEffectsAndConditions(game, line, item.effects, item.effectCount, item.conditions,
                             item.conditionCount);
    return item;
}

SpellRecord readSpell(Game& game, CatalogueLine& line) {
    SpellRecord s{};
    blankEffects(s.effects);
    blankConditions(s.conditions);
    s.number = readLeadingNumber(line);
    s.name = readQuotedText(line);
    s.description = readQuotedText(line);
    s.manaCost = readNextNumber(line);
    readEffectsAndConditions(game, line, s.effects, s.effectCount, s.conditions, s.conditionCount);
    return s;
}

void addAttackElement(Game& game, AttackRecord& a, const CatalogueElement& element) {
    switch (element.group) {
    case ElementGroup::Effect:
        addEffect(a.effects, a.effectCount, element.text);
        break;
    case ElementGroup::HitEffect:
        addEffect(a.hitEffects, a.hitEffectCount, element.text);
        break;
    case ElementGroup::MissEffect:
        addEffect(a.missEffects, a.missEffectCount, element.text);
        break;
    case ElementGroup::Condition:
        addCondition(game, a.conditions, a.conditionCount, element.text);
        break;
    }
}

AttackRecord readAttack(Game& game, CatalogueLine& line) {
    AttackRecord a{};
    blankEffects(a.effects);
    blankEffects(a.hitEffects);
    blankEffects(a.missEffects);
    blankConditions(a.conditions);
    a.number = readLeadingNumber(line);
    a.name = readQuotedText(line);
    a.description = readQuotedText(line);
    a.hitText = readQuotedText(line);
    a.noDamageText = readQuotedText(line);
    a.missText = readQuotedText(line);
    a.energyCost = readNextNumber(line);
    a.manaCost = readNextNumber(line);
    a.attackFormula = readAfterComma(line);
    // The damage formula also stops at ';', so a line ending after it has no elements; otherwise
    // they start at the comma that ended it.
    a.damageFormula = readAfterComma(line, ",;");
    for (const CatalogueElement& element : readElements(line, true))
        addAttackElement(game, a, element);
    return a;
}

// What play has learnt about a spell or attack outlives the reload of its line.
void keepAcrossLoad(SpellRecord& fresh, const SpellRecord& previous) {
    // The previous record is the one in the same slot, so learnt values follow the slot position,
    // not the entry's number.
    fresh.known = previous.known;
    fresh.enemyDice = previous.enemyDice;
    fresh.enemyCountdown = previous.enemyCountdown;
}
void keepAcrossLoad(AttackRecord& fresh, const AttackRecord& previous) {
    fresh.known = previous.known;
}
template <typename Record> void keepAcrossLoad(Record&, const Record&) {}

enum class Substitute { No, Yes };

template <typename Record, typename ReadEntry>
void loadCatalogue(Game& game, std::string_view name, std::array<Record, kMaxCatalogueEntries>& table,
                   std::int32_t& count, Substitute substitute, ReadEntry readEntry) {
    // Without the file, the table and count stay as they were.
    const auto lines = readGameFileLines(game, name);
    if (!lines) return;
    for (std::string line : *lines) {
        // The ';' is appended before the comma test, so every reader can rely on a terminator.
        line += ';';
        // Lines with no comma, empty ones included, are skipped and take no slot.
        if (line.find(',') == std::string::npos) continue;
        if (count < 0 || count >= kMaxCatalogueEntries) return; // lines past the last entry are dropped
        if (substitute == Substitute::Yes) line = substituteText(game, line);
        CatalogueLine cursor{line};
        Record entry = readEntry(game, cursor);
        // The slot still holds the earlier record here, which keepAcrossLoad reads before it is
        // overwritten; the count rises only once a record is stored.
        Record& slot = table[static_cast<std::size_t>(count)];
        keepAcrossLoad(entry, slot);
        slot = entry;
        ++count;
    }
}

} // namespace

void loadWeapons(Game& game) {
    Catalogues& c = game.catalogues;
    loadCatalogue(game, "zbrane", c.weapons, c.weaponCount, Substitute::No, readWeapon);
}

void loadArmours(Game& game) {
    Catalogues& c = game.catalogues;
    loadCatalogue(game, "zbroje", c.armours, c.armourCount, Substitute::No, readArmour);
}

void loadItems(Game& game) {
    Catalogues& c = game.catalogues;
    loadCatalogue(game, "predmety", c.items, c.itemCount, Substitute::No, readItem);
}

void loadSpells(Game& game) {
    Catalogues& c = game.catalogues;
    loadCatalogue(game, "kouzla", c.spells, c.spellCount, Substitute::Yes, readSpell);
}

void loadAttacks(Game& game) {
    Catalogues& c = game.catalogues;
    loadCatalogue(game, "utoky", c.attacks, c.attackCount, Substitute::Yes, readAttack);
}

void reloadSpellsAndAttacks(Game& game) {
    // Zeroing the counts makes both loads overwrite from slot 0, so learnt fields carry over slot
    // by slot; attacks are read before spells.
    game.catalogues.spellCount = 0;
    game.catalogues.attackCount = 0;
    loadAttacks(game);
    loadSpells(game);
}

Effect parseEffect(std::string_view text) {
    // Spaces and tabs go first, so "x + 2" reads like "x+2".
    std::string compact;
    for (char c : text)
        if (!isBlank(c)) compact += c;

    Effect effect{};
    std::string keyword;
    std::string digits;
    // Letters and digits of the leading run are split, not kept in order: "Sila12+3" gives keyword
    // "sila", variable 12, sign '+', amount 3, and "a1b2" gives keyword "ab" with variable 12.
    for (std::size_t i = 0; i < compact.size() && (isAsciiLetter(compact[i]) || isAsciiDigit(compact[i]));
         ++i) {
        if (isAsciiDigit(compact[i]))
            digits += compact[i];
        else
            keyword += lowerAscii(compact[i]);
    }
    effect.keyword = keyword;
    std::size_t position = 0;
    effect.variable = readDigitRun(digits, position);

    // The sign is the first operator anywhere in the text; '-' is taken as the sign, so "x-5" has
    // amount 5, never -5.
    const auto sign = std::find_if(compact.begin(), compact.end(), isEffectOperator);
    if (sign == compact.end()) {
        effect.sign = '0';
        return effect;
    }
    effect.sign = *sign;
    position = static_cast<std::size_t>(std::find_if(sign, compact.end(), isAsciiDigit) - compact.begin());
    effect.amount = readDigitRun(compact, position);
    return effect;
}

int shopCategory(std::string_view word) {
    struct Category {
        std::string_view word;
        int code;
    };
    static constexpr std::array kCategories{
        Category{"ZBRANE", 1},         Category{"ZBROJE", 2},         Category{"PREDMETY", 3},
        Category{"ZBRANEZBROJE", 4},   Category{"ZBROJEZBRANE", 4},   Category{"ZBRANEPREDMETY", 5},
        Category{"PREDMETYZBRANE", 5}, Category{"ZBROJEPREDMETY", 6}, Category{"PREDMETYZBROJE", 6},
    };
    // Matching is exact after CP1250 upper-casing: "zbranezbroje" and "ZBROJEZBRANE" both give 4,
    // and any other word, partial ones included, gives 0.
    const std::string upper = upperCp1250(word);
    for (const Category& category : kCategories)
        if (category.word == upper) return category.code;
    return 0;
}
