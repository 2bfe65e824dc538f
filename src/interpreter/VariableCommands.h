#pragma once

#include "interpreter/Command.h"

// Script variables and text slots.
// Puts the handlers of this group into the command table (indexed by command number).
void registerVariableCommands(CommandHandler* handlers);
