/*
 * Holds the flow and interface commands: ending the program, the character and equipment buttons,
 * location redirects, the countdown, the answer prompt and loop marking. Each handler works
 * directly on the game state, the main screen or the parsed tags of the current location. markLoop
 * only records where a block starts; loopCheck in Interpreter.cpp does the repeating.
 */
#include "interpreter/FlowCommands.h"

#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "interpreter/Countdown.h"
#include "script/Libraries.h"
#include "script/Text.h"
#include "state/Indexing.h"

namespace {

void endProgram(Game& game, RunContext&, const Params&) { requestProgramEnd(game); }

// These only change visibility. ChangeLoc resets visibility from the world's enabled flags, so the
// effect lasts for the current location.
void hideCharacterButtonHere(Game& game, RunContext&, const Params&) { game.screen.characterButtonVisible = false; }
void hideEquipmentButtonHere(Game& game, RunContext&, const Params&) { game.screen.equipmentButtonVisible = false; }
void showCharacterButtonHere(Game& game, RunContext&, const Params&) { game.screen.characterButtonVisible = true; }
void showEquipmentButtonHere(Game& game, RunContext&, const Params&) { game.screen.equipmentButtonVisible = true; }

// Clears the lasting flag as well as hiding the button, so later locations keep it hidden.
void forbidCharacterButton(Game& game, RunContext&, const Params&) {
    game.state.world.characterButtonEnabled = false;
    game.screen.characterButtonVisible = false;
}

void forbidEquipmentButton(Game& game, RunContext&, const Params&) {
    game.state.world.equipmentButtonEnabled = false;
    game.screen.equipmentButtonVisible = false;
}

void allowCharacterButton(Game& game, RunContext&, const Params&) {
    game.state.world.characterButtonEnabled = true;
    game.screen.characterButtonVisible = true;
}

void allowEquipmentButton(Game& game, RunContext&, const Params&) {
    game.state.world.equipmentButtonEnabled = true;
    game.screen.equipmentButtonVisible = true;
}

void redirectLocations(Game& game, RunContext&, const Params& params) {
    const Param* name = nullptr;
    // With several JMENO attributes the last one wins; without any, the main source is restored.
    for (const Param& p : params)
        if (p.name == "JMENO") name = &p;
    if (name)
        redirectSource(game, name->value);
    else
        restoreMainSource(game);
}

void askForText(Game& game, RunContext& run, const Params& params) {
    std::string question = cz("Zadej odpověď");
    for (const Param& p : params) {
        if (p.name == "OTAZKA") question = p.value;
        // answerSlot lives in the RunContext, so a later prompt in the same run without RETEZEC
        // reuses the slot.
        if (p.name == "RETEZEC") run.answerSlot = toNumber(p.value);
    }
    // No prompt opens once the end has been requested.
    if (game.endRequested) return;
    const std::string answer = game.frontend.askAnswer(question);
    // An answer for a slot number that stringSlotAt does not accept is dropped.
    if (ShortString<100>* slot = stringSlotAt(game.state.world, run.answerSlot)) *slot = answer;
}

bool repeatsLoop(const Params& params) {
    bool repeat = true;
    for (const Param& p : params) {
        if (p.name != "PROVADET") continue;
        // Any PROVADET of NE (in any case) or 0 turns repeating off; a value that fails to parse
        // compares unequal to 0 and changes nothing.
        if (upperCp1250(p.value) == "NE" || parseWholeNumber(p.value) == 0) repeat = false;
    }
    return repeat;
}

// Marks the innermost block around the tag as a loop (or unmarks it): every tag of the block learns where
// the block starts.
void markLoop(Game& game, RunContext& run, const Params& params) {
    const bool repeat = repeatsLoop(params);
    auto& tags = game.script.tags;
    const int depth = tags[run.tagIndex].conditionCount;
    // A tag outside any condition block has nothing to mark.
    if (depth < 1) return;
    const std::int32_t blockId = tags[run.tagIndex].conditions[depth - 1].blockId;
    std::int32_t start = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].conditionCount < depth) continue;
        Condition& c = tags[i].conditions[depth - 1];
        if (c.blockId != blockId) continue;
        if (!repeat) {
            c.loopStartTag = 0;
            c.loopIterations = 0;
            continue;
        }
        // The block's first tag sets start, stored one-based so that 0 can mean no loop: a block
        // beginning at index 4 gets 5.
        if (start == 0) start = static_cast<std::int32_t>(i) + 1;
        // A changed start resets the iteration count, so a re-marked loop gets a fresh limit.
        if (c.loopStartTag != start) c.loopIterations = 0;
        c.loopStartTag = start;
    }
}

void countdown(Game& game, RunContext&, const Params& params) { startCountdown(game, params); }

} // namespace

// Indices match CommandTable.cpp: 13 KONEC, 63 to 70 the button commands, 75 CASOVAC, 76
// PRESMERUJ, 86 TEXTOVEOKNO, 87 CYKLUS.
void registerFlowCommands(CommandHandler* handlers) {
    handlers[13] = endProgram;
    handlers[63] = hideCharacterButtonHere;
    handlers[64] = hideEquipmentButtonHere;
    handlers[65] = forbidCharacterButton;
    handlers[66] = forbidEquipmentButton;
    handlers[67] = allowCharacterButton;
    handlers[68] = allowEquipmentButton;
    handlers[69] = showCharacterButtonHere;
    handlers[70] = showEquipmentButtonHere;
    handlers[75] = countdown;
    handlers[76] = redirectLocations;
    handlers[86] = askForText;
    handlers[87] = markLoop;
}
