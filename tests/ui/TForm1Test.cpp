/*
 * Drives the main window through MainWindowGame with kSampleLocations on an 800 × 600 area. The
 * cases cover what location 1 puts on screen, how menu entries, text links and the answer prompt
 * move the game on, the help toggle, scrolling, the skin, layout without overlap and ending the
 * program. Every case builds a fresh fixture and calls start, so each begins on location 1. The
 * helpers read back what a user would see: the texts of the column labels and a widget's text
 * colour.
 */
#include "ui/TForm1.h"
#include "ui/MainWindowFixture.h"
#include "ui/TestRegistry.h"

#include "script/Text.h"
#include "ui/ClickLabel.h"
#include "ui/ImageControl.h"
#include "ui/TLELabel.h"
#include "ui/TShape.h"
#include "ui/TXImage.h"
#include "ui/TXLabel.h"
#include "ui/TextColumnView.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

namespace {

const QRect kArea(0, 0, 800, 600);

// Returns the texts in the order Column lists its labels, so index 2 is the third label of the
// location.
QStringList shownTexts(const TForm1& window) {
    QStringList texts;
    for (const TXLabel* label : window.Column->labels())
        texts << label->text();
    return texts;
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// Moves the pointer to the centre before clicking, so the control receives the move before the
// press and release.
void hoverAndClick(QWidget* control) {
    QTest::mouseMove(control, control->rect().center());
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT
  private slots:
    void aNewGameShowsLocationOne();
    void aMenuEntryClickedLeadsOn();
    void aTextLinkIsFollowedThroughTheTimer();
    void theAnswerPromptGivesItsTextToTheRun();
    void helpTwiceRemovesItAgain();
    void keysAndWheelScrollOnlyTheTextColumn();
    void altF4DoesNotCloseTheWindow();
    void theSkinIsApplied_data();
    void theSkinIsApplied();
    void blocksOfSeveralLinesNeverOverlap();
    void konecEndsTheProgram();
};

void TForm1Test::aNewGameShowsLocationOne() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    const TForm1& w = *g.window;
    const QStringList texts = shownTexts(w);
    // Only the two text blocks and the link go into the column; the INFO messages show up in
    // History instead.
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts[0].startsWith(QString("Stojíš před branou starého hradu. Příliš žluťoučký kůň")));
    QCOMPARE(texts[2], QString("Prohledat příkop"));
    QCOMPARE(textColour(w.Column->labels()[2]), QColor(Qt::yellow));
    QCOMPARE(w.Column->pictures().size(), std::size_t{1});
    const TXImage* picture = w.Column->pictures()[0];
    // The picture sits at x 230 and at whatever top the game computed for it.
    QCOMPARE(picture->pos(), QPoint(230, g.game->screen.pictures[0].top));
    QCOMPARE(picture->pixmap().toImage().pixelColor(5, 5), QColor(30, 110, 60));
    QCOMPARE(picture->toolTip(), QString("Brána"));
    QCOMPARE(w.menuLabels.size(), std::size_t{3});
    QCOMPARE(w.menuLabels[1]->text(), QString("Promluvit se strážným"));
    // The second menu entry is placed at 114 + 60, and the menu frame is 3 × 30 + 40 = 130 pixels
    // high for the three entries.
    QCOMPARE(w.menuLabels[1]->pos(), QPoint(10, 114 + 60));
    QCOMPARE(textColour(w.menuLabels[1]), QColor(Qt::cyan));
    QVERIFY(w.Shape2->isVisible() && w.Menu->isVisible());
    QCOMPARE(w.Shape2->height(), 3 * 30 + 40);
    // History lists the newest first: the last INFO line, red, is History[0], and the earlier lime
    // one shows as Qt::green.
    QCOMPARE(w.History[0]->text(), QString("Ztratil jsi 1 život"));
    QCOMPARE(textColour(w.History[0]), QColor(Qt::red));
    QCOMPARE(w.History[1]->text(), QString("Získal jsi 5 zkušeností"));
    QCOMPARE(textColour(w.History[1]), QColor(Qt::green));
    QCOMPARE(w.History[0]->y(), w.Zprava->y());
    // History[4] sits 60 pixels above History[0], so older lines stack upward from Zprava. The
    // message frame fills the bottom 84 pixels, from y 516 to 600.
    QCOMPARE(w.History[4]->y(), w.Zprava->y() - 60);
    QCOMPARE(w.Zprava_ramecek->geometry(), QRect(0, 600 - 84, 800, 84));
}

void TForm1Test::aMenuEntryClickedLeadsOn() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    hoverAndClick(g.window->menuLabels[0]);
    // The first menu entry has X="2", so the click moves to location 2, which has one text block,
    // one menu entry and no picture.
    QCOMPARE(g.game->state.world.currentLocation, 2);
    QCOMPARE(shownTexts(*g.window), QStringList{"Nádvoří je prázdné."});
    QCOMPARE(g.window->menuLabels.size(), std::size_t{1});
    QVERIFY(g.window->Column->pictures().empty());
    QCOMPARE(textColour(g.window->History[0]), QColor(128, 128, 128)); // earlier messages grey out

    // The only entry of location 2 has X="1" and leads back to the start.
    TLELabel* back = g.window->menuLabels[0];
    hoverAndClick(back);
    QCOMPARE(g.game->state.world.currentLocation, 1);
}

void TForm1Test::aTextLinkIsFollowedThroughTheTimer() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    TXLabel* link = g.window->Column->labels()[2];
    // A link label shows the pointing-hand cursor. Its click moves the game only when the window's
    // timer next fires, so QTRY_COMPARE waits for location 3.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(g.game->state.world.currentLocation, 1); // deferred to the next tick
    QTRY_COMPARE(g.game->state.world.currentLocation, 3);
    QCOMPARE(shownTexts(*g.window), QStringList{"V příkopu nic není."});
}

void TForm1Test::theAnswerPromptGivesItsTextToTheRun() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    bool promptShown = false;
    // The timer fires while the prompt of location 4 is open inside the menu click, since
    // promptShown must already be set when hoverAndClick returns. It answers through Edit1 and
    // closes the prompt by clicking Image2. Using g.answer as the context object ties the callback
    // to the dialog's life.
    QTimer::singleShot(50, g.answer.get(), [&] {
        promptShown = g.answer->isVisible();
        QCOMPARE(g.answer->Label1->text(), QString("Jaké je heslo?"));
        g.answer->Edit1->setText(QString("Řeřicha"));
        QTest::mouseClick(g.answer->Image2, Qt::LeftButton);
    });
    hoverAndClick(g.window->menuLabels[1]);
    QVERIFY(promptShown);
    // The typed answer replaces $RETEZEC1 in the location text.
    QCOMPARE(shownTexts(*g.window), QStringList{"Heslo: Řeřicha"});
}

void TForm1Test::helpTwiceRemovesItAgain() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    // Label4 toggles the help. The first click adds it as a fourth yellow label at x 240; the
    // second removes it and clears helpShown.
    QTest::mouseClick(g.window->Label4, Qt::LeftButton);
    QCOMPARE(g.window->Column->labels().size(), std::size_t{4});
    const TXLabel* help = g.window->Column->labels()[3];
    QVERIFY(help->text().contains(QString("Nápověda")));
    QCOMPARE(help->x(), 240);
    QCOMPARE(textColour(help), QColor(Qt::yellow));
    QTest::mouseClick(g.window->Label4, Qt::LeftButton);
    QCOMPARE(g.window->Column->labels().size(), std::size_t{3});
    QVERIFY(!g.game->screen.helpShown);
}

void TForm1Test::keysAndWheelScrollOnlyTheTextColumn() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    TForm1& w = *g.window;
    const int top = w.Column->labels()[0]->y();
    const int pictureTop = w.Column->pictures()[0]->y();
    const QPoint menuPlace = w.menuLabels[0]->pos();
    // Each PageDown moves the column up by 100 pixels, pictures included, so three give −300.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w, Qt::Key_PageDown);
    QCOMPARE(w.Column->labels()[0]->y(), top - 300);
    QCOMPARE(w.Column->pictures()[0]->y(), pictureTop - 300);
    // Keypad 8 and the Up arrow together move the column back by 200, to top − 100.
    QTest::keyClick(&w, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(&w, Qt::Key_Up);
    QCOMPARE(w.Column->labels()[0]->y(), top - 100);
    // One wheel notch up (angle delta 120 at the window centre) moves the column 150 pixels down,
    // from top − 100 to top + 50, and scrollOffset follows at 50. The menu stays where it was, so
    // scrolling affects only the column.
    QWheelEvent wheelUp(QPointF(400, 300), w.mapToGlobal(QPointF(400, 300)), {}, {0, 120}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &wheelUp);
    QCOMPARE(w.Column->labels()[0]->y(), top + 50);
    QCOMPARE(g.game->screen.scrollOffset, 50);
    QCOMPARE(w.menuLabels[0]->pos(), menuPlace);
}

void TForm1Test::altF4DoesNotCloseTheWindow() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    // A synthetic Alt+F4 key press must neither hide the window nor set endRequested.
    QTest::keyClick(g.window.get(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(g.window->isVisible());
    QVERIFY(!g.game->endRequested);
}

void TForm1Test::theSkinIsApplied_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("frames");
    QTest::addColumn<QColor>("captions");
    QTest::addColumn<QString>("textFamily");
    QTest::addColumn<int>("textPixels");
    QTest::addColumn<bool>("menuBold");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("hideMana");
    // A null QString means no skin file is written. The defaults are a frame and caption colour of
    // (128, 0, 0), Liberation Sans at 16 pixels, a plain menu, help shown and mana not hidden.
    QTest::newRow("missing file") << QString() << QColor(128, 0, 0) << QColor(128, 0, 0)
                                  << QString("Liberation Sans") << 16 << false << true << false;
    // "*FF0000" is read with red in the lowest byte, so it comes out blue, and Lime is Qt::green.
    // Times New Roman resolves to Liberation Serif, and 14 becomes 19 pixels, matching 14 × 96 /
    // 72 = 18.67 rounded.
    QTest::newRow("given") << QString(
                                  "[interface]\r\nRamecky=Lime\r\nPopisky=*FF0000\r\nNezobrazovatManu=1\r\n"
                                  "[Text]\r\nFont=Times New Roman\r\nVelikost=14\r\n[Menu]\r\nTucne=1\r\n"
                                  "[TechSetup]\r\nNapoveda=0\r\n")
                           << QColor(Qt::green) << QColor(Qt::blue) << QString("Liberation Serif") << 19
                           << true << false << true;
    // Values that cannot be read fall back to the defaults, and the section name matches despite
    // its different case.
    QTest::newRow("broken values") << QString("[Interface]\r\nRamecky=NoColour\r\n[Text]\r\nVelikost=abc\r\n")
                                   << QColor(128, 0, 0) << QColor(128, 0, 0) << QString("Liberation Sans")
                                   << 16 << false << true << false;
}

void TForm1Test::theSkinIsApplied() {
    QFETCH(QString, skin);
    QFETCH(QColor, frames);
    QFETCH(QColor, captions);
    QFETCH(QString, textFamily);
    QFETCH(int, textPixels);
    QFETCH(bool, menuBold);
    QFETCH(bool, help);
    QFETCH(bool, hideMana);
    MainWindowGame g(kSampleLocations);
    if (!skin.isNull()) g.dir.write("grafika/skin.ini", skin.toStdString());
    g.start(kArea);
    const TForm1& w = *g.window;
    // penColour holds red in the lowest byte, green in the next and blue in the third, so it is
    // unpacked byte by byte before being compared with frames.
    for (const TShape* shape : {w.Shape1, w.Shape2, w.Shape3, w.Shape4, w.Shape5, w.Zprava_ramecek})
        QCOMPARE(QColor::fromRgb(shape->penColour() & 0xFF, (shape->penColour() >> 8) & 0xFF,
                                 (shape->penColour() >> 16) & 0xFF),
                 frames);
    for (const QWidget* label : {w.Label1, w.Label2, w.Label3, w.Label4})
        QCOMPARE(textColour(label), captions);
    const QFont text = w.Column->labels()[0]->font();
    QCOMPARE(QFontInfo(text).family(), textFamily);
    QCOMPARE(text.pixelSize(), textPixels);
    // The menu font stays Liberation Sans at 16 pixels in every row; the skin changes only whether
    // its entries are bold.
    QCOMPARE(QFontInfo(w.Menu->font()).family(), QString("Liberation Sans"));
    QCOMPARE(w.Menu->font().pixelSize(), 16);
    QCOMPARE(w.menuLabels[0]->font().bold(), menuBold);
    // Napoveda=0 hides both the help caption and its frame, Shape5.
    QCOMPARE(w.Label4->isVisible(), help);
    QCOMPARE(w.Shape5->isVisible(), help);
    QVERIFY(!w.Label5->isVisible()); // no sound library in the game
    QCOMPARE(g.game->state.hideMana, hideMana);
}

void TForm1Test::blocksOfSeveralLinesNeverOverlap() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    QTest::mouseClick(g.window->Label4, Qt::LeftButton); // the help: a block of many lines
    std::vector<const QWidget*> controls;
    for (const TXLabel* label : g.window->Column->labels()) {
        // Every label is at least as large as its size hint, so no text is cut off.
        QVERIFY(label->height() >= label->sizeHint().height());
        QVERIFY(label->width() >= label->sizeHint().width());
        controls.push_back(label);
    }
    // The first block wraps into several lines, which is what gives the overlap check something to
    // catch.
    QVERIFY(g.window->Column->labels()[0]->text().contains('\n'));
    controls.push_back(g.window->Column->pictures()[0]);
    // Compares each pair among the labels and the picture exactly once.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
}

void TForm1Test::konecEndsTheProgram() {
    MainWindowGame g(kSampleLocations);
    g.start(kArea);
    QSignalSpy ended(g.window.get(), &TForm1::programEnded);
    // Clicking Label3 ends the program: programEnded is emitted once, the window hides and the
    // timer stops, so no further tick follows.
    QTest::mouseClick(g.window->Label3, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!g.window->isVisible());
    QVERIFY(!g.window->Timer->isActive());
}

// Registers the class during static initialisation, as the other test files do.
const bool registered = registerUiTest<TForm1Test>();

#include "TForm1Test.moc"
