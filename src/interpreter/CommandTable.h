#pragma once

#include "interpreter/Command.h"

#include <string_view>

// The command number of a tag name (upper-cased); 0 for a name that is no command.
int commandNumber(std::string_view tagName);
// The handler of a command number; null for 0 and for numbers that have no command.
CommandHandler commandHandler(int number);
