/*
 * Keeps the location's text blocks and pictures, as labels and images on the window, in step with
 * the screen model. sync rebuilds only the tail of each list after the first entry that differs
 * from the copy last shown, then moves every control by the current scroll offset. Controls are
 * numbered from 1 in model order, and clicks are reported by that number through textClicked and
 * pictureClicked. A change of text font discards all the labels, because every label carries that
 * font.
 */
#include "ui/TextColumnView.h"

#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/QtText.h"
#include "ui/TXImage.h"
#include "ui/TXLabel.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int kCourierPixels = 11;
// Far beyond any screen, yet inside what a widget's geometry can hold.
constexpr std::int64_t kFarthest = 1 << 24;

int shiftedTop(int top, int offset) {
    // The sum is taken in 64 bits and clamped, so a huge top plus offset cannot overflow an int:
    // 2,000,000,000 plus 500,000,000 becomes 16,777,216.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{top} + offset, -kFarthest, kFarthest));
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikeOut == b.strikeOut;
}

bool sameAssignments(const Assignments& a, const Assignments& b) {
    return a.assignmentCount == b.assignmentCount &&
           std::equal(std::begin(a.assignmentVariable), std::end(a.assignmentVariable),
                      std::begin(b.assignmentVariable)) &&
           std::equal(std::begin(a.assignmentValue), std::end(a.assignmentValue),
                      std::begin(b.assignmentValue));
}

bool sameTarget(const LinkTarget& a, const LinkTarget& b) {
    return a.link == b.link && a.insertName == b.insertName && a.redirect == b.redirect &&
           sameAssignments(a.assignments, b.assignments);
}

bool sameBlock(const TextBlock& a, const TextBlock& b) {
    return a.text == b.text && a.colour == b.colour && sameStyle(a.style, b.style) && a.left == b.left &&
           a.top == b.top && a.width == b.width && a.height == b.height && a.webLink == b.webLink &&
           sameTarget(a.target, b.target);
}

bool samePicture(const TextPicture& a, const TextPicture& b) {
    return a.file == b.file && a.hint == b.hint && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.height == b.height && sameTarget(a.target, b.target);
}

// How many leading entries of `shown` still match `model`.
template <typename Entry, typename Same>
std::size_t matchingPrefix(const std::vector<Entry>& shown, const std::vector<Entry>& model, Same same) {
    std::size_t n = 0;
    while (n < shown.size() && n < model.size() && same(shown[n], model[n]))
        ++n;
    return n;
}

template <typename Control> void dropFrom(std::vector<Control*>& controls, std::size_t first) {
    for (std::size_t i = first; i < controls.size(); ++i) {
        controls[i]->hide();
        controls[i]->deleteLater();
    }
    // Controls are hidden now and deleted later, so a control whose click started this sync
    // outlives the call; a first beyond the end leaves the list unchanged.
    controls.resize(std::min(first, controls.size()));
}

} // namespace

QFont textBlockFont(const TextStyle& style, const QFont& textFont) {
    // Courier gets its own fixed pixel size; every other block inherits the window's text font,
    // and the four style flags are applied to either one.
    QFont font = style.font == TextFont::Courier ? designFont("Courier", kCourierPixels) : textFont;
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

QString textBlockLines(const std::string& cp1250) {
    QString text = toQString(cp1250);
    // Pairs are replaced before lone carriage returns; in the other order "a\r\nb" would gain an
    // empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TextColumnView::TextColumnView(QWidget& window, std::filesystem::path directory)
    : QObject(&window), m_window(window), m_directory(std::move(directory)) {}

void TextColumnView::sync(const MainScreen& screen, const QFont& textFont) {
    if (textFont != m_textFont) {
        m_textFont = textFont;
        // Clearing the shown copy makes the matching prefix 0, so every label is rebuilt with the
        // new font; pictures do not depend on the font and are kept.
        m_shownBlocks.clear();
    }
    syncLabels(screen.textBlocks, screen.scrollOffset);
    syncPictures(screen.pictures, screen.scrollOffset);
    // Runs after both syncs, so kept controls, which still sit at the old offset, move too.
    scroll(screen);
}

void TextColumnView::scroll(const MainScreen& screen) {
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->move(m_shownBlocks[i].left, shiftedTop(m_shownBlocks[i].top, screen.scrollOffset));
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i]->move(m_shownPictures[i].left, shiftedTop(m_shownPictures[i].top, screen.scrollOffset));
}

void TextColumnView::syncLabels(const std::vector<TextBlock>& blocks, int offset) {
    // The count of shown blocks is capped by the count of labels; for example, 5 shown, 6 in the
    // model and the first 4 equal keep 4 labels, drop the fifth and create labels 5 and 6.
    const std::size_t kept = std::min(matchingPrefix(m_shownBlocks, blocks, sameBlock), m_labels.size());
    if (kept == blocks.size() && kept == m_labels.size()) return;
    dropFrom(m_labels, kept);
    // The whole model is copied, because the kept prefix is equal anyway and the new tail is about
    // to be built.
    m_shownBlocks.assign(blocks.begin(), blocks.end());
    for (std::size_t i = kept; i < blocks.size(); ++i)
        m_labels.push_back(makeLabel(blocks[i], static_cast<int>(i + 1), offset));
}

void TextColumnView::syncPictures(const std::vector<TextPicture>& pictures, int offset) {
    const std::size_t kept =
        std::min(matchingPrefix(m_shownPictures, pictures, samePicture), m_pictures.size());
    if (kept == pictures.size() && kept == m_pictures.size()) return;
    dropFrom(m_pictures, kept);
    m_shownPictures.assign(pictures.begin(), pictures.end());
    for (std::size_t i = kept; i < pictures.size(); ++i)
        m_pictures.push_back(makePicture(pictures[i], static_cast<int>(i + 1), offset));
}

TXLabel* TextColumnView::makeLabel(const TextBlock& block, int number, int offset) {
    auto* label = new TXLabel(&m_window);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(textBlockFont(block.style, m_textFont));
    setTextColour(*label, block.colour);
    label->setText(textBlockLines(block.text));
    label->setGeometry(block.left, shiftedTop(block.top, offset), block.width, block.height);
    label->index = number;
    label->webLink = block.webLink;
    label->insertName = block.target.insertName;
    label->redirect = block.target.redirect;
    label->Assignments = block.target.assignments;
    label->Tag = block.target.link;
    // A hand cursor marks a block that leads somewhere: a location link above 0 or a web link.
    if (block.target.link > 0 || !block.webLink.empty()) label->setCursor(Qt::PointingHandCursor);
    connect(label, &TXLabel::clicked, this, [this, number] { emit textClicked(number); });
    // Lowered beneath the window's other children, so menus and panels stay on top of the text
    // column.
    label->lower();
    label->show();
    return label;
}

TXImage* TextColumnView::makePicture(const TextPicture& picture, int number, int offset) {
    auto* image = new TXImage(&m_window);
    // The picture path is relative to the game directory.
    image->loadPicture(m_directory / picture.file);
    image->setGeometry(picture.left, shiftedTop(picture.top, offset), picture.width, picture.height);
    if (!picture.hint.empty()) image->setToolTip(toQString(picture.hint));
    image->insertName = picture.target.insertName;
    image->redirect = picture.target.redirect;
    image->Assignments = picture.target.assignments;
    image->Tag = picture.target.link;
    // Pictures show a hand cursor only for a location link; they carry no web link.
    if (picture.target.link > 0) image->setCursor(Qt::PointingHandCursor);
    connect(image, &TXImage::clicked, this, [this, number] { emit pictureClicked(number); });
    connect(image, &TXImage::mouseMoved, this, &TextColumnView::mouseMoved);
    image->lower();
    image->show();
    return image;
}
