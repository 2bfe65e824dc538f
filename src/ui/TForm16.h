#pragma once

#include "ui/SeeThrough.h"

#include <QDialog>

#include <filesystem>
#include <string>

class ImageControl;
class QLabel;
class QLineEdit;

// The answer prompt of a script. Its background is the see-through colour of the menu skin, which the
// caller sets; it closes by its button or any way the toolkit offers.
class TForm16 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm16(std::filesystem::path directory = ".", QWidget* parent = nullptr);

    // Shows `question` (Windows-1250) over an empty edit box in the middle of the screen and waits; the
    // typed text comes back in Windows-1250.
    std::string ask(const std::string& question);

    ImageControl* Image1;
    QLabel* Label1;
    QLineEdit* Edit1;
    ImageControl* Image2;
    SeeThrough seeThrough; // the menu skin's; the caller sets it

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::filesystem::path m_directory;
};
