/*
 * Paints a black rectangle, square or with 8-pixel rounded corners, framed by a one-pixel line in
 * the pen colour; setPenColour repaints at once.
 */
#include "ui/TShape.h"

#include "ui/Palette.h"

#include <QPainter>

namespace {

constexpr int kCornerRadius = 8;

} // namespace

TShape::TShape(QWidget* parent, bool rounded) : QWidget(parent), m_rounded(rounded) {}

void TShape::setPenColour(Colour colour) {
    m_pen = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toQColor(m_pen));
    painter.setBrush(Qt::black);
    // Shrinking by one keeps the right and bottom frame lines inside the widget: a 100×50 shape
    // draws its frame from 0 to 99 across.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    if (m_rounded)
        painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);
    else
        painter.drawRect(frame);
}
