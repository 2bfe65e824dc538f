#pragma once

#include <QString>

#include <string>
#include <string_view>

// Game text (Windows-1250) becomes Unicode only where a widget shows it or the player types it.

QString toQString(std::string_view cp1250);
// A character Windows-1250 cannot hold becomes '?'.
std::string toGameText(const QString& text);
