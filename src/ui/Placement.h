#pragma once

class QRect;
class QWidget;

// Halves are whole pixels, rounded down, as the designs compute positions.

QRect screenGeometry();
void centreOnScreen(QWidget& window);
// Moves `control` to `top`, centred horizontally in its parent, measured with its present width.
void centreHorizontally(QWidget& control, int top);
