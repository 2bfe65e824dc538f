#pragma once

#include <string>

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
};
