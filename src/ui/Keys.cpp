/*
 * Tests key presses for window handlers: Alt+F4 by key plus modifier, typing keys by nonempty
 * text.
 */
#include "ui/Keys.h"

#include <QKeyEvent>

bool isAltF4(const QKeyEvent& event) {
    return event.key() == Qt::Key_F4 && (event.modifiers() & Qt::AltModifier);
}

bool isCharacterKey(const QKeyEvent& event) {
    return !event.text().isEmpty();
}
