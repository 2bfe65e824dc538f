#pragma once

#include "interpreter/MainScreen.h"

#include <optional>
#include <string>

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The picture pop-up of OBRAZEK.
struct PicturePopup {
    std::string file; // "./obrazky/<name>", relative to the game directory
    std::string caption;
    int width = 30;
    int height = 30;
    bool sizeGiven = false;
};

// What the engine asks of the program that shows the game. Texts are Windows-1250.
class Frontend {
public:
    virtual ~Frontend() = default;

    // A modal message box with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The modal death screen; the program ends after it.
    virtual void showDeathScreen() = 0;
    // The program is asked to end once the current run has finished its tags.
    virtual void requestEnd() = 0;

    // Size of a text block drawn in `style` with the skin's fonts; lines are broken only where the text breaks.
    virtual PixelSize measureText(const std::string& text, const TextStyle& style) = 0;
    // Size of a picture file (relative to the game directory); nothing when it cannot be read.
    virtual std::optional<PixelSize> pictureSize(const std::string& file) = 0;
    virtual PixelSize screenSize() = 0;
    // The modal picture pop-up; returns when the player has closed it.
    virtual void showPicture(const PicturePopup& popup) = 0;
    // The modal answer prompt; returns the typed text.
    virtual std::string askAnswer(const std::string& question) = 0;
    // Opens an http, https or mailto address with the system.
    virtual void openWebLink(const std::string& address) = 0;
};
