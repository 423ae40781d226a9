#include "app/airport_database.h"

#include <QPointer>

#include "airportdb/frm_arpt_db.h"
#include "airportdb/frm_db_update.h"
#include "app/module1.h"
#include "app/windows.h"
#include "common/data_folder.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

QPointer<FrmArptDB> gAirportDb;
QPointer<FrmDbUpdate> gDbUpdate;

// The five boxes of the takeoff or landing window, through the windows'
// plain-data hand-out: elevation, heading, length and slope are boxes 1 to 4.
class MainWindowBoxes : public RunwayBoxOwner {
public:
    explicit MainWindowBoxes(MainWindowId which) : which_(which) {
        if (which == MainWindowId::Takeoff) window_ = &TakeoffForm();
        else window_ = &LandingForm();
    }
    QWidget* OwnerWindow() override { return window_.data(); }

    RunwayBoxTexts RunwayBoxes() const override {
        RunwayBoxTexts t;
        if (!window_) return t;
        auto take = [&t](const auto& s) {
            t.elevation = s.Text1[1].value_or("");
            t.heading = s.Text1[2].value_or("");
            t.length = s.Text1[3].value_or("");
            t.slope = s.Text1[4].value_or("");
            t.airport = s.AirportName.value_or("");
        };
        if (which_ == MainWindowId::Takeoff) take(TakeoffForm().HandOutSettings());
        else take(LandingForm().HandOutSettings());
        return t;
    }

    void SetRunwayBoxes(const RunwayBoxTexts& t) override {
        if (!window_) return;
        auto fill = [&t](auto& s) {
            s.Text1[1] = t.elevation;
            s.Text1[2] = t.heading;
            s.Text1[3] = t.length;
            s.Text1[4] = t.slope;
            s.AirportName = t.airport;
        };
        if (which_ == MainWindowId::Takeoff) {
            TakeoffWindowSettings s;
            fill(s);
            TakeoffForm().TakeSettings(s);
        } else {
            LandingWindowSettings s;
            fill(s);
            LandingForm().TakeSettings(s);
        }
    }

private:
    MainWindowId which_;
    QPointer<QWidget> window_;
};

}  // namespace

void OpenAirportDatabase(MainWindowId from, QWidget* served) {
    if (gAirportDb) {
        // One closed and not yet deleted is on its way out.
        if (gAirportDb->isVisible()) ShowActive(gAirportDb);
        return;
    }
    AirportDbHost host;
    if (from == MainWindowId::Takeoff || from == MainWindowId::Landing)
        host.owner = std::make_shared<MainWindowBoxes>(from);
    host.restoreOnCancel = App.AircraftNo == 1;
    host.lastAirportId = App.LastAirportID;
    host.setLastAirportId = [](const QString& id) { App.LastAirportID = id; };
    host.dataFile = [](const QString& name) { return AppFilePath(name); };
    host.titleNotice = QString::fromLatin1(kNoticeText);
    gAirportDb = new FrmArptDB(std::move(host));
    ShowActive(gAirportDb, served);
}

FrmArptDB* AirportDatabaseForm() { return gAirportDb.data(); }

void UnloadAirportDatabase() {
    delete gAirportDb.data();
    delete gDbUpdate.data();
}

void OpenDatabaseUpdate(QWidget* served) {
    if (gDbUpdate) {
        // One closed (its transfer unwinding) is on its way out.
        if (gDbUpdate->isVisible()) ShowActive(gDbUpdate, served);
        return;
    }
    // Not modal: the calling window stays usable.
    gDbUpdate = new FrmDbUpdate(App.AppFolder);
    ShowActive(gDbUpdate, served);
}

FrmDbUpdate* DatabaseUpdateForm() { return gDbUpdate.data(); }

}  // namespace cv612
