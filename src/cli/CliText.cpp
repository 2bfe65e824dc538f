/*
 * Converts game data for terminal and JSON output. CP1250 text becomes UTF-8 with LF breaks,
 * picture paths become relative to the picture folder, and colours become hex strings or ANSI
 * 24-bit escapes.
 */
#include "cli/CliText.h"

#include "script/Colours.h"
#include "script/Text.h"

#include <cstdio>

std::string terminalText(std::string_view cp1250) {
    const std::string utf8 = cp1250ToUtf8(cp1250);
    std::string out;
    out.reserve(utf8.size());
    // "A\r\nB" and "A\rB" both become "A\nB"; a lone LF is copied as it is.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            out += utf8[i];
        } else {
            out += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        }
    }
    return out;
}

std::string pictureName(const std::string& path) {
    constexpr std::string_view kFolder = "./obrazky/";
    return path.starts_with(kFolder) ? path.substr(kFolder.size()) : path;
}

std::string colourHex(Colour colour) {
    const Rgb rgb = toRgb(colour);
    char text[8];
    // Masking each component to 0xFF keeps it to two hex digits, so "#RRGGBB" and its terminator
    // fit the 8-byte buffer.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.red & 0xFF, rgb.green & 0xFF, rgb.blue & 0xFF);
    return text;
}

std::string ansiColoured(std::string_view utf8, Colour colour) {
    const Rgb rgb = toRgb(colour);
    const bool plain = (rgb.red == 255 && rgb.green == 255 && rgb.blue == 255) ||
                       (rgb.red == 0 && rgb.green == 0 && rgb.blue == 0);
    // Empty text gets no escape sequence, so no lone colour and reset pair is written.
    if (plain || utf8.empty()) return std::string(utf8);
    return "\x1b[38;2;" + std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
           std::to_string(rgb.blue) + "m" + std::string(utf8) + "\x1b[0m";
}
