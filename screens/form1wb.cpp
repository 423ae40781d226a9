// STAND-IN for the weight-and-balance window (see form1wb.h).
#include "screens/form1wb.h"

#include <QMenuBar>
#include <QPointer>

#include "app/module1.h"
#include "app/switching.h"
#include "app/windows.h"
#include "screens/vb_widgets.h"

namespace cv612 {

WBWeights WB;
int Form1WB::SaveCurrentSettingsCalls = 0;

namespace {
QPointer<Form1WB> gWB;
}  // namespace

Form1WB& WBForm() {
    if (!gWB) gWB = new Form1WB();
    return *gWB;
}

bool WBFormLoaded() { return !gWB.isNull(); }

void UnloadWBForm() {
    if (!gWB) return;
    // Hidden and gone for the program at once; the object itself goes when
    // control is back in the event loop, since a menu of the window may be
    // the caller.
    Form1WB* w = gWB.data();
    gWB.clear();
    w->hide();
    w->deleteLater();
}

Form1WB::Form1WB() {
    setObjectName(QStringLiteral("Form1WB"));
    auto* panel = new QWidget(this);
    setCentralWidget(panel);

    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    mnuTakeoff = menuBar()->addAction(QStringLiteral("&Takeoff"));
    mnuLanding = menuBar()->addAction(QStringLiteral("&Landing"));
    mnuWB = menuBar()->addAction(QStringLiteral("&Weight && Bal."));
    auto* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpAbout = help->addAction(QStringLiteral("&About This Software"));
    connect(mnuFileExit, &QAction::triggered, this, [] { WBExit(); });
    connect(mnuTakeoff, &QAction::triggered, this, [] { SwitchWBToTakeoff(); });
    connect(mnuLanding, &QAction::triggered, this, [] { SwitchWBToLanding(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [] { ShowAbout(); });

    auto* l0 = new QLabel(QStringLiteral("Takeoff Weight"), panel);
    PlaceTw(l0, 300, 520, 1800, 300);
    TextTOW = new QLineEdit(panel);
    TextTOW->setObjectName(QStringLiteral("TextTOW"));
    TextTOW->setReadOnly(true);
    TextTOW->setAlignment(Qt::AlignRight);
    PlaceTw(TextTOW, 2200, 520, 1200, 300);
    auto* l1 = new QLabel(QStringLiteral("Landing Weight"), panel);
    PlaceTw(l1, 300, 840, 1800, 300);
    TextLndW = new QLineEdit(panel);
    TextLndW->setObjectName(QStringLiteral("TextLndW"));
    TextLndW->setReadOnly(true);
    TextLndW->setAlignment(Qt::AlignRight);
    PlaceTw(TextLndW, 2200, 840, 1200, 300);
    LabelNotBuilt = new QLabel(QStringLiteral("The weight-and-balance window is not built yet."), panel);
    LabelNotBuilt->setObjectName(QStringLiteral("LabelNotBuilt"));
    PlaceTw(LabelNotBuilt, 300, 1500, 6000, 300);

    Load();
}

void Form1WB::Load() {
    setWindowTitle(QStringLiteral("Weight & Balance") + App.TitleSuffix);
    resize(Tw(11800), Tw(10700));
    move(App.FormLeft / 15, App.FormTop / 15);
    App.CurrentModule = QStringLiteral("WB");
    WB.WBTOWeight = App.MaxTOWeight;
    WB.WBLDWeight = App.MaxLDWeight;
    TextTOW->clear();
    TextLndW->clear();
    // The minimum size that the takeoff window's resize rule enforces.
    App.FormMinWidth = 10000;
    App.FormMinHeight = 10000;
}

void Form1WB::SaveCurrentSettings() { ++SaveCurrentSettingsCalls; }

}  // namespace cv612
