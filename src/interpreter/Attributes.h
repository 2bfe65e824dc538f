#pragma once

#include "state/StateRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

// An attribute value that must be a whole number; anything else is a conversion failure (ConversionError).
std::int32_t toNumber(std::string_view value);
// A colour attribute; an unknown colour is a conversion failure.
Colour toColour(std::string_view value);
// An attribute name that reads as a whole number above 0 names a variable.
std::optional<std::int32_t> numericName(std::string_view name);
// Adds "variable := value" to the assignments of a menu entry, text block or picture; a sixth is ignored.
void addAssignment(Assignments& assignments, std::int32_t variable, std::int32_t value);
