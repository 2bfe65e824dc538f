#pragma once

#include <string_view>

// Who made the engine, as the help text and the credits window show it (UTF-8).
inline constexpr std::string_view kMakerName = "Tým Vorlintal";
inline constexpr std::string_view kMakerWebAddress = "vorlintal.example";
