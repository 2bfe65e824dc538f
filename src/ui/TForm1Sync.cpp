/*
 * Copies the game's current screen model and state into the main window's widgets. syncScreen runs
 * four passes: the text column, the menu labels, the message history and the fixed panels. The
 * menu is rebuilt only when its model differs field by field from the copy kept in m_shownMenu.
 * History and panel labels are kept and only updated, and showText changes text or colour only
 * when it differs, so an unchanged screen causes no repaint.
 */
#include "ui/TForm1.h"

#include "engine/Game.h"
#include "ui/ClickLabel.h"
#include "ui/Palette.h"
#include "ui/QtText.h"
#include "ui/TLELabel.h"
#include "ui/TShape.h"
#include "ui/TextColumnView.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kMenuLabelWidth = 120;

// Colours are compared through toColour, so a palette colour that maps to the same Colour value
// causes no repaint.
void showText(QLabel& label, const QString& text, Colour colour) {
    if (label.text() != text) label.setText(text);
    if (toColour(label.palette().color(QPalette::WindowText)) != colour) setTextColour(label, colour);
}

// Every field that reaches the label counts, including all slots of both assignment arrays, not
// just the first assignmentCount, so any change rebuilds the menu.
bool sameEntry(const MenuLabel& a, const MenuLabel& b) {
    return a.caption == b.caption && a.colour == b.colour && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.handCursor == b.handCursor && a.underlineOnHover == b.underlineOnHover &&
           a.target.link == b.target.link && a.target.insertName == b.target.insertName &&
           a.target.redirect == b.target.redirect &&
           std::equal(std::begin(a.target.assignments.assignmentValue),
                      std::end(a.target.assignments.assignmentValue),
                      std::begin(b.target.assignments.assignmentValue)) &&
           std::equal(std::begin(a.target.assignments.assignmentVariable),
                      std::end(a.target.assignments.assignmentVariable),
                      std::begin(b.target.assignments.assignmentVariable)) &&
           a.target.assignments.assignmentCount == b.target.assignments.assignmentCount;
}

} // namespace

void TForm1::syncScreen() {
    Column->sync(m_game.screen, Maintext->font());
    syncMenu();
    syncHistory();
    syncPanels();
}

void TForm1::syncMenu() {
    const std::vector<MenuLabel>& menu = m_game.screen.menu;
    // The four-range std::equal also compares lengths, so adding or removing an entry counts as a
    // change.
    if (std::equal(menu.begin(), menu.end(), m_shownMenu.begin(), m_shownMenu.end(), sameEntry)) return;
    // Hidden now, deleted later: a label may be the one whose click led here.
    for (TLELabel* label : menuLabels) {
        label->hide();
        label->deleteLater();
    }
    menuLabels.clear();
    // The copy is updated before the labels are made, so the next sync compares against what is
    // now shown.
    m_shownMenu = menu;
    for (const MenuLabel& entry : menu)
        menuLabels.push_back(makeMenuLabel(entry));
}

TLELabel* TForm1::makeMenuLabel(const MenuLabel& entry) {
    // The label shares the game state and the window's hovered index, so hovering it publishes its
    // entry where Button1Click will find it.
    auto* label = new TLELabel(m_game.state, m_hoveredIndex, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(MenuFont->font());
    setTextColour(*label, entry.colour);
    // Both hover colours are black, so entering and leaving the label keep a black background and
    // only the underline changes.
    label->Barva1 = kBlack;
    label->Barva2 = kBlack;
    label->setColour(kBlack);
    label->setText(toQString(entry.caption));
    label->adjustSize();
    // The model width is a minimum: an entry 120 wide whose text needs 150 pixels gets 150, and
    // one needing 80 keeps 120.
    label->setGeometry(entry.left, entry.top, std::max(entry.width, label->width()), label->height());
    label->link = entry.target.link;
    label->insertName = entry.target.insertName;
    label->redirect = entry.target.redirect;
    label->assignments = entry.target.assignments;
    label->underlineOnHover = entry.underlineOnHover;
    if (entry.handCursor) label->setCursor(Qt::PointingHandCursor);
    connect(label, &TLELabel::clicked, this, &TForm1::Button1Click);
    connect(label, &TLELabel::mouseMoved, this, &TForm1::FormMouseMove);
    label->show();
    return label;
}

void TForm1::syncHistory() {
    const auto& messages = m_game.state.messages;
    // Expects messages to hold at least as many entries as History has labels; label i always
    // shows message i.
    for (std::size_t i = 0; i < History.size(); ++i)
        showText(*History[i], toQString(messages[i].text), messages[i].colour);
}

void TForm1::syncPanels() {
    const MainScreen& screen = m_game.screen;
    const WorldRecord& world = m_game.state.world;
    Shape2->setVisible(screen.menuVisible);
    // Only the height comes from the model; the frame keeps its designed width.
    Shape2->resize(Shape2->width(), screen.menuFrameHeight);
    Menu->setVisible(screen.menuVisible);
    showText(*Menu, toQString(world.menuQuestion.view()), world.questionColour);
    // The question is resized to its new text before it is moved to the model's position.
    Menu->adjustSize();
    Menu->move(screen.questionLeft, screen.questionTop);
    Label6->setVisible(screen.locationNumberVisible);
    showText(*Label6, toQString(screen.locationNumber), kWhite);
    Label6->adjustSize();
    // The countdown has no visibility flag of its own: an empty text hides it.
    TimerLabel->setVisible(!screen.countdownText.empty());
    showText(*TimerLabel, toQString(screen.countdownText), kWhite);
    TimerLabel->adjustSize();
    Label1->setVisible(screen.characterButtonVisible);
    Shape1->setVisible(screen.characterButtonVisible);
    Label2->setVisible(screen.equipmentButtonVisible);
    Shape3->setVisible(screen.equipmentButtonVisible);
    ContinueFrame->setVisible(screen.continueVisible);
    ContinueLabel->setVisible(screen.continueVisible);
}
