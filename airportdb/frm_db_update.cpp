#include "airportdb/frm_db_update.h"

#include <unistd.h>

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "airportdb/db_fetch.h"
#include "airportdb/logic/db_format.h"
#include "airportdb/logic/db_update.h"
#include "base/safe_write.h"
#include "common/data_folder.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

QString Q(const char* s) { return QString::fromLatin1(s); }

}  // namespace

FrmDbUpdate::FrmDbUpdate(const QString& appFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), appFolder_(appFolder) {
    setObjectName(QStringLiteral("FrmDbUpdate"));
    setWindowTitle(Q(dbupdate::kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    ShowMessage = [this](const QString& text) {
        QMessageBox::information(this, QStringLiteral("CV612"), text);
    };
    CmndCheck = MakeButton(this, "CmndCheck", "Check for available updates online");
    PlaceTw(CmndCheck, 1163, 120, 3975, 435);
    CmndCheck->setFont(SansFont(9.75, false));
    CmndUpdate = MakeButton(this, "CmndUpdate", "Update");
    PlaceTw(CmndUpdate, 1793, 650, 2715, 435);
    CmndUpdate->setFont(SansFont(9.75, true));
    CmndFromCD = MakeButton(this, "CmndFromCD", "Import files from a CD");
    PlaceTw(CmndFromCD, 1950, 1500, 2400, 350);
    CmndFromCD->setFont(SansFont(9.75, false));
    CmndCancel = MakeButton(this, "CmndCancel", "Cancel");
    PlaceTw(CmndCancel, 4800, 2520, 1275, 375);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QString());
    PlaceTw(Label1, 1853, 2220, 2595, 255);
    Label1->setFont(SansFont(9.75, true));
    SetForeColor(Label1, 0x000080);
    // 6300 x 3045 twips with the frame: the client area a little smaller,
    // but large enough for every button to show whole.
    SizeVbWindow(this, this, 6300, 3045);
    setFixedSize(size());

    CmndUpdate->setEnabled(false);
    connect(CmndCheck, &QPushButton::clicked, this, &FrmDbUpdate::CheckOnline);
    connect(CmndUpdate, &QPushButton::clicked, this, &FrmDbUpdate::Update);
    connect(CmndFromCD, &QPushButton::clicked, this, &FrmDbUpdate::ImportFromCD);
    connect(CmndCancel, &QPushButton::clicked, this, &QWidget::close);
    CancelOnEscape(this, [this] { close(); });
}

void FrmDbUpdate::Busy(bool on, bool label) {
    if (on) {
        busy_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (label) Label1->setText(Q(dbupdate::kUpdatingLabel));
        // While fetching, the other buttons wait: a second press would start
        // a second transfer in the middle of the first. Cancel stays.
        updateWasEnabled_ = CmndUpdate->isEnabled();
        for (QPushButton* b : {CmndCheck, CmndUpdate, CmndFromCD}) b->setEnabled(false);
    } else {
        busy_ = false;
        QApplication::restoreOverrideCursor();
        Label1->clear();
        CmndCheck->setEnabled(true);
        CmndFromCD->setEnabled(true);
        CmndUpdate->setEnabled(updateWasEnabled_);
        // Closed meanwhile: deleted now that nothing of it runs any more.
        if (closedWhileBusy_) {
            closedWhileBusy_ = false;
            deleteLater();
        }
    }
    Label1->repaint();
}

void FrmDbUpdate::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // The running transfer ends now; the window is deleted once the
        // check or update has unwound (not while it still runs).
        closedWhileBusy_ = true;
        if (session_) session_->Cancel();
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QWidget::closeEvent(event);
}

bool FrmDbUpdate::EndIfClosed() {
    if (!closedWhileBusy_) return false;
    Busy(false, true);
    return true;
}

namespace {

// Temporary files of a download, removed unless handed to the installation.
struct Downloads {
    std::vector<std::string> names;
    ~Downloads() {
        for (const std::string& n : names) {
            if (!n.empty()) ::unlink(n.c_str());
        }
    }
};

std::string_view View(const QByteArray& b) { return std::string_view(b.constData(), static_cast<std::size_t>(b.size())); }

}  // namespace

void FrmDbUpdate::CheckOnline() {
    using namespace dbupdate;
    if (busy_) return;
    Busy(true, false);
    NewDBDate = QStringLiteral("0");
    checkedServer_.clear();
    // The installed date first: a fault of the program's own folder is named
    // as such (not taken for a failed connection), and needs no server.
    // So is a server setting that is there but cannot be used.
    const InstalledDate installed = ReadInstalledDate(FsPath(appFolder_));
    const UpdateServerAddress server = installed.ok ? UpdateBaseAddress(appFolder_) : UpdateServerAddress{};
    if (!installed.ok || !server.message.isEmpty()) {
        Busy(false, false);
        ShowMessage(installed.ok ? server.message : QString::fromStdString(installed.message));
        close();
        return;
    }
    const UpdateLimits limits = UpdateLimitsFromEnvironment();
    UpdateSession session(limits.checkDeadlineMs, limits);
    session_ = &session;
    const UpdateSession::Fetched f = session.Get(server.address + Q(kServerDatePath),
                                                 std::min<qint64>(kSmallReplyMaxBytes, limits.maxBytes));
    session_ = nullptr;
    if (EndIfClosed()) return;
    const Reply reply = JudgeDateReply(f.facts, View(f.body));
    QString message;
    bool close = true, newer = false;
    if (reply == Reply::FileNotFound) {
        message = Q(kMsgFileNotFound);
    } else if (reply == Reply::Connection) {
        message = Q(kMsgCheckConnection);
    } else {
        const std::string serverDate = FirstItem(View(f.body));
        NewDBDate = QString::fromStdString(serverDate);
        dateReply_ = f.body;
        checkedServer_ = server.address;
        if (!IsNewer(serverDate, installed.item)) {
            message = Q(kMsgNoUpdates);
        } else {
            newer = true;
            message = Q(kMsgNewAvailable);
            close = false;
        }
    }
    Busy(false, false);
    if (newer) CmndUpdate->setEnabled(true);
    ShowMessage(message);
    if (close) this->close();
}

void FrmDbUpdate::Update() {
    using namespace dbupdate;
    if (busy_) return;
    Busy(true, true);
    // The server the check asked, its setting read once for both.
    const UpdateServerAddress server =
        checkedServer_.isEmpty() ? UpdateBaseAddress(appFolder_) : UpdateServerAddress{checkedServer_, {}};
    if (!server.message.isEmpty()) {
        // A fault of the user's own setting: no server is asked.
        Busy(false, true);
        ShowMessage(server.message);
        return;
    }
    const QString& base = server.address;
    const UpdateLimits limits = UpdateLimitsFromEnvironment();
    UpdateSession session(limits.updateDeadlineMs, limits);
    session_ = &session;
    const std::filesystem::path folder = FsPath(appFolder_);
    const std::filesystem::path airportTarget = FindNoCase(folder, kAirportFile);
    const std::filesystem::path runwayTarget = FindNoCase(folder, kRunwayFile);
    Downloads downloads;

    // The server's list of files first: with it, a file is installed only
    // when its size and digest match.
    Manifest manifest;
    const UpdateSession::Fetched list =
        session.Get(base + Q(kServerManifestPath), std::min<qint64>(kSmallReplyMaxBytes, limits.maxBytes));
    const ManifestReply listed = JudgeManifestReply(list.facts, View(list.body), manifest);
    const bool haveList = listed == ManifestReply::Present;
    Reply r = listed == ManifestReply::Damaged ? Reply::Connection : Reply::Usable;
    UpdateSession::Fetched airports, runways;
    // A file that cannot be written into the program folder is a local
    // failure, not a connection's: its error number, 0 while there is none,
    // and the file.
    int fileErr = 0;
    std::filesystem::path fileRefused;
    if (r == Reply::Usable) {
        airports = session.Get(base + Q(kServerAirportPath), limits.maxBytes, airportTarget, kAirportFieldCount);
        downloads.names.push_back(airports.temporary);
        fileErr = airports.fileErrnum;
        fileRefused = airportTarget;
        r = JudgeDatabaseReply(airports.facts, haveList ? manifest.Find(kServerAirportName) : nullptr);
    }
    if (r == Reply::Usable) {
        runways = session.Get(base + Q(kServerRunwayPath), limits.maxBytes, runwayTarget, kRunwayFieldCount);
        downloads.names.push_back(runways.temporary);
        fileErr = runways.fileErrnum;
        fileRefused = runwayTarget;
        r = JudgeDatabaseReply(runways.facts, haveList ? manifest.Find(kServerRunwayName) : nullptr);
    }
    if (r == Reply::Usable && haveList && !dateReply_.isEmpty()) {
        // The files must belong to the date the check found (not to a
        // database published since).
        const ManifestEntry* date = manifest.Find(kServerDateName);
        if (date->size != dateReply_.size() || date->sha256 != Sha256Hex(dateReply_)) r = Reply::Connection;
    }
    session_ = nullptr;
    if (EndIfClosed()) return;
    QString message;
    if (fileErr != 0) {
        message = QString::fromStdString(
            MessageLines({FolderErrorMessage(fileErr, folder), CannotWrite(fileRefused, fileErr).error}));
    } else if (r == Reply::FileNotFound) {
        message = Q(kMsgFileNotFound);
    } else if (r == Reply::Connection) {
        message = Q(kMsgUpdateConnection);
    } else {
        // Stored as received, with a final line end, and the date last.
        const QByteArray d = NewDBDate.toLatin1() + "\r\n";
        const InstallResult done = InstallDownloadedDatabase(folder, airports.temporary, airportTarget,
                                                             runways.temporary, runwayTarget, View(d));
        downloads.names.clear();  // installed or removed
        message = QString::fromStdString(done.ok ? std::string(kMsgUpdated)
                                                 : MessageLines({FolderErrorMessage(done.errnum, folder), done.error}));
    }
    Busy(false, true);
    ShowMessage(message);
}

void FrmDbUpdate::ImportFromCD() {
    using namespace dbupdate;
    if (busy_) return;
    Busy(true, true);
    const std::vector<Medium> media = MapMedia(RemovableMountPoints());
    const CdCheck c = CheckMedia(media, FsPath(appFolder_));
    switch (c.outcome) {
    case CdOutcome::NoMedium:
        Busy(false, true);
        ShowMessage(Q(kMsgCdNotFound));
        return;
    case CdOutcome::NoDate:
        Busy(false, true);
        ShowMessage(QString::fromStdString(c.message));
        return;
    case CdOutcome::NotNewer:
        NewDBDate = QString::fromStdString(c.newDate);
        Busy(false, true);
        ShowMessage(Q(kMsgNoUpdatesOnCd));
        close();
        return;
    case CdOutcome::NewAvailable:
        break;
    }
    NewDBDate = QString::fromStdString(c.newDate);
    ShowMessage(Q(kMsgNewAvailable));
    const std::string failure = InstallFromMedium(*c.medium, FsPath(appFolder_));
    Busy(false, true);
    ShowMessage(failure.empty() ? Q(kMsgUpdated) : QString::fromStdString(failure));
}

}  // namespace cv612
