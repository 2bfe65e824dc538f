#pragma once

#include <cstdint>

struct Game;
struct LinkTarget;

// Runs location n: clears the previous screen, parses the location, walks its tags under their conditions,
// repeats loops, and builds the menu. n <= 0 only stops the countdown and resets the pending values.
// Fatal script errors propagate as FatalScriptError.
void ChangeLoc(Game& game, std::int32_t n);

// The entry points of the player's events. Each runs at most one location, never inside a running one;
// a fatal script error is shown, recorded in `game.interpreter.fatalError` and ends the program.

// The start of a game: a new game from the start record, then location 1.
void startGame(Game& game);
// A menu entry (or "Pokračovat") was clicked: applies the pending assignments and redirect, then runs
// the pending location.
void runPendingLocation(Game& game);
// A text block or picture with a link was clicked: applies its assignments and redirect now and leaves
// the location for the next timer tick or mouse movement.
void followLink(Game& game, const LinkTarget& target);
// A click on text block or in-text picture `number` (1-based): its link is followed; a text block without
// one opens its web link, when that is an http, https or mailto address.
void clickTextBlock(Game& game, int number);
void clickTextPicture(Game& game, int number);
// Runs the location a link left, if any.
void ControlForceLoad(Game& game);
// The main window's 100 ms timer: a deferred link first, then the countdown.
void timerTick(Game& game);
