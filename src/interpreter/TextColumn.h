#pragma once

#include "interpreter/MainScreen.h"

#include <cstdint>

struct Game;

// Measures a text block and places it below the last element of the text column; returns its number,
// or 0 when the column already holds the most blocks a location can have.
int placeTextBlock(Game& game, TextBlock block);
// Places a picture of the text column: after text 25 pixels plus the shift below it, after a picture
// the shift below its top (plus its height unless the shift was given). Returns its number, or 0.
int placeTextPicture(Game& game, TextPicture picture, std::int32_t shiftY, bool shiftYGiven);
// The top at which the next text block would be placed.
std::int32_t nextElementTop(const MainScreen& screen);
// The column width of the TEXT word wrap for the screen width and boldness.
int textWrapWidth(int screenWidth, bool bold);
