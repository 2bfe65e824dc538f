#include "interpreter/VariableCommands.h"

void registerVariableCommands(CommandHandler*) {}
