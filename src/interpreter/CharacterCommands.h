#pragma once

#include "interpreter/Command.h"

// Money, experience, lives, mana, stats and the name.
// Puts the handlers of this group into the command table (indexed by command number).
void registerCharacterCommands(CommandHandler* handlers);
