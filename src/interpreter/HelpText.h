#pragma once

#include <string>

struct Game;

// The help text of the "Nápověda" button for a screen of this width (Windows-1250, lines broken by CR).
std::string helpText(int screenWidth);
// "Nápověda": adds the help as the last text block, or removes it when it is shown.
void toggleHelp(Game& game);
