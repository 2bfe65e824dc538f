#pragma once

#include "state/StateRecords.h"

// Colours the windows' designs name ($00BBGGRR).
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kYellow = 0x00FFFF;
inline constexpr Colour kFuchsia = 0xFF00FF;
