#pragma once

#include <string>
#include <string_view>

struct Game;
struct ScriptStore;
struct TMyPlugin;

// The loaded library named exactly `name` (the last one when several are); null when none is loaded.
const TMyPlugin* findLibrary(const ScriptStore& store, std::string_view name);
// Reads and prepares library `name` (constants, then nested libraries) and appends it; null when it cannot
// be read or when it is already being prepared (libraries that include each other).
const TMyPlugin* loadLibrary(Game& game, std::string_view name);
// findLibrary, else loadLibrary: every user of a library name goes through here, so a file is read once.
const TMyPlugin* obtainLibrary(Game& game, std::string_view name);
// Expands every `#knihovna_NAME;` in `text`; a library that cannot be read leaves a text tag saying so.
void includeLibraries(Game& game, std::string& text);

// The next locations come from library `name`, or from the main file when there is no such library.
void redirectSource(Game& game, std::string_view name);
void restoreMainSource(Game& game);
