#pragma once

#include "state/CatalogueRecords.h"
#include "state/StateRecords.h"

#include <cstdint>

struct Game;

// Adds ("+") or subtracts ("-") the bonus amount to the stat its keyword names ("maxzivoty", "maxmana",
// "sila", "obratnost", "rychlost", "energie"). Other keywords and signs do nothing; no clamp follows.
void applyBonus(Game& game, const Effect& bonus);

// A stat as it would be without the bonuses of the held weapon and armour. The bonuses are taken off,
// the stat read and the bonuses put on again, so the state is unchanged afterwards.
std::int32_t statWithoutEquipment(Game& game, std::int32_t CharacterRecord::*stat);
