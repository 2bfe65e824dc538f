/*
 * Shows a non-modal critical message box parented to the window and deleted once closed, so the
 * caller never waits.
 */
#include "ui/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void showFileError(QWidget& window, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
