#pragma once

#include "state/CatalogueRecords.h"

#include <cstddef>
#include <string_view>

struct ScriptStore;

// Reads a condition head `[keyword subject operator operand]` from `start`, the first character after
// the `[`, up to the first `]` (or the end of the text). Every condition read gets a new `blockId`.
Condition parseCondition(ScriptStore& store, std::string_view text, std::size_t start);
