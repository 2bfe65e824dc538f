#pragma once

#include "interpreter/Command.h"

// Ending the program, the buttons, redirects, loops and the answer prompt.
// Puts the handlers of this group into the command table (indexed by command number).
void registerFlowCommands(CommandHandler* handlers);
