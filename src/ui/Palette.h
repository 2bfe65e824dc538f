#pragma once

#include "state/StateRecords.h"

#include <QColor>

class QWidget;

QColor toQColor(Colour colour);
Colour toColour(const QColor& colour);

// The widget paints its background in `colour`.
void setBackgroundColour(QWidget& widget, Colour colour);
void setTextColour(QWidget& widget, Colour colour);
