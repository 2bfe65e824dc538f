#pragma once

#include "interpreter/Command.h"

// Text blocks, pictures, the menu, messages and display switches.
// Puts the handlers of this group into the command table (indexed by command number).
void registerTextCommands(CommandHandler* handlers);
