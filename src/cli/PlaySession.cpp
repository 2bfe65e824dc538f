/*
 * Runs a game in the terminal: it reads one command per line, drives Game through the interpreter
 * and, after each step, prints the rendered screen or, with --json, one JSON line. The session is
 * also the frontend's callback target, so message boxes, death, web links, picture windows and
 * answer prompts raised during a run land here. A window starts a nested command loop, runWindow,
 * inside that run. finishStep uses m_stepOpen, m_error and m_lastScreen to write each step's
 * output once.
 */
#include "cli/PlaySession.h"

#include "cli/CliText.h"
#include "cli/ScreenPrinter.h"
#include "cli/StateReport.h"
#include "cli/StepJson.h"
#include "interpreter/HelpText.h"
#include "interpreter/Interpreter.h"
#include "interpreter/MenuHover.h"
#include "script/Text.h"
#include "state/NewGame.h"

#include <istream>
#include <ostream>

namespace {

constexpr std::string_view kMainPrompt = "> ";
constexpr std::string_view kPicturePrompt = "obrázek> ";
constexpr std::string_view kAnswerPrompt = "odpověď> ";
constexpr std::string_view kPictureCommands = "V okně obrázku platí: close, tick [N], wait S, state, quit.";
constexpr std::string_view kAnswerCommands =
    "V okně otázky platí: answer TEXT, close, tick [N], wait S, state, quit.";
constexpr std::string_view kIntroduction =
    "Vorlintal v terminálu: jeden příkaz na řádek.\n"
    "  N nebo choose N   volba N z menu     link N      odkaz textu N\n"
    "  picture N         odkaz obrázku N    tick [N]    N kroků po 100 ms\n"
    "  wait S            S sekund           help        nápověda hry\n"
    "  answer TEXT       odpověď na otázku  close       zavře okno\n"
    "  state             postava            quit        konec\n";

// Ticks are tenths of a second, so 25 gives "2,5 s" with a decimal comma.
std::string seconds(int ticks) {
    return std::to_string(ticks / 10) + "," + std::to_string(ticks % 10) + " s";
}

} // namespace

// m_frontend receives this session as its callback target and is then handed to m_game.
PlaySession::PlaySession(const CliOptions& options, PlayStreams streams)
    : m_options(options), m_io(streams), m_frontend(options.directory, options.screen, *this),
      m_game(m_frontend, options.directory) {}

int PlaySession::run() {
    std::error_code ec;
    // Passing ec makes a failing check return false instead of throwing.
    if (!std::filesystem::is_directory(m_options.directory, ec)) {
        m_io.err << "vorlintal-cli: složka hry neexistuje: " << m_options.directory.string() << "\n";
        return kExitUsage;
    }
    if (!m_options.json) m_io.out << kIntroduction;
    prepareGame();
    // The start screen is one step like any command, so with --json it produces the first JSON
    // line.
    beginStep();
    startGame(m_game);
    finishStep(Shows::Screen);
    // Input that ends inside a window also stops this loop, through m_inputEnded.
    while (!m_game.endRequested && !m_inputEnded) {
        const auto line = readLine(kMainPrompt);
        if (!line) break;
        const CommandParse parse = parsePlayerCommand(*line);
        // Skip commands open no step, so they print nothing.
        if (parse.command && parse.command->kind == CommandKind::Skip) continue;
        beginStep();
        finishStep(perform(parse));
    }
    return finish();
}

// The start record, the seed and the name. A missing start record is reported and the game starts from
// zeros, so that an author can try locations before the record exists.
void PlaySession::prepareGame() {
    if (const auto setup = readGameSetup(m_options.directory / "data" / "inicializace.qtl"))
        m_game.setup = *setup;
    else
        m_io.err
            << "vorlintal-cli: chybí data/inicializace.qtl, hra začíná s nulovými hodnotami a bez jména\n";
    if (m_options.seed) m_game.random = RandomSource(*m_options.seed);
    if (!m_game.setup.askName) {
        if (m_options.name) m_io.err << "vorlintal-cli: hra se na jméno neptá, --name se nepoužije\n";
        return;
    }
    std::string name;
    if (m_options.name) {
        name = *m_options.name;
    } else if (!m_options.json) {
        // With --json no prompt is read, so without --name the name stays empty.
        name = readLine("Zadej jméno své postavy: ").value_or("");
    }
    // The name is stored in CP1250, like the rest of the game text.
    m_game.state.character.playerName = utf8ToCp1250(name);
}

PlaySession::Shows PlaySession::perform(const CommandParse& parse) {
    if (!parse.command) return reject(parse.error);
    const PlayerCommand& command = *parse.command;
    switch (command.kind) {
    case CommandKind::Choose:
        return choose(command.number);
    case CommandKind::Link:
        return clickLink(command.number);
    case CommandKind::Picture:
        return clickPicture(command.number);
    case CommandKind::Tick:
        return tick(command.number);
    case CommandKind::Help:
        toggleHelp(m_game);
        return Shows::Screen;
    case CommandKind::State:
        return showState();
    case CommandKind::Quit:
        requestProgramEnd(m_game);
        return Shows::Nothing;
    case CommandKind::MissingWindow:
        return reject("Okno " + command.text + " zatím neexistuje.");
    // Answer and Close reach this switch only when no window is open; inside a window,
    // performInWindow handles them.
    case CommandKind::Answer:
    case CommandKind::Close:
        return reject("Není otevřené žádné okno.");
    case CommandKind::Skip:
        break;
    }
    return Shows::Nothing;
}

PlaySession::Shows PlaySession::choose(int number) {
    const auto& menu = m_game.screen.menu;
    if (menu.empty()) return reject("Menu je prázdné.");
    if (number > static_cast<int>(menu.size()))
        return reject("Volba " + std::to_string(number) + " v menu není, volby jsou 1 až " +
                      std::to_string(menu.size()) + ".");
    // Choices are 1-based: choice 1 is menu[0].
    const LinkTarget target = menu[static_cast<std::size_t>(number - 1)].target;
    // The entry is published into the state first, then the pending location runs and rebuilds the
    // screen.
    publishMenuEntry(m_game.state, target.link, target.assignments, target.redirect, target.insertName);
    runPendingLocation(m_game);
    return Shows::Screen;
}

PlaySession::Shows PlaySession::clickLink(int number) {
    const auto& blocks = m_game.screen.textBlocks;
    if (number > static_cast<int>(blocks.size()))
        return reject("Text " + std::to_string(number) + " tu není, textů je " +
                      std::to_string(blocks.size()) + ".");
    const TextBlock& block = blocks[static_cast<std::size_t>(number - 1)];
    if (block.target.link <= 0 && block.webLink.empty())
        return reject("Text " + std::to_string(number) + " nemá odkaz.");
    // Read before the click, since the click may rebuild m_game.screen and leave block dangling.
    const bool runsLocation = block.target.link > 0;
    clickTextBlock(m_game, number);
    timerTick(m_game);
    // A web-only link runs no location, so only changes since the last screen are reported.
    return runsLocation ? Shows::Screen : Shows::Changes;
}

PlaySession::Shows PlaySession::clickPicture(int number) {
    const auto& pictures = m_game.screen.pictures;
    if (number > static_cast<int>(pictures.size()))
        return reject("Obrázek " + std::to_string(number) + " tu není, obrázků je " +
                      std::to_string(pictures.size()) + ".");
    if (pictures[static_cast<std::size_t>(number - 1)].target.link <= 0)
        return reject("Obrázek " + std::to_string(number) + " nemá odkaz.");
    clickTextPicture(m_game, number);
    timerTick(m_game);
    return Shows::Screen;
}

PlaySession::Shows PlaySession::tick(int count) {
    // Stops early once the game asks to end; m_lastTicks still records the requested count for the
    // elapsed-time message.
    for (int i = 0; i < count && !m_game.endRequested; ++i)
        timerTick(m_game);
    m_lastTicks = count;
    return Shows::Changes;
}

PlaySession::Shows PlaySession::reject(std::string_view reason) {
    (m_options.json ? m_io.err : m_io.out) << reason << "\n";
    return Shows::Nothing;
}

PlaySession::Shows PlaySession::showState() {
    if (!m_options.json) m_io.out << renderState(m_game);
    return Shows::Nothing;
}

void PlaySession::messageBox(const std::string& text) {
    // Kept for this step's JSON line; finishStep clears it after writing.
    m_error = cp1250ToUtf8(text);
    // A fatal error goes to standard error when the program ends.
    if (!m_options.json && text != m_game.interpreter.fatalError) m_io.out << "\n[!] " << *m_error << "\n";
}

void PlaySession::deathScreen() {
    m_deathShown = true;
    if (!m_options.json) m_io.out << "\n*** Tvá postava zemřela. ***\n";
}

void PlaySession::webLink(const std::string& address) {
    (m_options.json ? m_io.err : m_io.out) << "Odkaz: " << cp1250ToUtf8(address) << "\n";
}

// Once the input has ended, windows close as they open: nobody is left to answer them.
void PlaySession::pictureWindow(const PicturePopup& popup) {
    if (m_inputEnded) return;
    openWindow(Window::Picture, renderPictureWindow(popup));
    runWindow();
}

std::string PlaySession::answerPrompt(const std::string& question) {
    if (m_inputEnded) return {};
    openWindow(Window::Answer, renderAnswerWindow(question));
    return runWindow();
}

// What the run has placed so far is shown first, then the window.
void PlaySession::openWindow(Window window, const std::string& text) {
    m_window = window;
    // m_window is already set, so the step's JSON line written now names the window.
    if (m_options.json) {
        finishStep(Shows::Nothing);
        return;
    }
    const std::string screen = renderScreen(m_game, m_io.outputIsTerminal);
    // The screen is printed again only if it changed since the last print; otherwise a blank line
    // separates the window text.
    m_io.out << (screen != m_lastScreen ? screen : "\n") << text;
    m_lastScreen = screen;
}

// Reads commands until the window is closed; the end of the input closes it with no answer, and the line
// of the rest of the run is written when the run has finished.
std::string PlaySession::runWindow() {
    std::string answer;
    while (m_window != Window::None) {
        const auto line = readLine(m_window == Window::Picture ? kPicturePrompt : kAnswerPrompt);
        // A step is opened here, so the line for the rest of the run is written by the caller's
        // finishStep once the run returns.
        if (!line) {
            m_inputEnded = true;
            beginStep();
            break;
        }
        const CommandParse parse = parsePlayerCommand(*line);
        if (parse.command && parse.command->kind == CommandKind::Skip) continue;
        beginStep();
        performInWindow(parse, answer);
    }
    // Also reset when the loop was left by end of input.
    m_window = Window::None;
    return answer;
}

void PlaySession::performInWindow(const CommandParse& parse, std::string& answer) {
    const CommandKind kind = parse.command ? parse.command->kind : CommandKind::Skip;
    // These commands close the window. Answer closes only an answer window; in a picture window it
    // falls through to the rejection below.
    if (kind == CommandKind::Close || kind == CommandKind::Quit ||
        (kind == CommandKind::Answer && m_window == Window::Answer)) {
        if (kind == CommandKind::Answer) answer = utf8ToCp1250(parse.command->text);
        // Quit also closes the window, so the run can unwind before the main loop sees
        // endRequested.
        if (kind == CommandKind::Quit) requestProgramEnd(m_game);
        m_window = Window::None;
        return;
    }
    if (kind == CommandKind::Tick)
        finishStep(tick(parse.command->number));
    else if (kind == CommandKind::State)
        finishStep(showState());
    else if (kind == CommandKind::Answer)
        finishStep(reject("Obrázek se zavírá příkazem close."));
    else
        finishStep(reject(!parse.command                ? std::string_view(parse.error)
                          : m_window == Window::Picture ? kPictureCommands
                                                        : kAnswerCommands));
}

std::optional<std::string> PlaySession::readLine(std::string_view prompt) {
    if (m_io.inputIsTerminal && !m_options.json) m_io.out << prompt << std::flush;
    std::string line;
    if (!std::getline(m_io.in, line)) return std::nullopt;
    // Strips the CR of CRLF input so commands compare as typed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void PlaySession::finishStep(Shows shows) {
    if (m_options.json) {
        // At most one JSON line per step: a window opened during the run may already have written
        // it.
        if (!m_stepOpen) return;
        m_io.out << stepJson(m_game, StepView{windowName(), m_error}) << "\n" << std::flush;
        m_stepOpen = false;
        m_error.reset();
        return;
    }
    m_stepOpen = false;
    // After a fatal error the screen holds nothing worth showing; the message goes to standard error.
    if (shows == Shows::Nothing || !m_game.interpreter.fatalError.empty()) return;
    const std::string screen = renderScreen(m_game, m_io.outputIsTerminal);
    // Screen forces a full print. For Changes, an unchanged screen gives only the elapsed time,
    // such as "Uplynulo 2,5 s.".
    if (shows == Shows::Screen || screen != m_lastScreen) {
        m_io.out << screen;
        m_lastScreen = screen;
    } else {
        m_io.out << "Uplynulo " << seconds(m_lastTicks) << ".";
        if (!m_game.screen.countdownText.empty())
            m_io.out << " Odpočet: " << terminalText(m_game.screen.countdownText) << " s.";
        m_io.out << "\n";
    }
    m_io.out << std::flush;
}

std::string PlaySession::windowName() const {
    if (m_window == Window::Picture) return "picture";
    if (m_window == Window::Answer) return "answer";
    // With no window open, "death" is reported once the death screen has been shown.
    return m_deathShown ? "death" : "";
}

int PlaySession::finish() {
    const std::string& fatal = m_game.interpreter.fatalError;
    // A fatal script error takes precedence over a normal end and sets the exit code.
    if (!fatal.empty()) {
        m_io.err << cp1250ToUtf8(fatal) << "\n";
        return kExitFatalScriptError;
    }
    if (!m_options.json && m_game.endRequested) m_io.out << "\nKonec hry.\n";
    return 0;
}
