#include "screens/form1t.h"

#include <QMessageBox>
#include <QFileDialog>
#include <QIcon>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>

#include "app/app_folder.h"
#include "app/module1.h"
#include "app/switching.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "screens/form1l.h"
#include "screens/logic/airport_file.h"
#include "screens/logic/key_filter.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {

namespace {

constexpr std::uint32_t kBackColour = 0x00CCCFD0;
constexpr std::uint32_t kIdentBack = 0x004A4742;
constexpr std::uint32_t kIdentText = 0x00D8FBFC;
constexpr std::uint32_t kWarningBack = 0x00EDEFED;

const char* const kWeightNotLimited = "Weight Not Limited!";

QString Crlf() { return QStringLiteral("\r\n"); }

}  // namespace

AirportFileDialogFn& AirportFileDialog() {
    static AirportFileDialogFn fn = [](QWidget* parent, bool save) {
        const QString filter = QStringLiteral("Airport (*.a3c)");
        return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), QString(), filter,
                                                   nullptr, QFileDialog::DontConfirmOverwrite)
                    : QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(), filter);
    };
    return fn;
}

Form1T::Form1T() {
    setObjectName(QStringLiteral("Form1T"));
    BuildControls();
    BuildMenus();
    // Title and identification are set whenever the window is built, so a
    // window built again keeps them.
    SetLabelIdent();
    Load();
}

void Form1T::SetLabelIdent() {
    setWindowTitle(QStringLiteral("Takeoff") + App.TitleSuffix);
    LabelIdent1->setText(App.TailNumber + QStringLiteral(", ") + App.TypeIdent);
}

void Form1T::BuildControls() {
    Frame0 = new QWidget(this);
    Frame0->setObjectName(QStringLiteral("Frame0"));
    SetBackColor(Frame0, kBackColour);
    Frame0->setFont(SansFont(8.25, false));
    setCentralWidget(Frame0);

    LabelIdent1 = MakeLabel(Frame0, QStringLiteral("LabelIdent1"), QString());
    PlaceTw(LabelIdent1, 60, 0, 7755, 315);
    SetBackColor(LabelIdent1, kIdentBack);
    SetForeColor(LabelIdent1, kIdentText);
    LabelIdent1->setFont(SansFont(9.75, true));
    CommandClear1 = MakeButton(Frame0, "CommandClear1", "Clear Form");
    PlaceTw(CommandClear1, 7800, 0, 1155, 315);

    for (int i = 1; i <= 15; ++i) {
        Text1[i] = new VbTextBox(i, Frame0);
        Text1[i]->setFont(SansFont(9.75, true));
        Text1[i]->SetKeyFilter([i](char16_t ch) { return IsAcceptedKey(InputScreen::Takeoff, i, ch); });
        Text1[i]->onNavKey = [this, i](int key) { OnNavKey(i, key); };
    }
    for (int i = 0; i <= 14; ++i) Label1[i] = MakeLabel(Frame0, QStringLiteral("Label1_%1").arg(i), QString());

    // Airport information.
    FrameAirportInfo = MakeFrame(Frame0, "FrameAirportInfo", "Airport Information:");
    PlaceTw(FrameAirportInfo, 60, 400, 4215, 2175);
    struct Row { int box; int label; const char* caption; const char* unit; int top; int height; };
    const Row airport[] = {{1, 1, "Airport Elevation", "ft", 240, 300},   {2, 2, "Runway Heading", "deg", 540, 300},
                           {3, 3, "Runway Length", "m", 840, 300},        {14, 0, "Clearway Length", "m", 1140, 300},
                           {15, 14, "Stopway Length", "m", 1440, 300},    {4, 4, "Runway Slope", "%", 1740, 360}};
    for (const Row& r : airport) {
        Text1[r.box]->setParent(FrameAirportInfo);
        PlaceTw(Text1[r.box], 2460, r.top, 1000, r.height);
        Label1[r.label]->setParent(FrameAirportInfo);
        Label1[r.label]->setText(QString::fromLatin1(r.caption));
        PlaceTw(Label1[r.label], 180, r.top + 30, 2200, 255);
        UnitLabel[r.box] = MakeLabel(FrameAirportInfo, QStringLiteral("LabelUnit_%1").arg(r.box),
                                     QString::fromLatin1(r.unit));
        PlaceTw(UnitLabel[r.box], 3540, r.top + 30, 600, 255);
    }

    // Weather.
    Frame0WX = MakeFrame(Frame0, "Frame0WX", "Weather Info.");
    PlaceTw(Frame0WX, 4320, 400, 4395, 1515);
    const Row weather[] = {{5, 5, "Altimeter Setting", "in-Hg", 240, 300},
                           {6, 6, "Temperature", "", 540, 300},
                           {7, 7, "Wind Direction", "deg", 840, 300},
                           {8, 8, "Wind Speed", "Kts", 1140, 300}};
    for (const Row& r : weather) {
        Text1[r.box]->setParent(Frame0WX);
        PlaceTw(Text1[r.box], 2700, r.top, 1000, r.height);
        Label1[r.label]->setParent(Frame0WX);
        Label1[r.label]->setText(QString::fromLatin1(r.caption));
        PlaceTw(Label1[r.label], 120, r.top + 30, 2500, 255);
        UnitLabel[r.box] = MakeLabel(Frame0WX, QStringLiteral("LabelUnit_%1").arg(r.box),
                                     QString::fromLatin1(r.unit));
        PlaceTw(UnitLabel[r.box], 3780, r.top + 30, 600, 255);
    }
    Label8 = UnitLabel[6];
    Label8->setObjectName(QStringLiteral("Label8"));

    CommandCopyL = MakeButton(Frame0, "CommandCopyL", "Copy Data From Landing");
    PlaceTw(CommandCopyL, 8820, 540, 915, 975);
    CommandCopyL->setStyleSheet(QStringLiteral("text-align: center;"));
    CommandCopyL->setText(QStringLiteral("Copy\nData From\nLanding"));

    // Obstacle / SID.
    FrameSID = MakeFrame(Frame0, "FrameSID", "Obstacle/SID");
    PlaceTw(FrameSID, 4320, 1980, 4695, 800);
    CommandObs = MakeButton(FrameSID, "CommandObs", "Obstacle");
    PlaceTw(CommandObs, 480, 300, 1200, 375);
    CommandSid = MakeButton(FrameSID, "CommandSid", "SID Gradient");
    PlaceTw(CommandSid, 1680, 300, 1200, 375);
    CommandNone = MakeButton(FrameSID, "CommandNone", "Neither");
    PlaceTw(CommandNone, 2880, 300, 1200, 375);
    for (int i = 9; i <= 12; ++i) {
        Text1[i]->setParent(FrameSID);
        PlaceTw(Text1[i], 3720, 840 + (i - 9) * 300, 900, 300);
        Label1[i]->setParent(FrameSID);
        PlaceTw(Label1[i], 105, 900 + (i - 9) * 300, 3600, 270);
    }
    for (int i : {11, 12}) {
        Text1[i]->hide();
        Label1[i]->hide();
    }

    // Aircraft configuration.
    FrameACconfig = MakeFrame(Frame0, "FrameACconfig", "Aircraft Configuration");
    PlaceTw(FrameACconfig, 60, 2640, 4215, 3255);
    auto sub = [this](const char* name, const char* caption, int top) {
        VbFrame* f = MakeFrame(FrameACconfig, name, caption);
        PlaceTw(f, 120, top, 3975, 540);
        return f;
    };
    Frame1Flaps = sub("Frame1Flaps", "Flaps", 245);
    OptionFlaps1 = MakeOption(Frame1Flaps, "OptionFlaps1", "8 Deg.", 240);
    OptionFlaps2 = MakeOption(Frame1Flaps, "OptionFlaps2", "20 Deg.", 1500);
    OptionFlaps3 = MakeOption(Frame1Flaps, "OptionFlaps3", "20 Deg.", 2700);
    OptionFlaps3->hide();
    Frame1EAI = sub("Frame1EAI", "Anti-Ice", 840);
    OptionEAI1 = MakeOption(Frame1EAI, "OptionEAI1", "OFF", 240);
    OptionEAI2 = MakeOption(Frame1EAI, "OptionEAI2", "Cowl", 1500);
    OptionEAI3 = MakeOption(Frame1EAI, "OptionEAI3", "Cowl+Wing", 2700);
    FrameBLD = sub("FrameBLD", "10th Stage Bleeds", 1440);
    OptionBLD1 = MakeOption(FrameBLD, "OptionBLD1", "Closed", 240);
    OptionBLD2 = MakeOption(FrameBLD, "OptionBLD2", "Open", 1500);
    FrameAPR = sub("FrameAPR", "APR", 2040);
    OptionAPR1 = MakeOption(FrameAPR, "OptionAPR1", "Armed", 240);
    OptionAPR2 = MakeOption(FrameAPR, "OptionAPR2", "Off", 1500);
    FrameTR = sub("FrameTR", "Thrust Reversers", 2640);
    OptionTR1 = MakeOption(FrameTR, "OptionTR1", "Both TRs", 240);
    OptionTR1->setToolTip(QStringLiteral("With Thrust Reverse"));
    OptionTR2 = MakeOption(FrameTR, "OptionTR2", "1 TR Inop.", 1500);
    OptionTR2->setToolTip(QStringLiteral("Without Thrust Reverse"));
    FrameASK = sub("FrameASK", "Anti-Skid", 3720);
    OptionASK1 = MakeOption(FrameASK, "OptionASK1", "ON", 240);
    OptionASK2 = MakeOption(FrameASK, "OptionASK2", "OFF", 1500);
    for (VbOption* o : {OptionFlaps1, OptionEAI1, OptionBLD1, OptionAPR1, OptionTR1, OptionASK1}) o->setChecked(true);

    // Proposed weight.
    Label1[13]->setText(QStringLiteral("Proposed Weight"));
    PlaceTw(Label1[13], 4440, 3850 + 30, 2025, 300);
    PlaceTw(Text1[13], 6600, 3840, 1000, 300);
    CheckWeight[1] = new QCheckBox(QStringLiteral("Use Proposed Weight"), Frame0);
    CheckWeight[1]->setObjectName(QStringLiteral("CheckWeight_1"));
    PlaceTw(CheckWeight[1], 7680, 3860, 1935, 255);
    CheckWeight[1]->setChecked(true);

    // Runway condition.
    FrameRWYcondition = MakeFrame(Frame0, "FrameRWYcondition", "Runway Condition");
    PlaceTw(FrameRWYcondition, 4380, 4200, 4215, 615);
    Combo1 = new QComboBox(FrameRWYcondition);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    PlaceTw(Combo1, 60, 240, 4100, 315);
    auto* spLabel = MakeLabel(FrameRWYcondition, QStringLiteral("LabelSpGrav1"), QStringLiteral("Specific Gravity"));
    PlaceTw(spLabel, 120, 720, 1500, 255);
    auto* spGrav = new VbTextBox(0, FrameRWYcondition);
    spGrav->setText(QStringLiteral("0.4"));
    spGrav->onNavKey = [this](int key) {
        if (key == Qt::Key_Return) TryFocus(Text1[15]);
    };
    TextSpGrav1 = spGrav;
    TextSpGrav1->setObjectName(QStringLiteral("TextSpGrav1"));
    PlaceTw(TextSpGrav1, 1700, 700, 700, 300);
    auto* inLabel = MakeLabel(FrameRWYcondition, QStringLiteral("LabelIn1"), QStringLiteral("In."));
    PlaceTw(inLabel, 2460, 720, 400, 255);

    CommandGo1 = MakeButton(Frame0, "CommandGo1", "Go");
    PlaceTw(CommandGo1, 8820, 4320, 675, 375);
    CommandGo1->setFont(MonoFont(12, true));
    CommandGo1->setIcon(QIcon(AppFilePath(QStringLiteral("GoButton.png"))));

    TextInfo[1] = new QLineEdit(Frame0);
    TextInfo[1]->setObjectName(QStringLiteral("TextInfo_1"));
    TextInfo[1]->setAlignment(Qt::AlignCenter);
    PlaceTw(TextInfo[1], 4440, 4920, 5175, 345);

    LabelWarning = MakeLabel(Frame0, QStringLiteral("LabelWarning"), QString());
    PlaceTw(LabelWarning, 4440, 5280, 5175, 435);
    SetBackColor(LabelWarning, kWarningBack);
    LabelWarning->setFrameShape(QFrame::Box);
    LabelWarning->setAlignment(Qt::AlignCenter);
    LabelWarning->setWordWrap(true);
    LabelWarning->setFont(SansFont(12, true));

    Label2 = MakeLabel(Frame0, QStringLiteral("Label2"), QString());
    Label2->hide();

    TextOutputA = new VbOutputBox(Frame0);
    TextOutputA->setObjectName(QStringLiteral("TextOutputA"));
    PlaceTw(TextOutputA, 40, 6000, 5595, 3765);
    TextOutputA->setFont(MonoFont(11.25, true));
    TextOutputB = new VbOutputBox(Frame0);
    TextOutputB->setObjectName(QStringLiteral("TextOutputB"));
    PlaceTw(TextOutputB, 5640, 6000, 4215, 3765);
    TextOutputB->setFont(MonoFont(9.75, true));

    // Handlers.
    // Keyboard order of the boxes as laid out, elevation first.
    const int order[] = {1, 2, 3, 14, 15, 4, 5, 6, 7, 8, 9, 10, 13};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(Text1[order[k - 1]], Text1[order[k]]);

    connect(CommandGo1, &QPushButton::clicked, this, [this] { CommandGo1_Click(); });
    connect(CommandClear1, &QPushButton::clicked, this, [this] { CommandClear1_Click(); });
    connect(CommandCopyL, &QPushButton::clicked, this, [this] { CommandCopyL_Click(); });
    connect(CommandNone, &QPushButton::clicked, this, [this] { CommandNone_Click(); });
    connect(CommandSid, &QPushButton::clicked, this, [this] { CommandSid_Click(); });
    connect(CommandObs, &QPushButton::clicked, this, [this] { CommandObs_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(CheckWeight[1], &QCheckBox::clicked, this, [this] { CheckWeight_Click(); });
    const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
    for (int b = 0; b < 3; ++b) {
        connect(eai[b], &QRadioButton::clicked, this, [this, b] { OptionEAI_Click(b + 1); });
        eai[b]->onKeyPress = [this, b] { OptionEAI_Click(b + 1); };
    }
    TextSpGrav1->setValidator(new KeyFilterValidator(TextSpGrav1, [](char16_t c) {
        return c <= 59 && c != '+' && c != ',' && c != '-' && c != '/';
    }));
}

void Form1T::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuFileOpen = MakeItem(file, "mnuFileOpen", "&Open");
    mnuFileSave = MakeItem(file, "mnuFileSave", "&Save Airport Data");
    MnuFileSaveOutput = MakeItem(file, "MnuFileSaveOutput", "Print/Save Output");
    file->addSeparator();
    mnuFileDatabase = MakeItem(file, "mnuFileDatabase", "Database");
    mnuFileUpdate = MakeItem(file, "mnuFileUpdate", "Update");
    file->addSeparator();
    mnuFilePrint = MakeItem(file, "mnuFilePrint", "&Print");
    mnuFileExit = MakeItem(file, "mnuFileExit", "E&xit");
    mnuTakeoff = bar->addAction(QStringLiteral("&Takeoff"));
    mnuTakeoff->setObjectName(QStringLiteral("mnuTakeoff"));
    mnuLanding = bar->addAction(QStringLiteral("&Landing"));
    mnuLanding->setObjectName(QStringLiteral("mnuLanding"));
    mnuWB = bar->addAction(QStringLiteral("&Weight && Bal."));
    mnuWB->setObjectName(QStringLiteral("mnuWB"));
    QMenu* airports = bar->addMenu(QStringLiteral("Airports"));
    mnuAirportsData = MakeItem(airports, "mnuAirportsData", "Database");
    mnuAirportsUpdate = MakeItem(airports, "mnuAirportsUpdate", "Update");
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    mnuOptionsSIDperc = MakeItem(options, "mnuOptionsSIDperc", "SID Gradient (%)");
    mnuOptionsSIDftnm = MakeItem(options, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)");
    options->addSeparator();
    mnuOptionsObsDistNM = MakeItem(options, "mnuOptionsObsDistNM", "Obstacle Distance - Nautical Miles");
    mnuOptionsObsDistFT = MakeItem(options, "mnuOptionsObsDistFT", "Obstacle Distance - Feet");
    mnuOptionsObsDistM = MakeItem(options, "mnuOptionsObsDistM", "Obstacle Distance - Meters");
    MnuUseStdFpath = MakeItem(options, "MnuUseStdFpath", "Use Standard Flight Path");
    MnuUseStdFpath->setVisible(false);
    for (QAction* a : {mnuOptionsSIDperc, mnuOptionsSIDftnm, mnuOptionsObsDistNM, mnuOptionsObsDistFT,
                       mnuOptionsObsDistM})
        a->setCheckable(true);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpMainHelp = MakeItem(help, "mnuHelpMainHelp", "&Main Help");
    mnuHelpAbout = MakeItem(help, "mnuHelpAbout", "&About This Software");

    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(MnuFileSaveOutput, &QAction::triggered, this, [this] {
        App.CurrentModule = QStringLiteral("Takeoff");
        ShowNotBuiltYet(this, "Output Editor");
    });
    for (QAction* a : {mnuFileDatabase, mnuAirportsData})
        connect(a, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Airport Database"); });
    for (QAction* a : {mnuFileUpdate, mnuAirportsUpdate})
        connect(a, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Database Update"); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] {
        App.CurrentModule = QStringLiteral("Takeoff");
        ShowNotBuiltYet(this, "Print");
    });
    connect(mnuFileExit, &QAction::triggered, this, [] { SaveSettingsAndEnd(); });
    connect(mnuLanding, &QAction::triggered, this, [] { SwitchToLanding(); });
    connect(mnuWB, &QAction::triggered, this, [] { SwitchTakeoffToWB(); });
    connect(mnuOptionsSIDperc, &QAction::triggered, this, [this] { mnuOptionsSIDperc_Click(); });
    connect(mnuOptionsSIDftnm, &QAction::triggered, this, [this] { mnuOptionsSIDftnm_Click(); });
    connect(mnuOptionsObsDistFT, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(0); });
    connect(mnuOptionsObsDistNM, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(1); });
    connect(mnuOptionsObsDistM, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(2); });
    connect(mnuHelpMainHelp, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Help"); });
    connect(mnuHelpAbout, &QAction::triggered, this, [] { ShowAbout(); });
}

void Form1T::Load() {
    // 1. Position.
    move(App.FormLeft / 15, App.FormTop / 15);
    // 2. Runway-condition list.
    UpdateComboBank();
    UpdateCombo1();
    UpdateComboASK1();
    UpdateComboAttn1();
    // 3. Temperature unit.
    Label8->setText(QString(QChar(0x00B0)) + QStringLiteral(" C"));
    // 4. Output boxes.
    TextOutputA->SetText(ToStd(QStringLiteral("TAKEOFF, For  ") + App.TailNumber + Crlf() + Crlf()));
    TextOutputB->SetText("\r\n");
    // 5. Limiting-factor label.
    SetWarning(QString());
    // 6. Airport name.
    TextInfo[1]->setText(QStringLiteral("Airport Name, Location"));
    // 7. Elevation first in the keyboard order.
    Text1[1]->setFocus(Qt::OtherFocusReason);
    // 8. Boxes 1 to 13.
    for (int i = 1; i <= 13; ++i) Text1[i]->setText(QStringLiteral("0"));
    // 10. Obstacle/SID frame.
    ShowSIDFrameForLoad();
    // 9. Window size of the design.
    SizeVbWindow(this, Frame0, 9885, 9855);
}

void Form1T::ShowSIDFrameForLoad() {
    const int mode = static_cast<int>(Perf.ObsSIDMode);
    if (mode == 1) {
        Label1[9]->setText(QStringLiteral("Required SID Gradient (ft/nm)"));
        Label1[10]->setText(QStringLiteral("To Altitude (ft-msl)"));
    } else if (mode == 2) {
        Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
        Label1[10]->setText(QStringLiteral("Obstacle Distance from DER (ft)"));
    } else {
        Label1[9]->clear();
        Label1[10]->clear();
    }
    PlaceTw(FrameSID, 4320, 1980, 4695, mode == 1 || mode == 2 ? 1700 : 800);
}

void Form1T::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) return;
    if (!isMaximized() && (App.FormMinWidth > 0 || App.FormMinHeight > 0))
        SetVbMinimumSize(this, App.FormMinWidth, App.FormMinHeight);
}

void Form1T::SetWarning(const QString& caption) {
    LabelWarning->setText(caption);
    SetForeColor(LabelWarning, caption == QLatin1String(kWeightNotLimited) ? 0x00008000 : 0x000000FF);
}

void Form1T::UpdateCombo1() {
    Combo1->clear();
    Combo1->setPlaceholderText(QStringLiteral("Dry Runway"));
    if (App.RegionCode == QLatin1String("EU") || App.RegionCode == QLatin1String("US")) {
        for (const char* e : {"Dry Runway", "Wet Runway", "Moderate Contaminant (3 mm Water)",
                              "Heavy Contaminant (6.4 mm Water)", "Maximum Contaminant (12.7 mm Water)",
                              "Compacted Snow", "Ice"})
            Combo1->addItem(QString::fromLatin1(e));
    }
    Combo1->setCurrentIndex(-1);
}

void Form1T::SelectRunwayCondition(int index) {
    Combo1->setCurrentIndex(index);
    Combo1_Click();
}

void Form1T::Combo1_Click() {
    const int p = Combo1->currentIndex();
    if (p < 0) return;
    Perf.RwyCond = static_cast<std::int16_t>(p);
    App.TORwyCond = static_cast<std::int16_t>(p);
    FrameTR->setVisible(App.TORwyCond > 0);
}

void Form1T::ApplyDefaultChoices() {
    OptionFlaps1->setChecked(true);
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    OptionBLD1->setChecked(true);
    OptionAPR1->setChecked(true);
    OptionTR1->setChecked(true);
    CheckWeight[1]->setChecked(true);
    CheckWeight_Click();
    SelectRunwayCondition(0);
    // The stored mode and units, as the settings reader restores them.
    switch (static_cast<int>(Perf.ObsSIDMode)) {
        case 1: CommandSid_Click(); break;
        case 2: CommandObs_Click(); break;
        default: CommandNone_Click(); break;
    }
    SetDistanceChecks();
    AssignSIDoptions();
}

void Form1T::AssignSIDoptions() {
    if (App.SIDPercSel) {
        App.SIDUnit = 1;
        mnuOptionsSIDperc->setChecked(true);
        mnuOptionsSIDftnm->setChecked(false);
        if (Perf.ObsSIDMode == 1) Label1[9]->setText(QStringLiteral("Reqired SID Gradient (%)"));
    } else {
        App.SIDUnit = 0;
        mnuOptionsSIDperc->setChecked(false);
        mnuOptionsSIDftnm->setChecked(true);
        if (Perf.ObsSIDMode == 1) Label1[9]->setText(QStringLiteral("Reqired SID Gradient (ft/Nm)"));
    }
}

namespace {
QString DistanceCaption(int unit) {
    switch (unit) {
        case 1: return QStringLiteral("Obstacle Distance from DER (NM)");
        case 2: return QStringLiteral("Obstacle Distance from DER (m)");
        default: return QStringLiteral("Obstacle Distance from DER (ft)");
    }
}
}  // namespace

void Form1T::CommandNone_Click() {
    Perf.ObsSIDMode = 0;
    Label1[9]->clear();
    Label1[10]->clear();
    PlaceTw(FrameSID, 4320, 1980, 4695, 800);
}

void Form1T::CommandSid_Click() {
    Perf.ObsSIDMode = 1;
    Label1[9]->setText(App.SIDUnit == 1 ? QStringLiteral("Reqired SID Gradient (%)")
                                        : QStringLiteral("Reqired SID Gradient (ft/Nm)"));
    Label1[10]->setText(QStringLiteral("To Altitude (ft-msl)"));
    PlaceTw(FrameSID, 4320, 1980, 4695, 1700);
}

void Form1T::CommandObs_Click() {
    Perf.ObsSIDMode = 2;
    Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
    Label1[10]->setText(DistanceCaption(App.ObsDistUnit));
    PlaceTw(FrameSID, 4320, 1980, 4695, 1700);
    SetDistanceChecks();
}

void Form1T::SetDistanceChecks() {
    mnuOptionsObsDistFT->setChecked(App.ObsDistUnit == 0);
    mnuOptionsObsDistNM->setChecked(App.ObsDistUnit == 1);
    mnuOptionsObsDistM->setChecked(App.ObsDistUnit == 2);
}

void Form1T::mnuOptionsSIDperc_Click() {
    App.SIDPercSel = true;
    AssignSIDoptions();
}

void Form1T::mnuOptionsSIDftnm_Click() {
    App.SIDPercSel = false;
    AssignSIDoptions();
}

void Form1T::mnuOptionsObsDist_Click(int unit) {
    App.ObsDistUnit = static_cast<std::int16_t>(unit);
    SetDistanceChecks();
    if (Perf.ObsSIDMode == 2) {
        Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
        Label1[10]->setText(DistanceCaption(unit));
    }
}

void Form1T::CheckWeight_Click() { App.UseProposedWt = CheckWeight[1]->isChecked() ? 1 : 0; }

void Form1T::OptionEAI_Click(int button) {
    Perf.EngAntiIce = static_cast<std::int16_t>(button - 1);
    App.TOAntiIceSel = Perf.EngAntiIce;
}

void Form1T::OnNavKey(int box, int key) {
    // Focus order of the arrow keys (0: no move).
    static const std::array<int, 16> up{0, 13, 1, 2, 15, 4, 5, 6, 7, 8, 9, 0, 0, 8, 3, 14};
    static const std::array<int, 16> down{0, 2, 3, 14, 5, 6, 7, 8, 13, 10, 11, 0, 0, 1, 15, 4};
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int to = (key == Qt::Key_Up ? up : down)[box];
        if (to > 0) TryFocus(Text1[to]);
        return;
    }
    // Enter moves forward.
    if (box == 13) {
        TryFocus(CommandGo1);
    } else if (box == 3) {
        TryFocus(Text1[14]);
    } else if (box == 15) {
        TryFocus(Text1[4]);
    } else if (box < 15) {
        TryFocus(Text1[box + 1]);
    }
}

void Form1T::CommandClear1_Click() {
    for (int i = 1; i <= 15; ++i) Text1[i]->setText(QStringLiteral("0"));
    TextInfo[1]->clear();
    OptionFlaps1->setChecked(true);
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    TextOutputA->SetText(ToStd(QStringLiteral("TAKEOFF - 1, For  ") + App.TailNumber + Crlf() + Crlf()));
    TextOutputB->SetText("");
    LabelWarning->clear();
    SelectRunwayCondition(0);
    App.TORwyCond = 0;
    TryFocus(Text1[1]);
}

void Form1T::CommandCopyL_Click() {
    Form1L& l = LandingForm();
    for (int i = 1; i <= 8; ++i) Text1[i]->setText(l.Text1[i]->text());
}

void Form1T::ShowOutput(const ScreenOutput& out) {
    if (out.Warning) LabelWarning->setText(ToQ(*out.Warning));
    if (out.WarningColour) SetForeColor(LabelWarning, *out.WarningColour);
    TextOutputA->SetTextColor(out.BoxAColour);
    TextOutputA->SetText(out.BoxA);
    TextOutputB->SetText(out.BoxB);
    App.TOOutputA = out.OutputA;
    App.TOOutputB = out.OutputB;
}

void Form1T::CommandGo1_Click() {
    TakeoffEntry e;
    for (int i = 1; i <= 15; ++i) e.Text1[i] = ToStd(Text1[i]->text());
    e.OptionFlaps = CheckedOf({OptionFlaps1, OptionFlaps2});
    e.OptionEAI = CheckedOf({OptionEAI1, OptionEAI2, OptionEAI3});
    e.OptionBLD = CheckedOf({OptionBLD1, OptionBLD2});
    e.OptionTR = CheckedOf({OptionTR1, OptionTR2});
    e.OptionAPR = CheckedOf({OptionAPR1, OptionAPR2});
    e.CheckWeight = CheckWeight[1]->isChecked();
    e.TORwyCond = App.TORwyCond;
    e.ObsSIDMode = Perf.ObsSIDMode;
    e.SIDUnit = App.SIDUnit;
    e.ObsDistUnit = App.ObsDistUnit;
    e.MinTOWeight = App.MinTOWeight;
    e.MaxTOWeight = App.MaxTOWeight;

    const TakeoffCheck c = CheckTakeoffEntry(e);
    for (int i = 1; i <= 15; ++i) {
        const QString t = ToQ(c.Text1[i]);
        if (Text1[i]->text() != t) Text1[i]->setText(t);
    }
    StoreTakeoffCheck(c, App.MinTOWeight);
    App.TOBleedSel = c.TOBleedSel;
    App.TOAntiIceSel = c.TOAntiIceSel;
    App.TOAPRSel = c.TOAPRSel;
    App.TOTRSel = c.TOTRSel;
    App.UseProposedWt = c.UseProposedWt;

    if (!c.Passed()) {
        ShowOutput(TakeoffFailureOutput(c));
        TryFocus(Text1[1]);
        return;
    }
    TextOutputA->SetTextColor(0x00000000);
    const double oat = Perf.OAT;
    TakeoffCalc();
    Perf.OAT = oat;
    const OutputFrame frame{ToStd(App.TailNumber), kNoticeText};
    ShowOutput(BuildTakeoffOutput(frame, App.MaxTOWeight));
    TryFocus(Text1[1]);
}

void Form1T::mnuFileSave_Click() {
    const QString name = AirportFileDialog()(this, true);
    if (name.isEmpty()) return;
    AirportItems items;
    items[0] = ToStd(TextInfo[1]->text());
    for (int i = 1; i <= 13; ++i) items[i] = ToStd(Text1[i]->text());
    // The previous file stays whole when the save fails; say so rather than
    // let the pilot believe the runway was kept.
    if (!WriteAirportFile(std::filesystem::path(name.toStdU16String()), items)) {
        QMessageBox::warning(this, QStringLiteral("CV612"),
                             QStringLiteral("The airport file could not be saved."));
    }
}

void Form1T::mnuFileOpen_Click() {
    const QString name = AirportFileDialog()(this, false);
    if (name.isEmpty()) return;
    const auto items = ReadAirportFile(std::filesystem::path(name.toStdU16String()), kAirportFileItems);
    if (!items) return;  // unreadable or short: no box changes
    TextInfo[1]->setText(ToQ((*items)[0]));
    for (int i = 1; i <= 13; ++i) Text1[i]->setText(ToQ((*items)[i]));
}

}  // namespace cv612
