/*
 * A label that shows a picture read by readPicture and turns left-button releases inside it into
 * clicked, and any mouse movement into mouseMoved.
 */
#include "ui/ImageControl.h"

#include "ui/Pictures.h"

#include <QMouseEvent>

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tracking makes move events arrive without a button held.
    setMouseTracking(true);
}

void ImageControl::loadPicture(const std::filesystem::path& file) {
    setPixmap(readPicture(file, *window()));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}
