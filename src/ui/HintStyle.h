#pragma once

// Hints of the whole program appear as soon as the mouse rests on a control. (How long one stays is set
// by the control that has it.)
void showHintsAtOnce();
