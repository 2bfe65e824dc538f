/*
 * Keeps the menu entry under the mouse as the game state's pending choice: entering publishes its
 * target and effects, leaving clears the target but not the assignments.
 */
#include "interpreter/MenuHover.h"

#include "state/GameState.h"

void publishMenuEntry(GameState& state, std::int32_t link, const Assignments& assignments,
                      std::string_view redirect, std::string_view insertName) {
    state.pendingLocation = link;
    state.pendingInsertName = insertName;
    state.pendingRedirect = redirect;
    state.pendingAssignments = assignments;
}

void clearMenuEntry(GameState& state) {
    state.pendingLocation = 0;
    state.pendingInsertName.clear();
    // "*" is the same default redirect that new menu entries and LinkTarget start with.
    state.pendingRedirect = "*";
}
