#pragma once

#include "interpreter/MainScreen.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <filesystem>
#include <vector>

class QWidget;
class TXImage;
class TXLabel;

// The font a text block is drawn in: the skin's text font, or the fixed-pitch Courier, with its style.
QFont textBlockFont(const TextStyle& style, const QFont& textFont);
// A block's text as a label shows it: its CR LF, CR and LF line breaks become line feeds.
QString textBlockLines(const std::string& cp1250);

// The text blocks and pictures of the text column, drawn from the model. Controls that go are deleted
// later, so one may leave while its own click handler still runs.
class TextColumnView : public QObject {
    Q_OBJECT
  public:
    TextColumnView(QWidget& window, std::filesystem::path directory);

    // Keeps the controls that still match the model and rebuilds the rest.
    void sync(const MainScreen& screen, const QFont& textFont);
    // Only the tops change: every control moves by the model's scroll offset.
    void scroll(const MainScreen& screen);

    const std::vector<TXLabel*>& labels() const { return m_labels; }
    const std::vector<TXImage*>& pictures() const { return m_pictures; }

  signals:
    void textClicked(int number);
    void pictureClicked(int number);
    void mouseMoved();

  private:
    void syncLabels(const std::vector<TextBlock>& blocks, int offset);
    void syncPictures(const std::vector<TextPicture>& pictures, int offset);
    TXLabel* makeLabel(const TextBlock& block, int number, int offset);
    TXImage* makePicture(const TextPicture& picture, int number, int offset);

    QWidget& m_window;
    std::filesystem::path m_directory;
    QFont m_textFont;
    std::vector<TextBlock> m_shownBlocks;
    std::vector<TextPicture> m_shownPictures;
    std::vector<TXLabel*> m_labels;
    std::vector<TXImage*> m_pictures;
};
