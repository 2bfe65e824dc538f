/*
 * Builds a playable game from UTF-8 location text written as data/data.qtl. start enters the game,
 * and choose imitates a menu pick by publishing the chosen entry's target and then running the
 * pending location. The reader methods convert screen and message text from Windows-1250 back to
 * UTF-8 so tests can compare against ordinary literals.
 */
#include "support/ScriptedGame.h"

#include "interpreter/Interpreter.h"
#include "interpreter/MenuHover.h"
#include "script/Text.h"

ScriptedGame::ScriptedGame(std::string_view locations) {
    dir.writeText("data/data.qtl", locations);
    // The location file is written before the Game is built, and dir and frontend are declared
    // before game, so both exist when game is constructed.
    game = std::make_unique<Game>(frontend, dir.path());
    game->setup.defaultName = "Hrdina";
    game->setup.lives.start = 10;
    game->setup.mana.start = 5;
}

void ScriptedGame::start() { startGame(*game); }

void ScriptedGame::choose(int number) {
    // number is 1-based; at() throws std::out_of_range for a number outside the menu.
    const MenuLabel& label = game->screen.menu.at(static_cast<std::size_t>(number - 1));
    const LinkTarget target = label.target;
    // The entry's link, assignments, redirect and name flag are published first, so
    // runPendingLocation moves to the chosen target.
    publishMenuEntry(game->state, target.link, target.assignments, target.redirect, target.insertName);
    runPendingLocation(*game);
}

std::vector<std::string> ScriptedGame::textsUtf8() const {
    std::vector<std::string> texts;
    for (const auto& block : game->screen.textBlocks) texts.push_back(cp1250ToUtf8(block.text));
    return texts;
}

std::vector<std::string> ScriptedGame::menuUtf8() const {
    std::vector<std::string> captions;
    for (const auto& label : game->screen.menu) captions.push_back(cp1250ToUtf8(label.caption));
    return captions;
}

std::string ScriptedGame::messageUtf8(int newestFirst) const {
    // newestFirst 1 reads messages[0], the newest entry.
    return cp1250ToUtf8(game->state.messages.at(static_cast<std::size_t>(newestFirst - 1)).text);
}
