#include "airportdb/frm_db_update.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "airportdb/db_fetch.h"
#include "airportdb/logic/db_format.h"
#include "airportdb/logic/db_update.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

QString Q(const char* s) { return QString::fromLatin1(s); }

// The installed date's first item; false when the file cannot be read.
bool InstalledDate(const QString& folder, std::string& item) {
    QFile file(QString::fromStdString(dbupdate::FindNoCase(folder.toStdString(), dbupdate::kInstalledDateFile).string()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    item = dbupdate::FirstItem(file.read(4096).toStdString());
    return true;
}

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
}

void FrmDbUpdate::Busy(bool on, bool label) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (label) Label1->setText(Q(dbupdate::kUpdatingLabel));
        // While fetching, the buttons wait: a second press would start a
        // second transfer in the middle of the first.
        for (QPushButton* b : {CmndCheck, CmndUpdate, CmndFromCD}) b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else {
        QApplication::restoreOverrideCursor();
        Label1->clear();
        for (QPushButton* b : {CmndCheck, CmndUpdate, CmndFromCD}) b->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    Label1->repaint();
}

void FrmDbUpdate::CheckOnline() {
    using namespace dbupdate;
    Busy(true, false);
    NewDBDate = QStringLiteral("0");
    const FetchResult f = HttpGet(UpdateBaseAddress(appFolder_) + Q(kServerDatePath), UpdateTimeoutMs());
    const Reply reply = CheckDateReply(f.status, std::string_view(f.body.constData(), f.body.size()));
    std::string installed;
    QString message;
    bool close = true;
    if (reply == Reply::FileNotFound) {
        message = Q(kMsgFileNotFound);
    } else if (reply == Reply::Connection || !InstalledDate(appFolder_, installed)) {
        message = Q(kMsgCheckConnection);
    } else {
        const std::string serverDate = FirstItem(f.body.toStdString());
        NewDBDate = QString::fromStdString(serverDate);
        if (!IsNewer(serverDate, installed)) {
            message = Q(kMsgNoUpdates);
        } else {
            CmndUpdate->setEnabled(true);
            message = Q(kMsgNewAvailable);
            close = false;
        }
    }
    Busy(false, false);
    ShowMessage(message);
    if (close) this->close();
}

void FrmDbUpdate::Update() {
    using namespace dbupdate;
    Busy(true, true);
    const QString base = UpdateBaseAddress(appFolder_);
    const int timeout = UpdateTimeoutMs();
    QString message;
    const FetchResult airports = HttpGet(base + Q(kServerAirportPath), timeout);
    Reply r = CheckDatabaseReply(airports.status, std::string_view(airports.body.constData(), airports.body.size()),
                                 kAirportFieldCount);
    FetchResult runways;
    if (r == Reply::Usable) {
        runways = HttpGet(base + Q(kServerRunwayPath), timeout);
        r = CheckDatabaseReply(runways.status, std::string_view(runways.body.constData(), runways.body.size()),
                               kRunwayFieldCount);
    }
    if (r == Reply::FileNotFound) {
        message = Q(kMsgFileNotFound);
    } else if (r == Reply::Connection) {
        message = Q(kMsgUpdateConnection);
    } else {
        // Stored as received, with a final line end, and the date last.
        const QByteArray a = airports.body + "\r\n", b = runways.body + "\r\n";
        const QByteArray d = NewDBDate.toLatin1() + "\r\n";
        const InstallResult done =
            InstallDatabase(appFolder_.toStdString(), std::string_view(a.constData(), a.size()),
                            std::string_view(b.constData(), b.size()), std::string_view(d.constData(), d.size()));
        message = done.ok ? Q(kMsgUpdated)
                          : (done.accessDenied ? Q(kMsgAccess) : QStringLiteral("The database could not be installed:\n%1")
                                                                     .arg(QString::fromStdString(done.error)));
    }
    Busy(false, true);
    ShowMessage(message);
}

void FrmDbUpdate::ImportFromCD() {
    using namespace dbupdate;
    Busy(true, true);
    const std::vector<Medium> media = MapMedia(RemovableMountPoints());
    const CdCheck c = CheckMedia(media, appFolder_.toStdString());
    switch (c.outcome) {
    case CdOutcome::NoMedium:
        Busy(false, true);
        ShowMessage(Q(kMsgCdNotFound));
        return;
    case CdOutcome::NoDate:
        Busy(false, true);
        ShowMessage(Q(kMsgFileNotFound));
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
    const std::string failure = InstallFromMedium(*c.medium, appFolder_.toStdString());
    Busy(false, true);
    ShowMessage(failure.empty() ? Q(kMsgUpdated) : QString::fromStdString(failure));
}

}  // namespace cv612
