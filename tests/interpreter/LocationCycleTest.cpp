/*
 * Checks how the interpreter runs a location: conditional blocks in square brackets, loops marked
 * by CYKLUS and their 10000-pass limit, leaving through ChangeLoc, menu and text links, the
 * countdown timer and what ends or abandons a run. Each test builds a ScriptedGame from one script
 * and calls start() to enter location 1. It then drives choices, clicks and timer ticks before
 * reading the screen, the state and the dialogs the frontend recorded.
 */
#include "interpreter/Interpreter.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

TEST(LocationCycleTest, ABlockIsDecidedAtItsFirstTagForTheWholeRun) {
    // The first block's condition holds when it opens, so "still" shows after PROMENNA sets 5 to
    // 1; the second block is checked afresh and fails, and the third passes.
    ScriptedGame g("<1>[5 = \"0\"]<PROMENNA 5=\"1\"><TEXT OBSAH=\"still\">[/]"
                   "[5 = \"0\"]<TEXT OBSAH=\"second block\">[/][5 = \"1\"]<TEXT OBSAH=\"third\">[/]");
    g.start();
    EXPECT_EQ(g.textsUtf8(), (Strings{"still", "third"}));
}

TEST(LocationCycleTest, ANestedBlockIsEvaluatedInsideAFailingOne) {
    // Variable 1 is 0, so the outer block fails; the inner block still pairs with its own [/], so
    // the outer [/] is the one that closes and "after" runs.
    ScriptedGame g("<1>[1 = \"1\"]<TEXT OBSAH=\"a\">[2 = \"0\"]<TEXT OBSAH=\"$VZOREC\">[/][/]<TEXT OBSAH=\"after\">");
    g.start();
    EXPECT_EQ(g.textsUtf8(), (Strings{"after"}));
}

TEST(LocationCycleTest, ALoopRepeatsWhileItsConditionHolds) {
    // Each CYKLUS sends control back to the block's condition: 0→1, 1→2 and 2→3 give "1", "2",
    // "3", then 3 < 3 fails and "done" follows.
    ScriptedGame g("<1><PROMENNA 1=\"0\">[1 < \"3\"]<ZVYSPROMENNOU 1=\"1\"><TEXT OBSAH=\"$1\"><CYKLUS>[/]"
                   "<TEXT OBSAH=\"done\">");
    g.start();
    EXPECT_EQ(g.textsUtf8(), (Strings{"1", "2", "3", "done"}));
}

TEST(LocationCycleTest, ProvadetNeUnmarksTheLoop) {
    // The second CYKLUS cancels the mark set by the first in the same pass, so the body runs once
    // and variable 1 ends at 1.
    ScriptedGame g("<1>[1 < \"3\"]<ZVYSPROMENNOU 1=\"1\"><CYKLUS><CYKLUS PROVADET=\"ne\">[/]");
    g.start();
    EXPECT_EQ(g.variable(1), 1);
}

TEST(LocationCycleTest, AnEndlessLoopEndsTheProgramAfter10001Passes) {
    // Variable 2 stays 0, so the condition never fails; the body has run 10001 times when the
    // limit ends the program.
    ScriptedGame g("<1>[2 = \"0\"]<ZVYSPROMENNOU 1=\"1\"><CYKLUS>[/]");
    g.start();
    EXPECT_EQ(g.variable(1), 10001);
    EXPECT_TRUE(g.game->endRequested);
    const std::string expected = "Cyklus vykonal více než 10000 iterací! Zřejmě se jedná o nekonečné zacyklení!";
    // The fatal error is kept in CP-1250 and is also shown as the last dialog.
    EXPECT_EQ(cp1250ToUtf8(g.game->interpreter.fatalError), expected);
    ASSERT_FALSE(g.frontend.messages.empty());
    EXPECT_EQ(cp1250ToUtf8(g.frontend.messages.back()), expected);
}

TEST(LocationCycleTest, ChangeLocZeroOnlyStopsTheCountdownAndResetsPendingValues) {
    ScriptedGame g("<1><TEXT OBSAH=\"here\"><CASOVAC CAS=\"5\" ODKAZ=\"1\" VYPISUJ=\"ano\"><M T=\"x\" X=\"0\">");
    g.start();
    EXPECT_TRUE(g.game->state.countdown.running);
    g.game->state.pendingRedirect = "lib";
    // Leaving for location 0 runs no location: the countdown stops, its label is cleared, the
    // pending redirect returns to "*", and the texts and menu stay on screen.
    ChangeLoc(*g.game, 0);
    EXPECT_FALSE(g.game->state.countdown.running);
    EXPECT_EQ(g.game->screen.countdownText, "");
    EXPECT_EQ(g.textsUtf8(), (Strings{"here"}));
    EXPECT_EQ(g.menuUtf8(), (Strings{"x"}));
    EXPECT_EQ(g.game->state.pendingRedirect, "*");
}

TEST(LocationCycleTest, AnEntryWithoutATargetRunsNothingButAppliesItsAssignments) {
    ScriptedGame g("<1><TEXT OBSAH=\"here\"><M T=\"x\" X=\"0\" 7=\"3\">");
    g.start();
    // An entry pointing at 0 is drawn without the hand cursor or the hover underline.
    EXPECT_FALSE(g.game->screen.menu[0].handCursor);
    EXPECT_FALSE(g.game->screen.menu[0].underlineOnHover);
    // Choosing it runs no location, yet 7="3" is applied.
    g.choose(1);
    EXPECT_EQ(g.variable(7), 3);
    EXPECT_EQ(g.textsUtf8(), (Strings{"here"}));
}

TEST(LocationCycleTest, LocationNumbersShowInTheLabelAndTheMenu) {
    // The label reads "<1>" and each menu caption gets its target in brackets; location 12
    // switches the numbers off again.
    ScriptedGame g("<1><ZAPNICISLALOKACI><M T=\"dál\" X=\"12\"><2><12><VYPNICISLALOKACI>");
    g.start();
    EXPECT_TRUE(g.game->screen.locationNumberVisible);
    EXPECT_EQ(g.game->screen.locationNumber, "<1>");
    EXPECT_EQ(g.menuUtf8(), (Strings{"dál (12)"}));
    g.choose(1);
    EXPECT_FALSE(g.game->screen.locationNumberVisible);
}

TEST(LocationCycleTest, TheCountdownRunsItsTargetAfterTenThenNineTicksASecond) {
    ScriptedGame g("<1><CASOVAC CAS=\"3\" ODKAZ=\"2\" VYPISUJ=\"ANO\"><2><TEXT OBSAH=\"late\">");
    g.start();
    EXPECT_EQ(g.game->screen.countdownText, "3");
    // The first second takes 10 ticks and each further one 9: "2" at 10, "1" at 19, the jump at
    // 28, so after 27 ticks the label still reads "1".
    for (int tick = 1; tick <= 27; ++tick) timerTick(*g.game);
    EXPECT_EQ(g.game->screen.countdownText, "1");
    EXPECT_EQ(g.game->state.world.currentLocation, 1);
    timerTick(*g.game);
    // The 28th tick runs location 2 and the countdown stops.
    EXPECT_EQ(g.game->state.world.currentLocation, 2);
    EXPECT_EQ(g.textsUtf8(), (Strings{"late"}));
    EXPECT_FALSE(g.game->state.countdown.running);
}

TEST(LocationCycleTest, ATextLinkRunsAtTheNextTick) {
    ScriptedGame g("<1><TEXT OBSAH=\"go\" ODKAZ=\"2\" 4=\"9\" PRESMERUJ=\"chybi\"><2><TEXT OBSAH=\"there\">");
    g.start();
    // The click applies 4="9" at once but only queues the move, which happens on the following
    // tick; PRESMERUJ names no written library and the move still arrives.
    clickTextBlock(*g.game, 1);
    EXPECT_EQ(g.variable(4), 9);
    EXPECT_EQ(g.game->state.world.currentLocation, 1);
    timerTick(*g.game);
    EXPECT_EQ(g.textsUtf8(), (Strings{"there"}));
}

TEST(LocationCycleTest, OnlyWebAddressesAreOpened) {
    ScriptedGame g("<1><TEXT OBSAH=\"a\" WEBLINK=\"https://example.org\"><TEXT OBSAH=\"b\" WEBLINK=\"/bin/sh\">"
                   "<TEXT OBSAH=\"c\" WEBLINK=\"http://x\" ODKAZ=\"1\">");
    g.start();
    // Only the https address reaches the frontend: the path is rejected, and the third block,
    // which also has ODKAZ, opens nothing.
    for (int i = 1; i <= 3; ++i) clickTextBlock(*g.game, i);
    EXPECT_EQ(g.frontend.webLinks, (Strings{"https://example.org"}));
}

TEST(LocationCycleTest, AConversionFailureAbandonsTheRestOfTheRun) {
    // "abc" fails to convert: one dialog names it and nothing after PROMENNA runs, so the X="zz"
    // entry is never reached; the program goes on and no move is pending.
    ScriptedGame g("<1><TEXT OBSAH=\"before\"><M T=\"ok\" X=\"1\"><PROMENNA 3=\"abc\"><TEXT OBSAH=\"after\">"
                   "<M T=\"bad\" X=\"zz\">");
    g.start();
    EXPECT_EQ(g.textsUtf8(), (Strings{"before"}));
    EXPECT_EQ(g.menuUtf8(), (Strings{"ok"}));
    ASSERT_EQ(g.frontend.messages.size(), 1u);
    EXPECT_NE(g.frontend.messages[0].find("abc"), std::string::npos);
    EXPECT_FALSE(g.game->endRequested);
    EXPECT_EQ(g.game->state.pendingLocation, 0);
}

TEST(LocationCycleTest, AMissingLocationEndsTheProgramWithItsMessage) {
    ScriptedGame g("<1><M T=\"x\" X=\"7\">");
    g.start();
    // The script has no location 7, so choosing it ends the program with that message.
    g.choose(1);
    EXPECT_TRUE(g.game->endRequested);
    EXPECT_EQ(cp1250ToUtf8(g.game->interpreter.fatalError), "Nenalezeno lokace <7>");
}

TEST(LocationCycleTest, KonecLetsTheRestOfTheLocationRun) {
    ScriptedGame g("<1><KONEC><TEXT OBSAH=\"still shown\"><TEXTOVEOKNO RETEZEC=\"1\">");
    // KONEC only requests the end; the following TEXT still shows.
    g.start();
    EXPECT_TRUE(g.game->endRequested);
    EXPECT_EQ(g.textsUtf8(), (Strings{"still shown"}));
    EXPECT_TRUE(g.frontend.questions.empty()); // no new window once the end is asked for
}
