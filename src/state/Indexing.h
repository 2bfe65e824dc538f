#pragma once

#include "state/StateRecords.h"

#include <array>
#include <cstdint>

// Script-supplied numbers index arrays numbered from 1; outside their range they reach nothing.

inline std::int32_t* variableAt(WorldRecord& world, std::int32_t n) {
    return n >= 1 && n <= kVariableCount ? &world.variables[n - 1] : nullptr;
}

inline ShortString<100>* stringSlotAt(WorldRecord& world, std::int32_t n) {
    return n >= 1 && n <= kStringSlotCount ? &world.strings[n - 1] : nullptr;
}

// Entry n of a table whose first `count` entries are in use.
template <typename T, std::size_t N> T* entryAt(std::array<T, N>& table, std::int32_t count, std::int32_t n) {
    return n >= 1 && n <= count && n <= static_cast<std::int32_t>(N) ? &table[n - 1] : nullptr;
}
