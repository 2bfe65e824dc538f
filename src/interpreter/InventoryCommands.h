#pragma once

#include "interpreter/Command.h"

// Weapons, armour, items, objects, spells and special attacks.
// Puts the handlers of this group into the command table (indexed by command number).
void registerInventoryCommands(CommandHandler* handlers);
