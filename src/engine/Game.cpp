/*
 * Asks the front end to end the program, at most once per run.
 */
#include "engine/Game.h"

void requestProgramEnd(Game& game) {
    if (game.endRequested) return;
    game.endRequested = true;
    game.frontend.requestEnd();
}
