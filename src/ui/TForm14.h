#pragma once

#include "ui/BorderlessDialog.h"

#include <filesystem>
#include <string>

class ImageControl;
class QLabel;
class QLineEdit;

// The name entry of a new game. It covers the screen (its caller places and colours it) and has no way
// back: a given name starts the game, whose window then opens over it.
class TForm14 : public BorderlessDialog {
    Q_OBJECT
  public:
    explicit TForm14(std::filesystem::path directory = ".", QWidget* parent = nullptr);

    ImageControl* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    ImageControl* Image2;

  signals:
    // The typed name in Windows-1250, at most 100 characters; it may be empty.
    void nameEntered(const std::string& playerName);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void confirm();

    std::filesystem::path m_directory;
};
