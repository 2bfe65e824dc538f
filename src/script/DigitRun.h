#pragma once

#include "script/Text.h"
#include "state/WrappingMath.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The number of the digit run at `position` (0 when there is none), wrapping at 32 bits as the script's
// arithmetic does; `position` moves past the run.
inline std::int32_t readDigitRun(std::string_view text, std::size_t& position) {
    std::int32_t value = 0;
    for (; position < text.size() && isAsciiDigit(text[position]); ++position)
        value = wrapping::add(wrapping::mul(value, 10), text[position] - '0');
    return value;
}
