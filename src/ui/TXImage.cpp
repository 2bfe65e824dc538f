#include "ui/TXImage.h"

#include <limits>

// A hint stays as long as the mouse rests on the picture.
TXImage::TXImage(QWidget* parent) : ImageControl(parent) {
    setToolTipDuration(std::numeric_limits<int>::max());
}
