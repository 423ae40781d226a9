// The takeoff and landing windows driven offscreen as a user drives them:
// typing, option groups, lists, Go, the output boxes, the airport file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>
#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <algorithm>
#include <array>
#include <QTest>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>
#include <sys/stat.h>
#include <time.h>

#include "airportdb/frm_arpt_db.h"
#include "airportdb/frm_db_update.h"
#include "app/airport_database.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/formprint.h"
#include "app/settings.h"
#include "app/splash.h"
#include "perf/core/charts_built.h"
#include "perf/core/runway_codes.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/hand_over_note.h"
#include "screens/logic/key_filter.h"
#include "screens/logic/landing_logic.h"
#include "screens/logic/report.h"
#include "screens/logic/result_freshness.h"
#include "screens/vb_widgets.h"
#include "wb/form1wb.h"
#include "tests/file_limits.h"
#include "tests/focus_check.h"
#include "tests/gui_test_support.h"
#include "tests/pipe_watch.h"
#include "tests/refusal_note_check.h"
#include "tests/watchdog.h"

namespace cv612 {
namespace {

using test::StartedProgram;

const std::string kCrLf2 = "\r\n\r\n";

void Type(QLineEdit* box, const char* text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

// A started program whose splash is gone and whose takeoff window is up.
struct Windows : ::testing::Test {
    StartedProgram prog;
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    void SetUp() override {
        delete SplashForm();  // as if its timer had run
        t.show();
    }
};

TEST_F(Windows, TakeoffGoShowsBothOutputBoxes) {
    const char* entries[16] = {nullptr, "1000", "90", "2500", "0.5", "2992", "15", "90", "10",
                               nullptr, nullptr, nullptr, nullptr, "20000", "100", "0"};
    for (int i = 1; i <= 15; ++i)
        if (entries[i]) Type(t.Text1[i], entries[i]);
    t.TextInfo[1]->setText("Test Field, Somewhere");
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);

    EXPECT_EQ(t.Text1[5]->text(), "29.92");  // four digits read as hundredths of in-Hg
    EXPECT_EQ(t.Text1[11]->text(), "txt11");
    EXPECT_EQ(t.Text1[12]->text(), "txt12");
    EXPECT_EQ(Perf.PressAlt, 1000);
    EXPECT_EQ(Perf.InputWeight, 20000);
    EXPECT_EQ(t.TextOutputA->TextColor(), 0x00000000u);
    // The header fits the box: the notice goes on a line of its own when the
    // one line would wrap.
    const std::string head = "TAKEOFF,  " + std::string(kTailNumber);
    const std::string a = t.TextOutputA->Text();
    EXPECT_TRUE(a == head + " " + kNoticeText + kCrLf2 + App.TOOutputA ||
                a == head + "\r\n" + kNoticeText + kCrLf2 + App.TOOutputA)
        << a;
    const QFontMetrics fm(t.TextOutputA->font());
    const int room = t.TextOutputA->viewport()->width() - 4;
    for (const QString& line : QString::fromStdString(a).split("\r\n").mid(0, 2))
        EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
    EXPECT_EQ(t.TextOutputB->Text(), App.TOOutputB);
    EXPECT_NE(App.TOOutputA.find("Takeoff Field Length"), std::string::npos);
    EXPECT_NE(App.TOOutputA.find(" Max. Continuous Thrust"), std::string::npos);
    EXPECT_EQ(App.TOOutputB.rfind("Pressure Altitude = 1000 ft\r\n10 Kts Headwind\r\n\r\n", 0), 0u);
    EXPECT_NE(App.TOOutputB.find(" Return Vref.. "), std::string::npos);
    EXPECT_FALSE(t.LabelWarning->text().isEmpty());
    // Fixed pitch, or the dot leaders do not line up.
    EXPECT_TRUE(QFontInfo(t.TextOutputA->font()).fixedPitch());
    EXPECT_TRUE(QFontInfo(t.TextOutputB->font()).fixedPitch());
    test::GrabWindow(t, "takeoff.png");
}

TEST_F(Windows, TakeoffFailuresAreListedInRedAndKeptForTheReport) {
    for (int i = 1; i <= 15; ++i) t.Text1[i]->clear();
    t.CheckWeight[1]->click();  // "Use Proposed Weight" off
    EXPECT_EQ(App.UseProposedWt, 0);
    t.LabelWarning->setText("Climb Limited!");
    t.CommandGo1->click();
    const std::string list =
        "Please check the following:\r\nAltimeter Setting\r\nPressure Altitude\r\nAbove 10,000 ft!\r\n"
        "Runway Length\r\nTemperature Too High\r\n";
    EXPECT_EQ(t.TextOutputA->Text(), list);
    EXPECT_EQ(t.TextOutputA->TextColor(), 0x000000FFu);
    EXPECT_EQ(t.TextOutputB->Text(), "");
    EXPECT_EQ(App.TOOutputA, list);
    EXPECT_EQ(App.TOOutputB, "");
    EXPECT_EQ(t.LabelWarning->text(), "");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.Text1[i]->text(), "0") << i;
    EXPECT_EQ(t.Text1[13]->text(), "");  // boxes 12 to 15 are not defaulted
}

TEST_F(Windows, TakeoffBoxesTakeOnlyTheirCharacters) {
    struct Case { int box; const char* typed; const char* shown; };
    const Case cases[] = {
        {1, "1,500", "1500"},   // the comma is refused: "1,500" cannot become 1 ft
        {1, "1 500", "1500"},   // and so is the blank
        {1, "-12.5ab", "125"},  // elevation: no sign, no point, no letters
        {3, "2 5-0.0", "2500"}, // runway length: digits only
        {4, "-1.5", "-1.5"},    {5, "29.92", "29.92"}, {6, "-5.5", "-5.5"},
        {7, "+3/6;0", "360"},   {13, "20.000", "20000"}, {9, "3.3", "3.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(t.Text1[c.box], c.typed);
        EXPECT_EQ(t.Text1[c.box]->text(), c.shown);
    }
    // Pasted text is held to the same characters.
    t.Text1[1]->setText("0");
    t.Text1[1]->selectAll();
    t.Text1[1]->insert("1,500");
    EXPECT_EQ(t.Text1[1]->text(), "0");
}

TEST_F(Windows, TakeoffKeyboardMovesTheFocus) {
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    struct Case { int from; int key; QWidget* to; };
    const Case cases[] = {{1, Qt::Key_Up, t.Text1[13]},     {3, Qt::Key_Down, t.Text1[14]},
                          {8, Qt::Key_Down, t.Text1[13]},   {13, Qt::Key_Down, t.Text1[1]},
                          {10, Qt::Key_Down, t.Text1[10]},  {3, Qt::Key_Return, t.Text1[14]},
                          {15, Qt::Key_Return, t.Text1[4]}, {10, Qt::Key_Return, t.Text1[13]},
                          {13, Qt::Key_Return, t.CommandGo1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        t.Text1[c.from]->setFocus();
        QTest::keyClick(t.Text1[c.from], static_cast<Qt::Key>(c.key));
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
    // A box that gets the focus has its whole text selected.
    t.Text1[2]->setText("270");
    t.Text1[1]->setFocus();
    QTest::keyClick(t.Text1[1], Qt::Key_Down);
    EXPECT_EQ(t.Text1[2]->selectedText(), "270");
}

// Enter passes over the boxes the obstacle/SID frame hides (mode "Neither")
// and the spare boxes, so that it reaches Go from the wind speed box.
TEST_F(Windows, EnterNeverMovesIntoAHiddenBox) {
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    auto enterFrom = [](QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    t.CommandNone->click();
    EXPECT_EQ(enterFrom(t.Text1[to_box::WindSpeed]), t.Text1[to_box::ProposedWeight]);
    EXPECT_EQ(enterFrom(t.Text1[to_box::ProposedWeight]), t.CommandGo1);
    // Tab and Shift+Tab pass over the boxes the frame hides as well.
    t.Text1[to_box::WindSpeed]->setFocus();
    QTest::keyClick(t.Text1[to_box::WindSpeed], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t.Text1[to_box::ProposedWeight]);
    QTest::keyClick(t.Text1[to_box::ProposedWeight], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), t.Text1[to_box::WindSpeed]);
    t.CommandSid->click();
    EXPECT_EQ(enterFrom(t.Text1[to_box::WindSpeed]), t.Text1[to_box::ObstacleOrSid1]);
    EXPECT_EQ(enterFrom(t.Text1[to_box::ObstacleOrSid1]), t.Text1[to_box::ObstacleOrSid2]);
    EXPECT_EQ(enterFrom(t.Text1[to_box::ObstacleOrSid2]), t.Text1[to_box::ProposedWeight]);
    // A disabled box is passed over too.
    t.Text1[to_box::ObstacleOrSid1]->setEnabled(false);
    EXPECT_EQ(enterFrom(t.Text1[to_box::WindSpeed]), t.Text1[to_box::ObstacleOrSid2]);
    t.Text1[to_box::ObstacleOrSid1]->setEnabled(true);
    t.CommandNone->click();
}

TEST_F(Windows, TakeoffModesUnitsAndRunwayCondition) {
    t.CommandSid->click();
    EXPECT_EQ(Perf.ObsSIDMode, 1);
    EXPECT_EQ(t.Label1[9]->text(), "Reqired SID Gradient (%)");
    EXPECT_EQ(t.Label1[10]->text(), "To Altitude (ft-msl)");
    EXPECT_EQ(t.FrameSID->height(), Tw(1700));
    t.mnuOptionsSIDftnm->trigger();
    EXPECT_EQ(App.SIDUnit, 0);
    EXPECT_EQ(t.Label1[9]->text(), "Reqired SID Gradient (ft/Nm)");
    EXPECT_TRUE(t.mnuOptionsSIDftnm->isChecked());
    EXPECT_FALSE(t.mnuOptionsSIDperc->isChecked());

    t.CommandObs->click();
    EXPECT_EQ(t.Label1[9]->text(), "Obstacle True Height (ft)");
    EXPECT_EQ(t.Label1[10]->text(), "Obstacle Distance from DER (ft)");
    t.mnuOptionsSIDperc->trigger();  // the obstacle caption stays
    EXPECT_EQ(App.SIDUnit, 1);
    EXPECT_EQ(t.Label1[9]->text(), "Obstacle True Height (ft)");
    t.mnuOptionsObsDistM->trigger();
    EXPECT_EQ(t.Label1[10]->text(), "Obstacle Distance from DER (m)");
    EXPECT_TRUE(t.mnuOptionsObsDistM->isChecked());
    EXPECT_FALSE(t.mnuOptionsObsDistFT->isChecked());

    t.CommandNone->click();
    EXPECT_EQ(Perf.ObsSIDMode, 0);
    EXPECT_EQ(t.Label1[9]->text(), "");
    EXPECT_EQ(t.FrameSID->height(), Tw(800));
    t.mnuOptionsObsDistNM->trigger();  // only the check mark moves
    EXPECT_EQ(App.ObsDistUnit, 1);
    EXPECT_EQ(t.Label1[10]->text(), "");

    ASSERT_EQ(t.Combo1->count(), 7);
    EXPECT_EQ(t.Combo1->itemText(2), "Moderate Contaminant (3 mm Water)");
    EXPECT_FALSE(t.FrameTR->isVisible());
    t.SelectRunwayCondition(1);
    EXPECT_TRUE(t.FrameTR->isVisible());
    EXPECT_EQ(App.TORwyCond, 1);
    EXPECT_EQ(Perf.RwyCond, 1);
    t.SelectRunwayCondition(6);

    // A key pressed on "Cowl+Wing" selects anti-ice 2, as its click does.
    QTest::keyClick(t.OptionEAI3, Qt::Key_A);
    EXPECT_EQ(Perf.EngAntiIce, 2);
    EXPECT_EQ(App.TOAntiIceSel, 2);

    // Clear Form: runway condition back to dry, the Clear header, the check box kept.
    t.CheckWeight[1]->click();
    t.CommandClear1->click();
    EXPECT_EQ(t.Combo1->currentIndex(), 0);
    EXPECT_EQ(App.TORwyCond, 0);
    EXPECT_FALSE(t.FrameTR->isVisible());
    EXPECT_EQ(Perf.EngAntiIce, 0);
    EXPECT_FALSE(t.CheckWeight[1]->isChecked());
    EXPECT_EQ(t.TextOutputA->Text(), "TAKEOFF - 1, For  " + std::string(kTailNumber) + kCrLf2);
    EXPECT_EQ(t.Text1[15]->text(), "0");
    EXPECT_EQ(t.TextInfo[1]->text(), "");
}

// Clear Form puts "0" into every box of the window and empties the airport
// name: a box skipped would keep a stale runway or weight for the next Go.
TEST_F(Windows, ClearFormClearsEveryBox) {
    for (const BoxDef& b : kTakeoffBoxes) t.Text1[b.index]->setText(QString::number(700 + b.index));
    for (const BoxDef& b : kLandingBoxes) l.Text1[b.index]->setText(QString::number(800 + b.index));
    t.TextInfo[1]->setText("Old Field");
    l.TextInfo[1]->setText("Old Field");
    t.CommandClear1->click();
    for (int i = 1; i < static_cast<int>(t.Text1.size()); ++i) EXPECT_EQ(t.Text1[i]->text(), "0") << "takeoff box " << i;
    EXPECT_EQ(t.TextInfo[1]->text(), "");
    EXPECT_EQ(l.Text1[1]->text(), "801");  // the other window keeps its boxes
    l.CommandClear1->click();
    for (int i = 1; i < static_cast<int>(l.Text1.size()); ++i) EXPECT_EQ(l.Text1[i]->text(), "0") << "landing box " << i;
    EXPECT_EQ(l.TextInfo[1]->text(), "");
}

TEST_F(Windows, TakeoffMinimumSizeOnlyOnceSet) {
    t.resize(200, 150);  // no minimum before the weight-and-balance window set one
    EXPECT_EQ(t.size(), QSize(200, 150));
    App.FormMinWidth = 10000;
    App.FormMinHeight = 10000;
    t.resize(210, 160);
    EXPECT_EQ(t.size(), QSize(Tw(10000) - 8, Tw(10000) - 30));
}

// The windows with the airport file dialog answering `chosen` and the
// airport file's messages recorded.
struct AirportFileWindows : Windows {
    QString chosen;
    QStringList messages;
    test::HookReplaced<AirportFileDialogFn> dialog{AirportFileDialog(), [this](QWidget*, bool) { return chosen; }};
    test::HookReplaced<AirportFileMessageFn> recorded{AirportFileMessage(),
                                                      [this](QWidget*, const QString& m) { messages << m; }};
};

TEST_F(AirportFileWindows, AirportFileSavedAndOpenedOnBothWindows) {
    const QString file = QDir(prog.Folder()).filePath("field");  // no extension: used as typed
    t.TextInfo[1]->setText(R"(Airport Name, "Location")");
    for (int i = 1; i <= 15; ++i) t.Text1[i]->setText(QString::number(i * 11));
    chosen = file;
    t.mnuFileSave->trigger();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 14);
    EXPECT_TRUE(bytes.startsWith("\"Airport Name, \"Location\"\"\r\n\"11\"\r\n"));

    // Cancel changes nothing.
    for (int i = 1; i <= 15; ++i) t.Text1[i]->setText("7");
    chosen.clear();
    t.mnuFileOpen->trigger();
    EXPECT_EQ(t.Text1[1]->text(), "7");

    chosen = file;
    t.mnuFileOpen->trigger();
    EXPECT_EQ(t.TextInfo[1]->text(), R"(Airport Name, "Location")");
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(t.Text1[i]->text(), QString::number(i * 11)) << i;
    EXPECT_EQ(t.Text1[14]->text(), "7");  // clearway and stopway are not in the file
    EXPECT_EQ(t.Text1[15]->text(), "7");

    // The landing window takes the name and boxes 1 to 8; its weight stays.
    l.Text1[9]->setText("19000");
    l.mnuFileOpen->trigger();
    EXPECT_EQ(l.TextInfo[1]->text(), R"(Airport Name, "Location")");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(l.Text1[i]->text(), QString::number(i * 11)) << i;
    EXPECT_EQ(l.Text1[9]->text(), "19000");

    // A short file changes no box.
    QFile s(file);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write("\"X\"\r\n\"1\"\r\n");
    s.close();
    t.mnuFileOpen->trigger();
    l.mnuFileOpen->trigger();
    EXPECT_EQ(t.Text1[1]->text(), "11");
    EXPECT_EQ(l.Text1[1]->text(), "11");
}

// A failed airport-file save names the file and why, and leaves what was there.
TEST_F(AirportFileWindows, AFailedAirportFileSaveNamesTheFileAndTheReason) {
    const QString dir = prog.Folder();
    const QString plain = dir + "/plain.a3c", loop = dir + "/loop.a3c", folder = dir + "/folder.a3c",
                  closed = dir + "/closed", full = dir + "/full.a3c";
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    ::chmod(QFile::encodeName(plain).constData(), 0444);
    QFile::link(dir + "/loop2.a3c", loop);
    QFile::link(loop, dir + "/loop2.a3c");
    QDir().mkpath(folder);
    QDir().mkpath(closed);
    ::chmod(QFile::encodeName(closed).constData(), 0555);
    ::chmod(QFile::encodeName(dir).constData(), 0755);  // others may pass, as into any user's folder
    const struct {
        QString file;
        const char* why;
        bool asOther = false, fileSizeLimit = false;
    } cases[] = {
        {plain, "Permission denied"},
        {loop, "Too many levels of symbolic links"},
        {folder, "not a regular file"},
        {closed + "/new.a3c", "Permission denied", true},
        {full, "File too large", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        messages.clear();
        chosen = c.file;
        {
            std::optional<test::FileSizeLimit> full;
            if (c.fileSizeLimit) full.emplace(10);
            std::optional<test::OtherUsersFileAccess> other;
            if (c.asOther) other.emplace();
            t.mnuFileSave->trigger();
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("The airport file could not be saved.\r\ncannot write " + c.file + ": "))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QString::fromLatin1(c.why))) << messages[0].toStdString();
    }
    QFile back(plain);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "old");
    EXPECT_FALSE(QFileInfo::exists(full));
    EXPECT_EQ(QDir(closed).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(), 0);
    ::chmod(QFile::encodeName(closed).constData(), 0755);
}

// An airport file that cannot be read is named with the reason on both
// windows, and no box changes: a file far larger than memory is refused
// before it is read, a pipe is not waited on.
TEST_F(AirportFileWindows, AnAirportFileThatCannotBeReadIsNamedAndChangesNoBox) {
    const QString dir = prog.Folder();
    const QString huge = dir + "/huge.a3c", pipe = dir + "/pipe.a3c", folder = dir + "/folder.a3c";
    ASSERT_TRUE(test::MakeSparseFile(huge.toStdString()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QDir().mkpath(folder);
    const struct {
        QString file;
        const char* why;
    } cases[] = {
        {huge, "too large for a file of its kind"},
        {pipe, "not a regular file"},
        {folder, "Is a directory"},
    };
    t.Text1[1]->setText("7");
    l.Text1[1]->setText("8");
    for (const auto& c : cases) {
        for (TakeoffLandingWindow* w : {static_cast<TakeoffLandingWindow*>(&t), static_cast<TakeoffLandingWindow*>(&l)}) {
            SCOPED_TRACE(c.file.toStdString() + " " + w->objectName().toStdString());
            messages.clear();
            chosen = c.file;
            test::PipeWatch watch(pipe.toStdString(), std::chrono::seconds(3));
            w->mnuFileOpen->trigger();
            EXPECT_FALSE(watch.Stop()) << "the read waited on the pipe";
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], "The airport file could not be read.\r\ncannot read " + c.file + ": " + c.why);
        }
    }
    EXPECT_EQ(t.Text1[1]->text(), "7");
    EXPECT_EQ(l.Text1[1]->text(), "8");
}

TEST_F(Windows, LandingWindowFromMenuToOutputBoxes) {
    t.mnuLanding->trigger();
    EXPECT_TRUE(l.isVisible());
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(App.CurrentModule, "Landing");

    // Unit of the altimeter setting: hectopascals above 100.
    struct Alt { const char* typed; const char* unit; };
    for (const Alt& a : {Alt{"1013", "hPa"}, Alt{"29.92", "in-Hg"}, Alt{"170", "hPa"}, Alt{"100", "in-Hg"}}) {
        Type(l.Text1[5], a.typed);
        EXPECT_EQ(l.Label7->text(), a.unit) << a.typed;
    }

    // Runway condition: contaminated runways show reversers and Vref increment.
    EXPECT_EQ(l.FrameACconfig->height(), Tw(1650));
    l.SelectRunwayCondition(2);
    EXPECT_EQ(l.FrameACconfig->height(), Tw(2800));
    EXPECT_TRUE(l.TextDepth1->isEnabled());
    l.SelectRunwayCondition(1);
    EXPECT_EQ(l.FrameACconfig->height(), Tw(1650));
    EXPECT_FALSE(l.TextDepth1->isEnabled());
    EXPECT_EQ(App.LDRwyCond, 1);
    l.SelectVrefIncrement(1);
    EXPECT_EQ(Perf.VrefIncrement, 10);
    l.OptionTR3->click();
    EXPECT_EQ(Perf.TRstate, 0);
    l.OptionTR1->click();

    // Copy from the takeoff window, then Go.
    const char* entries[9] = {"500", "270", "2000", "0", "2992", "20", "250", "10", "18000"};
    for (int i = 1; i <= 9; ++i) t.Text1[i]->setText(QString::fromLatin1(entries[i - 1]));
    l.CommandCopyT->click();
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(l.Text1[i]->text(), t.Text1[i]->text());
    Type(l.Text1[9], "18000");
    QTest::mouseClick(l.CommandGo1, Qt::LeftButton);
    EXPECT_EQ(l.Text1[5]->text(), "29.92");
    EXPECT_EQ(Perf.PressAlt, 500);
    EXPECT_EQ(l.TextOutputA->TextColor(), 0x00000000u);
    ASSERT_FALSE(App.LDOutputA.empty());
    const std::string a = l.TextOutputA->Text();
    EXPECT_EQ(a.substr(a.size() - App.LDOutputA.size()), App.LDOutputA);
    EXPECT_EQ(l.TextOutputB->Text(), App.LDOutputB);
    test::GrabWindow(l, "landing.png");

    // Anti-ice on with the bleeds open is refused on every runway.
    l.OptionEAI2->click();
    l.OptionBLD2->click();
    Type(l.Text1[6], "5");
    l.CommandGo1->click();
    EXPECT_NE(l.TextOutputA->Text().find("Bleeds Closed With Anti-Ice On!"), std::string::npos);
    EXPECT_EQ(l.TextOutputA->TextColor(), 0x000000FFu);
    EXPECT_EQ(App.LDOutputA, l.TextOutputA->Text());
    EXPECT_EQ(App.LDOutputB, "");

    l.CommandClear1->click();
    EXPECT_EQ(l.Text1[9]->text(), "0");
    EXPECT_TRUE(l.OptionEAI1->isChecked());
    EXPECT_TRUE(l.OptionBLD2->isChecked());  // bleeds left as they are
    EXPECT_EQ(App.LDRwyCond, 1);
    EXPECT_EQ(l.TextOutputA->Text(), "LANDING - 1, For  " + std::string(kTailNumber) + kCrLf2);

    // The landing window cannot be made smaller than 10185 x 9000 twips.
    l.resize(Tw(8000), Tw(7000));
    EXPECT_GE(l.width(), Tw(10185) - 8);
    EXPECT_GE(l.height(), Tw(9000) - 30);

    l.mnuTakeoff->trigger();
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(l.isVisible());
    EXPECT_EQ(App.CurrentModule, "Takeoff");
}

// Puts valid takeoff entries into the boxes: 0 ft, runway 27 of 2500 m,
// 29.92 in-Hg, 15 deg C, calm, no proposed weight.
void ValidTakeoff(Form1T& t) {
    const char* entries[16] = {nullptr, "0", "270", "2500", "0", "29.92", "15", "270", "0",
                               "0",     "0", "0",   "0",    "20000", "0", "0"};
    for (int i = 1; i <= 15; ++i) t.Text1[i]->setText(QString::fromLatin1(entries[i]));
}

QByteArray SettingsFileWithLine(int line, const QByteArray& text) {
    QFile f(SettingsFilePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    lines[line - 1] = text + "\r";
    return lines.join('\n');
}

// A damaged settings file puts into a box only what the box would take typed
// or pasted; the Go that follows computes from sound entries, and a
// negative or huge stopway or clearway never reaches the charts.
TEST_F(Windows, DamagedSettingsLinesThroughLoadAndGo) {
    ValidTakeoff(t);
    ASSERT_TRUE(SaveSettings());
    struct Case { int line; const char* text; int box; const char* shown; const char* failure; };
    const Case cases[] = {
        {25, "\"-1e308\"", to_box::Stopway, "0", nullptr},          // refused: the box keeps its text
        {25, "\"-100000\"", to_box::Stopway, "0", nullptr},
        {24, "\"-1e308\"", to_box::Clearway, "0", nullptr},
        {24, "\"1e308\"", to_box::Clearway, "0", nullptr},
        {18, "\"-20\"", to_box::WindSpeed, "0", nullptr},           // a tailwind read as a headwind
        {11, "\"1,500\"", to_box::Elevation, "0", nullptr},
        {15, "\"29.92abc\"", to_box::Altimeter, "29.92", nullptr},
        {25, "\"99999\"", to_box::Stopway, "99999", "Stopway Length"},  // taken, then refused by the check
        {24, "\"999999999999999999999999999999\"", to_box::Clearway, "999999999999999999999999999999",
         "Clearway > 25% Runway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ValidTakeoff(t);
        const QByteArray file = SettingsFileWithLine(c.line, c.text);
        QFile f(SettingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
        f.close();
        ValidTakeoff(t);
        LoadSettings();
        EXPECT_EQ(t.Text1[c.box]->text(), QString::fromLatin1(c.shown));
        t.CommandGo1->click();
        const std::string a = t.TextOutputA->Text();
        const std::string b = t.TextOutputB->Text();
        EXPECT_EQ(a.find("nan"), std::string::npos) << a;
        EXPECT_EQ(b.find("nan"), std::string::npos) << b;
        if (c.failure) {
            EXPECT_NE(a.find(c.failure), std::string::npos) << a;
        } else {
            EXPECT_NE(a.find("Takeoff Field Length ....... "), std::string::npos) << a;
            EXPECT_EQ(a.find(" -"), std::string::npos) << a;  // no negative length or weight
        }
        EXPECT_TRUE(std::isfinite(Perf.Stopway) && Perf.Stopway >= 0);
        EXPECT_TRUE(std::isfinite(Perf.Clearway) && Perf.Clearway >= 0);
    }
}

// A runway condition whose charts are stand-ins shows "No Data!", never a number.
TEST_F(Windows, StandInRunwayConditionShowsNoData) {
    int cond = 1;
    while (cond <= Code(kLastTakeoffRunway) && TakeoffRunwayChartsBuilt(cond)) ++cond;
    if (cond <= Code(kLastTakeoffRunway)) {
        ValidTakeoff(t);
        t.SelectRunwayCondition(cond);
        t.CommandGo1->click();
        EXPECT_EQ(t.LabelWarning->text(), "No Data!");
        EXPECT_NE(t.TextOutputA->Text().find("Takeoff Weight .............. No Data!"), std::string::npos);
        EXPECT_NE(t.TextOutputB->Text().find(" V1 ........... No Data!"), std::string::npos);
        EXPECT_EQ(t.TextOutputA->Text().find(" 0 (kg)"), std::string::npos);
    }
    int ld = 2;
    while (ld <= Code(kLastLandingRunway) && LandingRunwayDistancesBuilt(ld)) ++ld;
    if (ld <= Code(kLastLandingRunway)) {
        const char* entries[9] = {"0", "270", "2500", "0", "29.92", "0", "270", "0", "18000"};
        for (int i = 1; i <= 9; ++i) l.Text1[i]->setText(QString::fromLatin1(entries[i - 1]));
        l.SelectRunwayCondition(ld);
        l.CommandGo1->click();
        EXPECT_NE(l.TextOutputB->Text().find("Actual Land. Dist...... No Data!"), std::string::npos);
        EXPECT_TRUE(l.LabelWarning->text().contains("No Data!"));
    }
}

// Every landing warning that applies shows, one a line, each whole in the
// label; a failed Go afterwards clears them above the failure list.
TEST_F(Windows, LandingWarningsAllShownAndClearedByAFailedGo) {
    const char* entries[9] = {"0", "270", "1100", "0", "29.92", "15", "270", "0", "22000"};
    for (int i = 1; i <= 9; ++i) l.Text1[i]->setText(QString::fromLatin1(entries[i - 1]));
    l.show();
    const QRect labelPlace = l.LabelWarning->geometry();
    const QRect outputPlace = l.TextOutputA->geometry();
    l.CommandGo1->click();
    const QString w = l.LabelWarning->text();
    const QStringList lines = w.split('\n');
    ASSERT_GE(lines.size(), 2) << w.toStdString() << l.TextOutputA->Text() << l.TextOutputB->Text();
    EXPECT_EQ(lines[0].toStdString(), OverMaxLandingWeightText());
    EXPECT_TRUE(lines.contains("Lnding Field Length > Runway Length!")) << w.toStdString();
    const QRect room = l.LabelWarning->contentsRect();
    const QRect need = QFontMetrics(l.LabelWarning->font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, w);
    EXPECT_LE(need.height(), room.height());
    test::GrabWindow(l, "landing_warnings.png");

    // Four warnings on a short wet runway: each readable at the window's own
    // font size at least, the label grown downward above the output boxes.
    l.SelectRunwayCondition(1);
    l.CommandGo1->click();
    const QStringList four = l.LabelWarning->text().split('\n');
    ASSERT_EQ(four.size(), 4) << l.LabelWarning->text().toStdString();
    const QFont font = l.LabelWarning->font();
    EXPECT_GE(font.pointSizeF(), l.Frame0->font().pointSizeF());
    const QRect room4 = l.LabelWarning->contentsRect();
    const QRect need4 = QFontMetrics(font).boundingRect(room4, Qt::AlignCenter | Qt::TextWordWrap, l.LabelWarning->text());
    EXPECT_LE(need4.height(), room4.height());
    for (const QString& line : four) EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), room4.width()) << line.toStdString();
    for (QWidget* box : {static_cast<QWidget*>(l.TextOutputA), static_cast<QWidget*>(l.TextOutputB)}) {
        EXPECT_GT(box->geometry().top(), l.LabelWarning->geometry().bottom());
        EXPECT_EQ(box->geometry().bottom(), outputPlace.bottom());
    }
    test::GrabWindow(l, "landing_four_warnings.png");

    l.Text1[3]->setText("100");
    l.CommandGo1->click();
    EXPECT_EQ(l.LabelWarning->text(), "");
    EXPECT_EQ(l.TextOutputA->Text().rfind("Please check the following:", 0), 0u);
    // The room given back.
    EXPECT_EQ(l.LabelWarning->geometry(), labelPlace);
    EXPECT_EQ(l.TextOutputA->geometry(), outputPlace);
}

// Enter presses the focused button; Enter in the last box moves to Go and
// Enter there computes.
TEST_F(Windows, EnterPressesTheFocusedButton) {
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    ValidTakeoff(t);
    t.Text1[to_box::ProposedWeight]->setFocus();
    QTest::keyClick(t.Text1[to_box::ProposedWeight], Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), t.CommandGo1);
    QTest::keyClick(t.CommandGo1, Qt::Key_Return);
    EXPECT_NE(t.TextOutputA->Text().find("Takeoff Field Length"), std::string::npos) << t.TextOutputA->Text();
    t.CommandClear1->setFocus();
    QTest::keyClick(t.CommandClear1, Qt::Key_Enter);
    EXPECT_EQ(t.Text1[to_box::RunwayLength]->text(), "0");
}

// The pilot's sequence: a Go with a proposed weight, the weight box emptied
// and "-" typed. The note says the box takes no sign, covers neither Go nor
// any other control, and the one click on Go (routed as a real click: to
// whatever lies on top at that point of the screen) runs Go.
TEST_F(Windows, ARefusedKeyCostsNoClick) {
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    ValidTakeoff(t);
    QLineEdit* weight = t.Text1[to_box::ProposedWeight];
    Type(weight, "21000");
    ASSERT_EQ(test::ClickAt(test::CentreOf(t.CommandGo1)), t.CommandGo1);
    ASSERT_FALSE(t.ResultsOutOfDate());
    QTest::mouseClick(weight, Qt::LeftButton);
    QTest::keyClick(weight, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(weight, Qt::Key_Delete);
    ASSERT_TRUE(t.ResultsOutOfDate());
    test::ExpectKeyRefused(weight, '-', kRefusedSignHint, "proposed weight");
    EXPECT_EQ(weight->text(), "");

    EXPECT_EQ(test::ClickAt(test::CentreOf(t.CommandGo1)), t.CommandGo1);
    EXPECT_FALSE(t.ResultsOutOfDate());
    // The note went with the box's focus.
    EXPECT_FALSE(RefusalNote::Of(&t)->isVisible());
}

// The note goes when the text it speaks of changes (a key the box takes, a
// text the program puts in), when its window moves (it would stand away from
// its box) and when its time is up: the 6 seconds the help and the README
// give it.
TEST_F(Windows, TheRefusalNoteGoesWithTheTextTheWindowOrItsTime) {
    constexpr int kNoteMs = 6 * 1000;
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    QLineEdit* weight = t.Text1[to_box::ProposedWeight];
    struct Way {
        const char* what;
        std::function<void()> make;
    };
    const Way ways[] = {
        {"a key the box takes", [&] { QTest::keyClick(weight, Qt::Key_5); }},
        {"a text put in", [&] { weight->setText(QStringLiteral("19000")); }},
        {"the window moved", [&] { t.move(t.pos() + QPoint(30, 20)); }},
        {"its time", [&] {
             // The time the note was given, then the same timer run short.
             auto* timer = RefusalNote::Of(&t)->findChild<QTimer*>();
             ASSERT_NE(timer, nullptr);
             ASSERT_TRUE(timer->isActive());
             EXPECT_TRUE(timer->isSingleShot());
             EXPECT_EQ(timer->interval(), kNoteMs);
             EXPECT_GT(timer->remainingTime(), kNoteMs - 2000);
             timer->start(50);
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        weight->setText(QStringLiteral("2"));
        test::ExpectKeyRefused(weight, '-', kRefusedSignHint, w.what);
        w.make();
        EXPECT_TRUE(test::WaitFor([&] { return !RefusalNote::Of(&t)->isVisible(); }));
        // The box kept the focus: only the note went.
        EXPECT_EQ(t.focusWidget(), weight);
    }
}

// A refused key or paste names what was refused: a sign where the box takes
// none, a plus where it takes only the minus, a point where it takes none, a
// thousands separator, a letter, anything else by itself. A paste the box
// takes says nothing.
TEST_F(Windows, ARefusalNamesWhatWasRefused) {
    l.show();
    l.SelectRunwayCondition(3);  // contaminated: the depth box in use
    t.CommandObs->click();
    struct Key {
        QLineEdit* box;
        const char* what;
        char key;
        std::string hint;
    };
    const Key keys[] = {
        {t.Text1[to_box::ProposedWeight], "takeoff weight", '-', kRefusedSignHint},
        {t.Text1[to_box::ProposedWeight], "takeoff weight", '+', kRefusedSignHint},
        {t.Text1[to_box::RunwaySlope], "takeoff slope", '+', kRefusedPlusHint},
        {t.Text1[to_box::Elevation], "takeoff elevation", '.', kRefusedPointHint},
        {t.Text1[to_box::Altimeter], "takeoff altimeter", ',', kRefusedSeparatorHint},
        {t.Text1[to_box::RunwayLength], "takeoff length", ' ', kRefusedSeparatorHint},
        {t.Text1[to_box::ObstacleOrSid1], "obstacle height", 'e', kRefusedLetterHint},
        {l.Text1[ld_box::LandingWeight], "landing weight", '.', kRefusedPointHint},
        {l.Text1[ld_box::Temperature], "landing temperature", '+', kRefusedPlusHint},
        {l.Text1[ld_box::WindSpeed], "landing wind", '\'', kRefusedSeparatorHint},
        {l.Text1[ld_box::Elevation], "landing elevation", 'F', kRefusedLetterHint},
        {l.Text1[ld_box::Elevation], "landing elevation", '/', "Numbers only: no \"/\""},
        {l.TextDepth1, "contaminant depth", '-', kRefusedSignHint},
        {l.TextDepth1, "contaminant depth", 'x', kRefusedLetterHint},
    };
    for (const Key& k : keys) test::ExpectKeyRefused(k.box, QChar::fromLatin1(k.key), k.hint, k.what);

    struct Paste {
        QLineEdit* box;
        const char* text;
        std::string hint;
    };
    const Paste pastes[] = {
        {t.Text1[to_box::Elevation], "1,500", kRefusedSeparatorHint},
        {t.Text1[to_box::ProposedWeight], "-20000", kRefusedSignHint},
        {t.Text1[to_box::Altimeter], "29.92inHg", kRefusedLetterHint},
        {l.Text1[ld_box::LandingWeight], "18000.5", kRefusedPointHint},
        {l.Text1[ld_box::Elevation], "12\t", kRefusedControlHint},
        {t.Text1[to_box::RunwayLength], "2500\n", kRefusedControlHint},
        // The measure boxes of a contaminated runway as the number boxes.
        {t.TextSpGrav1, "0.5\t", kRefusedControlHint},
        {t.TextSpGrav1, "0.5\r\n", kRefusedControlHint},
        {l.TextDepth1, "\t0.5", kRefusedControlHint},
        {l.TextDepth1, "0.5\n", kRefusedControlHint},
    };
    for (const Paste& p : pastes) test::ExpectPasteRefused(p.box, QString::fromLatin1(p.text), p.hint, p.text);

    // The note goes when the box it speaks for loses the focus.
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    QSignalSpy refused(t.Text1[to_box::Elevation], &VbTextBox::InputRefused);
    QTest::mouseClick(t.Text1[to_box::Elevation], Qt::LeftButton);
    QTest::keyClick(t.Text1[to_box::Elevation], Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("1500"));
    QTest::keyClick(t.Text1[to_box::Elevation], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.Text1[to_box::Elevation]->text(), "1500");
    EXPECT_EQ(refused.count(), 0);
    EXPECT_FALSE(RefusalNote::Of(&t)->isVisible());
}

// Pixels of a colour (&H00BBGGRR) inside `control` in the window's picture
// as the print dialog's "Print Screen" takes it (the client area).
int PixelsInPicture(QMainWindow& window, QWidget* control, std::uint32_t bgr) {
    QWidget* area = window.centralWidget();
    const QImage picture = area->grab().toImage();
    const QRect r(control->mapTo(area, QPoint(0, 0)), control->size());
    const QRgb want = VbColor(bgr).rgb();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
    return n;
}

// The relative luminance of an sRGB colour, and the contrast ratio of two
// colours by it, (lighter + 0.05) / (darker + 0.05), as the accessibility
// guidelines measure text against its background.
double RelativeLuminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text as the window draws it in the place of `label`: the background (the
// colour most of the place has), the darkest pixel of the text (any other
// colour there) and the hues of the text's coloured pixels (saturation of a
// half or more; the edges blended into the background have less).
struct DrawnText {
    QRgb background = 0;
    QRgb darkest = 0;
    int textPixels = 0;
    std::vector<double> hues;  // degrees
};

DrawnText MeasureDrawnText(QWidget& window, QWidget* label) {
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = QRect(label->mapTo(&window, QPoint(0, 0)), label->size()) & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    DrawnText d;
    if (counts.empty()) return d;
    d.background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                   })->first;
    double darkest = 2;
    for (const auto& [colour, n] : counts) {
        if (colour == d.background) continue;
        d.textPixels += n;
        if (const double l = RelativeLuminance(colour); l < darkest) {
            darkest = l;
            d.darkest = colour;
        }
        const QColor c = QColor::fromRgb(colour);
        if (c.hsvSaturationF() >= 0.5)
            for (int k = 0; k < n; ++k) d.hues.push_back(c.hsvHueF() * 360);
    }
    std::sort(d.hues.begin(), d.hues.end());
    return d;
}

// After a Go, any change to an input the result depends on shows the results
// out of date (greyed, the notice in place of the warning, in the printed
// picture too) until the next Go; the report stays the last Go's.
void ExpectOutOfDate(TakeoffLandingWindow& w, QLabel* warning, VbOutputBox* a, VbOutputBox* b) {
    EXPECT_TRUE(w.ResultsOutOfDate());
    EXPECT_EQ(warning->text(), kInputsChangedNotice);
    EXPECT_EQ(a->palette().color(QPalette::Text), VbColor(kOutOfDateColour));
    EXPECT_EQ(b->palette().color(QPalette::Text), VbColor(kOutOfDateColour));
    EXPECT_GT(PixelsInPicture(w, warning, kNoticeColour), 0);
}

TEST_F(Windows, TakeoffResultsOutOfDateFromAnInputChangeToTheNextGo) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"typed box", [&] { Type(t.Text1[to_box::Temperature], "25"); }},
        {"flaps", [&] { t.OptionFlaps2->click(); }},
        {"anti-ice", [&] { t.OptionEAI2->click(); }},
        {"runway condition", [&] { t.SelectRunwayCondition(1); }},
        {"use proposed weight", [&] { t.CheckWeight[1]->click(); }},
        {"obstacle mode", [&] { t.CommandObs->click(); }},
        {"weight handed over", [&] {
             TakeoffWindowSettings s;
             s.Text1[to_box::ProposedWeight] = "19000";
             t.TakeSettings(s);
         }},
        {"airport database", [&] {
             TakeoffWindowSettings s;
             s.Text1[to_box::Elevation] = "500";
             s.Text1[to_box::RunwayHeading] = "90";
             t.TakeSettings(s);
         }},
        {"Clear Form", [&] { t.CommandClear1->click(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        t.ApplyDefaultChoices();
        t.CommandNone->click();
        ValidTakeoff(t);
        t.CommandGo1->click();
        ASSERT_FALSE(t.ResultsOutOfDate());
        const QString warning = t.LabelWarning->text();
        const QColor warningColour = t.LabelWarning->palette().color(QPalette::WindowText);
        ASSERT_FALSE(warning.isEmpty());
        EXPECT_EQ(PixelsInPicture(t, t.LabelWarning, kNoticeColour), 0);
        c.make();
        ExpectOutOfDate(t, t.LabelWarning, t.TextOutputA, t.TextOutputB);
        if (&c == &changes[0]) test::GrabWindow(t, "takeoff_out_of_date.png");
        ASSERT_TRUE(LastReports().Takeoff.has_value());
        EXPECT_EQ(LastReports().Takeoff->Warning, warning.toStdString());
        t.CommandGo1->click();
        EXPECT_FALSE(t.ResultsOutOfDate());
        EXPECT_NE(t.LabelWarning->text(), kInputsChangedNotice);
        EXPECT_EQ(t.TextOutputA->palette().color(QPalette::Text), VbColor(t.TextOutputA->TextColor()));
        if (t.LabelWarning->text() == warning) {
            EXPECT_EQ(t.LabelWarning->palette().color(QPalette::WindowText), warningColour);
        }
    }

    // The settings file written and read back holds the same inputs: the
    // results stay current. Typing the entry of the Go back makes them
    // current again.
    t.ApplyDefaultChoices();
    t.CommandNone->click();
    ValidTakeoff(t);
    t.CommandGo1->click();
    const QString warning = t.LabelWarning->text();
    ASSERT_TRUE(SaveSettings());
    LoadSettings();
    EXPECT_FALSE(t.ResultsOutOfDate());
    EXPECT_EQ(t.LabelWarning->text(), warning);
    Type(t.Text1[to_box::Temperature], "25");
    EXPECT_TRUE(t.ResultsOutOfDate());
    Type(t.Text1[to_box::Temperature], "15");
    EXPECT_FALSE(t.ResultsOutOfDate());
    EXPECT_EQ(t.LabelWarning->text(), warning);
}

TEST_F(Windows, LandingResultsOutOfDateFromAnInputChangeToTheNextGo) {
    l.show();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"typed box", [&] { Type(l.Text1[ld_box::Temperature], "25"); }},
        {"anti-ice", [&] { l.OptionEAI2->click(); }},
        {"reversers", [&] { l.OptionTR2->click(); }},
        {"runway condition", [&] { l.SelectRunwayCondition(1); }},
        {"Vref increment", [&] { l.SelectVrefIncrement(1); }},
        {"weight handed over", [&] {
             LandingWindowSettings s;
             s.Text1[ld_box::LandingWeight] = "17000";
             l.TakeSettings(s);
         }},
        {"Clear Form", [&] { l.CommandClear1->click(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        l.ApplyDefaultChoices();
        const char* entries[9] = {"0", "270", "2500", "0", "29.92", "15", "270", "0", "18000"};
        for (int i = 1; i <= 9; ++i) l.Text1[i]->setText(QString::fromLatin1(entries[i - 1]));
        l.CommandGo1->click();
        ASSERT_FALSE(l.ResultsOutOfDate());
        const QString warning = l.LabelWarning->text();
        c.make();
        ExpectOutOfDate(l, l.LabelWarning, l.TextOutputA, l.TextOutputB);
        if (&c == &changes[0]) test::GrabWindow(l, "landing_out_of_date.png");
        ASSERT_TRUE(LastReports().Landing.has_value());
        EXPECT_EQ(LastReports().Landing->Warning, warning.toStdString());
        l.CommandGo1->click();
        EXPECT_FALSE(l.ResultsOutOfDate());
        EXPECT_NE(l.LabelWarning->text(), kInputsChangedNotice);
    }
}

// The note that weight and balance handed no weight under a green "Weight Not
// Limited!": a line of its own under the caption's, in its own colour, in the
// label and in the window's printed picture; under the notice of out-of-date
// results the same. As the window draws it, it reads as a warning (red to
// amber) and at a contrast of 4.5:1 or more to the grey behind it. The
// window's Go ends it.
TEST_F(Windows, TheHandOverNoteReadsAsAWarning) {
    ValidTakeoff(t);
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    ASSERT_EQ(t.LabelWarning->text(), "Weight Not Limited!");
    constexpr std::uint32_t kGreen = 0x00008000;
    ASSERT_EQ(t.LabelWarning->palette().color(QPalette::WindowText), VbColor(kGreen));
    HandOverNotes().Leave({});  // weight and balance left without a weight
    t.ShowWarningLook();

    for (const bool outOfDate : {false, true}) {
        SCOPED_TRACE(outOfDate ? "out of date" : "current");
        QLabel* note = t.LabelHandOverNote;
        ASSERT_FALSE(note->isHidden());
        EXPECT_EQ(note->text(), kWeightNotHandedOverNote);
        EXPECT_FALSE(t.LabelWarning->text().contains(note->text()));
        EXPECT_EQ(note->palette().color(QPalette::WindowText), VbColor(kHandOverNoteColour));
        // Inside the label, under the room the caption's lines take.
        EXPECT_TRUE(t.LabelWarning->rect().contains(note->geometry()));
        const QRect caption = QFontMetrics(t.LabelWarning->font())
                                  .boundingRect(t.LabelWarning->contentsRect(),
                                                int(t.LabelWarning->alignment()) | Qt::TextWordWrap,
                                                t.LabelWarning->text());
        EXPECT_LE(caption.bottom(), note->geometry().top());
        test::GrabWindow(t, outOfDate ? "takeoff_note_out_of_date.png" : "takeoff_note.png");
        // As drawn: red to amber, and readable against what lies behind it.
        const DrawnText drawn = MeasureDrawnText(t, note);
        ASSERT_GT(drawn.textPixels, 50);
        EXPECT_GE(ContrastRatio(drawn.darkest, drawn.background), 4.5)
            << std::hex << "text #" << (drawn.darkest & 0xFFFFFF) << " on #" << (drawn.background & 0xFFFFFF);
        ASSERT_GT(drawn.hues.size(), 20u);
        const double hue = drawn.hues[drawn.hues.size() / 2];
        EXPECT_TRUE(hue >= 0 && hue <= 45) << "hue " << hue;
        EXPECT_GT(PixelsInPicture(t, note, kHandOverNoteColour), 0);
        EXPECT_EQ(PixelsInPicture(t, note, kGreen), 0);
        EXPECT_EQ(PixelsInPicture(t, note, kNoticeColour), 0);
        Type(t.Text1[to_box::Temperature], "25");
        ASSERT_EQ(t.LabelWarning->text(), kInputsChangedNotice);
    }
    QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    EXPECT_TRUE(t.LabelHandOverNote->isHidden());
    EXPECT_EQ(t.LabelWarning->alignment(), Qt::AlignCenter);
}

// Every window the takeoff window opens takes the keyboard at once, and
// closing it (its OK, Close, Exit or Cancel) gives the keyboard back to the
// takeoff window, on the box that held it. A switch to another main window
// makes that one the active window.
TEST_F(Windows, EveryWindowOpenedTakesTheKeyboardAndGivesItBack) {
    QStringList messages;
    const test::HookReplaced help{HelpMessage(), [&messages](QWidget*, const QString& m) { messages << m; }};
    const auto printDialog = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<FormPrint*>(w); p && p->isVisible()) return p;
        return nullptr;
    };
    const struct {
        const char* name;
        QAction* open;
        std::function<QWidget*()> opened;
        std::function<void()> close;
    } cases[] = {
        {"About", t.mnuHelpAbout, [] { return &AboutForm(); }, [] { AboutForm().CommandOK->click(); }},
        {"help", t.mnuHelpMainHelp, [] { return HelpIfOpen(); }, [] { HelpIfOpen()->CommandClose->click(); }},
        {"output editor", t.MnuFileSaveOutput, [] { return OutputEditorIfOpen(); },
         [] { OutputEditorIfOpen()->Command6->click(); }},
        {"print dialog", t.mnuFilePrint, printDialog,
         [&printDialog] { static_cast<FormPrint*>(printDialog())->CommandCancel->click(); }},
        {"airport database", t.mnuAirportsData, [] { return AirportDatabaseForm(); },
         [] { AirportDatabaseForm()->CmndCancel->click(); }},
        {"database update", t.mnuAirportsUpdate, [] { return DatabaseUpdateForm(); },
         [] { DatabaseUpdateForm()->CmndCancel->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* held = t.Text1[3];
        ASSERT_NO_FATAL_FAILURE(test::PutFocus(t, held));
        test::ActivationsSeen activated;
        c.open->trigger();
        const QPointer<QWidget> opened = c.opened();
        ASSERT_TRUE(opened);
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{opened}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), opened);

        activated.Clear();
        c.close();
        ASSERT_TRUE(test::WaitFor([&] { return !opened || !opened->isVisible(); }));
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{&t}));
        test::ExpectFocusBack(t, held);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();

    const struct {
        const char* name;
        std::function<QAction*()> menu;
        std::function<QWidget*()> shown;
    } switches[] = {
        {"to landing", [] { return TakeoffForm().mnuLanding; }, [] { return &LandingForm(); }},
        {"to takeoff", [] { return LandingForm().mnuTakeoff; }, [] { return &TakeoffForm(); }},
        {"to weight and balance", [] { return TakeoffForm().mnuWB; }, [] { return &WBForm(); }},
        {"back to landing", [] { return WBForm().mnuLanding; }, [] { return &LandingForm(); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        test::ActivationsSeen activated;
        s.menu()->trigger();
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{s.shown()}));
        EXPECT_TRUE(QTest::qWaitForWindowActive(s.shown()));
    }
}

// The About box has no border and no close box: Enter, the keypad's Enter
// and Escape close it as OK does, and the takeoff window has the keyboard
// again on the box that held it.
TEST_F(Windows, TheAboutBoxClosesWithEnterAndEscape) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        QLineEdit* held = t.Text1[3];
        ASSERT_NO_FATAL_FAILURE(test::PutFocus(t, held));
        t.mnuHelpAbout->trigger();
        const QPointer<QWidget> about = &AboutForm();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), about);
        test::ActivationsSeen activated;
        QTest::keyClick(focus, k.key, k.modifiers);
        ASSERT_TRUE(test::WaitFor([&] { return !about || !about->isVisible(); }));
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{&t}));
        test::ExpectFocusBack(t, held);
    }
}

}  // namespace
}  // namespace cv612

namespace cv612 {
namespace {

// What makes a long word: characters with no place between them where a
// line may break. A non-breaking space joins two words into one; a blank, a
// hyphen, a line end and the gap between two ideographs are such places. The
// blanks and line ends are not part of the word, so a text of words of
// kLongWordChars letters wraps as usual and one letter more wraps anywhere.
// A column of one number or identifier a line, whatever ends its lines, is a
// column of short words (Qt's line finder sees no place between such lines);
// a vertical tab, which ends no line in a paragraph, joins it into one.
TEST(DocumentBoxWords, LongestUnbreakableRun) {
    const QString word(kLongWordChars, u'c');
    // 300 lines of one number or identifier each, `end` after each, and a
    // sentence.
    const auto column = [](const QString& end, const QString& prefix, int first) {
        QString text;
        for (int k = first; k < first + 300; ++k) text += prefix + QString::number(k) + end;
        return text + QStringLiteral("Runway lengths in metres");
    };
    const struct {
        QString text;
        qsizetype longest;
        QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("runway"), 6},
        {QStringLiteral("wet runway"), 6},           // "wet" and "runway"
        {QStringLiteral("runway  \t"), 6},           // blanks after the last word
        {QStringLiteral("runway\u00A0twelve"), 13},  // one word
        {QStringLiteral("wet-runway"), 6},           // "runway" after "wet-"
        {QStringLiteral("abc\u2029de"), 3},          // "abc" and its line end
        {QStringLiteral("\u6ED1\u8D70\u8DEF"), 1},   // three ideographs
        {word + u' ' + word + u'\n' + word + u'\n', kLongWordChars},
        {word + u' ' + word + u'c', kLongWordChars + 1, QTextOption::WrapAnywhere},
        {word + u'\u00A0' + word, 2 * kLongWordChars + 1, QTextOption::WrapAnywhere},
        {QStringLiteral("L0\u2029L1\u2029w0 w1"), 2},
        {column(QStringLiteral("\n"), QString(), 21500), 7},              // "lengths"
        {column(QStringLiteral("\r\n"), QStringLiteral("KJF"), 0), 7},
        {column(QStringLiteral("\u2029"), QStringLiteral("L"), 0), 7},
        {column(QStringLiteral("\u2028"), QString(), 21500), 7},
        {column(QStringLiteral("\uFDD0"), QString(), 21500), 7},          // table cells
        {column(QStringLiteral("\u2029\uFDD1"), QString(), 21500), 7},
        {column(QStringLiteral("\v"), QString(), 21500), 300 * 6 + 6, QTextOption::WrapAnywhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(LongestUnbreakableRun(c.text), c.longest);
        EXPECT_EQ(WrapModeFor(c.text), c.wrap);
    }
}

// Whatever the box wrapped before, a document it is given is laid out in the
// wrap it is shown in from the first. The box wraps anywhere (a long word was
// pasted and the paste undone, which also makes Qt lay a new document out
// before the box has given it its wrap) and is given documents with and
// without a long word, each of them with the other wrap of its own.
TEST(DocumentBoxes, ADocumentIsLaidOutInItsWrapFromTheFirst) {
    test::EnsureApp();
    QWidget window;
    window.resize(640, 480);
    auto* box = new DocumentBox(&window);
    box->setGeometry(0, 0, 600, 400);
    window.show();
    window.activateWindow();
    box->setFocus();
    box->setPlainText(QStringLiteral("A report\nof a few lines\n"));
    box->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QString(2 * kLongWordChars, u'c'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(box->toPlainText(), QStringLiteral("A report\nof a few lines\n"));
    ASSERT_EQ(box->wordWrapMode(), QTextOption::WrapAnywhere);

    QString words;
    for (int k = 0; k < 200; ++k) words += QStringLiteral("runway ");
    const struct {
        QString text;
        QTextOption::WrapMode own;  // the document's own wrap before
        QTextOption::WrapMode shown;
    } docs[] = {
        {QString(20000, u'c'), QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere},
        {QString(30000, u'd'), QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere},
        {words, QTextOption::WrapAnywhere, QTextOption::WrapAtWordBoundaryOrAnywhere},
        {QString(20000, u'e'), QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere},
    };
    // Each time Qt lays a document out, from the layout's first run on:
    // which document, in which wrap.
    QList<std::pair<int, QTextOption::WrapMode>> laidOut;
    for (int k = 0; k < int{std::size(docs)}; ++k) {
        const auto& d = docs[k];
        SCOPED_TRACE(d.text.left(10).toStdString());
        auto* doc = new QTextDocument;
        doc->setPlainText(d.text);
        QTextOption own = doc->defaultTextOption();
        own.setWrapMode(d.own);
        doc->setDefaultTextOption(own);
        QObject::connect(doc, &QTextDocument::documentLayoutChanged, doc, [&laidOut, doc, k] {
            QObject::connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, doc,
                             [&laidOut, doc, k] { laidOut.push_back({k, doc->defaultTextOption().wrapMode()}); });
        });
        laidOut.clear();
        box->SetDocument(doc);
        box->viewport()->repaint();
        ASSERT_EQ(box->document(), doc);
        EXPECT_EQ(box->wordWrapMode(), d.shown);
        ASSERT_FALSE(laidOut.isEmpty());
        // Neither the new document nor the one it replaces is laid out in
        // the other's wrap.
        for (const auto& [which, wrap] : laidOut) EXPECT_EQ(wrap, docs[which].shown) << "document " << which;
        // Laid out across the box's width.
        EXPECT_GT(doc->begin().layout()->lineCount(), 5);
    }
}


// A paragraph of `words` words ("w1 w2 ...") in a font of `points`.
QString Words(int words) {
    QString text;
    for (int k = 1; k <= words; ++k) text += QStringLiteral("w%1 ").arg(k);
    return text;
}
QTextDocument* TallDocument(double points, const QStringList& paragraphs) {
    auto* doc = new QTextDocument;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    doc->setDefaultFont(font);
    doc->setPlainText(paragraphs.join(u'\n'));
    return doc;
}

// The messages a box shows, kept for the test.
struct BoxMessages {
    BoxMessages() : saved_(DocumentBoxMessage()) {
        DocumentBoxMessage() = [this](QWidget*, const QString& text) { texts << text; };
    }
    ~BoxMessages() { DocumentBoxMessage() = saved_; }
    QStringList texts;

private:
    DocumentBoxMessageFn saved_;
};

// A box of `width` x `height` in a window of its own, shown.
struct ShownBox {
    explicit ShownBox(int width = 600, int height = 400) {
        window.resize(640, 480);
        box = new DocumentBox(&window);
        box->setGeometry(0, 0, width, height);
        window.show();
    }
    QWidget window;
    DocumentBox* box = nullptr;
};

// A shown box holding a short report, and the messages the box shows.
struct ReportBox : ShownBox {
    ReportBox() {
        box->setPlainText(QStringLiteral("A report\nof a few lines"));
        before = box->toPlainText();
    }
    BoxMessages messages;
    QString before;
};

// A paragraph laid out on its own in floating point is as tall as Qt lays it
// out in the box, whatever its line height type, margins and indents (to
// Qt's 1/64 pixel a line).
TEST(DocumentBoxes, AParagraphIsMeasuredAsQtLaysItOut) {
    test::EnsureApp();
    const ShownBox shown(400, 300);
    DocumentBox* box = shown.box;
    const struct {
        const char* name;
        std::function<void(QTextBlockFormat&)> set;
    } cases[] = {
        {"single", [](QTextBlockFormat&) {}},
        {"proportional", [](QTextBlockFormat& f) { f.setLineHeight(173, QTextBlockFormat::ProportionalHeight); }},
        {"fixed", [](QTextBlockFormat& f) { f.setLineHeight(31.3, QTextBlockFormat::FixedHeight); }},
        {"minimum", [](QTextBlockFormat& f) { f.setLineHeight(40.7, QTextBlockFormat::MinimumHeight); }},
        {"line distance", [](QTextBlockFormat& f) { f.setLineHeight(7.5, QTextBlockFormat::LineDistanceHeight); }},
        {"margins and indents",
         [](QTextBlockFormat& f) {
             f.setLeftMargin(60);
             f.setRightMargin(45);
             f.setIndent(2);
             f.setTextIndent(-20);
             f.setTopMargin(12);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument* doc = TallDocument(13.5, {Words(300), QStringLiteral("end")});
        QTextBlockFormat f;
        c.set(f);
        QTextCursor(doc).setBlockFormat(f);
        const QTextBlock block = doc->firstBlock();
        // Measured before the box has the document (which Qt has not laid
        // out yet) and after.
        const double apart = ParagraphLinesHeight(block, box->NarrowestLineWidth(*doc), doc->defaultTextOption());
        ASSERT_TRUE(box->SetDocument(doc));
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        // Qt's: from this paragraph's top to the next one's, the margin
        // between them (this one's bottom margin, 0) aside.
        const double qt = layout->blockBoundingRect(block.next()).top() - layout->blockBoundingRect(block).top();
        const int lines = block.layout()->lineCount();
        ASSERT_GT(lines, 10);
        const double measured = ParagraphLinesHeight(block, box->NarrowestLineWidth(*doc), doc->defaultTextOption());
        EXPECT_NEAR(measured, qt, lines / 64.0 + 1e-9 * qt);
        EXPECT_NEAR(apart, qt, lines / 64.0 + 1e-9 * qt);
    }
}

// A document with a paragraph taller than Qt lays out is refused at once, and
// so is a paste or a drop that would make one; the box keeps its text. A
// paragraph nearly that tall is shown.
TEST(DocumentBoxes, AParagraphTooTallToLayOutIsRefused) {
    test::EnsureApp();
    ReportBox shown;
    DocumentBox* box = shown.box;
    BoxMessages& messages = shown.messages;
    const QString& before = shown.before;
    // One paragraph too tall; two of some 5 million pixels each, the second
    // reaching past where Qt stops.
    const struct {
        const char* name;
        double points;
        QStringList paragraphs;
    } refused[] = {{"400 points", 400, {Words(6000)}}, {"two paragraphs", 72, {Words(45000), Words(45000)}}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        test::Watchdog watch(r.name, 60);
        EXPECT_FALSE(box->SetDocument(TallDocument(r.points, r.paragraphs)));
        EXPECT_EQ(box->toPlainText(), before);
    }

    QString html = QStringLiteral("<p style=\"font-size:400pt\">") + Words(6000) + QStringLiteral("</p>");
    const struct {
        const char* name;
        std::function<void()> insert;
    } inserts[] = {
        {"Ctrl+V",
         [&] {
             auto* mime = new QMimeData;
             mime->setHtml(html);
             QGuiApplication::clipboard()->setMimeData(mime);
             box->setFocus();
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"drop",
         [&] {
             QMimeData mime;
             mime.setHtml(html);
             const QPoint at = box->viewport()->rect().center();
             QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(box->viewport(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(box->viewport(), &move);
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(box->viewport(), &drop);
         }},
    };
    for (const auto& in : inserts) {
        SCOPED_TRACE(in.name);
        messages.texts.clear();
        {
            test::Watchdog watch(in.name, 60);
            in.insert();
            QCoreApplication::processEvents();
            box->document()->documentLayout()->documentSize();
        }
        EXPECT_EQ(box->toPlainText(), before);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(TooTallReason(TooTall::Paragraph))) << messages.texts[0].toStdString();
        EXPECT_FALSE(box->isReadOnly());
    }

    // Some 5 million pixels in 72 points: shown whole.
    test::Watchdog watch("the tall document", 60);
    ASSERT_TRUE(box->SetDocument(TallDocument(72, {Words(45000)})));
    EXPECT_GT(box->document()->documentLayout()->documentSize().height(), 3e6);
}

// A paragraph joined to the next takes the first one's format: a line of a
// hundredfold line height joined to some 8,000 lines of words makes them all
// that tall. Delete at the end of the first or Backspace at the start of the
// second is undone before Qt lays the joined paragraph out, with a message;
// the box takes edits again afterwards.
TEST(DocumentBoxes, AJoinTooTallToLayOutIsUndone) {
    test::EnsureApp();
    BoxMessages messages;
    const ShownBox shown;
    DocumentBox* box = shown.box;
    const struct {
        const char* name;
        Qt::Key key;
        bool atEndOfFirst;
    } joins[] = {{"Delete", Qt::Key_Delete, true}, {"Backspace", Qt::Key_Backspace, false}};
    for (const auto& j : joins) {
        SCOPED_TRACE(j.name);
        messages.texts.clear();
        test::Watchdog watch(j.name, 60);
        QTextDocument* doc = TallDocument(10, {QStringLiteral("Heading"), Words(80000)});
        QTextBlockFormat tall;
        tall.setLineHeight(10000, QTextBlockFormat::ProportionalHeight);
        QTextCursor(doc).setBlockFormat(tall);
        const QString before = doc->toPlainText();
        ASSERT_TRUE(box->SetDocument(doc));
        box->setFocus();
        QTextCursor c(doc);
        c.setPosition(doc->firstBlock().length() - (j.atEndOfFirst ? 1 : 0));
        box->setTextCursor(c);
        QTest::keyClick(box, j.key);
        ASSERT_TRUE(test::WaitFor([&] { return !messages.texts.isEmpty(); }, 30000));
        EXPECT_EQ(box->toPlainText(), before);
        EXPECT_EQ(doc->blockCount(), 2);
        EXPECT_TRUE(messages.texts[0].contains(TooTallReason(TooTall::Paragraph))) << messages.texts[0].toStdString();
        // Laid out again, and editable.
        EXPECT_GT(doc->documentLayout()->documentSize().height(), 1e5);
        QTest::keyClick(box, Qt::Key_X);
        EXPECT_EQ(box->toPlainText().size(), before.size() + 1);
    }
}

// Pasted or dropped, a table is counted with all Qt adds to its lines: its
// cells' padding, its spacing, its rows. One padded past the box's reach
// before a paragraph, one of 2,000 rows of a smaller padding, one of a vast
// spacing: each is refused, never laid out, and the box keeps its text.
TEST(DocumentBoxes, APastedTableTooTallToLayOutIsRefused) {
    test::EnsureApp();
    ReportBox shown;
    DocumentBox* box = shown.box;
    BoxMessages& messages = shown.messages;
    const QString& before = shown.before;
    QString rows;
    for (int k = 0; k < 2000; ++k) rows += QStringLiteral("<tr><td>%1</td></tr>").arg(k);
    const struct {
        const char* name;
        QString html;
        TooTall why;
    } refused[] = {
        {"padding", QStringLiteral("<table cellpadding=\"4150000\"><tr><td>x</td></tr></table><p style=\"font-size:72pt\">") +
                        Words(8000) + QStringLiteral("</p>"),
         TooTall::Text},
        {"2,000 padded rows", QStringLiteral("<table cellpadding=\"2100\">") + rows + QStringLiteral("</table><p>") +
                                  Words(200) + QStringLiteral("</p>"),
         TooTall::Table},
        {"spacing", QStringLiteral("<table cellspacing=\"9000000\"><tr><td>x</td></tr></table><p>y</p>"), TooTall::Table},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        messages.texts.clear();
        {
            test::Watchdog watch(r.name, 60);
            auto* mime = new QMimeData;
            mime->setHtml(r.html);
            QGuiApplication::clipboard()->setMimeData(mime);
            box->setFocus();
            box->moveCursor(QTextCursor::End);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            box->document()->documentLayout()->documentSize();
        }
        EXPECT_EQ(box->toPlainText(), before);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(TooTallReason(r.why))) << messages.texts[0].toStdString();
    }
}

// A paragraph whose every letter stands on a line of its own at the box's
// narrowest width, each line 100,000 pixels high: `letters` letters.
QTextDocument* LetterLines(int letters) {
    auto* doc = new QTextDocument;
    doc->setPlainText(QString(letters, u'a'));
    QTextBlockFormat tall;
    tall.setLineHeight(100000, QTextBlockFormat::FixedHeight);
    QTextCursor(doc).setBlockFormat(tall);
    return doc;
}

// A text is judged at the box's narrowest width, whatever its width now: one
// that fits the box as it is shown but not at its narrowest is refused.
// There, a key that makes it too tall is taken back alone: the letters typed
// before it, which Qt keeps in one undo step with it, stay, and a Redo does
// not bring it back.
TEST(DocumentBoxes, AKeyTooTallIsTakenBackAloneAtTheNarrowestWidth) {
    test::EnsureApp();
    BoxMessages messages;
    ShownBox shown;
    DocumentBox* box = shown.box;
    // 84 lines of 100,000 pixels reach past the box's limit; 83 do not.
    ASSERT_TRUE(box->SetDocument(LetterLines(84)));
    box->SetNarrowestWidth(1);
    QString why;
    EXPECT_FALSE(box->SetDocument(LetterLines(84), &why));
    EXPECT_EQ(why, TooTallReason(TooTall::Paragraph));

    ASSERT_TRUE(box->SetDocument(LetterLines(79)));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("V1 12"));  // 4 lines more: 83
    const QString typed = box->toPlainText();
    ASSERT_TRUE(typed.endsWith(QStringLiteral("V1 12")));
    ASSERT_TRUE(messages.texts.isEmpty());
    QTest::keyClick(box, Qt::Key_8);
    ASSERT_TRUE(test::WaitFor([&] { return !messages.texts.isEmpty(); }));
    EXPECT_EQ(box->toPlainText(), typed);
    EXPECT_EQ(messages.texts[0],
              QStringLiteral("The change could not be kept:\r\n%1; it was undone.").arg(TooTallReason(TooTall::Paragraph)));
    EXPECT_FALSE(box->document()->isRedoAvailable());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), typed);
    EXPECT_EQ(messages.texts.size(), 1);
    // The letters typed are still one step of the undo history.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QString(79, u'a'));
    // Backspace joins two paragraphs that together reach too far, after two
    // letters deleted before it: taken back, the two stay deleted.
    auto* doc = LetterLines(50);
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("xy") + QString(36, u'a'));
    ASSERT_TRUE(box->SetDocument(doc));
    c = QTextCursor(doc);
    c.setPosition(doc->findBlockByNumber(1).position() + 2);
    box->setTextCursor(c);
    messages.texts.clear();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString deleted = box->toPlainText();
    ASSERT_EQ(deleted, QString(50, u'a') + u'\n' + QString(36, u'a'));
    ASSERT_TRUE(messages.texts.isEmpty());
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_TRUE(test::WaitFor([&] { return !messages.texts.isEmpty(); }));
    EXPECT_EQ(box->toPlainText(), deleted);
    EXPECT_FALSE(box->document()->isRedoAvailable());
}

// A text too tall only by its number of lines is refused as soon as that is
// known, as a whole; so is a text of many paragraphs that together reach
// too far.
TEST(DocumentBoxes, ATextOfTooManyLinesIsRefusedAsAWhole) {
    test::EnsureApp();
    const ShownBox shown;
    DocumentBox* box = shown.box;
    auto* doc = new QTextDocument;
    doc->setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    doc->setPlainText(QStringLiteral("a\n").repeated(600000));
    QString why;
    {
        test::Watchdog watch("600,000 lines", 60);
        EXPECT_FALSE(box->SetDocument(doc, &why));
    }
    EXPECT_EQ(why, TooTallReason(TooTall::Text));
    {
        test::Watchdog watch("two tall paragraphs", 60);
        EXPECT_FALSE(box->SetDocument(TallDocument(72, {Words(45000), Words(45000)}), &why));
    }
    EXPECT_EQ(why, TooTallReason(TooTall::Text));
}

// The CPU time this thread has taken, in seconds.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A key costs what it costs whatever the text's length: the box counts what
// the change touched, not the whole text.
TEST(DocumentBoxes, AKeyCostsTheSameInALongText) {
    test::EnsureApp();
    const ShownBox shown;
    DocumentBox* box = shown.box;
    const auto keys = [&](int lines) {
        auto* doc = new QTextDocument;
        doc->setPlainText(QStringLiteral("Runway 27 takeoff distance 1500 m\n").repeated(lines));
        EXPECT_TRUE(box->SetDocument(doc));
        box->setFocus();
        // At the end (Qt itself moves every paragraph after a key down or up).
        box->moveCursor(QTextCursor::End);
        // Qt lays a long text out a stretch at a time, on a timer: all of it
        // before the keys.
        doc->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        const double start = ThreadSeconds();
        for (int k = 0; k < 40; ++k) {
            QTest::keyClick(box, Qt::Key_A);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        return ThreadSeconds() - start;
    };
    keys(100);  // fonts and caches warmed up
    const double shortText = keys(100);
    const double longText = keys(100000);
    EXPECT_LT(longText, 10 * shortText + 0.05) << "short " << shortText << " s, long " << longText << " s";
}

// A window disabled while another serves it gets its focus back on the box
// that held it, also when it was not the active window as it was disabled,
// was disabled twice, or when its box changes meanwhile; the box gone,
// disabled or hidden, Qt's choice stands (the first box). A second enable
// leaves the focus where the pilot has moved it since.
TEST(ServedWindows, TheFocusGoesBackToTheBoxThatHeldIt) {
    test::EnsureApp();
    enum class Meanwhile { Nothing, Deleted, Disabled, Hidden };
    struct Case {
        const char* name;
        bool serverActiveFirst;  // the serving window is active as this one is disabled
        int disables;
        Meanwhile meanwhile;
        bool backToHeld;
    };
    const Case cases[] = {
        {"disabled while active", false, 1, Meanwhile::Nothing, true},
        {"disabled while the other window is active", true, 1, Meanwhile::Nothing, true},
        {"disabled twice", false, 2, Meanwhile::Nothing, true},
        {"the box deleted", false, 1, Meanwhile::Deleted, false},
        {"the box disabled", true, 1, Meanwhile::Disabled, false},
        {"the box hidden", false, 1, Meanwhile::Hidden, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        std::array<QLineEdit*, 3> boxes{};
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(&window);
            boxes[i]->setObjectName(QStringLiteral("box%1").arg(i));
            boxes[i]->setGeometry(10, 10 + 40 * i, 200, 30);
        }
        QWidget server;
        server.setGeometry(450, 100, 200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QPointer<QLineEdit> held = boxes[1];
        held->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), held);

        server.show();
        if (c.serverActiveFirst) {
            server.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&server));
        }
        for (int i = 0; i < c.disables; ++i) DisableWhileServed(&window);
        EXPECT_FALSE(window.isEnabled());
        server.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&server));
        switch (c.meanwhile) {
            case Meanwhile::Nothing: break;
            case Meanwhile::Deleted: delete held.data(); break;
            case Meanwhile::Disabled: held->setEnabled(false); break;
            case Meanwhile::Hidden: held->hide(); break;
        }
        EnableAfterServed(&window);
        server.hide();
        EXPECT_TRUE(window.isEnabled());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        QWidget* expected = c.backToHeld ? held.data() : boxes[0];
        EXPECT_EQ(QApplication::focusWidget(), expected) << test::Named(QApplication::focusWidget());

        // Enabled again later (a second close of the serving window): the
        // focus stays on the box the pilot went to.
        boxes[2]->setFocus();
        EnableAfterServed(&window);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), boxes[2]) << test::Named(QApplication::focusWidget());
    }
}

// A window shown by ShowActive is activated at once, also when it was open
// and minimized. Closed or hidden while it holds the keyboard, it activates
// the window it serves again, the focus on the box that held it; not when
// that window is still disabled (another window serves it), hidden or gone,
// nor when another window has the keyboard.
TEST(ServedWindows, AWindowShownOverAnotherTakesTheKeyboardAndGivesItBack) {
    test::EnsureApp();
    enum class Meanwhile { Nothing, ServedHidden, ServedDeleted, OtherActive };
    struct Case {
        const char* name;
        bool disabled;    // the served window disabled while the other is open
        bool enabled;     // and enabled again before the other closes
        bool hiddenOnly;  // the other hidden by the program, not closed
        Meanwhile meanwhile;
        bool back;
    };
    const Case cases[] = {
        {"closed", false, false, false, Meanwhile::Nothing, true},
        {"hidden", false, false, true, Meanwhile::Nothing, true},
        {"the served window enabled as it closes", true, true, false, Meanwhile::Nothing, true},
        {"the served window still disabled", true, false, false, Meanwhile::Nothing, false},
        {"the served window hidden", false, false, false, Meanwhile::ServedHidden, false},
        {"the served window gone", false, false, false, Meanwhile::ServedDeleted, false},
        {"another window active", false, false, false, Meanwhile::OtherActive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 300, 200);
        std::array<QLineEdit*, 2> boxes{};
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QLineEdit(window.get());
            boxes[i]->setGeometry(10, 10 + 40 * i, 200, 30);
        }
        QWidget opened, other;
        opened.setGeometry(450, 100, 200, 100);
        other.setGeometry(450, 300, 200, 100);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QLineEdit* held = boxes[1];
        held->setFocus();

        test::ActivationsSeen activated;
        ShowActive(&opened, window.get());
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{&opened}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
        if (c.disabled) DisableWhileServed(window.get());
        switch (c.meanwhile) {
            case Meanwhile::Nothing: break;
            case Meanwhile::ServedHidden: window->hide(); break;
            case Meanwhile::ServedDeleted: window.reset(); break;
            case Meanwhile::OtherActive:
                other.show();
                other.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                break;
        }
        if (c.enabled) EnableAfterServed(window.get());
        activated.Clear();
        if (c.hiddenOnly) opened.hide();
        else opened.close();
        if (!c.back) {
            EXPECT_TRUE(activated.windows.empty()) << test::Named(activated.Last());
            continue;
        }
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{window.get()}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(QApplication::focusWidget(), held) << test::Named(QApplication::focusWidget());

        // Opened again while minimized: shown as it was and activated.
        opened.showMinimized();
        activated.Clear();
        ShowActive(&opened, window.get());
        EXPECT_FALSE(opened.isMinimized());
        EXPECT_EQ(activated.Last(), &opened);
    }
}

}  // namespace
}  // namespace cv612
