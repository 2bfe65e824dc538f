/*
 * Builds a throwaway game on disk and the Qt main window over it for the UI tests. The constructor
 * writes the location text with CR LF line breaks, a start record and a 120 × 80 picture of one
 * colour. It then creates the game, the main window and three dialogs that take the window as
 * parent, and attaches all four to the front end. start shows the window and waits for the first
 * location. kSampleLocations is the shared location script the main-window tests run against.
 */
#include "ui/MainWindowFixture.h"

#include "ui/UiFixture.h"

#include <QImage>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb"; every other byte is copied as is.
std::string withCrLf(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

} // namespace

// Location 1 holds two text blocks, the picture brana.png, a text link whose click the tests
// expect to reach location 3, two INFO messages and three menu entries, the last without an X.
// Location 4 opens the answer prompt and shows the reply in place of $RETEZEC1.
const char* const kSampleLocations =
    "<1>\n"
    "<TEXT OBSAH=\"Stojíš před branou starého hradu. Příliš žluťoučký kůň úpěl ďábelské ódy, zatímco "
    "vítr hvízdal v cimbuří a havrani krákali nad příkopem plným černé vody.\">\n"
    "<OBRAZEKVTEXTU SOUBOR=\"brana.png\" POPIS=\"Brána\">\n"
    "<TEXT OBSAH=\"Za branou je nádvoří. Kdo chce dovnitř, musí projít kolem stráže, která nikoho "
    "nepouští bez hesla. Heslo zná jen starý kovář ve vsi pod hradem.\" BARVA=\"aqua\">\n"
    "<TEXT OBSAH=\"Prohledat příkop\" ODKAZ=\"3\" BARVA=\"yellow\">\n"
    "<INFO OBSAH=\"Získal jsi 5 zkušeností\" BARVA=\"lime\">\n"
    "<INFO OBSAH=\"Ztratil jsi 1 život\" BARVA=\"red\">\n"
    "<M T=\"Vejít do hradu\" X=\"2\">\n"
    "<M T=\"Promluvit se strážným\" X=\"4\" BARVA=\"aqua\">\n"
    "<M T=\"Odejít\">\n"
    "<2>\n<TEXT OBSAH=\"Nádvoří je prázdné.\">\n<M T=\"Zpět\" X=\"1\">\n"
    "<3>\n<TEXT OBSAH=\"V příkopu nic není.\">\n"
    "<4>\n<TEXTOVEOKNO OTAZKA=\"Jaké je heslo?\" RETEZEC=\"1\">\n<TEXT OBSAH=\"Heslo: $RETEZEC1\">\n";

// frontend is built from dir.path() in the initialiser list, which works only because dir is
// declared before frontend. The files are written before game is created, and the window is
// created before the dialogs that take it as parent.
MainWindowGame::MainWindowGame(std::string_view locations) : frontend(dir.path()) {
    dir.writeText("data/data.qtl", withCrLf(locations));
    dir.write("data/inicializace.qtl", setupBytes({"Hrad", "Autor"}));
    std::filesystem::create_directories(dir.path() / "obrazky");
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 60));
    image.save(QString::fromStdString((dir.path() / "obrazky" / "brana.png").string()));
    game = std::make_unique<Game>(frontend, dir.path());
    window = std::make_unique<TForm1>(*game);
    // The death dialog gets a callback that ends the program through the game. It captures this,
    // so it relies on the fixture still existing when it is called.
    death = std::make_unique<TForm12>([this] { requestProgramEnd(*game); }, dir.path(), window.get());
    picture = std::make_unique<TForm13>(window.get());
    answer = std::make_unique<TForm16>(dir.path(), window.get());
    frontend.attach(*window, *death, *picture, *answer);
}

// The dialogs go before the window that is their parent.
MainWindowGame::~MainWindowGame() {
    // After these resets the remaining members are destroyed in reverse declaration order: game,
    // frontend, then dir. The window is therefore gone before the game it was built from.
    answer.reset();
    picture.reset();
    death.reset();
    window.reset();
}

void MainWindowGame::start(const QRect& area) {
    window->setGeometry(area);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // QTRY_COMPARE keeps processing events until location 1 is current or its timeout runs out.
    // The QVERIFY above returns from start early if the window is never exposed.
    QTRY_COMPARE(game->state.world.currentLocation, 1);
}
