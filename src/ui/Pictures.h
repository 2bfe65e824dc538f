#pragma once

#include <QPixmap>

#include <filesystem>
#include <string_view>

class QWidget;

// The file of one of the program's own pictures (`name` in Windows-1250): grafika/ + name + ".png", ".jpg"
// or ".gif" below the game directory, the first that exists; the bare name when none does, which the
// picture loader then reports.
std::filesystem::path resolvePicture(const std::filesystem::path& directory, std::string_view name);

// Reads a PNG, JPEG or GIF file. One that cannot be read gives an empty picture and an error box over
// `window` that does not wait for the player, so the window still opens.
QPixmap readPicture(const std::filesystem::path& file, QWidget& window);
