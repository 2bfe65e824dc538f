#pragma once

#include "engine/Frontend.h"

#include <optional>
#include <string>

// Benchmarks show nothing and nobody answers: a message is dropped, text has no size, pictures are missing.
class SilentFrontend : public Frontend {
  public:
    void showMessage(const std::string&) override {}
    void showDeathScreen() override {}
    void requestEnd() override {}
    PixelSize measureText(const std::string&, const TextStyle&) override { return {}; }
    std::optional<PixelSize> pictureSize(const std::string&) override { return std::nullopt; }
    PixelSize screenSize() override { return {}; }
    void showPicture(const PicturePopup&) override {}
    std::string askAnswer(const std::string&) override { return {}; }
    void openWebLink(const std::string&) override {}
};
