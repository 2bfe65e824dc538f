#pragma once

// The engine maker's web address, as the credits window shows it; its link opens it over https.
inline constexpr const char* kMakerWebAddress = "vorlintal.example";
