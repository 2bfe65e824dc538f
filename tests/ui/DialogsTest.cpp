/*
 * Qt tests of the dialog forms: TForm14 name entry, TForm16 answer prompt, TForm12 death screen
 * and TForm13 picture window. Tests write their pictures into a GameDirectory and, for modal
 * forms, queue their keystrokes and clicks with a zero-delay singleShot so they run inside exec's
 * event loop. Each lambda closes the dialog itself if the click did not, so a failing check ends
 * the test instead of leaving it waiting. The test class is registered through registerUiTest
 * during static initialisation.
 */
#include "ui/TestRegistry.h"
#include "ui/UiFixture.h"

#include "script/Text.h"
#include "ui/ImageControl.h"
#include "ui/TForm12.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm16.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void theNameEntryCentresItsControls_data();
    void theNameEntryCentresItsControls();
    void theNameEntryTakesAnEmptyNameAndSwallowsAltF4AndEscape();
    void theAnswerPromptReturnsTheTypedAnswer();
    void theDeathScreenEndsTheProgram_data();
    void theDeathScreenEndsTheProgram();
    void thePictureWindowClosesOnItsPicture();
};

void DialogsTest::theNameEntryCentresItsControls_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("editTop");
    // editTop is half the screen height less 10 and 20.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 354; // 384 - 10 - 20
    QTest::newRow("640 x 480") << QSize(640, 480) << 210;   // 240 - 10 - 20
}

void DialogsTest::theNameEntryCentresItsControls() {
    QFETCH(QSize, screen);
    QFETCH(int, editTop);
    GameDirectory game;
    writePicture(game, "pozadi_postava.png", {421, 245}, QColor(60, 40, 20));
    writePicture(game, "ok.png", {130, 36}, QColor(20, 120, 20));
    TForm14 form(game.path());
    form.setGeometry(QRect(QPoint(0, 0), screen));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int middle = screen.width() / 2;
    // The 201-pixel edit starts 100 left of centre. Both pictures are centred on the screen, with
    // the OK picture moved 50 pixels below the middle, and Label2 sits 170 left of centre and 3
    // below the edit's top.
    QCOMPARE(form.Edit1->geometry(), QRect(middle - 100, editTop, 201, 21));
    QCOMPARE(form.Image1->geometry(), QRect(middle - 210, screen.height() / 2 - 122, 421, 245));
    QCOMPARE(form.Image2->geometry(), QRect(middle - 65, screen.height() / 2 - 18 + 50, 130, 36));
    QCOMPARE(form.Label1->y(), screen.height() / 2 - form.Label1->height() / 2 - 70);
    QCOMPARE(form.Label1->x(), middle - form.Label1->width() / 2);
    QCOMPARE(form.Label2->pos(), QPoint(middle - 100 - 70, editTop + 3));
    QVERIFY(!form.Image1->pixmap().isNull());
    QVERIFY(form.Edit1->hasFocus());
}

void DialogsTest::theNameEntryTakesAnEmptyNameAndSwallowsAltF4AndEscape() {
    GameDirectory game;
    TForm14 form(game.path());
    QSignalSpy entered(&form, &TForm14::nameEntered);
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        // Alt+F4 and Escape must both leave the form open; the OK click then emits nameEntered,
        // and done ends exec in case the click did not.
        QTest::keyClick(form.Edit1, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(form.Edit1, Qt::Key_Escape);
        stayedOpen = form.isVisible();
        QTest::mouseClick(form.Image2, Qt::LeftButton);
        form.done(QDialog::Accepted);
    });
    form.exec();
    QVERIFY(stayedOpen);
    QCOMPARE(entered.count(), 1);
    // The edit was never typed in, so the single emission carries an empty string.
    QCOMPARE(entered.at(0).at(0).value<std::string>(), std::string());
}

void DialogsTest::theAnswerPromptReturnsTheTypedAnswer() {
    GameDirectory game;
    writePicture(game, "pozadi_postava.png", {421, 245}, QColor(60, 40, 20));
    writePicture(game, "ok.png", {130, 36}, QColor(20, 120, 20));
    TForm16 form(game.path());
    // The expected answer holds only the typed text, so this earlier text does not survive into
    // it.
    form.Edit1->setText("old answer");
    QString question;
    QPoint shownAt;
    QTimer::singleShot(0, [&] {
        question = form.Label1->text();
        shownAt = form.pos();
        typeText(form.Edit1, QString("Příšerný drak"));
        QTest::mouseClick(form.Image2, Qt::LeftButton, {}, QPoint(5, 5));
        if (form.isVisible()) form.reject();
    });
    // The question is passed in as Windows-1250 text and the label shows it as Unicode.
    const std::string answer = form.ask(cz("Jak se jmenuje strážce?"));
    QCOMPARE(answer, cz("Příšerný drak"));
    QCOMPARE(question, QString("Jak se jmenuje strážce?"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The form is centred on the primary screen as a 423 by 245 box, and the edit lies 100 left of
    // the form's centre at 122 minus 10 minus 20.
    QCOMPARE(shownAt, QPoint(screen.width() / 2 - 423 / 2, screen.height() / 2 - 245 / 2));
    QCOMPARE(form.Edit1->geometry(), QRect(211 - 100, 122 - 10 - 20, 201, 21));
}

void DialogsTest::theDeathScreenEndsTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click on the picture") << false;
    QTest::newRow("character key") << true;
}

void DialogsTest::theDeathScreenEndsTheProgram() {
    QFETCH(bool, byKey);
    GameDirectory game;
    writePicture(game, "smrtcool.jpg", {210, 180}, QColor(150, 0, 0));
    int endRequests = 0;
    TForm12 form([&] { ++endRequests; }, game.path());
    bool survivedAltF4 = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
        // Alt+F4 must neither close the form nor call the end callback.
        survivedAltF4 = form.isVisible() && endRequests == 0;
        if (byKey)
            QTest::keyClick(&form, Qt::Key_Space);
        else
            QTest::mouseClick(form.Image1, Qt::LeftButton);
        if (form.isVisible()) form.reject();
    });
    form.exec();
    QVERIFY(survivedAltF4);
    QCOMPARE(endRequests, 1);
    // The death screen is placed at the top-left corner, and its picture must have loaded.
    QCOMPARE(form.pos(), QPoint(0, 0));
    QVERIFY(!form.Image1->pixmap().isNull());
}

void DialogsTest::thePictureWindowClosesOnItsPicture() {
    TForm13 form;
    form.Label1->setText(QString("Meč"));
    form.arrangeAroundPicture(100, 80);
    // For a 100 by 80 picture the window is 25 pixels taller, and the label sits 5 below the
    // picture, centred on x = 50.
    QCOMPARE(form.size(), QSize(100, 105));
    QCOMPARE(form.Label1->y(), 85);
    QCOMPARE(form.Label1->x(), 50 - form.Label1->width() / 2);
    bool survivedAltF4 = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(&form, Qt::Key_Escape);
        survivedAltF4 = form.isVisible();
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        // accept here would give Accepted and fail the final compare, so only the picture click
        // gives the expected Rejected.
        if (form.isVisible()) form.accept();
    });
    form.exec();
    QVERIFY(survivedAltF4);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

namespace {
const bool registered = registerUiTest<DialogsTest>();
}

#include "DialogsTest.moc"
