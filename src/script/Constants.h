#pragma once

#include <string>

struct Game;
struct ScriptStore;

// Fills the constants from konstanty.qtl: a line is a name, blanks, and the replacement up to the first ';'.
void loadConstants(Game& game);
// Replaces, in list order, every occurrence of each constant's name, also inside longer words, so that a
// replacement holding a later constant's name is replaced again.
void applyConstants(const ScriptStore& store, std::string& text);
