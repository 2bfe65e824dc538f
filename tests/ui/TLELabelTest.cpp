/*
 * Qt Test cases that drive a TLELabel inside a shown 200 × 200 window with real mouse moves. They
 * check what hovering writes into GameState and the hovered index, the order of the enter and
 * leave handlers against that write, how the underline is handled, and how blinking alternates
 * Barva1 and Barva2. init builds a fresh state, window and label before every case and parks the
 * pointer off the label, and cleanup destroys the window again. The class adds itself to the
 * shared registry during static initialisation, so the common main runs it.
 */
#include "ui/TLELabel.h"
#include "ui/TestRegistry.h"

#include "state/GameState.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Two distinct values, so a test can tell whether Barva1 or Barva2 is showing.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

} // namespace

class TLELabelTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void hoverPublishesTheEntryAndLeavingClearsIt();
    void leavingAlwaysRemovesTheUnderline();
    void theEnterHandlerRunsBeforeTheEntryIsPublished();
    void blinkingSwapsTheColoursAndStoppingReturnsToTheFirst();
    void anIntervalBelowOneDoesNotSwap();

  private:
    // Moving to the centre makes Qt deliver an enter event to the label.
    void moveOnto(QWidget* target) { QTest::mouseMove(target, target->rect().center()); }
    // The point (150, 150) lies outside the label's area of 10–130 by 10–30, so this move produces
    // a leave event.
    void moveAway() { QTest::mouseMove(m_window.get(), QPoint(150, 150)); }

    // The label holds references to this state and to m_hoveredIndex, and writes both on hover.
    GameState m_state;
    std::int32_t m_hoveredIndex = 0;
    std::unique_ptr<QWidget> m_window;
    // The label is a child of m_window, which deletes it.
    TLELabel* m_label = nullptr;
};

void TLELabelTest::init() {
    // A fresh state each case keeps one case's published values out of the next.
    m_state = GameState{};
    m_hoveredIndex = 0;
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 200);
    m_label = new TLELabel(m_state, m_hoveredIndex, m_window.get());
    m_label->setGeometry(10, 10, 120, 20);
    m_label->setText("Jdi dál");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Starting with the pointer off the label makes the first moveOnto an actual enter.
    moveAway();
}

void TLELabelTest::cleanup() {
    // Deleting the window also deletes the label, so m_label dangles until the next init.
    m_window.reset();
}

void TLELabelTest::hoverPublishesTheEntryAndLeavingClearsIt() {
    // Each field gets a distinct value, so every published value can be traced back to its source
    // field.
    m_label->link = 7;
    m_label->idx = 3;
    m_label->redirect = "jinde";
    m_label->insertName = "uvod";
    m_label->assignments.assignmentCount = 1;
    m_label->assignments.assignmentVariable[0] = 9;
    m_label->Barva1 = kRed;
    m_label->Barva2 = kBlue;
    QSignalSpy clicks(m_label, &TLELabel::clicked);

    moveOnto(m_label);
    QCOMPARE(m_state.pendingLocation, 7);
    QCOMPARE(m_state.pendingRedirect, std::string("jinde"));
    QCOMPARE(m_state.pendingInsertName, std::string("uvod"));
    QCOMPARE(m_state.pendingAssignments.assignmentVariable[0], 9);
    QCOMPARE(m_hoveredIndex, 3);
    QCOMPARE(m_label->colour(), kRed);
    QVERIFY(m_label->font().underline());
    QTest::mouseClick(m_label, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<TLELabel*>(), m_label);

    // Leaving resets the location to 0, the redirect to "*", the insert name to empty and the
    // index to 0, and shows Barva2.
    moveAway();
    QCOMPARE(m_state.pendingLocation, 0);
    QCOMPARE(m_state.pendingRedirect, std::string("*"));
    QCOMPARE(m_state.pendingInsertName, std::string());
    QCOMPARE(m_hoveredIndex, 0);
    QCOMPARE(m_label->colour(), kBlue);
    QVERIFY(!m_label->font().underline());
}

void TLELabelTest::leavingAlwaysRemovesTheUnderline() {
    // Even with underlineOnHover off, leaving clears an underline that the caller set, and
    // entering again does not restore it.
    m_label->underlineOnHover = false;
    QFont underlined = m_label->font();
    underlined.setUnderline(true);
    m_label->setFont(underlined);
    moveOnto(m_label);
    moveAway();
    QVERIFY(!m_label->font().underline());

    moveOnto(m_label);
    QVERIFY(!m_label->font().underline());
}

void TLELabelTest::theEnterHandlerRunsBeforeTheEntryIsPublished() {
    m_label->link = 4;
    std::int32_t seen = -1;
    // The enter handler still sees location 0, so it runs before link 4 is published; the leave
    // handler sees 4, so it runs before the reset.
    m_label->OnMouseEnter = [&](TLELabel* sender) {
        QCOMPARE(sender, m_label);
        seen = m_state.pendingLocation;
    };
    std::int32_t seenOnLeave = -1;
    m_label->OnMouseLeave = [&](TLELabel*) { seenOnLeave = m_state.pendingLocation; };
    moveOnto(m_label);
    moveAway();
    QCOMPARE(seen, 0);
    QCOMPARE(seenOnLeave, 4);
}

void TLELabelTest::blinkingSwapsTheColoursAndStoppingReturnsToTheFirst() {
    m_label->Barva1 = kRed;
    m_label->Barva2 = kBlue;
    m_label->setColour(kRed);
    // QTRY_COMPARE polls until its timeout, and three checks in a row show the colours alternate
    // rather than switch only once.
    m_label->setInterval(5);
    m_label->setBlikani(true);
    QVERIFY(m_label->Blikani());
    QTRY_COMPARE(m_label->colour(), kBlue);
    QTRY_COMPARE(m_label->colour(), kRed);
    QTRY_COMPARE(m_label->colour(), kBlue);

    // Stopping puts Barva1 back at once, and the 30 ms wait confirms that no timer keeps swapping.
    m_label->setBlikani(false);
    QCOMPARE(m_label->colour(), kRed);
    QTest::qWait(30);
    QCOMPARE(m_label->colour(), kRed);
}

void TLELabelTest::anIntervalBelowOneDoesNotSwap() {
    m_label->Barva1 = kRed;
    m_label->Barva2 = kBlue;
    m_label->setColour(kRed);
    // With an interval of 0, blinking is switched on but never swaps, and Interval() still reports
    // 0 rather than a raised value.
    m_label->setInterval(0);
    m_label->setBlikani(true);
    QTest::qWait(30);
    QCOMPARE(m_label->colour(), kRed);
    QCOMPARE(m_label->Interval(), 0);
}

namespace {
// Registration runs during static initialisation, before main walks uiTests().
const bool registered = registerUiTest<TLELabelTest>();
}

#include "TLELabelTest.moc"
