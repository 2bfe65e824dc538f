#pragma once

#include <filesystem>
#include <optional>

struct Game;
struct GameSetup;

// Reads the start record (240 bytes) and turns its scrambled game identifier into plain text: the last
// stored character is dropped and each other one lowered by kGameIdShift. Nothing for a short file.
std::optional<GameSetup> readGameSetup(const std::filesystem::path& path);
inline constexpr unsigned kGameIdShift = 7;

// Empties the libraries and constants of the previous game; every game starts with none.
void resetScriptLibraries(Game& game);

// Fills the game state for a new game from the start record, then loads the constants and catalogues.
void startNewGame(Game& game);
