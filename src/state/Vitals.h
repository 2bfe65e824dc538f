#pragma once

struct Game;

// Copies the six raisable stats into their start values.
void saveStartValues(Game& game);

// The rule run after every change of lives, mana or their maxima: cuts both to their maxima (battle
// additions included), shows the death screen at 0 lives or below, and raises negative mana to 0.
void clampVitals(Game& game);
