#include "app/formprint.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "app/module1.h"
#include "app/printing.h"
#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "screens/vb_widgets.h"

namespace cv612 {

QWidget* CurrentMainWindow() {
    if (App.CurrentModule == QLatin1String("Takeoff")) return TakeoffFormLoaded() ? &TakeoffForm() : nullptr;
    if (App.CurrentModule == QLatin1String("Landing")) return LandingFormLoaded() ? &LandingForm() : nullptr;
    if (App.CurrentModule == QLatin1String("WB")) return WBFormLoaded() ? &WBForm() : nullptr;
    return nullptr;
}

FormPrint::FormPrint() {
    setObjectName(QStringLiteral("FormPrint"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Printing Options"));
    // A fixed single border: a close box, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Print Form As Is........."));
    Label1->setFont(SansFont(9.75, false));
    // As wide as its text needs, up to the button beside it.
    PlaceTw(Label1, 60, 420, 1900, 300);
    CommandPrnGraph = MakeButton(this, "CommandPrnGraph", "Print Screen");
    PlaceTw(CommandPrnGraph, 1980, 360, 1200, 420);
    CommandCancel = MakeButton(this, "CommandCancel", "Cancel");
    PlaceTw(CommandCancel, 1080, 1500, 1200, 420);
    connect(CommandPrnGraph, &QPushButton::clicked, this, [this] { CommandPrnGraph_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // The design size, frame and title bar included.
    setFixedSize(std::max(1, Tw(3375) - 8), std::max(1, Tw(2805) - 30));
}

void FormPrint::EnableServedWindow() {
    EnableAfterServed(CurrentMainWindow());
}

void FormPrint::CommandPrnGraph_Click() {
    // The window as it shows itself: its client area with every control.
    // Enabled first, so that its controls are drawn as the pilot sees them,
    // not greyed as a disabled window draws them.
    EnableServedWindow();
    if (QWidget* w = CurrentMainWindow()) {
        // The client area: below the menu bar.
        auto* main = qobject_cast<QMainWindow*>(w);
        QWidget* area = main && main->centralWidget() ? main->centralWidget() : w;
        PrintImage(area->grab().toImage(), this);
    } else {
        PrintMessage()(this, PrintingErrorText(QStringLiteral("There is no window to print.")));
    }
    close();
}

void FormPrint::CommandCancel_Click() {
    EnableServedWindow();
    close();
}

void FormPrint::closeEvent(QCloseEvent* e) {
    EnableServedWindow();
    QDialog::closeEvent(e);
}

void FormPrint::reject() {
    // Escape closes the dialog as its close box does.
    EnableServedWindow();
    QDialog::reject();
}

FormPrint* ShowPrintDialog(QWidget* served) {
    auto* d = new FormPrint();
    ShowActive(d, served);
    return d;
}

}  // namespace cv612
