/*
 * Script commands that read and write the world's numbered integer variables and its text slots.
 * Each handler walks its parameters and turns a parameter's name (or, for the counts, its value)
 * into a table position. It then stores a literal, a sum or difference, a formula result, a dice
 * roll, a catalogue count or a comparison there; a parameter that numbers nothing is skipped
 * without a message. The range fill and the string comparison keep their arguments in the
 * RunContext, so a later command may give only the ones that change.
 */
#include "interpreter/VariableCommands.h"

#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "interpreter/CommandMessage.h"
#include "interpreter/TextColumn.h"
#include "interpreter/VariableListing.h"
#include "script/Dice.h"
#include "script/Formula.h"
#include "script/Text.h"
#include "state/Indexing.h"
#include "state/WrappingMath.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr std::string_view kTraceColour = "lime";

// The variable an attribute's name numbers (the name must read as a number); null outside 1..999.
std::int32_t* namedVariable(Game& game, const Param& p) {
    return variableAt(game.state.world, toNumber(p.name));
}

bool tracing(const Game& game) {
    // Any positive value counts as on; only the plain set, raise and lower commands report while
    // it is.
    return game.state.world.traceVariables > 0;
}

void setVariables(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params) {
        std::int32_t* variable = namedVariable(game, p);
        // The value is parsed before the null check, but a name that numbers no variable gets no
        // write and no trace line.
        const std::int32_t v = toNumber(p.value);
        if (!variable) continue;
        *variable = v;
        // The report quotes the parameter text as written, not the number that was stored.
        if (tracing(game))
            report(game, cz("(debug) Hodnota proměnné $") + p.name + cz(" se změnila na ") + p.value,
                   kTraceColour);
    }
}

using Arithmetic = std::int32_t (*)(std::int32_t, std::int32_t);

// Each named variable becomes change(old value, parsed amount); e.g. $5 holding 7 raised by "3"
// stores 10, and the trace line ends with that stored result.
void changeVariables(Game& game, const Params& params, Arithmetic change, std::string_view changedBy) {
    for (const Param& p : params) {
        std::int32_t* variable = namedVariable(game, p);
        const std::int32_t v = toNumber(p.value);
        if (!variable) continue;
        *variable = change(*variable, v);
        if (tracing(game))
            report(game,
                   cz("(debug) Hodnota proměnné $") + p.name + cz(changedBy) + p.value +
                       cz(" na výsledných ") + std::to_string(*variable),
                   kTraceColour);
    }
}

void raiseVariables(Game& game, RunContext&, const Params& params) {
    changeVariables(game, params, wrapping::add, " se zvýšila o ");
}

void lowerVariables(Game& game, RunContext&, const Params& params) {
    changeVariables(game, params, wrapping::sub, " se snížila o ");
}

// Only the part of the range that lies inside 1..999 is written.
void setVariableRange(Game& game, RunContext& run, const Params& params) {
    for (const Param& p : params) {
        // Any other name is ignored, and a field not given keeps what an earlier call left in the
        // RunContext.
        if (p.name == "CISLO")
            run.rangeFirst = toNumber(p.value);
        else if (p.name == "POCET")
            run.rangeCount = toNumber(p.value);
        else if (p.name == "HODNOTA")
            run.rangeValue = toNumber(p.value);
    }
    if (run.rangeCount < 1) return;
    // Figured in 64 bits so first plus count cannot overflow: first -5, count 10 gives last 4, so
    // only 1..4 are written; first 995, count 10 stops at kVariableCount.
    const std::int64_t last = std::int64_t{run.rangeFirst} + run.rangeCount - 1;
    const std::int32_t from = std::max<std::int32_t>(run.rangeFirst, 1);
    const std::int32_t to = static_cast<std::int32_t>(std::min<std::int64_t>(last, kVariableCount));
    // When clipping leaves from above to, nothing is written, so variableAt only sees numbers in
    // 1..kVariableCount.
    for (std::int32_t n = from; n <= to; ++n)
        *variableAt(game.state.world, n) = run.rangeValue;
}

// Unlike the plain set, formula results and dice rolls write no trace line.
void evaluateFormulas(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (std::int32_t* variable = namedVariable(game, p)) *variable = evaluateFormula(p.value);
}

void rollRandomNumbers(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (std::int32_t* variable = namedVariable(game, p)) *variable = rollDice(game, parseDice(p.value));
}

// The name numbers a text slot rather than an integer variable; an unknown slot number is skipped.
void setStrings(Game& game, RunContext&, const Params& params) {
    for (const Param& p : params)
        if (ShortString<100>* slot = stringSlotAt(game.state.world, toNumber(p.name))) *slot = p.value;
}

void compareStrings(Game& game, RunContext& run, const Params& params) {
    for (const Param& p : params) {
        if (p.name == "A")
            run.compareA = p.value;
        else if (p.name == "B")
            run.compareB = p.value;
        else if (p.name == "VYSLEDEK")
            run.compareResult = toNumber(p.value);
    }
    // Both texts are trimmed and CP1250 upper-cased before comparing, so " ano" and "ANO" store 1;
    // when VYSLEDEK numbers no variable nothing is stored.
    if (std::int32_t* variable = variableAt(game.state.world, run.compareResult))
        *variable = upperCp1250(trim(run.compareA)) == upperCp1250(trim(run.compareB)) ? 1 : 0;
}

// variables[name] := the count field of entry [value] of a table whose first `used` entries exist.
template <typename Entry, std::size_t N, typename Count>
void storeCounts(Game& game, const Params& params, std::array<Entry, N>& table, std::int32_t used,
                 Count Entry::*count) {
    // The write happens only when both the variable and the entry are found, so an entry number
    // outside the used part leaves the variable as it was.
    for (const Param& p : params) {
        std::int32_t* variable = namedVariable(game, p);
        const Entry* entry = entryAt(table, used, toNumber(p.value));
        if (variable && entry) *variable = entry->*count;
    }
}

void countItems(Game& game, RunContext&, const Params& params) {
    storeCounts(game, params, game.catalogues.items, game.catalogues.itemCount, &ItemRecord::owned);
}

void countObjects(Game& game, RunContext&, const Params& params) {
    // Objects live in game state and every slot counts as used.
    storeCounts(game, params, game.state.objects, kObjectSlotCount, &ObjectEntry::count);
}

void countWeapons(Game& game, RunContext&, const Params& params) {
    storeCounts(game, params, game.catalogues.weapons, game.catalogues.weaponCount, &WeaponRecord::owned);
}

void countArmours(Game& game, RunContext&, const Params& params) {
    storeCounts(game, params, game.catalogues.armours, game.catalogues.armourCount, &ArmourRecord::owned);
}

void traceOn(Game& game, RunContext&, const Params&) {
    game.state.world.traceVariables = 1;
}
void traceOff(Game& game, RunContext&, const Params&) {
    game.state.world.traceVariables = 0;
}

void showVariableList(Game& game, RunContext&, const Params&) {
    // The text also stays in the interpreter's buffer; Courier's fixed pitch is what the padding
    // in variableListing needs to line up.
    game.interpreter.textBuffer = variableListing(game.state.world);
    TextBlock block;
    block.text = game.interpreter.textBuffer;
    block.colour = game.state.world.defaultTextColour;
    block.style.font = TextFont::Courier;
    placeTextBlock(game, std::move(block));
}

void writeVariableList(Game& game, RunContext&, const Params&) {
    writeVariableFiles(game);
}

} // namespace

// Command numbers not listed here keep whatever the table already holds.
void registerVariableCommands(CommandHandler* handlers) {
    handlers[3] = setVariables;
    handlers[16] = rollRandomNumbers;
    handlers[34] = raiseVariables;
    handlers[35] = lowerVariables;
    handlers[43] = countItems;
    handlers[44] = countObjects;
    handlers[45] = countWeapons;
    handlers[46] = countArmours;
    handlers[60] = evaluateFormulas;
    handlers[71] = traceOn;
    handlers[72] = traceOff;
    handlers[73] = showVariableList;
    handlers[74] = setStrings;
    handlers[77] = writeVariableList;
    handlers[78] = setVariableRange;
    handlers[81] = compareStrings;
}
