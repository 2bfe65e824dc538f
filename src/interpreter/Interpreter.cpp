/*
 * Runs a location: ChangeLoc clears the screen, loads the location's tags, runs each tag whose
 * conditions hold through the command table, and then builds the menu from the entries the tags
 * left in the world record. Player events go through handleEvent, which drops them while a run is
 * going on or after the end was requested. It also turns a fatal script error into a message and a
 * program end. Clicked links are not run at once: followLink stores the target as
 * deferredLocation, and the next timerTick loads it through ControlForceLoad.
 */
#include "interpreter/Interpreter.h"

#include "engine/Errors.h"
#include "engine/Game.h"
#include "interpreter/CommandTable.h"
#include "interpreter/Countdown.h"
#include "script/Conditions.h"
#include "script/Libraries.h"
#include "script/LocationParser.h"
#include "script/Substitution.h"
#include "script/Text.h"
#include "state/History.h"
#include "state/Indexing.h"
#include "state/NewGame.h"

#include <string>

namespace {

constexpr int kMenuRowHeight = 30;
constexpr std::int32_t kLoopLimit = 10000;

// Marks a location run as going on, so that timer and mouse events wait for its end.
class RunGuard {
public:
    // Saves the outer flag, so a nested run restores it rather than clearing it when it ends.
    explicit RunGuard(Game& game) : m_game(game), m_outer(game.interpreter.runActive) {
        game.interpreter.runActive = true;
    }
    ~RunGuard() { m_game.interpreter.runActive = m_outer; }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    Game& m_game;
    bool m_outer;
};

// Resets everything a location draws, including menuEntryCount, so the menu entries of the next
// run start from zero.
void clearLocationScreen(Game& game) {
    MainScreen& screen = game.screen;
    screen.textBlocks.clear();
    screen.pictures.clear();
    screen.lastPlacedWasText = false;
    screen.scrollOffset = 0;
    screen.continueVisible = false;
    screen.mainText.clear();
    greyOutHistory(game.state);
    screen.menu.clear();
    screen.menuVisible = false;
    game.state.world.menuEntryCount = 0;
}

// Both names and values are substituted afresh each time the tag is reached, so loop passes see
// current variable values.
Params substitutedParams(Game& game, const Tagg& tag) {
    Params params;
    params.reserve(tag.params.size());
    for (const Param& p : tag.params) params.push_back(Param{substituteText(game, p.name), substituteText(game, p.value)});
    return params;
}

std::string loopLimitMessage() {
    return cz("Cyklus vykonal více než ") + std::to_string(kLoopLimit) +
           cz(" iterací! Zřejmě se jedná o nekonečné zacyklení!");
}

// After tag w: when it closes a repeating block whose condition still holds, the loop goes back to the
// block's first tag. Returns the index of the next tag.
std::size_t loopCheck(Game& game, std::size_t w) {
    auto& tags = game.script.tags;
    // Checked from the innermost level outward; the first level that both ends at w and loops
    // decides the jump.
    for (int u = tags[w].conditionCount; u >= 1; --u) {
        const Condition& c = tags[w].conditions[u - 1];
        // w is the last tag of the level-u block when the next tag is past the end, is less deeply
        // nested, or belongs to another block at that level.
        const bool lastOfBlock = w + 1 == tags.size() || tags[w + 1].conditionCount < u ||
                                 tags[w + 1].conditions[u - 1].blockId != c.blockId;
        if (!lastOfBlock) continue;
        const std::int32_t start = c.loopStartTag;
        // start is one-based, with 0 for no loop; a start past w + 1 cannot belong to a block
        // ending at w.
        if (start <= 0 || static_cast<std::size_t>(start) > w + 1 || !evaluateCondition(game, c)) continue;
        const std::size_t s = static_cast<std::size_t>(start) - 1;
        // The count is kept on the block's first tag and checked before the jump, so the 10001st
        // repeat throws.
        if (++tags[s].conditions[u - 1].loopIterations > kLoopLimit) throw FatalScriptError(loopLimitMessage());
        for (std::size_t t = s; t <= w; ++t)
            for (int level = u; level <= tags[t].conditionCount; ++level) tags[t].conditions[level - 1].result = 0;
        // For example, a loop over indices 2 to 4 has loopStartTag 3; after tag 4, while its
        // condition holds, the run goes back to index 2.
        return s;
    }
    return w + 1;
}

void runTags(Game& game) {
    RunContext run;
    auto& tags = game.script.tags;
    try {
        for (std::size_t w = 0; w < tags.size();) {
            run.tagIndex = w;
            // Work values are reset for each tag, while the range, compare and answer values carry
            // over.
            run.workAssignments = {};
            run.workRedirect = "*";
            run.workInsertName.clear();
            const int kind = commandNumber(tags[w].tag.name);
            const Params params = substitutedParams(game, tags[w].tag);
            // Parameters are substituted even for tags whose conditions fail, and loopCheck runs
            // after every tag either way.
            if (tagConditionsHold(game, w))
                if (CommandHandler handler = commandHandler(kind)) handler(game, run, params);
            w = loopCheck(game, w);
        }
    } catch (const RunError& error) {
        game.frontend.showMessage(error.what());
    }
}

void buildMenu(Game& game) {
    MainScreen& screen = game.screen;
    const WorldRecord& world = game.state.world;
    int top = screen.questionTop;
    // Rows are 30 pixels apart, starting one row below questionTop. With three entries the labels
    // sit at +30, +60 and +90, and the frame is 3 × 30 + 40 = 130 high.
    for (int v = 0; v < world.menuEntryCount && v < kMaxMenuEntries; ++v) {
        const MenuEntry& entry = world.menuEntries[v];
        MenuLabel label;
        top += kMenuRowHeight;
        label.top = top;
        label.caption = entry.text.str();
        if (world.showLocationNumbers > 0) label.caption += " (" + std::to_string(entry.link) + ")";
        label.colour = entry.colour;
        // A positive link gets the hand cursor; any non-zero link, negative ones too, is
        // underlined on hover.
        label.handCursor = entry.link >= 1;
        label.underlineOnHover = entry.link != 0;
        label.target = LinkTarget{entry.link, entry.insertName.str(), entry.redirect.str(), entry.assignments};
        screen.menu.push_back(std::move(label));
    }
    screen.menuVisible = true;
    screen.menuFrameHeight = world.menuEntryCount * kMenuRowHeight + 40;
}

void applyAssignments(Game& game, const Assignments& assignments) {
    // The count is capped at kMaxAssignments; variable numbers that variableAt does not accept are
    // skipped.
    const int count = std::min(assignments.assignmentCount, kMaxAssignments);
    for (int i = 0; i < count; ++i)
        if (std::int32_t* variable = variableAt(game.state.world, assignments.assignmentVariable[i]))
            *variable = assignments.assignmentValue[i];
}

void applyRedirect(Game& game, const std::string& redirect) {
    // "*" means no redirect.
    if (redirect != "*") redirectSource(game, redirect);
}

// Only addresses a browser or mail program opens are handed to the system, never files or programs.
bool isSafeWebLink(const std::string& address) {
    // Trimmed and upper-cased first, so leading spaces and any letter case pass the check.
    const std::string upper = upperAscii(trim(address));
    return upper.starts_with("HTTP://") || upper.starts_with("HTTPS://") || upper.starts_with("MAILTO:");
}

// Runs one player event; a run already going on (a modal window is open) lets it pass.
template <typename Event> void handleEvent(Game& game, Event event) {
    // Events are dropped, not queued, while a run is active or after the end was requested.
    if (game.interpreter.runActive || game.endRequested) return;
    try {
        event();
    } catch (const FatalScriptError& error) {
        // The message is kept in fatalError before the box opens, and the end is requested once it
        // closes.
        game.interpreter.fatalError = error.what();
        game.frontend.showMessage(error.what());
        requestProgramEnd(game);
    }
}

} // namespace

void ChangeLoc(Game& game, std::int32_t n) {
    GameState& state = game.state;
    WorldRecord& world = state.world;
    MainScreen& screen = game.screen;
    // Any deferred link and the countdown are dropped even when n is 0 or less and nothing loads.
    game.interpreter.deferredLocation = 0;
    stopCountdown(game);
    if (n > 0) {
        RunGuard guard(game);
        state.pendingLocation = n;
        // Button visibility comes back from the lasting flags, undoing the per-location hide and
        // show commands.
        screen.characterButtonVisible = world.characterButtonEnabled;
        screen.equipmentButtonVisible = world.equipmentButtonEnabled;
        screen.helpShown = false;
        clearLocationScreen(game);
        world.previousLocation = world.currentLocation;
        world.currentLocation = state.pendingLocation;

        // Tags are cleared before loading and again after the run, so none remain once the
        // location has run.
        game.script.tags.clear();
        loadLocation(game, world.currentLocation);
        runTags(game);
        game.script.tags.clear();

        // The label and the menu are set after the run, so values its tags set take effect at
        // once.
        screen.locationNumberVisible = world.showLocationNumbers >= 1;
        screen.locationNumber = "<" + std::to_string(world.currentLocation) + ">";
        buildMenu(game);
    }
    // The pending values are cleared whether or not a location ran.
    state.pendingLocation = 0;
    state.pendingRedirect = "*";
    state.pendingInsertName.clear();
}

void startGame(Game& game) {
    handleEvent(game, [&] {
        resetScriptLibraries(game);
        // ChangeLoc goes to whatever pendingLocation holds after startNewGame.
        startNewGame(game);
        game.screen.mainText.clear();
        game.state.pendingAssignments = {};
        game.state.pendingRedirect = "*";
        ChangeLoc(game, game.state.pendingLocation);
    });
}

void runPendingLocation(Game& game) {
    handleEvent(game, [&] {
        applyAssignments(game, game.state.pendingAssignments);
        applyRedirect(game, game.state.pendingRedirect);
        ChangeLoc(game, game.state.pendingLocation);
    });
}

void followLink(Game& game, const LinkTarget& target) {
    handleEvent(game, [&] {
        applyAssignments(game, target.assignments);
        game.state.pendingInsertName = target.insertName;
        game.state.pendingRedirect = target.redirect;
        applyRedirect(game, target.redirect);
        // Assignments and the redirect take effect now; the location itself loads on the next
        // timerTick through ControlForceLoad.
        game.interpreter.deferredLocation = target.link;
    });
}

void clickTextBlock(Game& game, int number) {
    const auto& blocks = game.screen.textBlocks;
    // Numbers are 1-based; clicks out of range do nothing.
    if (number < 1 || number > static_cast<int>(blocks.size())) return;
    const TextBlock& block = blocks[static_cast<std::size_t>(number - 1)];
    // A location link wins over a web link, and a web link opens only when isSafeWebLink accepts
    // it.
    if (block.target.link > 0) {
        followLink(game, LinkTarget(block.target));
    } else if (isSafeWebLink(block.webLink)) {
        game.frontend.openWebLink(block.webLink);
    }
}

void clickTextPicture(Game& game, int number) {
    const auto& pictures = game.screen.pictures;
    if (number < 1 || number > static_cast<int>(pictures.size())) return;
    const TextPicture& picture = pictures[static_cast<std::size_t>(number - 1)];
    if (picture.target.link > 0) followLink(game, LinkTarget(picture.target));
}

void ControlForceLoad(Game& game) {
    handleEvent(game, [&] {
        // deferredLocation is 0 when no link is waiting.
        if (game.interpreter.deferredLocation == 0) return;
        ChangeLoc(game, game.interpreter.deferredLocation);
        game.interpreter.deferredLocation = 0;
    });
}

void timerTick(Game& game) {
    // A waiting link loads first; its ChangeLoc stops the countdown, so the countdown cannot fire
    // on the same tick.
    ControlForceLoad(game);
    if (game.endRequested) return;
    if (!advanceCountdown(game)) return;
    handleEvent(game, [&] {
        game.state.pendingLocation = game.state.countdown.target;
        ChangeLoc(game, game.state.countdown.target);
    });
}
