#pragma once

#include "script/DataFiles.h"

#include <string>
#include <string_view>

// Encodes a file the way the game's scrambling tool does, for fixtures of scrambled games.
inline std::string scramble(std::string_view header, std::string_view body) {
    std::string out;
    for (std::size_t i = 1; i <= header.size(); ++i)
        out += static_cast<char>(
            (static_cast<unsigned char>(header[i - 1]) + kHeaderShift + (kPositionShiftFactor * i) % 256) &
            0xFF);
    out += '\x5A';
    for (char c : body)
        out += static_cast<char>((static_cast<unsigned char>(c) + kBodyShift) & 0xFF);
    return out;
}
