#include "screens/form1l.h"

#include <QIcon>
#include <QMenuBar>

#include "app/app_folder.h"
#include "app/module1.h"
#include "app/switching.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"
#include "screens/form1t.h"
#include "screens/logic/airport_file.h"
#include "screens/logic/key_filter.h"
#include "screens/logic/landing_logic.h"
#include "screens/logic/numtext.h"

namespace cv612 {

namespace {
constexpr std::uint32_t kBackColour = 0x00CCCFD0;
constexpr std::uint32_t kIdentBack = 0x004A4742;
constexpr std::uint32_t kIdentText = 0x00D8FBFC;
constexpr std::uint32_t kWarningBack = 0x00EDEFED;
constexpr std::uint32_t kWarningText = 0x000F5B16;
QString Crlf() { return QStringLiteral("\r\n"); }
}  // namespace

Form1L::Form1L() {
    setObjectName(QStringLiteral("Form1L"));
    BuildControls();
    BuildMenus();
    Load();
    // Title and identification are set whenever the window is built, so a
    // window built again keeps them.
    SetLabelIdent();
}

void Form1L::SetLabelIdent() {
    setWindowTitle(QStringLiteral("Landing") + App.TitleSuffix);
    LabelIdent1->setText(App.TailNumber + QStringLiteral(", ") + App.TypeIdent);
}

void Form1L::BuildControls() {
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

    for (int i = 1; i <= 9; ++i) {
        Text1[i] = new VbTextBox(i, Frame0);
        Text1[i]->setFont(SansFont(9.75, true));
        Text1[i]->SetKeyFilter([i](char16_t ch) { return IsAcceptedKey(InputScreen::Landing, i, ch); });
        Text1[i]->onNavKey = [this, i](int key) { OnNavKey(i, key); };
    }
    for (int i = 0; i <= 9; ++i) Label1[i] = MakeLabel(Frame0, QStringLiteral("Label1_%1").arg(i), QString());

    struct Row { int box; const char* caption; const char* unit; int top; };
    FrameAirportInfo = MakeFrame(Frame0, "FrameAirportInfo", "Airport Information:");
    PlaceTw(FrameAirportInfo, 60, 360, 4215, 1600);
    const Row airport[] = {{1, "Field Elevation", "ft", 300},
                           {2, "Runway Heading", "deg", 585},
                           {3, "Runway Length", "m", 900},
                           {4, "Runway Slope", "%", 1200}};
    for (const Row& r : airport) {
        Text1[r.box]->setParent(FrameAirportInfo);
        PlaceTw(Text1[r.box], 2100, r.top, 1000, 300);
        Label1[r.box]->setParent(FrameAirportInfo);
        Label1[r.box]->setText(QString::fromLatin1(r.caption));
        PlaceTw(Label1[r.box], 135, r.top + 30, 1900, 255);
        UnitLabel[r.box] = MakeLabel(FrameAirportInfo, QStringLiteral("LabelUnit_%1").arg(r.box),
                                     QString::fromLatin1(r.unit));
        PlaceTw(UnitLabel[r.box], 3180, r.top + 30, 800, 255);
    }
    Label1[4]->setToolTip(QStringLiteral("Runway Gradient"));

    Frame0WX = MakeFrame(Frame0, "Frame0WX", "Weather Info.");
    PlaceTw(Frame0WX, 4320, 360, 4395, 1600);
    const Row weather[] = {{5, "Altimeter Setting", "in-Hg", 300},
                           {6, "Temperature", "", 600},
                           {7, "Wind Direction", "deg", 900},
                           {8, "Wind Speed", "Kts", 1200}};
    for (const Row& r : weather) {
        Text1[r.box]->setParent(Frame0WX);
        PlaceTw(Text1[r.box], 2220, r.top, 1000, 300);
        Label1[r.box]->setParent(Frame0WX);
        Label1[r.box]->setText(QString::fromLatin1(r.caption));
        PlaceTw(Label1[r.box], 180, r.top + 30, 2000, 255);
        UnitLabel[r.box] = MakeLabel(Frame0WX, QStringLiteral("LabelUnit_%1").arg(r.box),
                                     QString::fromLatin1(r.unit));
        PlaceTw(UnitLabel[r.box], 3300, r.top + 30, 900, 255);
    }
    Label7 = UnitLabel[5];
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = UnitLabel[6];
    Label8->setObjectName(QStringLiteral("Label8"));

    CommandCopyT = MakeButton(Frame0, "CommandCopyT", "Copy Data From Takeoff");
    PlaceTw(CommandCopyT, 8820, 540, 915, 975);
    CommandCopyT->setText(QStringLiteral("Copy\nData From\nTakeoff"));

    // Aircraft configuration.
    FrameACconfig = MakeFrame(Frame0, "FrameACconfig", "Aircraft Configuration");
    PlaceTw(FrameACconfig, 60, 1980, 4215, 1650);
    auto sub = [this](const char* name, const char* caption, int top) {
        VbFrame* f = MakeFrame(FrameACconfig, name, caption);
        PlaceTw(f, 120, top, 3975, 600);
        return f;
    };
    Frame1EAI = sub("Frame1EAI", "Anti-Ice", 240);
    OptionEAI1 = MakeOption(Frame1EAI, "OptionEAI1", "OFF", 240);
    OptionEAI2 = MakeOption(Frame1EAI, "OptionEAI2", "Cowl", 1500);
    OptionEAI3 = MakeOption(Frame1EAI, "OptionEAI3", "Cowl+Wing", 2700);
    FrameBLD = sub("FrameBLD", "10th Stage Bleeds", 960);
    OptionBLD1 = MakeOption(FrameBLD, "OptionBLD1", "Closed", 240);
    OptionBLD2 = MakeOption(FrameBLD, "OptionBLD2", "Open", 1500);
    FrameTR = sub("FrameTR", "Thrust Reversers Operative", 1680);
    OptionTR1 = MakeOption(FrameTR, "OptionTR1", "2", 240);
    OptionTR1->setToolTip(QStringLiteral("With Thrust Reversers"));
    OptionTR2 = MakeOption(FrameTR, "OptionTR2", "1", 1500);
    OptionTR2->setToolTip(QStringLiteral("Without Thrust Reversers"));
    OptionTR3 = MakeOption(FrameTR, "OptionTR3", "0", 2700);
    OptionTR3->setToolTip(QStringLiteral("Without Thrust Reversers"));
    Label1[0]->setParent(FrameACconfig);
    Label1[0]->setText(QStringLiteral("Vref Increment"));
    PlaceTw(Label1[0], 240, 2430, 1500, 255);
    ComboVref = new QComboBox(FrameACconfig);
    ComboVref->setObjectName(QStringLiteral("ComboVref"));
    ComboVref->addItem(QStringLiteral("Vref+0 Kts"));
    ComboVref->addItem(QStringLiteral("Vref+10 Kts"));
    PlaceTw(ComboVref, 1800, 2400, 2100, 315);
    // Enter is swallowed and the focus stays (no box follows it).
    auto* depth = new VbTextBox(0, FrameACconfig);
    depth->setText(QStringLiteral("Depth"));
    depth->onNavKey = [](int) {};
    TextDepth1 = depth;
    TextDepth1->setObjectName(QStringLiteral("TextDepth1"));
    PlaceTw(TextDepth1, 240, 3120, 800, 300);
    LabelInches1 = MakeLabel(FrameACconfig, QStringLiteral("LabelInches1"), QString());
    PlaceTw(LabelInches1, 1100, 3150, 2400, 255);
    FrameASK = sub("FrameASK", "Anti-Skid", 3480);
    OptionASK1 = MakeOption(FrameASK, "OptionASK1", "ON", 240);
    OptionASK2 = MakeOption(FrameASK, "OptionASK2", "OFF", 1500);
    FrameASK->hide();
    for (VbOption* o : {OptionEAI1, OptionBLD1, OptionTR1, OptionASK1}) o->setChecked(true);

    Label1[9]->setText(QStringLiteral("Landing Weight"));
    PlaceTw(Label1[9], 4740, 2070, 1700, 255);
    PlaceTw(Text1[9], 6540, 2040, 1000, 300);

    FrameRWYcondition = MakeFrame(Frame0, "FrameRWYcondition", "Runway Condition");
    PlaceTw(FrameRWYcondition, 4380, 2760, 4335, 735);
    Combo1 = new QComboBox(FrameRWYcondition);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    PlaceTw(Combo1, 60, 300, 4185, 315);
    for (int i = 1; i <= 2; ++i) {
        OptionCntam1[i] = new VbOption(QString(), "", FrameRWYcondition);
        OptionCntam1[i]->setObjectName(QStringLiteral("OptionCntam1_%1").arg(i));
        OptionCntam1[i]->hide();
    }
    OptionCntam1[1]->setChecked(true);

    CommandGo1 = MakeButton(Frame0, "CommandGo1", "Go");
    PlaceTw(CommandGo1, 9000, 2880, 675, 375);
    CommandGo1->setFont(MonoFont(12, true));
    CommandGo1->setIcon(QIcon(AppFilePath(QStringLiteral("GoButton.png"))));

    TextInfo[1] = new QLineEdit(QStringLiteral("Airport Name, Location"), Frame0);
    TextInfo[1]->setObjectName(QStringLiteral("TextInfo_1"));
    TextInfo[1]->setAlignment(Qt::AlignCenter);
    PlaceTw(TextInfo[1], 4320, 3825, 5835, 375);

    LabelWarning = MakeLabel(Frame0, QStringLiteral("LabelWarning"), QString());
    PlaceTw(LabelWarning, 4320, 4200, 5835, 555);
    SetBackColor(LabelWarning, kWarningBack);
    SetForeColor(LabelWarning, kWarningText);
    LabelWarning->setFrameShape(QFrame::Box);
    LabelWarning->setAlignment(Qt::AlignCenter);
    LabelWarning->setWordWrap(true);
    LabelWarning->setFont(SansFont(12, true));

    TextOutputA = new VbOutputBox(Frame0);
    TextOutputA->setObjectName(QStringLiteral("TextOutputA"));
    PlaceTw(TextOutputA, 0, 4875, 5355, 4680);
    TextOutputA->setFont(MonoFont(11.25, true));
    TextOutputB = new VbOutputBox(Frame0);
    TextOutputB->setObjectName(QStringLiteral("TextOutputB"));
    PlaceTw(TextOutputB, 5400, 4875, 4820, 4680);
    TextOutputB->setFont(MonoFont(11.25, true));

    // Keyboard order of the boxes as laid out, elevation first.
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(Text1[order[k - 1]], Text1[order[k]]);

    connect(CommandGo1, &QPushButton::clicked, this, [this] { CommandGo1_Click(); });
    connect(CommandClear1, &QPushButton::clicked, this, [this] { CommandClear1_Click(); });
    connect(CommandCopyT, &QPushButton::clicked, this, [this] { CommandCopyT_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(ComboVref, &QComboBox::activated, this, [this](int) { ComboVref_Click(); });
    const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
    const std::array<VbOption*, 3> tr{OptionTR1, OptionTR2, OptionTR3};
    for (int b = 0; b < 3; ++b) {
        connect(eai[b], &QRadioButton::clicked, this, [this, b] { OptionEAI_Click(b + 1); });
        connect(tr[b], &QRadioButton::clicked, this, [this, b] { OptionTR_Click(b + 1); });
    }
    connect(OptionASK1, &QRadioButton::clicked, this, [this] { OptionASK_Click(1); });
    connect(OptionASK2, &QRadioButton::clicked, this, [this] { OptionASK_Click(2); });
    connect(Text1[5], &QLineEdit::textChanged, this, [this] { Text1_Change(5); });
    connect(TextDepth1, &QLineEdit::textChanged, this, [this] { TextDepth1_Change(); });
    TextDepth1->setValidator(new KeyFilterValidator(TextDepth1, [](char16_t c) {
        return c <= 59 && c != '+' && c != ',' && c != '-' && c != '/';
    }));
}

void Form1L::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuFileOpen = MakeItem(file, "mnuFileOpen", "&Open");
    mnuFileSave = MakeItem(file, "mnuFileSave", "&Save Airport Data");
    mnuFileSave->setVisible(false);
    MnuFileSaveOutput = MakeItem(file, "MnuFileSaveOutput", "Print/Save Output");
    file->addSeparator();
    mnuFileData = MakeItem(file, "mnuFileData", "Database");
    mnuFileUpdates = MakeItem(file, "mnuFileUpdates", "Updates");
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
    mnuAirportsUpdates = MakeItem(airports, "mnuAirportsUpdates", "Updates");
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MnuOptions"));
    mnuOptionsLDconfigAL = MakeItem(options, "mnuOptionsLDconfigAL", "Landing Configuration Code - AL");
    mnuOptionsLDconfigAM = MakeItem(options, "mnuOptionsLDconfigAM", "Landing Configuration Code - AM");
    for (QAction* a : {mnuOptionsLDconfigAL, mnuOptionsLDconfigAM}) {
        a->setCheckable(true);
        a->setVisible(false);
    }
    options->menuAction()->setVisible(false);
    connect(mnuOptionsLDconfigAL, &QAction::triggered, this, [this] {
        mnuOptionsLDconfigAL->setChecked(true);
        mnuOptionsLDconfigAM->setChecked(false);
    });
    connect(mnuOptionsLDconfigAM, &QAction::triggered, this, [this] {
        mnuOptionsLDconfigAM->setChecked(true);
        mnuOptionsLDconfigAL->setChecked(false);
    });
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpMainHelp = MakeItem(help, "mnuHelpMainHelp", "&Main Help");
    mnuHelpAbout = MakeItem(help, "mnuHelpAbout", "&About This Software");

    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(MnuFileSaveOutput, &QAction::triggered, this, [this] {
        App.CurrentModule = QStringLiteral("Landing");
        ShowNotBuiltYet(this, "Output Editor");
    });
    for (QAction* a : {mnuFileData, mnuAirportsData})
        connect(a, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Airport Database"); });
    for (QAction* a : {mnuFileUpdates, mnuAirportsUpdates})
        connect(a, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Database Update"); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] {
        App.CurrentModule = QStringLiteral("Landing");
        ShowNotBuiltYet(this, "Print");
    });
    connect(mnuFileExit, &QAction::triggered, this, [] { SaveSettingsAndEnd(); });
    connect(mnuTakeoff, &QAction::triggered, this, [] { SwitchToTakeoff(); });
    connect(mnuWB, &QAction::triggered, this, [] { SwitchLandingToWB(); });
    connect(mnuHelpMainHelp, &QAction::triggered, this, [this] { ShowNotBuiltYet(this, "Help"); });
    connect(mnuHelpAbout, &QAction::triggered, this, [] { ShowAbout(); });
}

void Form1L::Load() {
    move(App.FormLeft / 15, App.FormTop / 15);
    UpdateCombo1();
    TextOutputA->SetText(ToStd(QStringLiteral("LANDING, For  ") + App.TailNumber + Crlf() + Crlf()));
    TextOutputB->SetText("\r\n");
    Text1[1]->setFocus(Qt::OtherFocusReason);
    Label8->setText(QString(QChar(0x00B0)) + QStringLiteral(" C"));
    for (int i = 1; i <= 9; ++i) Text1[i]->setAlignment(Qt::AlignRight);
    LabelInches1->setText(App.RegionCode == QLatin1String("EU") ? QStringLiteral("Contaminant Depth (mm)")
                                                                : QStringLiteral("Contaminant Depth (in.)"));
    Text1_Change(5);
    SizeVbWindow(this, Frame0, 10275, 9675);
    SetVbMinimumSize(this, 10185, 9000);
}

void Form1L::UpdateCombo1() {
    Combo1->clear();
    Combo1->setPlaceholderText(QStringLiteral("Dry Runway"));
    for (const char* e : {"Dry Runway", "Wet Runway", "Ice", "Compacted Snow", "Loose Snow", "Slush/Standing Water"})
        Combo1->addItem(QString::fromLatin1(e));
    Combo1->setCurrentIndex(-1);
}

void Form1L::SelectRunwayCondition(int index) {
    Combo1->setCurrentIndex(index);
    Combo1_Click();
}

void Form1L::SelectVrefIncrement(int index) {
    ComboVref->setCurrentIndex(index);
    ComboVref_Click();
}

void Form1L::Combo1_Click() {
    const int p = Combo1->currentIndex();
    if (p < 0) return;
    Perf.RwyCond = static_cast<std::int16_t>(p);
    App.LDRwyCond = static_cast<std::int16_t>(p);
    TextDepth1->setEnabled(p > 1);
    PlaceTw(FrameACconfig, 60, 1980, 4215, p < 2 ? 1650 : 2800);
}

void Form1L::ComboVref_Click() {
    const int p = ComboVref->currentIndex();
    if (p == 0) Perf.VrefIncrement = 0;
    if (p == 1) Perf.VrefIncrement = 10;
}

void Form1L::OptionEAI_Click(int button) {
    Perf.EngAntiIce = static_cast<std::int16_t>(button - 1);
    App.LDAntiIceSel = Perf.EngAntiIce;
}

void Form1L::OptionTR_Click(int button) {
    Perf.TRstate = static_cast<std::int16_t>(3 - button);
    App.LDTRSel = Perf.TRstate;
}

void Form1L::OptionASK_Click(int button) {
    App.AntiSkid = static_cast<std::int16_t>(button == 1 ? 1 : 0);
    App.LDAntiSkidSel = App.AntiSkid;
}

void Form1L::Text1_Change(int box) {
    if (box != 5) return;
    // A setting above 100 is in hectopascals.
    const double v = LeadingNumber(ToStd(Text1[5]->text()));
    Label7->setText(v > 100 ? QStringLiteral("hPa") : QStringLiteral("in-Hg"));
}

void Form1L::TextDepth1_Change() { App.ContamDepth = LeadingNumber(ToStd(TextDepth1->text())); }

void Form1L::ApplyDefaultChoices() {
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    OptionBLD1->setChecked(true);
    OptionTR1->setChecked(true);
    OptionTR_Click(1);
    OptionASK1->setChecked(true);
    OptionASK_Click(1);
    SelectRunwayCondition(0);
    SelectVrefIncrement(0);
}

void Form1L::OnNavKey(int box, int key) {
    if (key == Qt::Key_Up) {
        TryFocus(Text1[box == 1 ? 9 : box - 1]);
    } else if (key == Qt::Key_Down) {
        TryFocus(Text1[box == 9 ? 1 : box + 1]);
    } else {
        TryFocus(box == 9 ? static_cast<QWidget*>(CommandGo1) : Text1[box + 1]);
    }
}

void Form1L::CommandClear1_Click() {
    for (int i = 1; i <= 9; ++i) Text1[i]->setText(QStringLiteral("0"));
    TextInfo[1]->clear();
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    TextOutputA->SetText(ToStd(QStringLiteral("LANDING - 1, For  ") + App.TailNumber + Crlf() + Crlf()));
    TextOutputB->SetText("");
    OptionCntam1[1]->setChecked(true);
    LabelWarning->clear();
    TryFocus(Text1[1]);
}

void Form1L::CommandCopyT_Click() {
    Form1T& t = TakeoffForm();
    for (int i = 1; i <= 8; ++i) Text1[i]->setText(t.Text1[i]->text());
}

void Form1L::ShowOutput(const ScreenOutput& out) {
    if (out.Warning) LabelWarning->setText(ToQ(*out.Warning));
    if (out.WarningColour) SetForeColor(LabelWarning, *out.WarningColour);
    TextOutputA->SetTextColor(out.BoxAColour);
    TextOutputA->SetText(out.BoxA);
    TextOutputB->SetText(out.BoxB);
    App.LDOutputA = out.OutputA;
    App.LDOutputB = out.OutputB;
}

void Form1L::CommandGo1_Click() {
    LandingEntry e;
    for (int i = 1; i <= 9; ++i) e.Text1[i] = ToStd(Text1[i]->text());
    e.OptionEAI = CheckedOf({OptionEAI1, OptionEAI2, OptionEAI3});
    e.OptionBLD = CheckedOf({OptionBLD1, OptionBLD2});
    e.OptionTR = CheckedOf({OptionTR1, OptionTR2, OptionTR3});
    e.LDRwyCond = App.LDRwyCond;
    e.MinLDWeight = App.MinLDWeight;
    e.MaxLDWeight = App.MaxLDWeight;
    e.MaxTOWeight = App.MaxTOWeight;

    const LandingCheck c = CheckLandingEntry(e);
    for (int i = 1; i <= 9; ++i) {
        const QString t = ToQ(c.Text1[i]);
        if (Text1[i]->text() != t) Text1[i]->setText(t);
    }
    StoreLandingCheck(c);
    App.LDAntiIceSel = c.LDAntiIceSel;
    App.LDBleedSel = c.LDBleedSel;
    App.LDTRSel = c.LDTRSel;

    if (!c.Passed()) {
        ShowOutput(LandingFailureOutput(c));
        TryFocus(Text1[1]);
        return;
    }
    TextOutputA->SetTextColor(0x00000000);
    LandingCalc();
    const OutputFrame frame{ToStd(App.TailNumber), kNoticeText};
    ShowOutput(BuildLandingOutput(frame, App.MaxLDWeight, App.MaxTOWeight));
    LabelWarning->setFont(SansFont(12, true));
    TryFocus(Text1[1]);
}

void Form1L::mnuFileOpen_Click() {
    const QString name = AirportFileDialog()(this, false);
    if (name.isEmpty()) return;
    const auto items = ReadAirportFile(std::filesystem::path(name.toStdU16String()), kAirportItemsLanding);
    if (!items) return;  // unreadable or short: no box changes
    if (App.AircraftNo != 1) return;
    TextInfo[1]->setText(ToQ((*items)[0]));
    for (int i = 1; i <= 8; ++i) Text1[i]->setText(ToQ((*items)[i]));
}

}  // namespace cv612
