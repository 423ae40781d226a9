// The settings file as the windows write and read it, the switches between
// the three main windows, the Exit menus and the closing rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

#include "settingsfile/settings_file.h"
#include "app/settings.h"
#include "app/switching.h"
#include "screens/logic/hand_over_note.h"
#include "app/splash.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "wb/formwbconfig.h"
#include "tests/file_limits.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

using test::StartedProgram;

QByteArray FileBytes() {
    QFile f(SettingsFilePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void WriteFile(const QByteArray& bytes) {
    QFile f(SettingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QList<QByteArray> FileLines() {
    QByteArray b = FileBytes();
    if (b.endsWith("\r\n")) b.chop(2);
    return b.split('\n');
}

QByteArray Line(int n) { return FileLines().value(n - 1).chopped(1); }  // without the CR

QByteArray WithLine(const QByteArray& file, int n, const QByteArray& text) {
    QList<QByteArray> lines = file.split('\n');
    lines[n - 1] = text + "\r";
    return lines.join('\n');
}

// A program started, its splash gone, the takeoff window shown.
struct Running : StartedProgram {
    Running() {
        // The splash goes away as if its timer had run (closing it by hand
        // would end the program).
        delete SplashForm();
        TakeoffForm().show();
    }
};

// Puts every kind of entry into both windows, each different from the
// shipped file.
void FillBothWindows() {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    for (int i = 1; i <= 15; ++i) t.Text1[i]->setText(QString::number(100 + i));
    t.Text1[4]->setText("-1.5");
    t.TextInfo[1]->setText("Zurich, Switzerland \"Kloten\"");
    t.CommandSid_Click();
    t.mnuOptionsSIDftnm_Click();
    t.mnuOptionsObsDist_Click(2);
    t.OptionFlaps2->setChecked(true);
    t.OptionEAI3->setChecked(true);
    t.OptionEAI_Click(3);
    t.OptionTR2->setChecked(true);
    t.OptionAPR2->setChecked(true);
    t.OptionBLD2->setChecked(true);
    t.CheckWeight[1]->setChecked(false);
    t.CheckWeight_Click();
    t.SelectRunwayCondition(4);
    for (int i = 1; i <= 9; ++i) l.Text1[i]->setText(QString::number(200 + i));
    l.TextInfo[1]->setText("Gen\u00e8ve, Cointrin");
    l.SelectRunwayCondition(5);
    l.SelectVrefIncrement(1);
    l.OptionEAI2->setChecked(true);
    l.OptionEAI_Click(2);
    l.OptionBLD2->setChecked(true);
    l.OptionTR3->setChecked(true);
    l.OptionTR_Click(3);
    l.OptionASK2->setChecked(true);
    l.OptionASK_Click(2);
    l.TextDepth1->setText("6.4");
    App.LastAirportID = "LSZH";
}

// Clears what FillBothWindows set, so that a read must bring it back.
void Scramble() {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    for (int i = 1; i <= 15; ++i) t.Text1[i]->setText("x");
    for (int i = 1; i <= 9; ++i) l.Text1[i]->setText("x");
    t.TextInfo[1]->clear();
    l.TextInfo[1]->clear();
    t.CommandNone_Click();
    t.OptionFlaps1->setChecked(true);
    t.OptionEAI1->setChecked(true);
    t.OptionEAI_Click(1);
    t.OptionTR1->setChecked(true);
    t.OptionAPR1->setChecked(true);
    t.OptionBLD1->setChecked(true);
    t.CheckWeight[1]->setChecked(true);
    t.SelectRunwayCondition(0);
    l.ApplyDefaultChoices();
    l.TextDepth1->setText("0");
    App.LastAirportID.clear();
    App.SIDPercSel = true;
    App.ObsDistUnit = 0;
}

void ExpectBothWindowsFilled() {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    for (int i = 1; i <= 15; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(t.Text1[i]->text(), QString::number(100 + i)) << i;
    }
    EXPECT_EQ(t.Text1[4]->text(), "-1.5");
    EXPECT_EQ(t.TextInfo[1]->text(), "Zurich, Switzerland \"Kloten\"");
    EXPECT_EQ(Perf.ObsSIDMode, 1);
    EXPECT_EQ(t.Label1[9]->text(), "Reqired SID Gradient (ft/Nm)");
    EXPECT_EQ(t.Label1[10]->text(), "To Altitude (ft-msl)");
    EXPECT_EQ(t.FrameSID->height(), Tw(1700));
    EXPECT_TRUE(t.mnuOptionsSIDftnm->isChecked());
    EXPECT_FALSE(t.mnuOptionsSIDperc->isChecked());
    EXPECT_EQ(App.SIDUnit, 0);
    EXPECT_TRUE(t.mnuOptionsObsDistM->isChecked());
    EXPECT_FALSE(t.mnuOptionsObsDistFT->isChecked());
    EXPECT_TRUE(t.OptionFlaps2->isChecked());
    EXPECT_TRUE(t.OptionEAI3->isChecked());
    EXPECT_EQ(App.TOAntiIceSel, 2);
    EXPECT_TRUE(t.OptionTR2->isChecked());
    EXPECT_TRUE(t.OptionAPR2->isChecked());
    EXPECT_TRUE(t.OptionBLD2->isChecked());
    EXPECT_FALSE(t.CheckWeight[1]->isChecked());
    EXPECT_EQ(App.UseProposedWt, 0);
    EXPECT_EQ(t.Combo1->currentIndex(), 4);
    EXPECT_EQ(App.TORwyCond, 4);
    EXPECT_FALSE(t.FrameTR->isHidden());
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(l.Text1[i]->text(), QString::number(200 + i)) << i;
    EXPECT_EQ(l.TextInfo[1]->text(), "Gen\u00e8ve, Cointrin");
    EXPECT_EQ(l.Combo1->currentIndex(), 5);
    EXPECT_EQ(l.FrameACconfig->height(), Tw(2800));
    EXPECT_EQ(l.ComboVref->currentIndex(), 1);
    EXPECT_EQ(Perf.VrefIncrement, 10);
    EXPECT_TRUE(l.OptionEAI2->isChecked());
    EXPECT_TRUE(l.OptionBLD2->isChecked());
    EXPECT_TRUE(l.OptionTR3->isChecked());
    EXPECT_EQ(App.LDTRSel, 0);
    EXPECT_TRUE(l.OptionASK2->isChecked());
    EXPECT_EQ(App.LDAntiSkidSel, 0);
    EXPECT_EQ(l.TextDepth1->text(), "6.4");
    EXPECT_EQ(App.ContamDepth, 6.4);
    EXPECT_EQ(App.LastAirportID, "LSZH");
}

TEST(Settings, FirstStartCopiesTheShippedFileAndReadsIt) {
    Running prog;
    QFile shipped(QDir(ShippedDefaultsFolder()).filePath("All82p.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileBytes(), shipped.readAll());
    EXPECT_EQ(TakeoffForm().Text1[5]->text(), "29.92");
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "23995");
    EXPECT_EQ(LandingForm().Text1[5]->text(), "29.92");
    EXPECT_EQ(App.CurrentModule, "Takeoff");
    EXPECT_TRUE(TakeoffForm().mnuOptionsSIDperc->isChecked());
    EXPECT_TRUE(TakeoffForm().mnuOptionsObsDistFT->isChecked());
    // Written back unchanged.
    const QByteArray before = FileBytes();
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(FileBytes(), before);
}

TEST(Settings, EveryBoxChoiceAndMenuSurvivesAWriteAndARead) {
    Running prog;
    FillBothWindows();
    App.AircraftNo = 7;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(App.AircraftNo, 1);
    const QByteArray written = FileBytes();
    EXPECT_EQ(FileLines().size(), 69);
    EXPECT_EQ(Line(29), "2");
    EXPECT_EQ(Line(30), "2");
    EXPECT_EQ(Line(41), "5");
    EXPECT_EQ(Line(62), "\"Zurich, Switzerland \"Kloten\"\"");
    Scramble();
    EXPECT_TRUE(LoadSettings());
    ExpectBothWindowsFilled();
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(FileBytes(), written);
}

TEST(Settings, NoFlapButtonGivesAnEmptyLineThatSelectsNone) {
    Running prog;
    Form1T& t = TakeoffForm();
    t.OptionFlaps1->setAutoExclusive(false);
    t.OptionFlaps1->setChecked(false);
    t.OptionFlaps1->setAutoExclusive(true);
    ASSERT_FALSE(t.OptionFlaps1->isChecked() || t.OptionFlaps2->isChecked());
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Line(29), "");
    EXPECT_TRUE(LoadSettings());
    EXPECT_FALSE(t.OptionFlaps1->isChecked() || t.OptionFlaps2->isChecked());
}

TEST(Settings, RunwayConditionsSetTheirFramesOnReading) {
    Running prog;
    ASSERT_TRUE(SaveSettings());
    const QByteArray file = FileBytes();
    struct Case { const char* to; bool reversers; const char* ld; int height; };
    const Case cases[] = {{"0", false, "0", 1650}, {"1", true, "1", 1650}, {"6", true, "2", 2800}};
    for (const Case& c : cases) {
        WriteFile(WithLine(WithLine(file, 36, c.to), 44, c.ld));
        LoadSettings();
        EXPECT_EQ(TakeoffForm().Combo1->currentIndex(), QByteArray(c.to).toInt());
        EXPECT_EQ(Perf.RwyCond, QByteArray(c.to).toInt());  // the takeoff list is set last
        EXPECT_EQ(!TakeoffForm().FrameTR->isHidden(), c.reversers) << c.to;
        EXPECT_EQ(LandingForm().Combo1->currentIndex(), QByteArray(c.ld).toInt());
        EXPECT_EQ(LandingForm().FrameACconfig->height(), Tw(c.height)) << c.ld;
    }
}

TEST(Settings, VrefIncrementIsWrittenAndOutOfRangeValuesPickTheNearerEntry) {
    Running prog;
    Form1L& l = LandingForm();
    l.SelectVrefIncrement(1);
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Line(41), "5");
    l.SelectVrefIncrement(0);
    LoadSettings();
    EXPECT_EQ(l.ComboVref->currentIndex(), 1);
    const QByteArray file = FileBytes();
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"4", 0}, {"9", 1}, {"57", 1}, {"-3", 0}, {"32767", 1}};
    for (const auto& [text, pos] : cases) {
        WriteFile(WithLine(file, 41, text));
        l.SelectVrefIncrement(1 - pos);
        LoadSettings();
        EXPECT_EQ(l.ComboVref->currentIndex(), pos) << text;
        EXPECT_EQ(Perf.VrefIncrement, pos * 10) << text;
    }
}

TEST(Settings, MissingShortOrDamagedFileKeepsWhatTheWindowsHold) {
    Running prog;
    FillBothWindows();
    ASSERT_TRUE(SaveSettings());
    const QByteArray whole = FileBytes();

    // Missing: nothing changes, and the next write creates the file.
    QFile::remove(SettingsFilePath());
    Scramble();
    TakeoffForm().Text1[1]->setText("typed");
    EXPECT_FALSE(LoadSettings());
    EXPECT_EQ(TakeoffForm().Text1[1]->text(), "typed");
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Line(11), "\"typed\"");

    // Short: the first 40 lines are read, the landing boxes keep their text.
    WriteFile(whole.left(whole.indexOf("\"-ABCDEFG3-\"")));
    Scramble();
    EXPECT_FALSE(LoadSettings());
    EXPECT_EQ(TakeoffForm().Text1[2]->text(), "102");
    EXPECT_EQ(TakeoffForm().Combo1->currentIndex(), 4);
    EXPECT_EQ(LandingForm().Text1[1]->text(), "x");
    EXPECT_EQ(LandingForm().Combo1->currentIndex(), 0);

    // Damaged items: each keeps what the window holds; a runway condition
    // beyond the list is damaged too.
    QByteArray bad = WithLine(whole, 36, "9");
    bad = WithLine(bad, 44, "abc");
    bad = WithLine(bad, 30, "#TRUE#");
    bad = WithLine(bad, 65, "1");
    WriteFile(bad);
    Scramble();
    EXPECT_FALSE(LoadSettings());
    EXPECT_EQ(TakeoffForm().Combo1->currentIndex(), 0);
    EXPECT_EQ(App.TORwyCond, 0);
    EXPECT_EQ(LandingForm().Combo1->currentIndex(), 0);
    EXPECT_TRUE(TakeoffForm().OptionEAI1->isChecked());
    EXPECT_TRUE(App.SIDPercSel);
    EXPECT_EQ(TakeoffForm().Text1[2]->text(), "102");
    EXPECT_EQ(LandingForm().Text1[9]->text(), "209");
}

TEST(Settings, TextsAreWrittenAsUtf8AndASingleByteFileReadsAsLatin1) {
    Running prog;
    LandingForm().TextInfo[1]->setText("Gen\u00e8ve");
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Line(63), "\"Gen\xc3\xa8ve\"");
    WriteFile(WithLine(FileBytes(), 63, "\"Z\xfcrich\""));
    LoadSettings();
    EXPECT_EQ(LandingForm().TextInfo[1]->text(), "Z\u00fcrich");
}

using test::FileSizeLimit;

TEST(Settings, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    Running prog;
    QStringList reports;
    const test::HookReplaced recorded(SettingsErrorReporter(), [&](const QString& m) { reports << m; });
    FillBothWindows();
    ASSERT_TRUE(SaveSettings());
    const QByteArray old = FileBytes();
    {
        FileSizeLimit full(100);
        TakeoffForm().Text1[1]->setText("typed");
        EXPECT_FALSE(SaveSettings());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("All82p.ini"));
        // A switch whose write failed keeps the entries rather than reading
        // the older ones back.
        TakeoffForm().mnuLanding->trigger();
        EXPECT_EQ(reports.size(), 2);
        EXPECT_TRUE(LandingForm().isVisible());
        EXPECT_EQ(App.CurrentModule, "Landing");
        LandingForm().mnuTakeoff->trigger();
    }
    EXPECT_EQ(FileBytes(), old);
    EXPECT_EQ(TakeoffForm().Text1[1]->text(), "typed");
    EXPECT_EQ(QDir(prog.Folder()).entryList({"All82p*", ".cv612-*"}, QDir::Files | QDir::Hidden),
              QStringList{"All82p.ini"});

    // A program folder that cannot be made.
    const QString blocker = QDir(prog.Folder()).filePath("blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    App.AppFolder = blocker + "/sub";
    EXPECT_FALSE(SaveSettings());
    EXPECT_EQ(reports.size(), 4);
}

TEST(Switching, TakeoffToLandingAndBackKeepsTypedEntries) {
    Running prog;
    Form1T* t = &TakeoffForm();
    t->move(300, 200);
    t->Text1[1]->setText("1234");
    t->mnuLanding->trigger();
    EXPECT_EQ(App.CurrentModule, "Landing");
    EXPECT_EQ(App.FormTop, 200 * 15);
    EXPECT_EQ(App.FormLeft, 300 * 15);
    EXPECT_TRUE(LandingForm().isVisible());
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(&TakeoffForm(), t);  // hidden, not destroyed
    // The file was written before the current module changed.
    EXPECT_EQ(Line(4), "\"Takeoff\"");
    EXPECT_EQ(Line(11), "\"1234\"");
    EXPECT_EQ(t->Text1[1]->text(), "1234");

    LandingForm().Text1[9]->setText("17000");
    LandingForm().mnuTakeoff->trigger();
    EXPECT_EQ(App.CurrentModule, "Takeoff");
    EXPECT_EQ(Line(4), "\"Landing\"");
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(LandingForm().isVisible());
    EXPECT_EQ(t->Text1[1]->text(), "1234");
    EXPECT_EQ(LandingForm().Text1[9]->text(), "17000");
}

// Entries typed since the last write survive a switch to weight and balance
// and back: the settings are written before the window left is destroyed
// and built again from the file.
TEST(Switching, ToWeightAndBalanceWritesTheSettingsFirstAndRefillsFromTheFile) {
    Running prog;
    ASSERT_TRUE(SaveSettings());
    Form1T* t = &TakeoffForm();
    t->move(3000, 40);  // a second screen: beyond 16 bits of twips
    t->Text1[1]->setText("4321");
    t->mnuWB->trigger();
    EXPECT_EQ(App.CurrentModule, "WB");
    EXPECT_EQ(App.FormLeft, 45000);
    ASSERT_TRUE(WBFormLoaded());
    EXPECT_TRUE(WBForm().isVisible());
    EXPECT_EQ(WBForm().pos(), QPoint(3000, 40));
    EXPECT_EQ(Line(4), "\"WB\"");
    EXPECT_EQ(Line(11), "\"4321\"");
    // The takeoff window was destroyed and built again, hidden, from the file.
    ASSERT_TRUE(TakeoffFormLoaded());
    EXPECT_NE(&TakeoffForm(), t);
    EXPECT_FALSE(TakeoffForm().isVisible());
    EXPECT_EQ(TakeoffForm().Text1[1]->text(), "4321");
    EXPECT_EQ(TakeoffForm().pos(), QPoint(3000, 40));
    EXPECT_EQ(App.FormMinWidth, 10000);

    // And from the landing window; back to takeoff the entry is still there.
    WBForm().mnuLanding->trigger();
    EXPECT_EQ(App.CurrentModule, "Landing");
    Form1L* l = &LandingForm();
    l->Text1[3]->setText("2750");
    l->mnuWB->trigger();
    EXPECT_EQ(App.CurrentModule, "WB");
    EXPECT_NE(&LandingForm(), l);
    EXPECT_EQ(LandingForm().Text1[3]->text(), "2750");
    WBForm().mnuTakeoff->trigger();
    EXPECT_EQ(TakeoffForm().Text1[1]->text(), "4321");
    EXPECT_EQ(LandingForm().Text1[3]->text(), "2750");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Switching, ToWeightAndBalanceWithAFailedWriteKeepsTheWindowLeft) {
    Running prog;
    QStringList reports;
    const test::HookReplaced recorded(SettingsErrorReporter(), [&](const QString& m) { reports << m; });
    ASSERT_TRUE(SaveSettings());
    const QByteArray old = FileBytes();
    Form1T* t = &TakeoffForm();
    {
        FileSizeLimit full(100);
        t->Text1[1]->setText("4321");
        t->mnuWB->trigger();
    }
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(FileBytes(), old);
    EXPECT_TRUE(WBForm().isVisible());
    EXPECT_EQ(&TakeoffForm(), t);  // hidden, not destroyed
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(t->Text1[1]->text(), "4321");
}

TEST(Switching, WeightsAreHandedOverFromWeightAndBalance) {
    Running prog;
    TakeoffForm().mnuWB->trigger();
    const int savesBefore = Form1WB::SaveCurrentSettingsCalls;

    // Before any computation: nothing is handed over.
    WBForm().mnuLanding->trigger();
    EXPECT_EQ(Form1WB::SaveCurrentSettingsCalls, savesBefore + 1);
    EXPECT_FALSE(WBFormLoaded());
    EXPECT_EQ(App.WBHandoffWeight, 0);
    EXPECT_EQ(LandingForm().Text1[9]->text(), "0");
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "23995");
    EXPECT_EQ(App.CurrentModule, "Landing");

    // A computation: half a kilogram goes up, less is dropped.
    LandingForm().mnuWB->trigger();
    WB.WBTOWeight = 18999.4;
    WB.WBLDWeight = 17000.5;
    WBForm().TextTOW->setText("18999");
    WBForm().TextLndW->setText("17001");
    WBForm().mnuLanding->trigger();
    EXPECT_EQ(App.WBHandoffWeight, 17001);
    EXPECT_EQ(LandingForm().Text1[9]->text(), "17001");
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "18999");
    EXPECT_TRUE(LandingForm().isVisible());

    // A later switch without a computation hands nothing over: the boxes
    // keep what the settings file gave them.
    LandingForm().mnuWB->trigger();
    WBForm().mnuTakeoff->trigger();
    EXPECT_EQ(App.CurrentModule, "Takeoff");
    EXPECT_EQ(App.WBHandoffWeight, 0);
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "18999");
    EXPECT_EQ(LandingForm().Text1[9]->text(), "17001");
    EXPECT_TRUE(TakeoffForm().isVisible());
    EXPECT_FALSE(LandingForm().isVisible());

    // A takeoff weight handed over, then a switch to landing with only a
    // takeoff weight in weight and balance: the landing box never receives
    // the takeoff weight; the takeoff box receives its own.
    TakeoffForm().mnuWB->trigger();
    WB.WBTOWeight = 20000;
    WBForm().TextTOW->setText("20000");
    WBForm().mnuTakeoff->trigger();
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "20000");
    EXPECT_EQ(LandingForm().Text1[9]->text(), "17001");
    TakeoffForm().mnuWB->trigger();
    WB.WBTOWeight = 20500;
    WBForm().TextTOW->setText("20500");
    WBForm().mnuLanding->trigger();
    EXPECT_EQ(App.WBHandoffWeight, 0);
    EXPECT_EQ(LandingForm().Text1[9]->text(), "17001");
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "20500");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaving weight and balance without a weight for a window (no Go, a failed
// Go, results out of date) leaves the window its own weight and a note in its
// warning label, until a weight comes or the window's next Go.
TEST(Switching, AWeightNotHandedOverIsNoted) {
    Running prog;
    const test::HookReplaced quiet(Form1WB::MessageBox(), [](QWidget*, const QString&) {});
    auto noted = [](TakeoffLandingWindow& w) { return !w.LabelHandOverNote->isHidden(); };
    auto computeInWB = [] {
        Form1WB& wb = WBForm();
        for (int i = 1; i <= 2; ++i) wb.TextSeat1[i]->setText("85");
        const char* fuel[] = {nullptr, "3800", "1500", "600", "150", "1000", "0", "0"};
        for (int k = 1; k <= 7; ++k) wb.TextFuel[k]->setText(fuel[k]);
        wb.CommandGo1->click();
        ASSERT_FALSE(wb.TextTOW->text().isEmpty());
    };
    // No Go in weight and balance: neither window receives a weight.
    TakeoffForm().mnuWB->trigger();
    WBForm().mnuLanding->trigger();
    EXPECT_TRUE(noted(LandingForm()));
    EXPECT_TRUE(noted(TakeoffForm()));
    EXPECT_EQ(LandingForm().LabelHandOverNote->text(), kWeightNotHandedOverNote);
    EXPECT_EQ(LandingForm().LabelWarning->text(), "");

    // The landing window's Go ends its note, not the takeoff window's.
    LandingForm().CommandGo1->click();
    EXPECT_FALSE(noted(LandingForm()));
    EXPECT_TRUE(noted(TakeoffForm()));

    // A hand-over ends both.
    LandingForm().mnuWB->trigger();
    computeInWB();
    WBForm().mnuTakeoff->trigger();
    EXPECT_FALSE(noted(TakeoffForm()));
    EXPECT_FALSE(noted(LandingForm()));
    const QString handed = TakeoffForm().Text1[to_box::ProposedWeight]->text();

    // Results out of date: no weight, the note, the earlier weight kept.
    TakeoffForm().mnuWB->trigger();
    computeInWB();
    WBForm().TextSeat1[1]->setText("95");
    ASSERT_TRUE(WBForm().ResultsOutOfDate());
    WBForm().mnuTakeoff->trigger();
    EXPECT_TRUE(noted(TakeoffForm()));
    EXPECT_EQ(TakeoffForm().Text1[to_box::ProposedWeight]->text(), handed);

    // A failed Go in weight and balance: no weight, the note.
    TakeoffForm().mnuWB->trigger();
    computeInWB();
    WBForm().TextFuel[1]->setText("9999");
    WBForm().CommandGo1->click();
    WBForm().mnuLanding->trigger();
    EXPECT_TRUE(noted(LandingForm()));
    EXPECT_TRUE(noted(TakeoffForm()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click on an item of a window's menu bar, as the mouse gives it.
void ClickMenu(QMainWindow& w, QAction* item) {
    QMenuBar* bar = w.menuBar();
    const QRect at = bar->actionGeometry(item);
    ASSERT_FALSE(at.isEmpty()) << item->objectName().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, at.center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TypeInto(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

// The note says that a window's weight may not be the one weight and balance
// gives for the loading that stands. A look at weight and balance that
// changes nothing raises no note in windows that hold the weights of its last
// Go; a weight typed over, a changed loading, a configuration change, a
// failed Go or Clear All Data raise it, and a Go ends it.
TEST(Switching, ALookAtWeightAndBalanceRaisesNoNote) {
    Running prog;
    const test::HookReplaced quiet(Form1WB::MessageBox(), [](QWidget*, const QString&) {});
    auto noted = [](TakeoffLandingWindow& w) { return !w.LabelHandOverNote->isHidden(); };
    auto toWB = [] {
        QMainWindow& from = TakeoffForm().isVisible() ? static_cast<QMainWindow&>(TakeoffForm()) : LandingForm();
        ClickMenu(from, TakeoffForm().isVisible() ? TakeoffForm().mnuWB : LandingForm().mnuWB);
        ASSERT_TRUE(WBForm().isVisible());
    };
    auto goInWB = [] { QTest::mouseClick(WBForm().CommandGo1, Qt::LeftButton); };

    // A Go, the weights handed over.
    toWB();
    TypeInto(WBForm().TextSeat1[1], "85");
    TypeInto(WBForm().TextSeat1[2], "90");
    TypeInto(WBForm().TextFuel[1], "3800");
    TypeInto(WBForm().TextFuel[5], "1000");
    goInWB();
    const QString towText = WBForm().TextTOW->text();
    const QString ldwText = WBForm().TextLndW->text();
    ASSERT_FALSE(towText.isEmpty());
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    const QString tow = TakeoffForm().Text1[to_box::ProposedWeight]->text();
    const QString ldw = LandingForm().Text1[ld_box::LandingWeight]->text();
    EXPECT_FALSE(noted(TakeoffForm()) || noted(LandingForm()));

    // Looks, back to takeoff and to landing: nothing changed, no note, the
    // weights as they were.
    for (int look = 0; look < 2; ++look) {
        toWB();
        EXPECT_TRUE(WBForm().TextTOW->text().isEmpty());  // the window shows no results until a Go
        ClickMenu(WBForm(), look == 0 ? WBForm().mnuTakeoff : WBForm().mnuLanding);
        EXPECT_FALSE(noted(TakeoffForm())) << look;
        EXPECT_FALSE(noted(LandingForm())) << look;
        EXPECT_EQ(TakeoffForm().Text1[to_box::ProposedWeight]->text(), tow);
        EXPECT_EQ(LandingForm().Text1[ld_box::LandingWeight]->text(), ldw);
    }

    // Another weight typed in the landing window: a look notes it there only.
    TypeInto(LandingForm().Text1[ld_box::LandingWeight], "17000");
    toWB();
    ClickMenu(WBForm(), WBForm().mnuLanding);
    EXPECT_TRUE(noted(LandingForm()));
    EXPECT_FALSE(noted(TakeoffForm()));
    EXPECT_EQ(LandingForm().Text1[ld_box::LandingWeight]->text(), "17000");
    QTest::mouseClick(LandingForm().CommandGo1, Qt::LeftButton);  // the pilot's own weight, his Go
    EXPECT_FALSE(noted(LandingForm()));
    TypeInto(LandingForm().Text1[ld_box::LandingWeight], ldw.toLatin1().constData());

    // A loading changed and not computed: both noted.
    toWB();
    TypeInto(WBForm().TextSeat1[1], "95");
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    EXPECT_TRUE(noted(TakeoffForm()) && noted(LandingForm()));
    // Back to the loading of the last Go: its weights stand again.
    toWB();
    TypeInto(WBForm().TextSeat1[1], "85");
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    EXPECT_FALSE(noted(TakeoffForm()) || noted(LandingForm()));

    // A configuration change (a seat arm in the editor, saved): both noted.
    toWB();
    ClickMenu(WBForm(), WBForm().mnuWBconfig);
    FormWBconfig* editor = WBConfigFormIfLoaded();
    ASSERT_NE(editor, nullptr);
    const QString arm = editor->TextSeat1[1]->text();
    TypeInto(editor->TextSeat1[1], "8.5");
    QTest::mouseClick(editor->CommandDone, Qt::LeftButton);
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    EXPECT_TRUE(noted(TakeoffForm()) && noted(LandingForm()));
    // The arm back and a Go: handed over, no note.
    toWB();
    ClickMenu(WBForm(), WBForm().mnuWBconfig);
    TypeInto(WBConfigFormIfLoaded()->TextSeat1[1], arm.toLatin1().constData());
    QTest::mouseClick(WBConfigFormIfLoaded()->CommandDone, Qt::LeftButton);
    goInWB();
    EXPECT_EQ(WBForm().TextTOW->text(), towText);
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    EXPECT_FALSE(noted(TakeoffForm()) || noted(LandingForm()));

    // A failed Go, the loading then put back without a Go: noted, although
    // the loading is that of the Go before.
    toWB();
    TypeInto(WBForm().TextFuel[1], "9999");
    goInWB();
    EXPECT_TRUE(WBForm().TextTOW->text().isEmpty());
    TypeInto(WBForm().TextFuel[1], "3800");
    ClickMenu(WBForm(), WBForm().mnuTakeoff);
    EXPECT_TRUE(noted(TakeoffForm()) && noted(LandingForm()));

    // A Go, then Clear All Data and the loading typed again: noted.
    toWB();
    goInWB();
    EXPECT_EQ(WBForm().TextLndW->text(), ldwText);
    QTest::mouseClick(WBForm().CommandClear1, Qt::LeftButton);
    TypeInto(WBForm().TextSeat1[1], "85");
    TypeInto(WBForm().TextSeat1[2], "90");
    TypeInto(WBForm().TextFuel[1], "3800");
    TypeInto(WBForm().TextFuel[5], "1000");
    ClickMenu(WBForm(), WBForm().mnuLanding);
    EXPECT_TRUE(noted(TakeoffForm()) && noted(LandingForm()));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Ending, ExitMenusWriteTheFileAndEnd) {
    {
        Running prog;
        TakeoffForm().Text1[1]->setText("exit");
        TakeoffForm().mnuFileExit->trigger();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Line(11), "\"exit\"");
        EXPECT_FALSE(TakeoffForm().isVisible());
    }
    {
        Running prog;
        TakeoffForm().mnuLanding->trigger();
        LandingForm().Text1[1]->setText("exit");
        LandingForm().mnuFileExit->trigger();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Line(53), "\"exit\"");
        EXPECT_EQ(Line(4), "\"Landing\"");
    }
    {
        Running prog;
        TakeoffForm().mnuWB->trigger();
        const int saves = Form1WB::SaveCurrentSettingsCalls;
        WBForm().mnuFileExit->trigger();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Form1WB::SaveCurrentSettingsCalls, saves + 1);
        EXPECT_EQ(Line(4), "\"WB\"");
        EXPECT_FALSE(WBForm().isVisible());
    }
}

TEST(Ending, ClosingRules) {
    // The takeoff window alone: save and end.
    {
        Running prog;
        TakeoffForm().Text1[1]->setText("closed");
        TakeoffForm().close();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Line(11), "\"closed\"");
    }
    // The landing window ends the program even with the About box open.
    {
        Running prog;
        TakeoffForm().mnuLanding->trigger();
        ShowAbout();
        LandingForm().Text1[1]->setText("closed");
        LandingForm().close();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Line(53), "\"closed\"");
        EXPECT_FALSE(AboutFormVisible());
    }
    // The weight-and-balance window alone: ends, writing nothing.
    {
        Running prog;
        TakeoffForm().mnuWB->trigger();
        const QByteArray before = FileBytes();
        const int saves = Form1WB::SaveCurrentSettingsCalls;
        LandingForm().Text1[1]->setText("typed");
        WBForm().close();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(Form1WB::SaveCurrentSettingsCalls, saves);
    }
}

TEST(Ending, TheAboutBoxClosingLastEndsTheProgramByTheRuleOfTheWindowClosedBefore) {
    {
        Running prog;
        ShowAbout();
        TakeoffForm().Text1[1]->setText("later");
        TakeoffForm().close();
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(AboutFormVisible());
        EXPECT_NE(Line(11), "\"later\"");
        QTest::mouseClick(AboutForm().CommandOK, Qt::LeftButton);
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(Line(11), "\"later\"");
    }
    {
        Running prog;
        TakeoffForm().mnuWB->trigger();
        const QByteArray before = FileBytes();
        ShowAbout();
        WBForm().close();
        EXPECT_FALSE(ProgramEnded());
        AboutForm().close();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_EQ(FileBytes(), before);
    }
    // The About box closing while a main window is shown changes nothing.
    {
        Running prog;
        ShowAbout();
        AboutForm().close();
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(TakeoffForm().isVisible());
    }
}

// Runs the program's event loop as main() does, with `step` run once inside
// it; returns the loop's exit code (99 when nothing ended it within 300 ms).
int RunLoopWith(const std::function<void()>& step) {
    QTimer start, stop;
    start.setSingleShot(true);
    stop.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, step);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    start.start(0);
    stop.start(300);
    return QApplication::exec();
}

// With Qt's own default (the program quits when its last primary window
// closes) the About box, a tool window, would not keep the program running:
// in the real event loop the closing rules alone decide.
TEST(Ending, InTheEventLoopTheAboutBoxKeepsTheProgramRunning) {
    test::EnsureApp();
    struct Restore {
        ~Restore() { QApplication::setQuitOnLastWindowClosed(false); }
    } restore;
    for (bool wb : {false, true}) {
        SCOPED_TRACE(wb ? "weight and balance" : "takeoff");
        QApplication::setQuitOnLastWindowClosed(true);  // as main() starts
        Running prog;
        if (wb) TakeoffForm().mnuWB->trigger();
        QWidget* main = wb ? static_cast<QWidget*>(&WBForm()) : &TakeoffForm();
        ShowAbout();
        EXPECT_EQ(RunLoopWith([main] { main->close(); }), 99);
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(AboutFormVisible());
        // The About box closing last ends the loop.
        EXPECT_EQ(RunLoopWith([] { AboutForm().close(); }), 0);
        EXPECT_TRUE(ProgramEnded());
    }
}

}  // namespace
}  // namespace cv612
