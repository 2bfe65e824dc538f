/*
 * Implements the engine's Frontend over Qt. Messages, the death screen, the picture popup and the
 * answer prompt open as modal windows, after the main window has synced to the model. Text is
 * measured with the main window's text font, picture sizes come from files under the game
 * directory, and web links go to the desktop's URL handler. The windows are attached after
 * construction. Until then each dialog call returns without showing anything and messages open
 * without a parent.
 */
#include "ui/QtFrontend.h"

#include "ui/Fonts.h"
#include "ui/ImageControl.h"
#include "ui/Palette.h"
#include "ui/Placement.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/TForm12.h"
#include "ui/TForm13.h"
#include "ui/TForm16.h"
#include "ui/TextColumnView.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

// A script may ask for any size; a window cannot be larger than this (the caption row included).
constexpr int kLargestPicture = QWIDGETSIZE_MAX - 100;

QString filePath(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

} // namespace

QtFrontend::QtFrontend(std::filesystem::path directory) : m_directory(std::move(directory)) {}

// The windows are not owned; they must stay alive for as long as the engine calls in.
void QtFrontend::attach(TForm1& main, TForm12& death, TForm13& picture, TForm16& answer) {
    m_main = &main;
    m_death = &death;
    m_picture = &picture;
    m_answer = &answer;
}

void QtFrontend::showRunSoFar() {
    // Syncing first keeps a modal window from opening over a main window that still shows an older
    // state.
    if (m_main != nullptr) m_main->syncScreen();
}

void QtFrontend::showMessage(const std::string& text) {
    showRunSoFar();
    QMessageBox::information(m_main, QStringLiteral("Vorlintal"), toQString(text));
}

void QtFrontend::showDeathScreen() {
    if (m_death == nullptr) return;
    showRunSoFar();
    m_death->exec();
}

// The end waits for the run that asked for it; the main window checks again once the event is over.
void QtFrontend::requestEnd() {
    // The queued call runs from the event loop after the current engine call returns. Made
    // directly here, it would find the run still active and return.
    if (m_main != nullptr) QMetaObject::invokeMethod(m_main, &TForm1::endIfRequested, Qt::QueuedConnection);
}

PixelSize QtFrontend::measureText(const std::string& text, const TextStyle& style) {
    // Before attach, 12-point Arial is used.
    const QFont textFont = m_main != nullptr ? m_main->textFont() : designFont("Arial", pointsToPixels(12));
    // Flags 0 measure the text's lines without wrapping: the width is the widest line and the
    // height covers all lines.
    const QSize size = QFontMetrics(textBlockFont(style, textFont)).size(0, textBlockLines(text));
    return {size.width(), size.height()};
}

std::optional<PixelSize> QtFrontend::pictureSize(const std::string& file) {
    // The size is asked of the reader without loading the image; a file it cannot read, or whose
    // size it cannot tell, gives nullopt.
    QImageReader reader(filePath(m_directory / file));
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) return std::nullopt;
    return PixelSize{size.width(), size.height()};
}

PixelSize QtFrontend::screenSize() {
    const QRect screen = screenGeometry();
    return {screen.width(), screen.height()};
}

void QtFrontend::showPicture(const PicturePopup& popup) {
    if (m_picture == nullptr) return;
    showRunSoFar();
    // The see-through settings are copied on every popup, and the background takes the see-through
    // colour, so the areas the picture leaves uncovered are cut out when the window is shown.
    m_picture->seeThrough = dialogSeeThrough;
    setBackgroundColour(*m_picture, dialogSeeThrough.colour);
    m_picture->Image1->loadPicture(m_directory / popup.file);
    m_picture->Label1->setText(toQString(popup.caption));
    // Script sizes are clamped to 0..kLargestPicture, so -5 becomes 0 and a huge height leaves
    // room for the 25-pixel caption row.
    m_picture->arrangeAroundPicture(std::clamp(popup.width, 0, kLargestPicture),
                                    std::clamp(popup.height, 0, kLargestPicture));
    m_picture->exec();
}

std::string QtFrontend::askAnswer(const std::string& question) {
    if (m_answer == nullptr) return {};
    showRunSoFar();
    m_answer->seeThrough = dialogSeeThrough;
    return m_answer->ask(question);
}

void QtFrontend::openWebLink(const std::string& address) {
    QDesktopServices::openUrl(QUrl(toQString(address)));
}
