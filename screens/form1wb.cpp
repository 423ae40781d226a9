// STAND-IN for the weight-and-balance window (see form1wb.h).
#include "screens/form1wb.h"

#include <QMenuBar>

#include "common/app_state.h"
#include "screens/navigation.h"
#include "screens/vb_widgets.h"

namespace cv612 {

// The weights shared across windows; each Load resets them to App's maximum takeoff and landing
// weights.
WBWeights WB;
// The counter is static, so calls from every window built are summed.
int Form1WB::SaveCurrentSettingsCalls = 0;

// Load comes last because it clears the boxes built here.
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
    // Because self is constexpr, the capture-less lambdas can use it.
    constexpr MainWindowId self = MainWindowId::WB;
    connect(mnuFileExit, &QAction::triggered, this, [] { Nav().Exit(self); });
    connect(mnuTakeoff, &QAction::triggered, this, [] { Nav().SwitchTo(self, MainWindowId::Takeoff); });
    connect(mnuLanding, &QAction::triggered, this, [] { Nav().SwitchTo(self, MainWindowId::Landing); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { Nav().Open(DialogId::About, self, this); });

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
    // Cleared boxes make HandOver report both weights as not shown until something fills them.
    TextTOW->clear();
    TextLndW->clear();
    // The minimum size that the takeoff window's resize rule enforces.
    App.FormMinWidth = 10000;
    App.FormMinHeight = 10000;
}

// Only counts the call; it writes nothing.
void Form1WB::SaveCurrentSettings() { ++SaveCurrentSettingsCalls; }

// The shown flags depend only on non-empty box text, so straight after Load the handover carries
// the maximum weights flagged as not shown.
WBHandOver Form1WB::HandOver() const {
    return {WB.WBTOWeight, WB.WBLDWeight, !TextTOW->text().isEmpty(), !TextLndW->text().isEmpty()};
}

}  // namespace cv612
