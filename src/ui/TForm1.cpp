/*
 * Builds the main game window's controls at fixed design positions, starts the game after the
 * first show, and routes the player's actions to the engine through runEvent. runEvent catches
 * unexpected exceptions, then syncs the controls and checks for a requested end, so each tick,
 * click and mouse move leaves the screen matching the model. Inicializace applies the skin's fonts
 * and colours and moves controls to fit the full-screen size before the game starts. Once the end
 * is taken, m_ended turns every later runEvent call into a no-op.
 */
#include "ui/TForm1.h"

#include "engine/Game.h"
#include "interpreter/HelpText.h"
#include "interpreter/Interpreter.h"
#include "script/Text.h"
#include "state/WrappingMath.h"
#include "ui/ClickLabel.h"
#include "ui/Fonts.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/Placement.h"
#include "ui/QtText.h"
#include "ui/TLELabel.h"
#include "ui/TShape.h"
#include "ui/TextColumnView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <exception>
#include <filesystem>

namespace {

// The engine ticks every 100 ms. Keys scroll 100 pixels and a wheel notch 150, where a notch is
// Qt's standard 120 angle-delta units. History lines stand 15 pixels apart.
constexpr int kTimerInterval = 100;
constexpr int kKeyScroll = 100;
constexpr int kWheelScroll = 150;
constexpr int kWheelNotch = 120;
constexpr int kHistoryStep = 15;
constexpr Colour kLime = 0x00FF00;
constexpr Colour kGrey = 0x808080;
constexpr Colour kSilver = 0xC0C0C0;

TShape* shapeAt(QWidget* parent, int left, int top, int width, int height, bool rounded = false) {
    auto* shape = new TShape(parent, rounded);
    shape->setGeometry(left, top, width, height);
    return shape;
}

// The design text is UTF-8. cz's result goes through toQString, which reads Windows-1250, and
// adjustSize fits the label to its bold text before it is placed.
ClickLabel* buttonLabel(QWidget* parent, const char* utf8, int left, int top, int pixels) {
    auto* label = new ClickLabel(toQString(cz(utf8)), parent);
    label->setFont(designFont("Times New Roman", pixels, true));
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    label->move(left, top);
    return label;
}

QLabel* labelAt(QWidget* parent, const char* utf8, int left, int top, const QFont& font, Colour colour) {
    auto* label = new QLabel(toQString(cz(utf8)), parent);
    // Plain text, so characters such as '<' in "<0>" show as typed and are not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(*label, colour);
    label->adjustSize();
    label->move(left, top);
    return label;
}

// These labels are never shown; they only carry a font and colour that other code reads, as
// textFont reads Maintext's font.
QLabel* hiddenFont(QWidget* parent, const QFont& font, Colour colour) {
    QLabel* label = labelAt(parent, "", 0, 0, font, colour);
    label->hide();
    return label;
}

// Keypad 8 and 2 also scroll; the modifier tells them apart from the digit keys on the main row.
bool isKeypad(const QKeyEvent& event, int key) {
    return event.key() == key && (event.modifiers() & Qt::KeypadModifier);
}

} // namespace

TForm1::TForm1(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Timer(new QTimer(this)),
      Column(new TextColumnView(*this, game.directory)), m_game(game) {
    setWindowTitle("QTL");
    // Application-modal, so the program's other top-level windows take no input while this one is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking makes mouseMoveEvent fire without a held button, so hovering alone reaches
    // the engine.
    setMouseTracking(true);
    setFont(designFont("MS Sans Serif", 11));
    setTextColour(*this, kSilver);
    setBackgroundColour(*this, 0x800000); // navy until the game starts
    // This is the design size. placeAtScreen later moves the bottom controls to fit the real
    // full-screen size.
    resize(792, 674);
    createButtons();
    createPanels();
    connectControls();
    // The timer is started only in Inicializace, so no tick reaches the engine before the game
    // begins.
    Timer->setInterval(kTimerInterval);
}

void TForm1::createButtons() {
    Shape4 = shapeAt(this, 8, 6, 81, 27);
    Shape5 = shapeAt(this, 112, 6, 89, 27);
    Shape1 = shapeAt(this, 8, 62, 81, 27);
    Shape3 = shapeAt(this, 112, 62, 89, 27);
    Shape6 = shapeAt(this, 75, 38, 49, 19);
    Label3 = buttonLabel(this, "Konec", 24, 8, 19);
    Label4 = buttonLabel(this, "Nápověda", 115, 8, 19);
    Label1 = buttonLabel(this, "Postava", 16, 64, 19);
    Label2 = buttonLabel(this, "Vybavení", 120, 64, 19);
    Label5 = buttonLabel(this, "Audio", 85, 40, 13);
    // The audio controls start hidden; applySkin shows them only when the skin asks for them and
    // the library file exists.
    Shape6->hide();
    Label5->hide();
    Label6 = labelAt(this, "<0>", 152, 40, designFont("MS Sans Serif", 13, true), kWhite);
    Label6->hide();
    TimerLabel = labelAt(this, "60", 90, 88, designFont("MS Sans Serif", 21), kWhite);
}

void TForm1::createPanels() {
    Shape2 = shapeAt(this, 0, 104, 209, 345, true);
    Menu = labelAt(this, "Co uděláš?", 64, 114, designFont("Tahoma", 15), kWhite);
    Zprava_ramecek = shapeAt(this, 0, 525, 729, 84);
    Zprava = labelAt(this, "Zpráva:", 8, 592, font(), kGrey);
    setBackgroundColour(*Zprava, kBlack);
    for (std::size_t i = 0; i < History.size(); ++i)
        History[i] = labelAt(this, "", 64, 592 - kHistoryStep * static_cast<int>(i),
                             designFont("MS Sans Serif", 11), kLime);
    Maintext = hiddenFont(this, designFont("Arial", 16), kWhite);
    MenuFont = hiddenFont(this, designFont("MS Sans Serif", 16), kWhite);
    MenuOtazkaFont = hiddenFont(this, designFont("MS Sans Serif", 16), kWhite);
    Courier = hiddenFont(this, designFont("Courier", 11), kSilver);
    ContinueFrame = shapeAt(this, 0, 0, 150, 50);
    ContinueLabel = new ClickLabel(toQString(cz("Pokračovat")), this);
    ContinueLabel->setFont(designFont("MS Sans Serif", pointsToPixels(18)));
    setTextColour(*ContinueLabel, kWhite);
    ContinueLabel->setCursor(Qt::PointingHandCursor);
    // Tracking lets plain hovering send MouseMove events to eventFilter. The frame and label start
    // hidden.
    ContinueLabel->setMouseTracking(true);
    ContinueLabel->adjustSize();
    ContinueFrame->hide();
    ContinueLabel->hide();
}

void TForm1::connectControls() {
    connect(Label3, &ClickLabel::clicked, this, &TForm1::KonecClick);
    connect(Label4, &ClickLabel::clicked, this, &TForm1::NapovedaClick);
    // A click runs the pending location, which hovering the label (through the event filter) has
    // just set to the current location.
    connect(ContinueLabel, &ClickLabel::clicked, this, &TForm1::Button1Click);
    ContinueLabel->installEventFilter(this);
    connect(Timer, &QTimer::timeout, this, &TForm1::TimerTimer);
    // Mouse moves over the text column count as mouse moves over the window.
    connect(Column, &TextColumnView::mouseMoved, this, &TForm1::FormMouseMove);
    // Clicks in the column carry the block or picture number and go through runEvent like every
    // other engine call.
    connect(Column, &TextColumnView::textClicked, this,
            [this](int number) { runEvent([&] { clickTextBlock(m_game, number); }); });
    connect(Column, &TextColumnView::pictureClicked, this,
            [this](int number) { runEvent([&] { clickTextPicture(m_game, number); }); });
}

QFont TForm1::textFont() const {
    return Maintext->font();
}

void TForm1::showGame() {
    // The geometry is set to the primary screen first, so the window opens there at full size.
    setGeometry(screenGeometry());
    showFullScreen();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // m_started keeps a later show, after the window has been hidden, from starting the game
    // again.
    if (m_started) return;
    m_started = true;
    // The game starts once the window is up, so its first modal windows open over it.
    QTimer::singleShot(0, this, &TForm1::Inicializace);
}

void TForm1::Inicializace() {
    // Replaces the constructor's navy.
    setBackgroundColour(*this, mainBackground);
    for (QLabel* line : History)
        line->clear();
    skin = readGameSkin(m_game.directory / "grafika" / "skin.ini");
    applySkin();
    // This runs from the zero-delay timer after the window is up, so width() and height() are
    // already the full-screen size.
    placeAtScreen();
    // The state takes the skin's hideMana before startGame, so the first screen already follows
    // it.
    m_game.state.hideMana = skin.hideMana;
    Timer->start();
    runEvent([this] { startGame(m_game); });
}

void TForm1::applySkin() {
    Maintext->setFont(toQFont(skin.text));
    MenuFont->setFont(toQFont(skin.menu));
    MenuOtazkaFont->setFont(toQFont(skin.question));
    Menu->setFont(MenuOtazkaFont->font());
    Label4->setVisible(skin.helpButton);
    Shape5->setVisible(skin.helpButton);
    // Sound needs the audio service, which only a game shipped with its sound library has.
    const bool audio = skin.audioButton && std::filesystem::exists(m_game.directory / "fmod.dll");
    Label5->setVisible(audio);
    Shape6->setVisible(audio);
    // All eight frames take the skin's frame colour, hidden ones included, and the five button
    // captions take its caption colour.
    for (TShape* shape : {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Zprava_ramecek, ContinueFrame})
        shape->setPenColour(skin.frames);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        setTextColour(*label, skin.captions);
}

void TForm1::placeAtScreen() {
    const int width = this->width();
    const int height = this->height();
    // The message line sits 5 pixels above the bottom edge, and its frame fills the bottom
    // 84-pixel strip across the full width.
    Zprava->move(Zprava->x(), height - Zprava->height() - 5);
    Zprava_ramecek->setGeometry(0, height - Zprava_ramecek->height(), width, Zprava_ramecek->height());
    for (std::size_t i = 0; i < History.size(); ++i) {
        // The history lines are restacked from the message line's new row and stretched to the
        // window's right edge, one text line high.
        History[i]->move(History[i]->x(), Zprava->y() - kHistoryStep * static_cast<int>(i));
        History[i]->resize(width - History[i]->x(), History[i]->fontMetrics().height());
    }
    // For example, on a 1920x1080 screen the frame goes to (885, 370) and the label to (900, 380).
    ContinueFrame->move(width / 2 - ContinueFrame->width() / 2, height / 3 + 10);
    ContinueLabel->move(width / 2 - 60, height / 3 + 20);
}

// Every player event goes through here: the engine call, then the controls, then a requested end.
// The engine shows and handles script faults itself; anything else ends the game with its message.
template <typename Call> void TForm1::runEvent(Call call) {
    if (m_ended) return;
    try {
        call();
    } catch (const std::exception& error) {
        // The error is shown first and the end is then requested; endIfRequested below acts on it
        // once no run is active.
        m_game.frontend.showMessage(error.what());
        requestProgramEnd(m_game);
    }
    // The sync happens even after a failure, so the screen shows the model as it stood when the
    // fault occurred.
    syncScreen();
    endIfRequested();
}

void TForm1::endIfRequested() {
    // While a run is active this returns, and the queued call from requestEnd tries again once
    // that run is over.
    if (m_ended || !m_game.endRequested || m_game.interpreter.runActive) return;
    m_ended = true;
    Timer->stop();
    // close() is not spontaneous, so closeEvent lets it through, and programEnded follows once the
    // window is closed.
    close();
    emit programEnded();
}

void TForm1::KonecClick() {
    // Konec does not go through runEvent: it requests the end and acts on it at once unless a run
    // is active.
    requestProgramEnd(m_game);
    endIfRequested();
}

void TForm1::NapovedaClick() {
    runEvent([this] {
        // Help does not toggle while a run is going on; the controls are still synced.
        if (!m_game.interpreter.runActive) toggleHelp(m_game);
    });
}

void TForm1::Button1Click() {
    runEvent([this] { runPendingLocation(m_game); });
}

void TForm1::ContinueMouseMove() {
    // Hovering the continue label makes the current location the pending one, which a following
    // click runs.
    m_game.state.pendingLocation = m_game.state.world.currentLocation;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ContinueLabel && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        ContinueMouseMove();
    // The event is passed on, not consumed, so the label still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormMouseMove() {
    // Every mouse move over the window or the text column calls into the engine.
    runEvent([this] { ControlForceLoad(m_game); });
}

void TForm1::TimerTimer() {
    runEvent([this] { timerTick(m_game); });
}

void TForm1::scrollBy(int pixels) {
    MainScreen& screen = m_game.screen;
    // The up keys pass a positive step and the down keys a negative one. The sum goes through
    // wrapping::add before the column redraws.
    screen.scrollOffset = wrapping::add(screen.scrollOffset, pixels);
    Column->scroll(screen);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Alt+F4 is accepted here and does nothing; a close the window manager sends for it is refused
    // in closeEvent.
    if (isAltF4(*event))
        event->accept();
    else if (key == Qt::Key_Up || key == Qt::Key_PageUp || isKeypad(*event, Qt::Key_8))
        scrollBy(kKeyScroll);
    else if (key == Qt::Key_Down || key == Qt::Key_PageDown || isKeypad(*event, Qt::Key_2))
        scrollBy(-kKeyScroll);
    else
        QWidget::keyPressEvent(event);
}

void TForm1::wheelEvent(QWheelEvent* event) {
    // Angle deltas add up across events. For example, touchpad steps of 40 scroll 150 pixels once
    // the sum reaches 120, and the rest carries over. Truncating division handles both directions,
    // so a sum of -200 gives one notch down and leaves -80.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= notches * kWheelNotch;
    if (notches != 0) scrollBy(notches * kWheelScroll);
    event->accept();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    FormMouseMove();
}

// Only the window manager's close (Alt+F4 on a desktop) comes spontaneously.
void TForm1::closeEvent(QCloseEvent* event) {
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
