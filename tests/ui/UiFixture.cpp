/*
 * Helpers that lay out test game data: a 240-byte start record holding length-prefixed
 * Windows-1250 text, solid-colour pictures under grafika/, the full set of menu pictures, and
 * letter-by-letter key events.
 */
#include "ui/UiFixture.h"

#include "script/Text.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <filesystem>

namespace {

// Writes a length byte, then the converted text. For example, 5 bytes at offset 136 set bytes[136]
// to 5 and fill 137–141. Replacing exactly text.size() bytes keeps the string at 240 bytes.
void putText(std::string& bytes, std::size_t offset, std::string_view utf8) {
    const std::string text = utf8ToCp1250(utf8);
    bytes[offset] = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
}

QString pathOf(const GameDirectory& game, const std::string& relative) {
    return QString::fromStdString((game.path() / relative).string());
}

} // namespace

std::string setupBytes(const SetupFields& fields) {
    // Zero-filled, so every byte that is not set stays 0.
    std::string bytes(240, '\0');
    bytes[135] = fields.askName ? 1 : 0;
    putText(bytes, 136, fields.title);
    putText(bytes, 167, fields.headline);
    return bytes;
}

void writePicture(const GameDirectory& game, const std::string& fileName, QSize size, QColor colour) {
    // The save needs the folder to exist first.
    std::filesystem::create_directories(game.path() / "grafika");
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(pathOf(game, "grafika/" + fileName));
}

void writeMenuPictures(const GameDirectory& game) {
    std::filesystem::create_directories(game.path() / "grafika");
    QImage menu(240, 400, QImage::Format_RGB32);
    menu.fill(QColor(120, 60, 20));
    // The temporary QPainter finishes painting at the end of this statement, before the save.
    QPainter(&menu).fillRect(0, 0, 20, 20, QColor(255, 0, 255));
    menu.save(pathOf(game, "grafika/menu.png"));
    // Each button gets a plain picture and a lit picture with a "b" suffix, both at the same size.
    for (const char* button : {"tlacitko_1", "tlacitko_2", "tlacitko_3", "tlacitko_4"}) {
        writePicture(game, std::string(button) + ".png", {170, 37}, kButtonColour);
        writePicture(game, std::string(button) + "b.png", {170, 37}, kLitButtonColour);
    }
    writePicture(game, "titulek.png", {220, 63}, QColor(10, 10, 10));
}

void typeText(QWidget* widget, const QString& text) {
    // Each letter becomes a press and a release with Key_unknown, and the letter travels only as
    // the event text, so letters outside Latin-1 reach the widget too.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &release);
    }
}
