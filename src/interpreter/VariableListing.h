#pragma once

#include "state/StateRecords.h"

#include <string>

struct Game;

// The on-screen listing of variables 1..999: four to a line (lines end in CR), an empty line after every
// hundred, each value padded to line up in a fixed-pitch font.
std::string variableListing(const WorldRecord& world);

// (Re)writes the two listing files of the game directory: every variable, and only those not 0. Each lists
// "$u = x" lines, a line of asterisks, then the same variables as tags to paste into a script.
// A file that cannot be written is a RunError.
void writeVariableFiles(Game& game);
