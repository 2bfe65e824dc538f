#pragma once

#include "state/StateRecords.h"

class QWidget;

// A window's see-through colour, as the designs give forms one.
struct SeeThrough {
    bool enabled = false;
    Colour colour = 0;
};

// Shapes the window by what it shows: every pixel of the see-through colour is cut out. A window that
// shows nothing else stays whole rather than vanishing.
void applySeeThrough(QWidget& window, const SeeThrough& seeThrough);
