#include "interpreter/InventoryCommands.h"

void registerInventoryCommands(CommandHandler*) {}
