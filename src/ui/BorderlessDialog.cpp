/*
 * Swallows Escape and Alt+F4 key presses and ignores spontaneous close events, while programmatic
 * close calls go through.
 */
#include "ui/BorderlessDialog.h"

#include "ui/Keys.h"

#include <QCloseEvent>
#include <QKeyEvent>

BorderlessDialog::BorderlessDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
}

void BorderlessDialog::keyPressEvent(QKeyEvent* event) {
    if (isAltF4(*event) || event->key() == Qt::Key_Escape)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Only the window manager's close (Alt+F4 on a desktop) comes spontaneously.
void BorderlessDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
