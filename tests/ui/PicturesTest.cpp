/*
 * Tests resolvePicture and readPicture. The checks cover which file a bare picture name under
 * grafika/ resolves to, that PNG, JPEG and GIF files all decode, and that a bad or missing file
 * gives a null pixmap together with a message box. Each case builds its own GameDirectory and
 * writes only the files it needs. The reading cases pass a plain QWidget so the message boxes can
 * be found among its children.
 */
#include "ui/Pictures.h"
#include "ui/TestRegistry.h"
#include "ui/UiFixture.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void resolvesTheFirstExistingForm_data();
    void resolvesTheFirstExistingForm();
    void readsPngJpegAndGif();
    void anUnreadableFileIsReportedWithoutWaiting();
};

// The rows fix the search order: .png before .jpg before .gif. When none of these exist, even if
// another extension does, the bare path without an extension comes back.
void PicturesTest::resolvesTheFirstExistingForm_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all three") << QStringList{"krizek.gif", "krizek.jpg", "krizek.png"} << "krizek.png";
    QTest::newRow("jpeg and gif") << QStringList{"krizek.gif", "krizek.jpg"} << "krizek.jpg";
    QTest::newRow("gif") << QStringList{"krizek.gif"} << "krizek.gif";
    QTest::newRow("none") << QStringList{} << "krizek";
    QTest::newRow("another extension") << QStringList{"krizek.bmp"} << "krizek";
}

void PicturesTest::resolvesTheFirstExistingForm() {
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    const GameDirectory game;
    // Only which names exist matters to the lookup, so each file holds a single byte.
    for (const QString& file : present)
        game.write("grafika/" + file.toStdString(), "x");
    QCOMPARE(resolvePicture(game.path(), "krizek"), game.path() / "grafika" / expected.toStdString());
}

// Qt writes no GIF, so this one is spelled out: 1 × 1 pixel, red.
constexpr unsigned char kRedGif[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                     0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                     0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

void PicturesTest::readsPngJpegAndGif() {
    const GameDirectory game;
    writePicture(game, "a.png", {3, 2}, Qt::red);
    writePicture(game, "b.jpg", {3, 2}, Qt::red);
    // The bytes are handed over as a string_view of the whole array, so the file holds exactly
    // these bytes.
    game.write("grafika/c.gif", std::string_view(reinterpret_cast<const char*>(kRedGif), sizeof kRedGif));
    QWidget window;
    for (const char* name : {"a", "b", "c"}) {
        const QPixmap picture = readPicture(resolvePicture(game.path(), name), window);
        QVERIFY2(!picture.isNull(), name);
        const QColor pixel = picture.toImage().pixelColor(0, 0);
        // The check allows a margin rather than exact red because JPEG is lossy; the same bounds
        // apply to all three formats.
        QVERIFY2(pixel.red() > 240 && pixel.green() < 15 && pixel.blue() < 15, name);
    }
    // No message box may appear for files that decode.
    QVERIFY(window.findChildren<QMessageBox*>().isEmpty());
}

void PicturesTest::anUnreadableFileIsReportedWithoutWaiting() {
    const GameDirectory game;
    game.write("grafika/broken.png", "not a picture");
    QWidget window;
    // Both the unreadable PNG and the name with no file at all give a null pixmap, and each leaves
    // one message box under window.
    QVERIFY(readPicture(resolvePicture(game.path(), "broken"), window).isNull());
    QVERIFY(readPicture(resolvePicture(game.path(), "missing"), window).isNull());
    const auto boxes = window.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 2);
    // The second box names the unresolved path, which has no extension, followed by a quote. Being
    // non-modal, the box does not block readPicture, which is what lets both calls return here.
    QVERIFY(boxes[1]->text().contains("grafika/missing\""));
    QCOMPARE(boxes[1]->windowModality(), Qt::NonModal);
}

namespace {
const bool registered = registerUiTest<PicturesTest>();
}

#include "PicturesTest.moc"
