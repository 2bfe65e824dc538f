/*
 * Runs a two-location script end to end: the first screen's text and menu, then a choice that
 * moves to location 2, expands $JMENO and points ZPET back.
 */
#include "interpreter/Interpreter.h"
#include "script/Text.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

TEST(LocationRunTest, ShowsTextAndMenuAndFollowsAChoice) {
    ScriptedGame g("<1><TEXT OBSAH=\"Jsi v lese.\"><M T=\"Na sever\" X=\"2\"><ZPET>\r\n"
                   "<2><TEXT OBSAH=\"Sever, $JMENO.\"><ZPET>");
    g.start();
    EXPECT_EQ(g.textsUtf8(), (Strings{"Jsi v lese."}));
    EXPECT_EQ(g.menuUtf8(), (Strings{"Na sever", "Zpět"}));
    EXPECT_EQ(g.game->screen.menu[1].target.link, 1); // the first location's previous location is itself
    g.choose(1);
    EXPECT_EQ(g.game->state.world.currentLocation, 2);
    // $JMENO expands to the character's name, here Hrdina.
    EXPECT_EQ(g.textsUtf8(), (Strings{"Sever, Hrdina."}));
    // ZPET in location 2 leads back to location 1.
    EXPECT_EQ(g.game->screen.menu[0].target.link, 1);
}
