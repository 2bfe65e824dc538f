#pragma once

#include <QDialog>

// A modal window without border that closes only through its own controls: Alt+F4 and the window
// manager's close do nothing, and Escape does not dismiss it.
class BorderlessDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BorderlessDialog(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
