#pragma once

#include "cli/CliOptions.h"
#include "cli/PlayerCommand.h"
#include "cli/TerminalFrontend.h"
#include "engine/Game.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kExitUsage = 1;
inline constexpr int kExitFatalScriptError = 2;

// Where a session reads and writes.
struct PlayStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool inputIsTerminal = false;  // prompts are shown
    bool outputIsTerminal = false; // the history is coloured
};

// One game played from a terminal or a script: a new game, then one command a line. Windows the engine
// opens are modal: the session reads commands inside them until they are closed.
class PlaySession : private TerminalWindows {
  public:
    PlaySession(const CliOptions& options, PlayStreams streams);
    // Plays until the input or the game ends; returns the exit status.
    int run();

  private:
    enum class Window { None, Picture, Answer };
    // What a step shows in text mode when it has run.
    enum class Shows { Screen, Changes, Nothing };

    void messageBox(const std::string& text) override;
    void deathScreen() override;
    void pictureWindow(const PicturePopup& popup) override;
    std::string answerPrompt(const std::string& question) override;
    void webLink(const std::string& address) override;

    void prepareGame();
    Shows perform(const CommandParse& parse);
    Shows choose(int number);
    Shows clickLink(int number);
    Shows clickPicture(int number);
    Shows tick(int count);
    Shows reject(std::string_view reason);
    Shows showState();
    void openWindow(Window window, const std::string& text);
    std::string runWindow();
    void performInWindow(const CommandParse& parse, std::string& answer);

    std::optional<std::string> readLine(std::string_view prompt);
    void beginStep() { m_stepOpen = true; }
    void finishStep(Shows shows);
    std::string windowName() const;
    int finish();

    CliOptions m_options;
    PlayStreams m_io;
    TerminalFrontend m_frontend;
    Game m_game;
    Window m_window = Window::None;
    bool m_deathShown = false;
    bool m_inputEnded = false;
    bool m_stepOpen = false;            // a step has run whose JSON line is not written yet
    std::optional<std::string> m_error; // the last message box of the open step (UTF-8)
    std::string m_lastScreen;           // the screen as last printed in text mode
    int m_lastTicks = 0;
};
