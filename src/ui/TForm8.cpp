/*
 * Builds and runs the main menu window: four picture buttons that light up under the mouse, a
 * title and headline from the start record, and hidden labels that hold the skin's fonts.
 * createMenu, called from the constructor, sets things up in a fixed order: hints, pictures, skin,
 * then the start record. setDialogs must be called before the credits and name-entry windows can
 * open; until then newGame starts at once with no name and showCredits does nothing. A new game is
 * reported through newGameStarted, and a loaded game through loadGameChosen.
 */
#include "ui/TForm8.h"

#include "script/Text.h"
#include "state/NewGame.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/HintStyle.h"
#include "ui/ImageControl.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/Pictures.h"
#include "ui/Placement.h"
#include "ui/QtText.h"
#include "ui/SeeThrough.h"
#include "ui/TForm14.h"
#include "ui/TForm9.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include <cstring>

namespace {

// The headline cut counts bytes of game text, which are also its characters.
constexpr std::size_t kLongestHeadline = 32;

// These labels are never shown; they only carry a skin font and colour to copy into other windows.
QLabel* hiddenLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->hide();
    return label;
}

ImageControl* imageAt(QWidget* parent, int left, int top, int width, int height) {
    auto* image = new ImageControl(parent);
    image->setGeometry(left, top, width, height);
    return image;
}

} // namespace

TForm8::TForm8(std::filesystem::path directory, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Image1(imageAt(this, 0, 0, 240, 400)),
      Image2(imageAt(this, 32, 72, 170, 37)), Image4(imageAt(this, 32, 136, 170, 37)),
      Image3(imageAt(this, 32, 200, 170, 37)), Image5(imageAt(this, 32, 272, 170, 37)),
      Image6(imageAt(this, 8, 328, 220, 63)), Label1(new QLabel(this)), Label2(new QLabel(this)),
      ffa(hiddenLabel(this)), font_verze(hiddenLabel(this)), font_odkaz(hiddenLabel(this)),
      font_save(hiddenLabel(this)), font_savenadpis(hiddenLabel(this)),
      m_directory(std::move(directory)), m_buttons{{{Image2, "tlacitko_1", "tlacitko_1b"},
                                                    {Image4, "tlacitko_2", "tlacitko_2b"},
                                                    {Image3, "tlacitko_3", "tlacitko_3b"},
                                                    {Image5, "tlacitko_4", "tlacitko_4b"}}} {
    setFixedSize(240, 400);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundColour(*this, kFuchsia);
    QFont title = designFont("Times New Roman", 21, true);
    title.setUnderline(true);
    Label1->setFont(title);
    Label1->move(0, 32);
    Label2->setFont(designFont("Times New Roman", 13, true));
    setTextColour(*Label2, kBlack);
    Label2->move(0, 16);

    // Moving over the background picture, outside every button, turns all the lit buttons off.
    connect(Image1, &ImageControl::mouseMoved, this, &TForm8::clearHighlights);
    for (PictureButton& button : m_buttons) {
        button.image->setCursor(Qt::PointingHandCursor);
        // The lambda keeps a reference into m_buttons; a std::array never moves its elements, so
        // that reference stays valid for the window's lifetime.
        connect(button.image, &ImageControl::mouseMoved, this, [this, &button] { highlight(button); });
    }
    connect(Image2, &ImageControl::clicked, this, &TForm8::newGame);
    connect(Image4, &ImageControl::clicked, this, &TForm8::loadGame);
    connect(Image3, &ImageControl::clicked, this, &TForm8::showCredits);
    connect(Image5, &ImageControl::clicked, this, &TForm8::exitProgram);
    createMenu();
}

void TForm8::setDialogs(TForm9& credits, TForm14& nameEntry) {
    m_credits = &credits;
    m_nameEntry = &nameEntry;
    connect(m_nameEntry, &TForm14::nameEntered, this, &TForm8::newGameStarted);
}

void TForm8::createMenu() {
    showHintsAtOnce();
    loadPictures();
    applySkin();
    const std::filesystem::path setupFile = m_directory / "data" / "inicializace.qtl";
    // On a failed read, setup stays all zero and setupRead stays false, and the title and headline
    // are never filled in, yet the menu still opens centred.
    if (const auto read = readGameSetup(setupFile)) {
        setup = *read;
        setupRead = true;
        showGameTitle();
    } else {
        showFileError(
            *this,
            QStringLiteral("Cannot read file \"%1\".").arg(QString::fromStdString(setupFile.string())));
    }
    centreOnScreen(*this);
}

void TForm8::loadPictures() {
    Image1->loadPicture(resolvePicture(m_directory, "menu"));
    for (PictureButton& button : m_buttons) {
        // Normal pictures are read for every button at start, so a button never shows empty; lit
        // pictures wait for the first hover.
        button.normal = readPicture(resolvePicture(m_directory, button.normalName), *this);
        button.image->setPixmap(button.normal);
    }
    Image6->loadPicture(resolvePicture(m_directory, "titulek"));
}

void TForm8::applySkin() {
    skin = readMenuSkin(m_directory / "grafika" / "menuskin.ini");
    applySkinFont(*Label1, skin.title);
    applySkinFont(*Label2, skin.author);
    applySkinFont(*ffa, skin.credits);
    applySkinFont(*font_verze, skin.version);
    applySkinFont(*font_odkaz, skin.link);
    // The link font is underlined on top of whatever the skin gives it, so it always looks like a
    // link.
    QFont link = font_odkaz->font();
    link.setUnderline(true);
    font_odkaz->setFont(link);
    applySkinFont(*font_save, skin.saveEntry);
    applySkinFont(*font_savenadpis, skin.saveHeading);
}

void TForm8::showGameTitle() {
    const QString title = toQString(setup.title.view());
    QGuiApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
    Label1->setText(title);
    Label1->adjustSize();
    centreHorizontally(*Label1, Label1->y());
    // The colon is added before the cut, so a long headline loses its colon: a 40-character
    // headline shows only its first 32 characters, while "Autor" shows as "Autor: ".
    Label2->setText(toQString((setup.headline.str() + ": ").substr(0, kLongestHeadline)));
    Label2->adjustSize();
    centreHorizontally(*Label2, Label2->y());
}

void TForm8::highlight(PictureButton& button) {
    // The mouse-move signal fires on every move; this guard keeps an already lit button from being
    // set again.
    if (button.highlighted) return;
    if (!button.lit) button.lit = readPicture(resolvePicture(m_directory, button.litName), *this);
    button.image->setPixmap(*button.lit);
    button.highlighted = true;
}

void TForm8::clearHighlights() {
    for (PictureButton& button : m_buttons) {
        if (button.highlighted) button.image->setPixmap(button.normal);
        button.highlighted = false;
    }
}

// The byte is read as it is stored: a damaged file may hold any value there, and only 1 asks.
bool TForm8::asksName() const {
    unsigned char stored;
    std::memcpy(&stored, &setup.askName, 1);
    return stored == 1;
}

void TForm8::newGame() {
    // A game that asks no name, or a menu with no name entry yet, starts at once with an empty
    // name.
    if (!asksName() || m_nameEntry == nullptr) {
        emit newGameStarted({});
        return;
    }
    m_nameEntry->setGeometry(screenGeometry());
    setBackgroundColour(*m_nameEntry, skin.mainBackground);
    // exec blocks here; the typed name arrives through the name entry's nameEntered, which
    // setDialogs forwards as newGameStarted.
    m_nameEntry->exec();
}

void TForm8::loadGame() {
    emit loadGameChosen();
}

void TForm8::showCredits() {
    if (m_credits == nullptr) return;
    // The credits window takes the menu's position and its fonts from the hidden skin labels, so
    // it lies exactly over the menu and matches it.
    m_credits->move(pos());
    m_credits->Image1->loadPicture(resolvePicture(m_directory, "menu"));
    m_credits->Image6->loadPicture(resolvePicture(m_directory, "titulek"));
    m_credits->copyFonts(*ffa, *font_odkaz, *font_verze);
    m_credits->exec();
}

void TForm8::exitProgram() {
    // close() is not spontaneous, so closeEvent lets it through.
    close();
    QCoreApplication::quit();
}

void TForm8::showEvent(QShowEvent* event) {
    applySeeThrough(*this, {true, kFuchsia});
    QWidget::showEvent(event);
}

void TForm8::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Alt+F4 is swallowed here, so the keyboard cannot close the menu that way either.
    if (isAltF4(*event))
        event->accept();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || text == "1")
        newGame();
    else if (text == "2")
        loadGame();
    else if (text == "3")
        showCredits();
    else if (event->key() == Qt::Key_Escape)
        exitProgram();
    else
        QWidget::keyPressEvent(event);
}

// Only the window manager's close (Alt+F4 on a desktop) comes spontaneously.
void TForm8::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
