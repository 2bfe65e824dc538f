#pragma once

#include "ui/BorderlessDialog.h"

#include <filesystem>
#include <functional>

class ImageControl;

// The death screen. A click on its picture or any character key asks the program to end and closes it,
// so the action that opened it runs to its end before the program closes.
class TForm12 : public BorderlessDialog {
    Q_OBJECT
  public:
    TForm12(std::function<void()> requestEnd, std::filesystem::path directory = ".",
            QWidget* parent = nullptr);

    ImageControl* Image1;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void endProgram();

    std::function<void()> m_requestEnd;
    std::filesystem::path m_directory;
};
