// Start-up: build constants, titles and identification labels, weight limits
// and station counts, the program folder, the splash and its timer, the About box.
#include <gtest/gtest.h>

#include "airportdb/frm_db_update.h"
#include "app/airport_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <csignal>
#include <thread>
#include <vector>
#include <QElapsedTimer>
#include <sys/stat.h>
#include "tests/file_limits.h"
#include "tests/pipe_watch.h"
#include <sys/resource.h>

#include "app/module1.h"
#include "common/data_folder.h"
#include "app/splash.h"
#include "app/switching.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "tests/focus_check.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

using test::StartedProgram;
using test::WaitFor;

const QString kSuffix = QStringLiteral("     CV612     -CV 612-       ") + QString::fromLatin1(kNoticeText);

TEST(Startup, MainSetsConstantsLimitsAndBuildsBothWindowsHidden) {
    StartedProgram prog;
    EXPECT_EQ(App.VersionText, "1.0.1");
    EXPECT_EQ(App.TailNumber, QString::fromLatin1(kTailNumber));
    EXPECT_EQ(App.TypeIdent, "CV 612");
    EXPECT_EQ(App.RegionCode, "EU");
    EXPECT_EQ(App.TitleSuffix, kSuffix);
    EXPECT_EQ(App.FormTop, 0);
    EXPECT_EQ(App.FormLeft, 0);
    EXPECT_TRUE(App.SettingsFlag);
    EXPECT_FALSE(App.InvertColors);
    EXPECT_EQ(App.WBHandoffWeight, 0);
    EXPECT_EQ(Perf.PerfMaxTOW, 23995);
    EXPECT_EQ(Perf.PerfMinTOW, 13608);
    EXPECT_EQ(Perf.PerfMaxLDW, 21319);
    EXPECT_EQ(Perf.PerfMinLDW, 13608);
    EXPECT_EQ(App.AircraftNo, 1);

    ASSERT_TRUE(TakeoffFormLoaded());
    ASSERT_TRUE(LandingFormLoaded());
    EXPECT_FALSE(TakeoffForm().isVisible());
    EXPECT_FALSE(LandingForm().isVisible());
    EXPECT_EQ(TakeoffForm().windowTitle(), "Takeoff" + kSuffix);
    EXPECT_EQ(LandingForm().windowTitle(), "Landing" + kSuffix);
    const QString ident = QString::fromLatin1(kTailNumber) + ", CV 612";
    EXPECT_EQ(TakeoffForm().LabelIdent1->text(), ident);
    EXPECT_EQ(LandingForm().LabelIdent1->text(), ident);
    EXPECT_EQ(TakeoffForm().pos(), QPoint(0, 0));

    // The program folder was filled from the shipped files.
    EXPECT_EQ(App.AppFolder, prog.Folder());
    EXPECT_TRUE(QFileInfo(QDir(prog.Folder()).filePath("VelquistSplash.jpg")).isFile());
    EXPECT_TRUE(QFileInfo(QDir(prog.Folder()).filePath("GoButton.png")).isFile());
}

TEST(Startup, WindowBuiltAgainKeepsTitleAndIdentification) {
    StartedProgram prog;
    UnloadTakeoffForm();
    UnloadLandingForm();
    EXPECT_FALSE(TakeoffFormLoaded());
    EXPECT_EQ(TakeoffForm().windowTitle(), "Takeoff" + kSuffix);
    EXPECT_EQ(TakeoffForm().LabelIdent1->text(), QString::fromLatin1(kTailNumber) + ", CV 612");
    EXPECT_EQ(LandingForm().windowTitle(), "Landing" + kSuffix);
    EXPECT_EQ(LandingForm().LabelIdent1->text(), QString::fromLatin1(kTailNumber) + ", CV 612");
    // A window built again shows its load headers and "0" in boxes 1 to 13.
    EXPECT_EQ(TakeoffForm().TextOutputA->Text(), "TAKEOFF, For  " + std::string(kTailNumber) + "\r\n\r\n");
    EXPECT_EQ(TakeoffForm().Text1[13]->text(), "0");
}

// A wait that spans the splash timer's ticks: they come late on a starved
// core, and the wait ends as soon as its condition holds.
constexpr int kTimerWaitMs = 60000;

TEST(Startup, SplashShowsVersionAndOpensTakeoffWindowOnSecondTick) {
    StartedProgram prog;
    FormSplash* splash = SplashForm();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(480, 480));
    EXPECT_EQ(splash->Label2->text(), "Ver.  1.0.1");
    EXPECT_EQ(splash->LabelTailNumber->text(), QString::fromLatin1(kTailNumber));
    EXPECT_EQ(splash->LabelTailNumber->y(), splash->Label2->y() + 20);
    test::GrabWindow(*splash, "splash.png");
    // Qt runs the events due while it shows a splash screen before the event
    // loop runs: on a slow machine the first tick may have come already, so
    // the ticks themselves are counted on a splash the test drives (below).
    EXPECT_TRUE(splash->Timer1->isActive());
    // The real timer: about 333 ms after the splash, the takeoff window.
    ASSERT_TRUE(WaitFor([] { return TakeoffForm().isVisible(); }, kTimerWaitMs));
    EXPECT_FALSE(LandingForm().isVisible());
    EXPECT_TRUE(WaitFor([] { return SplashForm() == nullptr; }, kTimerWaitMs));
}

TEST(Startup, SplashOpensTheWindowThatCurrentModuleNames) {
    struct Case { const char* module; bool takeoff; bool landing; bool wb; };
    const Case cases[] = {{"Takeoff", true, false, false},
                          {"Landing", false, true, false},
                          {"WB", false, false, true},
                          {"takeoff", false, false, true},  // compared exactly
                          {"", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        StartedProgram prog;
        // The splash Main showed may have had its first tick while it was
        // shown; the test's own splash has its timer stopped before any event
        // is run, so the test gives every tick.
        delete SplashForm();
        QPointer<FormSplash> splash = new FormSplash();
        EXPECT_TRUE(splash->Timer1->isActive());
        EXPECT_EQ(splash->Timer1->interval(), 200);
        splash->Timer1->stop();
        splash->show();
        App.CurrentModule = QString::fromLatin1(c.module);
        splash->Timer1_Timer();
        EXPECT_TRUE(splash->isVisible());
        EXPECT_FALSE(TakeoffForm().isVisible());
        EXPECT_FALSE(LandingForm().isVisible());
        EXPECT_EQ(splash->Timer1->interval(), 133);
        test::ActivationsSeen activated;
        splash->Timer1_Timer();
        EXPECT_EQ(TakeoffForm().isVisible(), c.takeoff);
        EXPECT_EQ(LandingForm().isVisible(), c.landing);
        EXPECT_EQ(WBFormLoaded() && WBForm().isVisible(), c.wb);
        // The window shown takes the keyboard.
        QWidget* shown = c.takeoff ? static_cast<QWidget*>(&TakeoffForm())
                         : c.landing ? static_cast<QWidget*>(&LandingForm())
                                     : &WBForm();
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{shown}));
        EXPECT_TRUE(WaitFor([&splash] { return splash.isNull(); }));
        delete splash;  // left only by a splash that did not close
    }
}

TEST(Startup, ClosingTheSplashBeforeItsSecondTickEndsTheProgram) {
    StartedProgram prog;
    FormSplash* splash = SplashForm();
    ASSERT_NE(splash, nullptr);
    splash->close();
    // No window is left running in the background.
    EXPECT_TRUE(ProgramEnded());
    EXPECT_FALSE(TakeoffForm().isVisible());
    EXPECT_FALSE(LandingForm().isVisible());
}

TEST(Startup, AboutBoxShowsVersionAndClosesOnOk) {
    StartedProgram prog;
    TakeoffForm().mnuHelpAbout->trigger();
    ASSERT_TRUE(AboutFormVisible());
    FormSplash2& about = AboutForm();
    EXPECT_EQ(about.size(), QSize(480, 480));
    EXPECT_EQ(about.Label1->text(), QString::fromLatin1(kNoticeText));
    EXPECT_EQ(about.Label2->text(), "Ver.  1.0.1");
    EXPECT_EQ(about.LabelTailNumber->text(), QString::fromLatin1(kTailNumber));
    EXPECT_EQ(about.CommandOK->text(), "OK");
    test::GrabWindow(about, "about.png");
    EXPECT_EQ(about.CommandOK->pos(), QPoint(370, 400));
    // The takeoff window stays usable.
    EXPECT_TRUE(TakeoffForm().isEnabled());
    QTest::mouseClick(about.CommandOK, Qt::LeftButton);
    EXPECT_FALSE(AboutFormVisible());
}

// Start-up problems collected in `reports`, in place of the message box.
StartupErrorFn CollectInto(QStringList& reports) {
    return [&reports](const QString& m) { reports << m; };
}

// Starts the program on `folder`.
void StartOn(const QString& folder) {
    test::EnsureApp();
    UnloadAllForms();
    ResetAppState();
    ResetPerfState();
    ResetSwitchingForTests();
    SetAppFolderOverride(folder);
    Main();
}

void StopProgram() {
    UnloadAllForms();
    QApplication::processEvents();
    SetAppFolderOverride(QString());
    ResetAppState();
    ResetPerfState();
}

// A first start that cannot make its data folder or copy the shipped files
// says so instead of running on without its settings.
TEST(Startup, FirstStartReportsAFolderNotMadeAndFilesNotCopied) {
    QTemporaryDir dir;
    QStringList reports;
    const test::HookReplaced collected(StartupErrorReporter(), CollectInto(reports));
    {
        const QString blocker = QDir(dir.path()).filePath("blocker");
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        StartOn(blocker + "/data");
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("could not be created")) << reports[0].toStdString();
        StopProgram();
    }
    {
        // Files may grow to 100 bytes at most: the pictures cannot be copied.
        reports.clear();
        {
            const test::FileSizeLimit full(100);
            StartOn(QDir(dir.path()).filePath("full"));
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("VelquistSplash.jpg could not be copied")) << reports[0].toStdString();
        StopProgram();
    }
    {
        // All well: nothing is reported.
        reports.clear();
        StartOn(QDir(dir.path()).filePath("fine"));
        EXPECT_TRUE(reports.isEmpty());
        StopProgram();
    }
}

// A kill during a safe write leaves a hidden ".cv612-XXXXXX" beside the file:
// the next start removes those, and keeps the user's copies of the program's
// files however they are named (and the older scheme's leftovers with them).
TEST(Startup, StaleTemporaryFilesOfTheProgramAreRemoved) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath("data");
    QDir().mkpath(folder);
    const QStringList stale = {".cv612-a1B2c3", ".cv612-ZZZZZZ"};
    const QStringList kept = {"All82p.ini.backup", "WBconfig01.txt.june25", "WBconfig01.txt.250101",
                              "Dvbhp1.hlp.SAVED1", "dvbhp1.HLP.abc123", "TempoText.txt.q1w2e3"};
    for (const QString& n : stale + kept) {
        QFile f(QDir(folder).filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QStringList reports;
    const test::HookReplaced collected(StartupErrorReporter(), CollectInto(reports));
    StartOn(folder);
    EXPECT_TRUE(reports.isEmpty());
    for (const QString& n : stale) EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(n))) << n.toStdString();
    for (const QString& n : kept) EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(n))) << n.toStdString();
    StopProgram();
}

// Three starts at the same moment on a fresh data folder each fill it and
// clear it of what a kill left, while the others are still writing: no start
// says a shipped file could not be copied, every shipped file is whole, and
// no temporary file is left.
TEST(Startup, StartsSideBySideLeaveEachOthersWritesAlone) {
    test::EnsureApp();
    const QDir shipped(ShippedDefaultsFolder());
    ASSERT_TRUE(shipped.exists());
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath("data");
        std::atomic<int> ready{0};
        QStringList problems[3];
        std::vector<std::thread> starts;
        for (QStringList& said : problems) {
            starts.emplace_back([&] {
                ++ready;
                while (ready < 3) std::this_thread::yield();
                said = FillFromDefaults(folder);
                RemoveStaleTemporaryFiles(folder);
            });
        }
        for (std::thread& t : starts) t.join();
        for (const QStringList& said : problems) EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        for (const QString& f : shipped.entryList(QDir::Files)) {
            QFile from(shipped.filePath(f)), to(QDir(folder).filePath(f));
            ASSERT_TRUE(from.open(QIODevice::ReadOnly));
            ASSERT_TRUE(to.open(QIODevice::ReadOnly)) << f.toStdString();
            EXPECT_TRUE(from.readAll() == to.readAll()) << f.toStdString();
        }
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".cv612-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A pipe or a file far larger than memory in place of the settings file and
// the splash picture: the start goes on at once as with a file that cannot be
// read (the settings' defaults, no picture), never waits on the pipe and
// never ends for want of memory.
TEST(Startup, APipeOrAHugeFileInPlaceOfTheSettingsFileIsNotRead) {
    for (const auto kind : {test::UnreadableFiles::Pipe, test::UnreadableFiles::HugeFile}) {
        SCOPED_TRACE(test::UnreadableFiles::Name(kind));
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath("data");
        QStringList reports;
        const test::HookReplaced collected(StartupErrorReporter(), CollectInto(reports));
        StartOn(folder);
        StopProgram();
        test::UnreadableFiles files(kind);
        for (const char* name : {"All82p.ini", "VelquistSplash.jpg"})
            ASSERT_TRUE(files.Put(QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(name))).toStdString()));
        QElapsedTimer t;
        t.start();
        StartOn(folder);
        EXPECT_FALSE(files.Waited()) << "the start waited on a pipe";
        // The start takes a second or less, some 11 s on a starved core; a
        // read of the 1 TiB file would fill the memory long before its end.
        EXPECT_LT(t.elapsed(), 60000);
        EXPECT_TRUE(reports.isEmpty()) << reports.join("\n").toStdString();
        StopProgram();
    }
}

TEST(Startup, FilesOfTheProgramFolderAreFoundWithoutRegardToCase) {
    StartedProgram prog;
    QFile f(QDir(prog.Folder()).filePath("Dvbhp1.hlp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(AppFilePath("dvbhp1.hlp"), QDir(prog.Folder()).filePath("Dvbhp1.hlp"));
    EXPECT_EQ(AppFilePath("velquistsplash.JPG"), QDir(prog.Folder()).filePath("VelquistSplash.jpg"));
    EXPECT_EQ(AppFilePath("missing.txt"), QDir(prog.Folder()).filePath("missing.txt"));
}

TEST(Startup, UpdateMenuEntriesOpenTheOneUpdateWindow) {
    StartedProgram prog;
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    for (QAction* a : {t.mnuFileUpdate, t.mnuAirportsUpdate, l.mnuFileUpdates, l.mnuAirportsUpdates}) {
        SCOPED_TRACE(a->objectName().toStdString());
        a->trigger();
        ASSERT_NE(DatabaseUpdateForm(), nullptr);
        EXPECT_TRUE(DatabaseUpdateForm()->isVisible());
        EXPECT_EQ(DatabaseUpdateForm()->windowTitle(), QStringLiteral("Database Update"));
    }
    UnloadAirportDatabase();
    EXPECT_EQ(DatabaseUpdateForm(), nullptr);
}

}  // namespace
}  // namespace cv612
