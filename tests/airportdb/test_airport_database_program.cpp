// The airport database window in the running program: opened from the
// takeoff and landing menus, its runway end fills the calling window's five
// boxes, and a Go afterwards computes with them.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>

#include "airportdb/frm_arpt_db.h"
#include "app/airport_database.h"
#include "app/splash.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/input_boxes.h"
#include "screens/vb_widgets.h"
#include "tests/focus_check.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

struct AirportDatabaseInProgram : ::testing::Test {
    test::StartedProgram prog;
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    QStringList messages;
    const test::HookReplaced<AirportDbMessageFn> recorded{
        AirportDbMessage(), [this](QWidget*, const QString& text) { messages << text; }};
    void SetUp() override {
        delete SplashForm();
        t.show();
    }
};

TEST_F(AirportDatabaseInProgram, TakeoffRunwayEndThenGo) {
    // The data folder was filled with the shipped database.
    ASSERT_TRUE(QFile::exists(AppFilePath(QStringLiteral("Dvbhp1.hlp"))));
    ASSERT_TRUE(QFile::exists(AppFilePath(QStringLiteral("DBdatumc.txt"))));
    const char* entries[16] = {nullptr, "", "", "", "", "2992", "15", "110", "10",
                               nullptr, nullptr, nullptr, nullptr, "20000", "0", "0"};
    for (int i = 1; i <= 15; ++i)
        if (entries[i]) t.Text1[i]->setText(QString::fromLatin1(entries[i]));

    t.mnuAirportsData->trigger();
    FrmArptDB* w = AirportDatabaseForm();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(t.isEnabled());
    w->Text1->setText(QStringLiteral("LOWW"));
    w->CmndFind->click();
    EXPECT_EQ(App.LastAirportID, "LOWW");
    ASSERT_EQ(w->Combo1->count(), 4);
    w->Combo1_Click(0);  // runway 11: 116 true, 5E; 175.3 m to 182.9 m over 3500 m
    EXPECT_EQ(t.Text1[1]->text(), "600");
    EXPECT_EQ(t.Text1[2]->text(), "111");
    EXPECT_EQ(t.Text1[3]->text(), "3500");
    EXPECT_EQ(t.Text1[4]->text(), "0.22");
    EXPECT_EQ(t.TextInfo[1]->text(), "LOWW - Vienna International Airport");
    w->CmndDone->click();
    EXPECT_TRUE(t.isEnabled());
    EXPECT_TRUE(test::WaitFor([] { return AirportDatabaseForm() == nullptr; }));

    t.CommandGo1->click();
    EXPECT_EQ(t.TextOutputA->TextColor(), 0x00000000u) << t.TextOutputA->Text();
    EXPECT_EQ(Perf.FieldElev, 600);
    EXPECT_EQ(Perf.InRwyLength[1], 3500);
    EXPECT_EQ(Perf.InRwyHeading[1], 111);
    EXPECT_NE(App.TOOutputA.find("Takeoff Field Length"), std::string::npos);
}

TEST_F(AirportDatabaseInProgram, LandingCancelPutsTheBoxesBack) {
    t.mnuLanding->trigger();
    ASSERT_TRUE(l.isVisible());
    for (int i = 1; i <= 4; ++i) l.Text1[i]->setText(QStringLiteral("%1").arg(i));
    l.TextInfo[1]->setText(QStringLiteral("Before"));

    l.mnuFileData->trigger();
    FrmArptDB* w = AirportDatabaseForm();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(l.isEnabled());
    EXPECT_EQ(w->frameGeometry().left(), l.frameGeometry().left() + Tw(500));
    EXPECT_EQ(w->Text1->text(), App.LastAirportID);
    w->Text1->setText(QStringLiteral("KORD"));
    w->CmndFind->click();
    w->Combo1_Click(4);
    EXPECT_EQ(l.Text1[3]->text(), "3427");
    EXPECT_EQ(l.TextInfo[1]->text(), "KORD - Chicago O'Hare International Airport");
    w->CmndCancel->click();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(l.Text1[i]->text(), QStringLiteral("%1").arg(i));
    EXPECT_EQ(l.TextInfo[1]->text(), "Before");
    EXPECT_TRUE(l.isEnabled());
}

// Closed by Done or by Escape (= Cancel), the database gives the keyboard
// back to the box that held it when the database opened, also once the
// window is active again, and not to the first control of the tab order
// (Clear Form, which the next Enter would press).
TEST_F(AirportDatabaseInProgram, TheServedWindowGetsItsFocusBackAtTheBoxThatHeldIt) {
    struct Case {
        const char* name;
        bool landing;
        bool escape;
    };
    const Case cases[] = {{"takeoff, Done", false, false},
                          {"takeoff, Escape", false, true},
                          {"landing, Done", true, false},
                          {"landing, Escape", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffLandingWindow& win = test::ShownTakeoffOrLanding(c.landing);
        ASSERT_TRUE(win.isVisible());
        auto box = [&c](int i) { return test::TakeoffOrLandingBox(c.landing, i); };
        // The weather typed, and in the takeoff window a proposed weight.
        const char* weather[] = {"2992", "15", "110", "10"};
        for (int i = 5; i <= 8; ++i) box(i)->setText(QString::fromLatin1(weather[i - 5]));
        if (!c.landing) t.Text1[to_box::ProposedWeight]->setText(QStringLiteral("20000"));
        QLineEdit* held = box(6);
        ASSERT_NO_FATAL_FAILURE(test::PutFocus(win, held));

        win.mnuAirportsData->trigger();
        QPointer<FrmArptDB> w = AirportDatabaseForm();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->Text1->setText(QStringLiteral("LOWW"));
        w->CmndFind->click();
        ASSERT_EQ(w->Combo1->count(), 4);
        w->Combo1_Click(1);  // runway 29
        const QStringList chosen = {box(1)->text(), box(2)->text(), win.TextInfo[1]->text()};
        ASSERT_EQ(chosen[2], "LOWW - Vienna International Airport");
        if (c.escape) QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        else w->CmndDone->click();
        ASSERT_TRUE(test::WaitFor([&] { return w.isNull(); }));
        test::ExpectFocusBack(win, held);
        const QStringList after = {box(1)->text(), box(2)->text(), win.TextInfo[1]->text()};
        QTest::keyClick(win.windowHandle(), Qt::Key_Return);
        // Enter moved on from the box; no box was cleared.
        EXPECT_EQ(QApplication::focusWidget(), box(7)) << test::Named(QApplication::focusWidget());
        for (int i = 5; i <= 8; ++i) EXPECT_EQ(box(i)->text(), QString::fromLatin1(weather[i - 5])) << i;
        if (!c.landing) {
            EXPECT_EQ(t.Text1[to_box::ProposedWeight]->text(), "20000");
        }
        EXPECT_EQ((QStringList{box(1)->text(), box(2)->text(), win.TextInfo[1]->text()}), after);
        if (!c.escape) {
            EXPECT_EQ(after, chosen);
        }
    }
}

}  // namespace
}  // namespace cv612
