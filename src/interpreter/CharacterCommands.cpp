#include "interpreter/CharacterCommands.h"

void registerCharacterCommands(CommandHandler*) {}
