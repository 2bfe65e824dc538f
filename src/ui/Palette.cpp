/*
 * Converts between the game's packed Colour and QColor, and sets a widget's background or text
 * colour through its palette.
 */
#include "ui/Palette.h"

#include "script/Colours.h"

#include <QWidget>

QColor toQColor(Colour colour) {
    const Rgb rgb = toRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Red goes in the low byte, green in the next and blue in the third, and alpha is dropped. For
// example, (255, 128, 0) gives 0x0080FF.
Colour toColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void setBackgroundColour(QWidget& widget, Colour colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget.setPalette(palette);
    // With auto-fill the widget paints the Window role itself; without it a child widget shows its
    // parent through.
    widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, Colour colour) {
    QPalette palette = widget.palette();
    // Both roles are set so label-like widgets (WindowText) and edit-like widgets (Text) take the
    // colour.
    palette.setColor(QPalette::WindowText, toQColor(colour));
    palette.setColor(QPalette::Text, toQColor(colour));
    widget.setPalette(palette);
}
