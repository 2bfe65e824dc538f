/*
 * Starts the desktop game. It creates the Qt application and registers the design fonts, then
 * refuses to go on unless the game directory's start record can be read. It then builds the
 * frontend, the game and each window as locals of main. The menu window supplies the setup, the
 * main background and the see-through settings, which are copied into the game, the frontend and
 * the main window before anything is shown. Starting a new game stores the entered name and
 * switches to the main window, and the main window's end signal stops the event loop.
 */
#include "engine/Game.h"
#include "script/Text.h"
#include "state/NewGame.h"
#include "ui/Fonts.h"
#include "ui/QtFrontend.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/TForm12.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm16.h"
#include "ui/TForm8.h"
#include "ui/TForm9.h"

#include <QApplication>
#include <QMessageBox>

#include <filesystem>

namespace {

const std::filesystem::path kGameDirectory = ".";

bool startRecordReadable() {
    // The record is read here only as a check; on failure main returns 1 before any window exists.
    if (readGameSetup(kGameDirectory / "data" / "inicializace.qtl")) return true;
    QMessageBox::critical(nullptr, QStringLiteral("Vorlintal"),
                          toQString(cz("Soubor ./data/inicializace.qtl chybí nebo je poškozený. Vorlintal "
                                       "se spouští ve složce hry, která obsahuje složky data a grafika.")));
    return false;
}

} // namespace

// The game directory is the working directory; the windows are created once, in the design's order.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlintal"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlintal"));
    registerDesignFonts();
    if (!startRecordReadable()) return 1;

    QtFrontend frontend(kGameDirectory);
    Game game(frontend, kGameDirectory);
    TForm8 menu(kGameDirectory);
    TForm1 main(game);
    TForm9 credits;
    // The death window's end action holds game by reference, which holds up because both are
    // locals that live until main returns.
    TForm12 death([&game] { requestProgramEnd(game); }, kGameDirectory, &main);
    TForm13 picture(&main);
    TForm14 nameEntry(kGameDirectory);
    TForm16 answer(kGameDirectory, &main);
    menu.setDialogs(credits, nameEntry);
    frontend.attach(main, death, picture, answer);
    frontend.dialogSeeThrough = {menu.skin.transparentForms, menu.skin.transparentColour};
    game.setup = menu.setup;
    main.mainBackground = menu.skin.mainBackground;

    // A new game clears any load request and load file name left in the state before the main
    // window shows the game.
    QObject::connect(&menu, &TForm8::newGameStarted, &main, [&](const std::string& playerName) {
        game.state.character.playerName = playerName;
        game.state.loadRequested = false;
        game.state.loadFileName.clear();
        main.showGame();
    });
    // Queued, so quit runs from the event loop after the handler that emitted programEnded has
    // returned.
    QObject::connect(&main, &TForm1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    menu.show();
    return app.exec();
}
