// The size limit of every kind of file the program reads, at the numbers the
// README gives: a file of just the limit is read, one a byte larger is
// refused as the program refuses a file it cannot read. Each kind goes
// through the reader the pilot reaches (a window where there is one).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "airportdb/db_fetch.h"
#include "airportdb/frm_arpt_db.h"
#include "airportdb/frm_db_update.h"
#include "app/airport_database.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/settings.h"
#include "app/splash.h"
#include "app/windows.h"
#include "base/safe_write.h"
#include "common/data_folder.h"
#include "screens/form1t.h"
#include "screens/logic/airport_file.h"
#include "screens/takeoff_landing_window.h"
#include "screens/vb_widgets.h"
#include "settingsfile/settings_file.h"
#include "wb/form1wb.h"
#include "wb/logic/wb_calc.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

// While it lives, environment variable `name` holds `value` (unset when
// empty); what it held before comes back at the end.
class EnvironmentSet {
public:
    EnvironmentSet(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value.isEmpty()) qunsetenv(name);
        else qputenv(name, value.toUtf8());
    }
    ~EnvironmentSet() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

using test::PutFile;
using test::FileBytes;

// The first line of a text, without its line end.
QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')); }

// The messages in one text, one after another.
QString Joined(const QStringList& messages) { return messages.join(QStringLiteral(" | ")); }

const QString kTooLarge = QStringLiteral("too large for a file of its kind");

// The README's limits, written out here so that a limit changed in the
// program fails this test instead of moving with it.
constexpr std::uint64_t k1MiB = std::uint64_t{1} << 20;
constexpr std::uint64_t k64KiB = 64 * 1024;
constexpr std::uint64_t k64MiB = std::uint64_t{64} << 20;
constexpr std::uint64_t k16MiB = std::uint64_t{16} << 20;
constexpr std::uint64_t k4MiB = std::uint64_t{4} << 20;

// A started program with its takeoff window up; every message box the
// readers below may show is recorded instead.
struct ReadLimits : ::testing::Test {
    test::StartedProgram prog;
    QStringList messages;
    QString chosen;  // what the file dialogs answer

    test::HookReplaced<AirportFileDialogFn> airportDialog{AirportFileDialog(), [this](QWidget*, bool) { return chosen; }};
    test::HookReplaced<AirportFileMessageFn> airportMessage{AirportFileMessage(),
                                                           [this](QWidget*, const QString& m) { messages << m; }};
    test::HookReplaced<std::function<QString(QWidget*, bool)>> editorDialog{
        OutputEditorDialogs().FileName, [this](QWidget*, bool) { return chosen; }};
    test::HookReplaced<std::function<void(QWidget*, const QString&)>> editorMessage{
        OutputEditorDialogs().Message, [this](QWidget*, const QString& m) { messages << m; }};
    test::HookReplaced<HelpMessageFn> helpMessage{HelpMessage(), [this](QWidget*, const QString& m) { messages << m; }};
    test::HookReplaced<AirportDbMessageFn> searchMessage{AirportDbMessage(),
                                                        [this](QWidget*, const QString& m) { messages << m; }};
    test::HookReplaced<std::function<void(QWidget*, const QString&)>> wbMessage{
        Form1WB::MessageBox(), [this](QWidget*, const QString& m) { messages << m; }};

    void SetUp() override {
        delete SplashForm();
        TakeoffForm().show();
    }
    QString In(const QString& name) const { return QDir(prog.Folder()).filePath(name); }
};

TEST_F(ReadLimits, EveryKindOfFileIsReadAtItsLimitAndRefusedOneByteOver) {
    // The update window's own folder and a CD beside the program's folder: an
    // import replaces the database it finds there.
    const QString update = In("update"), cd = In("cd"), shipped = In("shipped"), firstStart = In("first");
    for (const QString& d : {update, cd, shipped, firstStart}) ASSERT_TRUE(QDir().mkpath(d));
    const QByteArray airportRecord = FileBytes(In("Dvbhp1.hlp")).split('\n').value(0) + '\n';
    const QByteArray runwayRecord = FileBytes(In("Dvbhp2.hlp")).split('\n').value(0) + '\n';
    ASSERT_TRUE(airportRecord.endsWith("\r\n") && runwayRecord.endsWith("\r\n"));
    const QString installedDate = update + "/DBdatumc.txt", cdDate = cd + "/DBdatumCD.txt";
    const QString cdAirports = cd + "/Osam87.ini", cdRunways = cd + "/Sesta87.ini";
    PutFile(update + "/Dvbhp1.hlp", airportRecord);
    PutFile(update + "/Dvbhp2.hlp", runwayRecord);
    PutFile(installedDate, "20250101\r\n");
    PutFile(cdDate, "20990101\r\n");
    PutFile(cdAirports, airportRecord);
    PutFile(cdRunways, runwayRecord);
    const EnvironmentSet media("CV612_MEDIA_DIRS", cd);
    const EnvironmentSet noServerFromEnvironment("CV612_UPDATE_URL", QString());
    const EnvironmentSet shippedFolder("CV612_DEFAULTS_DIR", shipped);

    // The readers, each as the pilot reaches it; what each gives back says
    // what was read, or shows the message or the defaults of a refusal.
    auto loadSettings = [] {
        App.LastAirportID = QStringLiteral("none");
        const bool whole = LoadSettings();
        return (whole ? QStringLiteral("whole, ") : QStringLiteral("defaults, ")) + App.LastAirportID;
    };
    auto loadWB = [] {
        UnloadWBForm();
        WB.BOW = 0;
        WB.WBconfigSel = 0;
        WBForm();
        return QStringLiteral("configuration %1, BOW %2").arg(WB.WBconfigSel).arg(WB.BOW);
    };
    auto openAirportFile = [this](const QString& file) {
        return [this, file] {
            Form1T& t = TakeoffForm();
            t.Text1[1]->setText(QStringLiteral("7"));
            messages.clear();
            chosen = file;
            t.mnuFileOpen->trigger();
            return messages.isEmpty() ? QStringLiteral("box 1: ") + t.Text1[1]->text() : Joined(messages);
        };
    };
    auto importFromCd = [&] {
        messages.clear();
        QPointer<FrmDbUpdate> w = new FrmDbUpdate(update);
        w->ShowMessage = [this](const QString& m) { messages << m; };
        w->ImportFromCD();
        if (w) w->close();
        delete w.data();
        // The installed date as it was, for the next import.
        PutFile(installedDate, "20250101\r\n");
        return Joined(messages);
    };
    auto searchKord = [this] {
        if (!AirportDatabaseForm()) OpenAirportDatabase(MainWindowId::Takeoff);
        FrmArptDB* w = AirportDatabaseForm();
        messages.clear();
        w->Text1->setText(QStringLiteral("KORD"));
        w->CmndFind->click();
        return FirstLine(w->RTBox1->toPlainText()) + Joined(messages);
    };
    auto copyShipped = [&] {
        // The copy fails at its write, after the read: a file at the limit
        // goes that far without 64 MiB landing on the disk.
        struct WriteFails {
            WriteFails() { FailTemporaryStepForTests(TemporaryStep::Write, ENOSPC); }
            ~WriteFails() { FailTemporaryStepForTests(TemporaryStep::Write, 0); }
        } fails;
        return FillFromDefaults(firstStart).join(QStringLiteral(" | "));
    };
    auto showHelp = [this] {
        FormHelp1& h = ShowHelp();
        messages.clear();
        h.RTBox1->clear();
        return h.ShowTopic(3) ? FirstLine(h.RTBox1->toPlainText()) : Joined(messages);
    };
    auto loadPicture = [this] {
        const QPixmap p = LoadPicture(In("GoButton.png"));
        return p.isNull() ? QStringLiteral("no picture") : QStringLiteral("%1x%2").arg(p.width()).arg(p.height());
    };
    auto openInEditor = [this](const QString& file) {
        return [this, file] {
            FormFileSave& ed = ShowOutputEditor();
            ed.RichTextBox1->setPlainText(QStringLiteral("before"));
            messages.clear();
            chosen = file;
            ed.mnuFileOpen_Click();
            return messages.isEmpty() ? FirstLine(ed.RichTextBox1->toPlainText()) : Joined(messages);
        };
    };

    settings::SettingsItems items;
    items.LastAirportID = "LIMT";
    AirportItems fieldItems{};
    fieldItems[0] = "Limit Field";
    fieldItems[1] = "1234";
    QByteArray config = FileBytes(In("WBconfig01.txt"));
    ASSERT_TRUE(config.startsWith("14000\r\n"));
    config.replace(0, 5, "15555");
    const QImage goButton = QImage::fromData(FileBytes(In("GoButton.png")));
    ASSERT_FALSE(goButton.isNull());
    const QString goButtonSize = QStringLiteral("%1x%2").arg(goButton.width()).arg(goButton.height());
    const QString notFound = QStringLiteral("File Not Found!\r\n");
    const QString available = QStringLiteral("A new database is available for update");
    const QString updated = QStringLiteral("Your Database has been updated!");
    const QString field = In("field.a3c"), report = In("report.rtf");
    const QString kord = QStringLiteral(" Airport Location:  (KORD)     Chicago O'Hare International Airport");

    // Each file holds what a real one of its kind holds, then zero bytes up
    // to the size tried: the readers pass over them (lines after the last
    // item, the end of a picture or of rich text), and they take no room on
    // the disk. The database files of a CD are taken as damaged for their
    // zero bytes: read, and then refused for what they hold.
    struct Kind {
        const char* what;
        QString file;
        QByteArray content;
        std::uint64_t most;
        std::function<QString()> read;
        QString whenRead;
        QString whenRefused;
    };
    const Kind kinds[] = {
        {"settings", In("All82p.ini"), QByteArray::fromStdString(settings::WriteSettingsText(items)), k1MiB,
         loadSettings, "whole, LIMT", "defaults, none"},
        {"W&B configuration", In("WBconfig01.txt"), config, k1MiB, loadWB, "configuration 1, BOW 15555",
         "configuration 1, BOW 0"},
        {"W&B configuration number", In("WBconfigNum.txt"), "2\r\n", k1MiB, loadWB, "configuration 2, BOW 14000",
         "configuration 1, BOW 14000"},
        {"airport file", field, QByteArray::fromStdString(AirportFileText(fieldItems)), k1MiB, openAirportFile(field),
         "box 1: 1234", "The airport file could not be read.\r\ncannot read " + field + ": " + kTooLarge},
        {"update server setting", update + "/UpdateServer.txt", "http://127.0.0.1:9/limits\r\n", k64KiB,
         [&] {
             const UpdateServerAddress a = UpdateBaseAddress(update);
             return a.address + a.message;
         },
         "http://127.0.0.1:9/limits", notFound + update + "/UpdateServer.txt\r\n" + kTooLarge},
        {"installed database date", installedDate, "20250101\r\n", k64KiB, importFromCd, available + " | " + updated,
         notFound + installedDate + "\r\n" + kTooLarge},
        {"CD's database date", cdDate, "20990101\r\n", k64KiB, importFromCd, available + " | " + updated,
         notFound + cdDate + "\r\n" + kTooLarge},
        {"CD's airports", cdAirports, airportRecord, k64MiB, importFromCd, available + " | " + notFound + cdAirports,
         available + " | " + notFound + cdAirports + "\r\n" + kTooLarge},
        {"CD's runways", cdRunways, runwayRecord, k64MiB, importFromCd, available + " | " + notFound + cdRunways,
         available + " | " + notFound + cdRunways + "\r\n" + kTooLarge},
        {"airport database", In("Dvbhp1.hlp"), FileBytes(In("Dvbhp1.hlp")), k64MiB, searchKord, kord,
         "Airport database not found: " + In("Dvbhp1.hlp") + " (" + kTooLarge + ")"},
        {"runway database", In("Dvbhp2.hlp"), FileBytes(In("Dvbhp2.hlp")), k64MiB, searchKord, kord,
         "Airport database not found: " + In("Dvbhp2.hlp") + " (" + kTooLarge + ")"},
        {"shipped file copied at first start", shipped + "/Dvbhp1.hlp", airportRecord, k64MiB, copyShipped,
         "The shipped file Dvbhp1.hlp could not be copied into\n" + firstStart + "\n(cannot write " + firstStart +
             "/Dvbhp1.hlp: No space left on device)",
         "The shipped file Dvbhp1.hlp could not be copied into\n" + firstStart + "\n(" + kTooLarge + ")"},
        {"help document", In("dvbh03.hlp"), FileBytes(In("dvbh03.hlp")), k16MiB, showHelp, "LANDING",
         "The help document \"" + In("dvbh03.hlp") + "\" could not be read:\r\n" + kTooLarge},
        {"picture", In("GoButton.png"), FileBytes(In("GoButton.png")), k16MiB, loadPicture, goButtonSize, "no picture"},
        {"output editor's Open", report, "{\\rtf1 Limit report\\par}", k4MiB, openInEditor(report), "Limit report",
         "The file \"" + report + "\" could not be read:\r\n" + kTooLarge},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        ASSERT_LE(std::uint64_t(k.content.size()), k.most);
        const std::optional<QByteArray> before =
            QFile::exists(k.file) ? std::optional<QByteArray>(FileBytes(k.file)) : std::nullopt;
        for (const std::uint64_t size : {k.most, k.most + 1}) {
            PutFile(k.file, k.content);
            std::filesystem::resize_file(FsPath(k.file), size);
            EXPECT_EQ(k.read().toStdString(), (size == k.most ? k.whenRead : k.whenRefused).toStdString())
                << size << " bytes";
        }
        if (before) PutFile(k.file, *before);
        else QFile::remove(k.file);
    }
}

}  // namespace
}  // namespace cv612
