/*
 * Places windows and controls by halving the primary screen's or the parent's size in whole
 * pixels.
 */
#include "ui/Placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QRect screenGeometry() {
    return QGuiApplication::primaryScreen()->geometry();
}

void centreOnScreen(QWidget& window) {
    const QRect screen = screenGeometry();
    // For example, a 1920-wide screen and a 792-wide window give 960 - 396 = 564. Each half rounds
    // down separately.
    window.move(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2);
}

void centreHorizontally(QWidget& control, int top) {
    // The control must have a parent widget, whose width is read at call time.
    control.move(control.parentWidget()->width() / 2 - control.width() / 2, top);
}
