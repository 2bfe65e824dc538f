#include "ui/SeeThrough.h"

#include "ui/Palette.h"

#include <QBitmap>
#include <QImage>
#include <QWidget>

void applySeeThrough(QWidget& window, const SeeThrough& seeThrough) {
    window.clearMask();
    if (!seeThrough.enabled) return;
    QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // On a high-density screen the grab has more pixels than the window has points.
    if (shown.size() != window.size()) shown = shown.scaled(window.size());
    const QImage kept = shown.createMaskFromColor(toQColor(seeThrough.colour).rgb(), Qt::MaskInColor);
    window.setMask(QBitmap::fromImage(kept));
}
