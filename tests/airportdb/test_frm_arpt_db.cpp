// The airport database window driven offscreen, serving a stand-in window
// with the five boxes a runway end fills.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <array>
#include <functional>

#include "airportdb/frm_arpt_db.h"
#include "screens/vb_widgets.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

// StandIn takes the owner's part with a plain window and five line edits. RunwayBoxes and
// SetRunwayBoxes use the same order (elevation, heading, length, slope, airport), so a test can
// read what FrmArptDB wrote, and Cancel can be checked against the old texts.
class StandIn : public RunwayBoxOwner {
public:
    StandIn() {
        // Fixed geometry, so the database window's horizontal offset from this window can be
        // compared exactly.
        window.setGeometry(100, 120, 600, 400);
        for (auto& b : boxes) b = new QLineEdit(&window);
        // Shown, so the window has a frame geometry and its enabled state can be followed while
        // the database window serves it.
        window.show();
    }
    QWidget* OwnerWindow() override { return &window; }
    RunwayBoxTexts RunwayBoxes() const override {
        return {Std(0), Std(1), Std(2), Std(3), Std(4)};
    }
    void SetRunwayBoxes(const RunwayBoxTexts& t) override {
        // The pointers map the struct's fields onto box indices in the same order that Std reads
        // them back.
        const std::string* v[] = {&t.elevation, &t.heading, &t.length, &t.slope, &t.airport};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(QString::fromStdString(*v[i]));
    }
    QStringList Texts() const {
        QStringList l;
        for (auto* b : boxes) l << b->text();
        return l;
    }
    QWidget window;
    std::array<QLineEdit*, 5> boxes{};

private:
    std::string Std(int i) const { return boxes[i]->text().toStdString(); }
};

struct AirportWindow : ::testing::Test {
    // The comma expression runs EnsureApp during member initialisation. Members start in
    // declaration order, so the application exists before owner builds its widgets.
    bool app = (test::EnsureApp(), true);  // before any widget
    std::shared_ptr<StandIn> owner = std::make_shared<StandIn>();
    // dataFile reads folder at each call. A test can point it at a missing folder after the window
    // is open, and the next Find uses that folder.
    QString folder = QString::fromUtf8(CV612_SOURCE_DIR) + QStringLiteral("/app/defaults");
    QString lastId;
    QStringList messages;
    // Replaces the message hook for the fixture's lifetime, so messages are recorded instead of
    // shown as dialogs.
    const test::HookReplaced<AirportDbMessageFn> recorded{
        AirportDbMessage(), [this](QWidget*, const QString& text) { messages << text; }};

    // lastAirportId fills the identifier box, and setLastAirportId records what Find stores. An
    // empty first opens the window with no identifier.
    FrmArptDB* Open(const QString& first = QStringLiteral("KORD")) {
        AirportDbHost h;
        h.owner = owner;
        h.lastAirportId = first;
        h.setLastAirportId = [this](const QString& id) { lastId = id; };
        h.dataFile = [this](const QString& name) { return QDir(folder).filePath(name); };
        h.titleNotice = QStringLiteral("Verify");
        // Nothing keeps the pointer: the tests follow the window with QPointer, which becomes null
        // once the window has deleted itself after closing.
        auto* w = new FrmArptDB(h);
        w->show();
        return w;
    }
};

TEST_F(AirportWindow, SearchReportListHandOverAndCancel) {
    // Distinct texts per box, so Cancel's restoration can be told apart box by box.
    for (int i = 0; i < 5; ++i) owner->boxes[i]->setText(QStringLiteral("old%1").arg(i));
    QPointer<FrmArptDB> w = Open();
    EXPECT_EQ(w->windowTitle(), " Airport Data     Verify");
    EXPECT_FALSE(owner->window.isEnabled());
    EXPECT_EQ(w->frameGeometry().left(), owner->window.frameGeometry().left() + Tw(500));
    EXPECT_EQ(w->Text1->text(), "KORD");
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_EQ(w->Combo1->currentText(), "Select Runway");

    // Find stores the searched identifier through the host, which sets lastId.
    w->CmndFind->click();
    EXPECT_EQ(lastId, "KORD");
    const QString report = w->RTBox1->toPlainText();
    EXPECT_TRUE(report.startsWith(" Airport Location:  (KORD)     Chicago O'Hare International Airport\n"));
    EXPECT_TRUE(report.contains(QStringLiteral("Runway \u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB\u00BB"
                                               "\u00BB\u00BB 04L/22R \u00AB")));
    // The identifier in bold blue, the parenthesis not.
    QTextCursor c(w->RTBox1->document());
    // QTextCursor reports the format of the character before its position. " Airport Location:  ("
    // is 21 characters, so position 22 reads the 'K' and position 21 reads the '('.
    c.setPosition(22);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    c.setPosition(21);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    ASSERT_EQ(w->Combo1->count(), 16);
    // Item 1 is the second end of the first pair: 22R, the reciprocal of 04L.
    EXPECT_EQ(w->Combo1->itemText(1), "22R");
    // Filling the list does not choose an end; the placeholder stays shown.
    EXPECT_EQ(w->Combo1->currentText(), "Select Runway");

    // With CV612_GRAB_DIR set, a picture of the window is saved there.
    if (const QString dir = qEnvironmentVariable("CV612_GRAB_DIR"); !dir.isEmpty())
        w->grab().save(QDir(dir).filePath(QStringLiteral("airport_database.png")));

    w->Combo1_Click(1);  // the second entry: the reciprocal end of runway 1
    EXPECT_EQ(owner->Texts(), (QStringList{"680", "223", "2286", "0.1", "KORD - Chicago O'Hare International Airport"}));
    w->Combo1_Click(3);  // the reciprocal end of runway 2
    EXPECT_EQ(owner->Texts()[1], "226");
    // Both chosen ends have headings, so no message was shown.
    EXPECT_TRUE(messages.isEmpty());

    w->CmndCancel->click();
    EXPECT_EQ(owner->Texts(), (QStringList{"old0", "old1", "old2", "old3", "old4"}));
    EXPECT_TRUE(owner->window.isEnabled());
    // Deletion follows the close later, so the test waits for the pointer to clear.
    EXPECT_TRUE(test::WaitFor([&] { return w.isNull(); }));
}

// Escape is Cancel from wherever the focus is: the boxes get back what they
// held and the window closes.
TEST_F(AirportWindow, EscapeIsCancel) {
    using Place = std::function<QWidget*(FrmArptDB*)>;
    const std::pair<const char*, Place> places[] = {
        {"the identifier box", [](FrmArptDB* w) { return w->Text1; }},
        {"the runway list", [](FrmArptDB* w) { return w->Combo1; }},
        {"Find", [](FrmArptDB* w) { return w->CmndFind; }},
        {"Done", [](FrmArptDB* w) { return w->CmndDone; }},
    };
    for (const auto& [where, place] : places) {
        SCOPED_TRACE(where);
        for (int i = 0; i < 5; ++i) owner->boxes[i]->setText(QStringLiteral("old%1").arg(i));
        QPointer<FrmArptDB> w = Open();
        w->CmndFind->click();
        ASSERT_EQ(w->Combo1->count(), 16);
        w->Combo1_Click(1);
        // The boxes must differ from the old texts first, or the restore after Escape would prove
        // nothing.
        ASSERT_NE(owner->Texts()[0], "old0");
        w->activateWindow();
        // Key events reach the focus widget only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QWidget* focus = place(w);
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_EQ(owner->Texts(), (QStringList{"old0", "old1", "old2", "old3", "old4"}));
        EXPECT_TRUE(owner->window.isEnabled());
        EXPECT_TRUE(test::WaitFor([&] { return w.isNull(); }));
    }
}

// The first Escape with a list or a menu open closes only that: the window
// stays, with the boxes as the chosen runway left them; the next Escape is
// Cancel. The key comes in as the window system gives it: to the window that
// holds the keyboard (the airport window) or to the open list's own window.
TEST_F(AirportWindow, EscapeClosesAnOpenListOrMenuFirst) {
    using Opener = std::function<void(FrmArptDB*)>;
    // Sends a keyboard-reason context menu event at (5, 5) to open the line edit's menu as the
    // menu key would.
    const auto menuOf = [](QWidget* box) {
        const QPoint at(5, 5);
        QContextMenuEvent e(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &e);
    };
    const std::pair<const char*, Opener> popups[] = {
        {"the runway list", [](FrmArptDB* w) { w->Combo1->showPopup(); }},
        {"the identifier box's menu", [&](FrmArptDB* w) { menuOf(w->Text1); }},
    };
    for (const auto& [popupName, open] : popups) {
        for (const bool toPopup : {false, true}) {
            SCOPED_TRACE(std::string(popupName) + (toPopup ? ", key to the popup" : ", key to the window"));
            for (int i = 0; i < 5; ++i) owner->boxes[i]->setText(QStringLiteral("old%1").arg(i));
            QPointer<FrmArptDB> w = Open();
            w->CmndFind->click();
            ASSERT_EQ(w->Combo1->count(), 16);
            // The current index is set as a user's pick would set it, so currentText shows 22R
            // once the popup has closed.
            w->Combo1->setCurrentIndex(1);
            w->Combo1_Click(1);
            const QStringList chosen = owner->Texts();
            ASSERT_NE(chosen[0], "old0");
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            w->Combo1->setFocus();
            open(w);
            QPointer<QWidget> popup = QApplication::activePopupWidget();
            ASSERT_TRUE(popup);
            ASSERT_TRUE(test::WaitFor([&] { return popup->isVisible(); }));
            QTest::qWait(50);  // what the opening brings comes in while it is open
            ASSERT_TRUE(popup->windowHandle());

            QTest::keyClick(toPopup ? popup->windowHandle() : w->windowHandle(), Qt::Key_Escape);
            // A closed menu may be deleted and a closed list only hidden; the QPointer covers
            // both.
            EXPECT_TRUE(test::WaitFor([&] { return !popup || !popup->isVisible(); }));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            QTest::qWait(50);
            ASSERT_FALSE(w.isNull());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(owner->Texts(), chosen);
            EXPECT_EQ(w->Combo1->currentText(), "22R");
            // The owner still being disabled shows the database window is still serving it.
            EXPECT_FALSE(owner->window.isEnabled());

            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            EXPECT_EQ(owner->Texts(), (QStringList{"old0", "old1", "old2", "old3", "old4"}));
            EXPECT_TRUE(owner->window.isEnabled());
            EXPECT_TRUE(test::WaitFor([&] { return w.isNull(); }));
            // Should the window still exist, it is deleted, so the next round opens a fresh one.
            if (w) delete w.data();
        }
    }
}

TEST_F(AirportWindow, DoneKeepsTheLastChoiceAndAnEndWithoutHeadingLeavesTheBoxEmpty) {
    // The heading box holds 90 beforehand, so the empty text written for the pad is visible.
    owner->boxes[1]->setText(QStringLiteral("90"));
    QPointer<FrmArptDB> w = Open(QStringLiteral("KAGC"));
    w->CmndFind->click();
    // KAGC has three runways, so six ends.
    ASSERT_EQ(w->Combo1->count(), 6);
    w->Combo1_Click(4);  // pad H1: no true heading
    EXPECT_EQ(owner->Texts()[1], "");
    // The message names the end and asks for the heading to be entered before Go.
    EXPECT_EQ(messages, QStringList{"The database has no heading for runway H1.\r\nEnter the runway heading before Go."});
    EXPECT_EQ(owner->Texts()[4], "KAGC - Allegheny County Airport");
    w->CmndDone->click();
    // Done keeps what the last choice wrote, an empty heading included.
    EXPECT_EQ(owner->Texts()[1], "");
    EXPECT_TRUE(owner->window.isEnabled());
    EXPECT_TRUE(test::WaitFor([&] { return w.isNull(); }));
}

TEST_F(AirportWindow, IdentifierKeysNotFoundAndMissingDatabase) {
    QPointer<FrmArptDB> w = Open(QString());
    w->activateWindow();
    w->Text1->setFocus();
    // Letters are upper-cased and the space, hyphen and period are dropped: "ka s-p." gives
    // "KASP".
    QTest::keyClicks(w->Text1, "ka s-p.");
    EXPECT_EQ(w->Text1->text(), "KASP");
    QTest::keyClick(w->Text1, Qt::Key_Return);  // to Search, without searching
    EXPECT_TRUE(w->RTBox1->toPlainText().isEmpty());
    EXPECT_TRUE(lastId.isEmpty());

    w->Text1->setText(QStringLiteral("QQQQ"));
    w->CmndFind->click();
    EXPECT_EQ(w->RTBox1->toPlainText(), "Database does not contain this item!");
    EXPECT_EQ(w->Combo1->count(), 0);
    w->Combo1_Click(0);  // nothing to choose: nothing written
    EXPECT_EQ(owner->Texts()[0], "");

    // The window is already open; the next Find asks dataFile and gets a path in this missing
    // folder.
    folder = QStringLiteral("/nonexistent-cv612-folder");
    w->Text1->setText(QStringLiteral("KORD"));
    w->CmndFind->click();
    // The message gives the full path of the airport file, and Find stays enabled for another try.
    EXPECT_EQ(w->RTBox1->toPlainText(), "Airport database not found: /nonexistent-cv612-folder/Dvbhp1.hlp");
    EXPECT_TRUE(w->CmndFind->isEnabled());

    // Narrower than its least width it cannot be made.
    w->resize(Tw(5000), w->height());
    EXPECT_GE(w->width(), Tw(9150) - 8);
    w->close();  // as Cancel
    // Closing the window with its close button also enables the owner again.
    EXPECT_TRUE(owner->window.isEnabled());
}

}  // namespace
}  // namespace cv612
