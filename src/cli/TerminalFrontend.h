#pragma once

#include "engine/Frontend.h"

#include <filesystem>
#include <string>

// The windows of the terminal player: what it shows when the engine opens one or reports something.
class TerminalWindows {
  public:
    virtual ~TerminalWindows() = default;
    virtual void messageBox(const std::string& text) = 0;
    virtual void deathScreen() = 0;
    // Returns when the player has closed the window.
    virtual void pictureWindow(const PicturePopup& popup) = 0;
    virtual std::string answerPrompt(const std::string& question) = 0;
    virtual void webLink(const std::string& address) = 0;
};

// The engine's front end in a terminal: fixed text metrics instead of fonts, picture sizes from the
// file headers, and the windows handed to the player's session.
class TerminalFrontend : public Frontend {
  public:
    TerminalFrontend(std::filesystem::path gameDirectory, PixelSize screen, TerminalWindows& windows);

    void showMessage(const std::string& text) override { m_windows.messageBox(text); }
    void showDeathScreen() override { m_windows.deathScreen(); }
    // The session asks `Game::endRequested` after every step.
    void requestEnd() override {}

    PixelSize measureText(const std::string& text, const TextStyle& style) override;
    std::optional<PixelSize> pictureSize(const std::string& file) override;
    PixelSize screenSize() override { return m_screen; }
    void showPicture(const PicturePopup& popup) override { m_windows.pictureWindow(popup); }
    std::string askAnswer(const std::string& question) override { return m_windows.answerPrompt(question); }
    void openWebLink(const std::string& address) override { m_windows.webLink(address); }

  private:
    std::filesystem::path m_directory;
    PixelSize m_screen;
    TerminalWindows& m_windows;
};

// The metric that keeps blocks apart without fonts: 7 pixels a character of the longest line, 19 pixels a
// line of the text font and 13 of Courier. CR LF, CR and LF each end a line.
PixelSize fixedTextMetric(const std::string& text, TextFont font);
