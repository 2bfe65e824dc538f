/*
 * Tests the menu window TForm8, built over a GameDirectory that holds a start record and the menu
 * pictures. The cases cover title layout, skin reading and its defaults, a bad start record, the
 * window shape, keys, button highlighting and the two dialogs it opens. menuGame prepares the
 * directory. The cases that need dialogs create TForm9 and TForm14 and pass them in with
 * setDialogs before any key opens one. Those cases schedule a zero-delay timer that runs inside
 * the dialog's own event loop, records what it sees and closes the dialog so the key press
 * returns.
 */
#include "ui/TForm8.h"
#include "ui/TestRegistry.h"
#include "ui/UiFixture.h"

#include "script/Text.h"
#include "ui/ClickLabel.h"
#include "ui/ImageControl.h"
#include "ui/Palette.h"
#include "ui/TForm14.h"
#include "ui/TForm9.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Samples one pixel inside the control, which is enough to tell the lit colour from the plain one.
QColor shownColour(const ImageControl* image) {
    return image->pixmap().toImage().pixelColor(5, 5);
}

} // namespace

class TForm8Test : public QObject {
    Q_OBJECT
  private slots:
    void showsTheTitleAndHeadlineCentred();
    void aMissingSkinGivesTheDefaults();
    void theSkinIsReadWithoutRegardToCase();
    void aMissingStartRecordIsReportedAndTheMenuStillShows();
    void theWindowIsShapedByItsFuchsia();
    void keysChooseTheButtons();
    void escapeEndsTheProgramAndAltF4DoesNothing();
    void aButtonStaysLitUntilTheMouseCrossesTheBackground();
    void askingTheNameOpensTheFullScreenNameEntry();
    void theCreditsOpenOverTheMenuWithItsFonts();

  private:
    static std::unique_ptr<GameDirectory> menuGame(const SetupFields& fields);
};

// Writes the start record built from fields, plus the menu pictures. The directory is returned on
// the heap so it lives as long as the caller keeps the pointer.
std::unique_ptr<GameDirectory> TForm8Test::menuGame(const SetupFields& fields) {
    auto game = std::make_unique<GameDirectory>();
    game->write("data/inicializace.qtl", setupBytes(fields));
    writeMenuPictures(*game);
    return game;
}

void TForm8Test::showsTheTitleAndHeadlineCentred() {
    const auto game = menuGame({"Temný hrad", "Napsal Jan Novák, který píše dlouhé řádky"});
    TForm8 form(game->path());
    QVERIFY(form.setupRead);
    QCOMPARE(form.Label1->text(), QString("Temný hrad"));
    QCOMPARE(form.Label2->text(), QString("Napsal Jan Novák, který píše dlo")); // cut to 32 characters
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Temný hrad"));
    // Both labels are centred on x 120, the middle of the 240-pixel form, with Label2 placed above
    // Label1.
    for (const QLabel* label : {form.Label1, form.Label2})
        QCOMPARE(label->x(), 120 - label->width() / 2);
    QCOMPARE(form.Label1->y(), 32);
    QCOMPARE(form.Label2->y(), 16);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The form is centred on the primary screen, each coordinate being half the screen minus half
    // of 240 × 400.
    QCOMPARE(form.pos(), QPoint(screen.width() / 2 - 120, screen.height() / 2 - 200));
    QCOMPARE(form.size(), QSize(240, 400));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
}

void TForm8Test::aMissingSkinGivesTheDefaults() {
    const auto game = menuGame({"Hra", "Autor"});
    TForm8 form(game->path());
    // No menuskin.ini is written, so every value comes from the defaults.
    QCOMPARE(form.skin.mainBackground, 0x000000);
    QCOMPARE(form.skin.transparentColour, 0x030203);
    QVERIFY(form.skin.transparentForms);
    const QFont title = form.Label1->font();
    QCOMPARE(QFontInfo(title).family(), QString("Liberation Sans")); // Arial
    QCOMPARE(title.pixelSize(), 16);                                 // 12 points
    QVERIFY(title.bold() && title.underline());
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QFont link = form.font_odkaz->font();
    QCOMPARE(link.pixelSize(), 19); // 14 points
    QVERIFY(link.underline() && !link.bold());
    QCOMPARE(form.font_odkaz->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QVERIFY(form.ffa->font().bold());
    QCOMPARE(form.font_verze->font().pixelSize(), 11); // 8 points
}

void TForm8Test::theSkinIsReadWithoutRegardToCase() {
    const auto game = menuGame({"Hra", "Autor"});
    // Section and key names appear in mixed case and still match. The invalid size -3 and the
    // unknown colour leave the link font at its default 19 pixels and yellow, while Tucne=1 still
    // makes it bold.
    game->write("grafika/menuskin.ini", "[techsetup]\r\nhlavnipozadi=Navy\r\nTRANSPARENTFORMS=0\r\n"
                                        "TransparentColor=*0000FF\r\n[JMENOHRY]\r\nfont=Times New Roman\r\n"
                                        "velikost=20\r\nbarva=Red\r\n[Odkaz]\r\nTucne=1\r\nVelikost=-3\r\n"
                                        "Barva=NoSuchColour\r\n");
    TForm8 form(game->path());
    // Navy is held as 0x800000, with blue in the high byte, and "*0000FF" is stored as the number
    // 0x0000FF.
    QCOMPARE(form.skin.mainBackground, 0x800000);
    QCOMPARE(form.skin.transparentColour, 0x0000FF);
    QVERIFY(!form.skin.transparentForms);
    QCOMPARE(QFontInfo(form.Label1->font()).family(), QString("Liberation Serif"));
    // A size of 20 gives 27 pixels (20 × 96 / 72 = 26.67, rounded), and the title stays bold and
    // underlined as in its defaults.
    QCOMPARE(form.Label1->font().pixelSize(), 27);
    QVERIFY(form.Label1->font().bold() && form.Label1->font().underline());
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(form.font_odkaz->font().bold());
    QCOMPARE(form.font_odkaz->font().pixelSize(), 19);
    QCOMPARE(form.font_odkaz->palette().color(QPalette::WindowText), QColor(Qt::yellow));
}

void TForm8Test::aMissingStartRecordIsReportedAndTheMenuStillShows() {
    GameDirectory game;
    writeMenuPictures(game);
    // 239 zero bytes are not accepted as a start record. setupRead stays false, the title stays
    // empty and one message box names the file, yet newGame must still emit newGameStarted.
    game.write("data/inicializace.qtl", std::string(239, '\0'));
    TForm8 form(game.path());
    QVERIFY(!form.setupRead);
    QVERIFY(form.Label1->text().isEmpty());
    const auto boxes = form.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->text().contains("inicializace.qtl"));
    QSignalSpy started(&form, &TForm8::newGameStarted);
    form.newGame();
    QCOMPARE(started.count(), 1);
}

void TForm8Test::theWindowIsShapedByItsFuchsia() {
    const auto game = menuGame({"Hra", "Autor"});
    TForm8 form(game->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The corner at (5, 5) is cut out of the mask while points further in stay inside it.
    QVERIFY(!form.mask().contains(QPoint(5, 5)));
    QVERIFY(form.mask().contains(QPoint(25, 5)));
    QVERIFY(form.mask().contains(QPoint(120, 390)));

    const GameDirectory bare; // no pictures at all: a window of nothing but fuchsia stays whole
    TForm8 plain(bare.path());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // An empty region from mask() means no mask is set, so the whole window shows.
    QVERIFY(plain.mask().isEmpty());
}

void TForm8Test::keysChooseTheButtons() {
    const auto game = menuGame({"Hra", "Autor"});
    TForm8 form(game->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy started(&form, &TForm8::newGameStarted);
    QSignalSpy loading(&form, &TForm8::loadGameChosen);
    // Return, Enter and 1 each start a new game, and with no name asked the name argument is
    // empty. 2 chooses loading, and 4 emits neither signal.
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Enter);
    QTest::keyClick(&form, Qt::Key_1);
    QCOMPARE(started.count(), 3);
    QCOMPARE(started.at(0).at(0).value<std::string>(), std::string());
    QTest::keyClick(&form, Qt::Key_2);
    QTest::keyClick(&form, Qt::Key_4);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(started.count(), 3);
}

void TForm8Test::escapeEndsTheProgramAndAltF4DoesNothing() {
    const auto game = menuGame({"Hra", "Autor"});
    TForm8 form(game->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Alt+F4 is ignored, while Escape closes the menu.
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void TForm8Test::aButtonStaysLitUntilTheMouseCrossesTheBackground() {
    const auto game = menuGame({"Hra", "Autor"});
    TForm8 form(game->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Image2 stays lit after the pointer moves on to Image4. Only a move onto the background at
    // (220, 120) puts all four buttons back to kButtonColour.
    QTest::mouseMove(form.Image2, QPoint(10, 10));
    QTest::mouseMove(form.Image4, QPoint(10, 10));
    QCOMPARE(shownColour(form.Image2), kLitButtonColour);
    QCOMPARE(shownColour(form.Image4), kLitButtonColour);
    QCOMPARE(shownColour(form.Image3), kButtonColour);
    QTest::mouseMove(&form, QPoint(220, 120)); // the background beside the buttons
    for (const ImageControl* button : {form.Image2, form.Image4, form.Image3, form.Image5})
        QCOMPARE(shownColour(button), kButtonColour);
}

void TForm8Test::askingTheNameOpensTheFullScreenNameEntry() {
    // The third setup field makes the menu ask for a name, and HlavniPozadi=Green gives the name
    // entry a background of (0, 128, 0).
    const auto game = menuGame({"Hra", "Autor", true});
    game->write("grafika/menuskin.ini", "[TechSetup]\nHlavniPozadi=Green\n");
    TForm8 form(game->path());
    TForm9 credits;
    TForm14 nameEntry(game->path());
    form.setDialogs(credits, nameEntry);
    QSignalSpy started(&form, &TForm8::newGameStarted);
    QRect shownAt;
    QColor background;
    // Runs once the name entry's modal loop is up. It records the entry's geometry and colour,
    // types a name and accepts, so the keyClick on the form can return.
    QTimer::singleShot(0, [&] {
        shownAt = nameEntry.geometry();
        background = nameEntry.palette().color(QPalette::Window);
        typeText(nameEntry.Edit1, QString("Žluťoučký 日"));
        QTest::keyClick(nameEntry.Edit1, Qt::Key_Return);
        nameEntry.done(QDialog::Accepted);
    });
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(shownAt, QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(background, QColor(0, 128, 0));
    QCOMPARE(started.count(), 1);
    // The last typed character comes back as ? in the name carried by newGameStarted; cz builds
    // the expected string from the same text.
    QCOMPARE(started.at(0).at(0).value<std::string>(), cz("Žluťoučký ?"));
}

void TForm8Test::theCreditsOpenOverTheMenuWithItsFonts() {
    const auto game = menuGame({"Hra", "Autor"});
    game->write("grafika/menuskin.ini", "[OProgramu]\nFont=Courier\nVelikost=9\nBarva=Lime\n");
    TForm8 form(game->path());
    TForm9 credits;
    TForm14 nameEntry(game->path());
    form.setDialogs(credits, nameEntry);
    bool shownOverTheMenu = false;
    bool survivedAltF4 = false;
    bool closedByKey = false;
    // Key 3 opens the credits modally at the menu's position with its picture loaded. Alt+F4
    // leaves the dialog open and X closes it, and reject() ends it in any case so the keyClick
    // returns.
    QTimer::singleShot(0, [&] {
        shownOverTheMenu = QApplication::activeModalWidget() == &credits && credits.pos() == form.pos() &&
                           !credits.Image1->pixmap().isNull();
        QTest::keyClick(&credits, Qt::Key_F4, Qt::AltModifier);
        survivedAltF4 = credits.isVisible();
        QTest::keyClick(&credits, Qt::Key_X);
        closedByKey = !credits.isVisible();
        credits.reject();
    });
    QTest::keyClick(&form, Qt::Key_3);
    QVERIFY(shownOverTheMenu);
    QVERIFY(survivedAltF4);
    QVERIFY(closedByKey);
    // The credits reuse the menu's title, link and version fonts, and [OProgramu] Barva=Lime
    // colours Label6 green.
    QCOMPARE(credits.Label1->font(), form.ffa->font());
    QCOMPARE(credits.Label6->palette().color(QPalette::WindowText), QColor(Qt::green));
    QCOMPARE(credits.Label4->font(), form.font_odkaz->font());
    QCOMPARE(credits.Label12->font(), form.font_verze->font());
}

namespace {
const bool registered = registerUiTest<TForm8Test>();
}

#include "TForm8Test.moc"
