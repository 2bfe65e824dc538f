#pragma once

#include "support/GameDirectory.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

// Start record fields a menu test chooses; text is UTF-8 source, written as Windows-1250.
struct SetupFields {
    std::string_view title;
    std::string_view headline;
    bool askName = false;
};

// The 240 bytes of data/inicializace.qtl, laid out by hand as the file format gives them.
std::string setupBytes(const SetupFields& fields);

// A picture of one colour, saved below grafika/ with the extension that picks its format.
void writePicture(const GameDirectory& game, const std::string& fileName, QSize size, QColor colour);

// The pictures of the menu; "menu" has a fuchsia top left corner of 20 × 20 pixels.
void writeMenuPictures(const GameDirectory& game);

// Types `text` into `widget` key by key, like a keyboard with those letters (QTest's own typing takes
// Latin-1 only).
void typeText(QWidget* widget, const QString& text);

inline const QColor kButtonColour{40, 90, 160};
inline const QColor kLitButtonColour{230, 200, 40};
