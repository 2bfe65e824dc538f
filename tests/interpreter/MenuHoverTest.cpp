/*
 * Checks the pair of updates made while the pointer is over a menu entry: publishMenuEntry copies
 * the entry's target, redirect, insert name and assignments into the pending fields of GameState,
 * and clearMenuEntry resets them on leaving.
 */
#include "interpreter/MenuHover.h"

#include "state/GameState.h"

#include <gtest/gtest.h>

TEST(MenuHoverTest, EnteringPublishesTheEntryAndLeavingClearsAllButTheAssignments) {
    GameState state;
    Assignments assignments{};
    assignments.assignmentCount = 1;
    assignments.assignmentVariable[0] = 5;
    assignments.assignmentValue[0] = -2;

    publishMenuEntry(state, 12, assignments, "knihovna", "predmluva");
    EXPECT_EQ(state.pendingLocation, 12);
    EXPECT_EQ(state.pendingRedirect, "knihovna");
    EXPECT_EQ(state.pendingInsertName, "predmluva");
    EXPECT_EQ(state.pendingAssignments.assignmentCount, 1);
    EXPECT_EQ(state.pendingAssignments.assignmentVariable[0], 5);
    EXPECT_EQ(state.pendingAssignments.assignmentValue[0], -2);

    // Leaving sets the location to 0, the redirect to "*" and the insert name to empty, but keeps
    // the pending assignments.
    clearMenuEntry(state);
    EXPECT_EQ(state.pendingLocation, 0);
    EXPECT_EQ(state.pendingRedirect, "*");
    EXPECT_EQ(state.pendingInsertName, "");
    EXPECT_EQ(state.pendingAssignments.assignmentCount, 1);
}
