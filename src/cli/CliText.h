#pragma once

#include "state/StateRecords.h"

#include <string>
#include <string_view>

// Game text (Windows-1250, lines broken by CR LF or CR) as terminal text: UTF-8 with LF line breaks.
std::string terminalText(std::string_view cp1250);
// The name of a picture below ./obrazky/ as the script wrote it.
std::string pictureName(const std::string& path);
// "#RRGGBB" as the screen shows the colour.
std::string colourHex(Colour colour);
// `utf8` in the colour as a 24-bit ANSI sequence. White and black stay in the terminal's own colour, so
// that they read on light and dark backgrounds alike.
std::string ansiColoured(std::string_view utf8, Colour colour);
