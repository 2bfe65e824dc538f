/*
 * Turns attribute texts into numbers, colours and variable numbers, throwing the engine's
 * conversion errors on bad input, and appends assignments to a fixed-size list.
 */
#include "interpreter/Attributes.h"

#include "engine/Errors.h"
#include "script/Colours.h"
#include "script/Text.h"

std::int32_t toNumber(std::string_view value) {
    const auto number = parseWholeNumber(value);
    if (!number) throw notANumber(value);
    return *number;
}

Colour toColour(std::string_view value) {
    const auto colour = parseColor(value);
    if (!colour) throw notAColour(value);
    return *colour;
}

std::optional<std::int32_t> numericName(std::string_view name) {
    const auto number = parseWholeNumber(name);
    // "0" and "-3" give nothing, so only 1 and above name a variable.
    if (!number || *number <= 0) return std::nullopt;
    return number;
}

void addAssignment(Assignments& assignments, std::int32_t variable, std::int32_t value) {
    // The count is checked at both ends, so the arrays are never indexed out of range.
    if (assignments.assignmentCount < 0 || assignments.assignmentCount >= kMaxAssignments) return;
    assignments.assignmentVariable[assignments.assignmentCount] = variable;
    assignments.assignmentValue[assignments.assignmentCount] = value;
    ++assignments.assignmentCount;
}
