#pragma once

#include <QFont>
#include <QString>

struct SkinFont;
class QWidget;

// Loads the Wine fonts that stand for Tahoma and MS Sans Serif (fontconfig does not scan their folder);
// Arial, Times New Roman and Courier resolve to the metric-compatible Liberation fonts by themselves.
// Call once after the application object exists.
void registerDesignFonts();

// A font of a window design, whose sizes are pixel heights.
QFont designFont(const QString& family, int pixels, bool bold = false);

// Skin sizes are points on the 96-dpi screens the designs were drawn for.
int pointsToPixels(int points);
// Face, size, colour and bold of a skin font onto a control; other style switches stay as they are.
void applySkinFont(QWidget& control, const SkinFont& font);
