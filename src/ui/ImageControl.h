#pragma once

#include <QLabel>

#include <filesystem>

// A picture control: shows its picture unscaled from the top left corner and reports clicks (left button
// released over it) and mouse moves.
class ImageControl : public QLabel {
    Q_OBJECT
  public:
    explicit ImageControl(QWidget* parent);
    // Reads the file into the control; see readPicture for a file that cannot be read.
    void loadPicture(const std::filesystem::path& file);

  signals:
    void clicked();
    void mouseMoved();

  protected:
    // The control takes its mouse events; they do not reach the window behind it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
