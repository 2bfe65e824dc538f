#pragma once

#include "script/ScriptStore.h"
#include "state/StateRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Game;

// Working values of one location run.
struct RunContext {
    std::size_t tagIndex = 0; // the tag being executed, 0-based
    // Reset before every tag: what a chosen text, picture or menu entry carries.
    Assignments workAssignments{};
    std::string workRedirect = "*";
    std::string workInsertName;
    // Kept from one tag to the next within the run, so a left-out attribute repeats the previous value.
    std::int32_t rangeFirst = 0;
    std::int32_t rangeCount = 0;
    std::int32_t rangeValue = 0;
    std::string compareA;
    std::string compareB;
    std::int32_t compareResult = 0;
    std::int32_t answerSlot = 0;
};

using Params = std::vector<Param>;
// One script command: reads its (already substituted) attributes in the order written and acts.
using CommandHandler = void (*)(Game& game, RunContext& run, const Params& params);

// Command numbers run from 1 to 89; each group of commands puts its handlers into a table of this size.
inline constexpr int kCommandCount = 90;
