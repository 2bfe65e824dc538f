#pragma once

#include "state/StateRecords.h"

#include <optional>
#include <string_view>

inline constexpr Colour kColourNone = 0x1FFFFFFF;
inline constexpr Colour kColourDefault = 0x20000000;

// A colour written as a name without "cl" (any case), as $BBGGRR or *BBGGRR; nothing for an unknown name.
std::optional<Colour> parseColor(std::string_view text);

// Red, green and blue of a colour as the screen shows it (system colours resolved).
struct Rgb {
    int red;
    int green;
    int blue;
};
Rgb toRgb(Colour colour);
