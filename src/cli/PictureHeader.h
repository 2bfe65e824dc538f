#pragma once

#include "engine/Frontend.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Width and height of a PNG, GIF or JPEG picture read from the start of its file; nothing for anything
// else, a damaged header or a size of zero.
std::optional<PixelSize> pictureSizeFromHeader(std::string_view bytes);
std::optional<PixelSize> readPictureSize(const std::filesystem::path& file);
