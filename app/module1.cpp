#include "app/module1.h"

#include "app/formfilesave.h"
#include "app/windows.h"
#include "wb/form1wb.h"

#include <QApplication>
#include <QMessageBox>

#include "common/data_folder.h"
#include "app/settings.h"
#include "app/switching.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/report.h"

namespace cv612 {

StartupErrorFn& StartupErrorReporter() {
    static StartupErrorFn fn = [](const QString& message) {
        QMessageBox::warning(nullptr, QStringLiteral("CV612"), message);
    };
    return fn;
}

void Main() {
    // The closing rules of the main windows.
    InstallClosingRules();
    // The windows ask for switches and dialogs through the program's navigation.
    InstallNavigation();
    // The output editor's load sheet comes from the weight-and-balance window
    // while it is loaded.
    LoadSheetSource() = []() -> std::optional<LoadSheetInputs> {
        if (!WBFormLoaded()) return std::nullopt;
        return WBForm().LoadSheet();
    };
    // No Go press yet in this run: the reports start from the windows.
    LastReports() = LastGoReports{};
    // 1. The program's folder: the per-user data folder, filled on first start.
    App.AppFolder = ResolveAppFolder();
    // A first start that cannot make its folder or copy its files says so:
    // the settings would otherwise vanish silently at the end of the run.
    const QStringList problems = FillFromDefaults(App.AppFolder);
    if (!problems.isEmpty()) StartupErrorReporter()(problems.join(QStringLiteral("\n\n")));
    // Temporary files of a write that a kill or crash cut short.
    RemoveStaleTemporaryFiles(App.AppFolder);
    // 2. Shared window position.
    App.FormTop = 0;
    App.FormLeft = 0;
    // 3. Build constants.
    App.VersionText = QString::fromLatin1(kVersionText);
    App.TailNumber = QString::fromLatin1(kTailNumber);
    App.TypeIdent = QString::fromLatin1(kTypeIdent);
    App.RegionCode = QString::fromLatin1(kRegionCode);
    // 4. Title suffix of the main windows.
    App.TitleSuffix = QStringLiteral("     CV612     -") + App.TypeIdent + QStringLiteral("-       ") +
                      QString::fromLatin1(kNoticeText);
    // 5-7. Both windows, hidden; each sets its title and identification label
    // when it is built.
    TakeoffForm();
    LandingForm();
    // 8. Settings and station counts.
    App.SettingsFlag = true;
    App.InvertColors = false;
    App.WBHandoffWeight = 0;
    // 9. Structural weight limits (perf/core/weight_limits.h) for the calculations.
    SetPerfWeightLimits();
    // 10. Settings file.
    LoadSettings();
    // 11. Splash; the program runs on events from here.
    ShowSplash();
}


}  // namespace cv612
