#pragma once

#include "state/CatalogueRecords.h"

#include <string_view>

struct Game;

// Each loader appends the entries of its file after the table's current count; the caller sets the
// count to 0 first. A missing file adds nothing.
void loadWeapons(Game& game);
void loadArmours(Game& game);
void loadItems(Game& game);
// Spell and attack lines take the values of their `$` references at the moment of loading. The `known`
// flag of each position (and a spell's enemy-use dice and countdown) survives the load.
void loadSpells(Game& game);
void loadAttacks(Game& game);
// Loads both files again so that their `$` references show current values.
void reloadSpellsAndAttacks(Game& game);

// One effect such as `zivoty+10`, `promenna12=3` or `SILA - 2`.
Effect parseEffect(std::string_view text);
// The sale category (0 to 6) named by a word such as "ZBRANE" or "zbrojepredmety".
int shopCategory(std::string_view word);
