#pragma once

#include "engine/Frontend.h"
#include "ui/SeeThrough.h"

#include <filesystem>

class TForm1;
class TForm12;
class TForm13;
class TForm16;

// The engine's view of the desktop program: the Qt windows, the fonts of the main window and the screen.
// Before a modal window opens, the main window shows what the run has placed so far.
class QtFrontend : public Frontend {
  public:
    explicit QtFrontend(std::filesystem::path directory = ".");

    // The windows exist after the game record that holds this front end; they are handed over here.
    void attach(TForm1& main, TForm12& death, TForm13& picture, TForm16& answer);
    // The menu skin's see-through colour and switch, which the picture window and answer prompt take.
    SeeThrough dialogSeeThrough;

    void showMessage(const std::string& text) override;
    void showDeathScreen() override;
    void requestEnd() override;
    PixelSize measureText(const std::string& text, const TextStyle& style) override;
    std::optional<PixelSize> pictureSize(const std::string& file) override;
    PixelSize screenSize() override;
    void showPicture(const PicturePopup& popup) override;
    std::string askAnswer(const std::string& question) override;
    void openWebLink(const std::string& address) override;

  private:
    void showRunSoFar();

    std::filesystem::path m_directory;
    TForm1* m_main = nullptr;
    TForm12* m_death = nullptr;
    TForm13* m_picture = nullptr;
    TForm16* m_answer = nullptr;
};
