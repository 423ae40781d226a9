/*
 * The takeoff window: it builds its input frames, option buttons, menus and output boxes, and runs
 * the takeoff computation from the Go button. Most choices live in the shared App and Perf
 * objects. Button, menu and list handlers write into them, and Entry, ReportSnapshot and
 * HandOutSettings read them back along with the box texts. A Go press reads an entry, has
 * CheckTakeoffEntry check it and writes the checked texts back. It then shows either the failure
 * output or the built result, and keeps a report snapshot in both cases. Settings are restored in
 * two calls: TakeSettings takes each stored item, then FinishTakingSettings sets the frames, list
 * and captions that depend on them.
 */
#include "screens/form1t.h"

#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>

#include "common/app_state.h"
#include "common/data_folder.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "screens/logic/airport_file.h"
#include "screens/logic/runway_choices.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {

namespace {

// SetWarning shows this one caption in its own colour; every other caption, the empty one
// included, gets the other colour.
const char* const kWeightNotLimited = "Weight Not Limited!";

}  // namespace

// BuildControls runs first because the menus, Load and the later steps all use the boxes, frames
// and buttons it creates.
Form1T::Form1T() : TakeoffLandingWindow("Takeoff", MainWindowId::Takeoff) {
    setObjectName(QStringLiteral("Form1T"));
    BuildControls();
    BuildMenus();
    WatchResultInputs();
    // Title and identification are set whenever the window is built, so a
    // window built again keeps them.
    SetLabelIdent();
    Load();
    // A note of a weight not handed over outlasts the window built again.
    ShowWarningLook();
}

void Form1T::BuildControls() {
    // The window's own arrays and the takeoff box table are handed over before BuildInputBoxes, so
    // the boxes built there are the ones this window reads through Text1 and Label1.
    UseInputArrays(Text1, Label1, UnitLabel, kTakeoffBoxes);
    BuildBackPanel();
    BuildInputBoxes(InputScreen::Takeoff, 14);

    // Airport information.
    FrameAirportInfo = BuildInputFrame("FrameAirportInfo", "Airport Information:", {60, 400, 4215, 2175},
                                       {2460, 180, 2200, 3540, 600},
                                       {{to_box::Elevation, 1, 240},
                                        {to_box::RunwayHeading, 2, 540},
                                        {to_box::RunwayLength, 3, 840},
                                        {to_box::Clearway, 0, 1140},
                                        {to_box::Stopway, 14, 1440},
                                        {to_box::RunwaySlope, 4, 1740, 360}});

    // Weather.
    Frame0WX = BuildInputFrame("Frame0WX", "Weather Info.", {4320, 400, 4395, 1515}, {2700, 120, 2500, 3780, 600},
                               {{to_box::Altimeter, 5, 240},
                                {to_box::Temperature, 6, 540},
                                {to_box::WindDirection, 7, 840},
                                {to_box::WindSpeed, 8, 1140}});
    // Label8 names the unit label at index 6, which Load sets to the degree-Celsius text.
    Label8 = UnitLabel[6];
    Label8->setObjectName(QStringLiteral("Label8"));

    CommandCopyL = MakeButton(Frame0, "CommandCopyL", "Copy Data From Landing");
    PlaceTw(CommandCopyL, 8820, 540, 915, 975);
    CommandCopyL->setStyleSheet(QStringLiteral("text-align: center;"));
    // The three-line caption replaces the one given at creation so that it fits the narrow button.
    CommandCopyL->setText(QStringLiteral("Copy\nData From\nLanding"));

    // Obstacle / SID.
    FrameSID = MakeFrame(Frame0, "FrameSID", "Obstacle/SID");
    // 800 is the collapsed height; the mode handlers and ShowSIDFrameOfMode make the frame 1700
    // tall in SID or obstacle mode and 800 otherwise.
    PlaceTw(FrameSID, 4320, 1980, 4695, 800);
    CommandObs = MakeButton(FrameSID, "CommandObs", "Obstacle");
    PlaceTw(CommandObs, 480, 300, 1200, 375);
    CommandSid = MakeButton(FrameSID, "CommandSid", "SID Gradient");
    PlaceTw(CommandSid, 1680, 300, 1200, 375);
    CommandNone = MakeButton(FrameSID, "CommandNone", "Neither");
    PlaceTw(CommandNone, 2880, 300, 1200, 375);
    // Boxes 9 to 12 move into the SID frame, 300 apart: box 9 at 840, 10 at 1140, 11 at 1440, 12
    // at 1740, each caption 60 below its box's top.
    for (int i = 9; i <= 12; ++i) {
        Text1[i]->setParent(FrameSID);
        PlaceTw(Text1[i], 3720, 840 + (i - 9) * 300, 900, 300);
        Label1[i]->setParent(FrameSID);
        PlaceTw(Label1[i], 105, 900 + (i - 9) * 300, 3600, 270);
    }
    // Only boxes 9 and 10 stay visible; the mode handlers caption them as gradient and altitude or
    // as obstacle height and distance.
    for (int i : {11, 12}) {
        Text1[i]->hide();
        Label1[i]->hide();
    }

    // Aircraft configuration.
    FrameACconfig = MakeFrame(Frame0, "FrameACconfig", "Aircraft Configuration");
    PlaceTw(FrameACconfig, 60, 2640, 4215, 3255);
    Frame1Flaps = MakeConfigFrame("Frame1Flaps", "Flaps", 245, 540);
    OptionFlaps1 = MakeOption(Frame1Flaps, "OptionFlaps1", "8 Deg.", 240);
    OptionFlaps2 = MakeOption(Frame1Flaps, "OptionFlaps2", "20 Deg.", 1500);
    OptionFlaps3 = MakeOption(Frame1Flaps, "OptionFlaps3", "20 Deg.", 2700);
    OptionFlaps3->hide();
    BuildAntiIceAndBleeds(840, 1440, 540);
    FrameAPR = MakeConfigFrame("FrameAPR", "APR", 2040, 540);
    OptionAPR1 = MakeOption(FrameAPR, "OptionAPR1", "Armed", 240);
    OptionAPR2 = MakeOption(FrameAPR, "OptionAPR2", "Off", 1500);
    FrameTR = MakeConfigFrame("FrameTR", "Thrust Reversers", 2640, 540);
    OptionTR1 = MakeOption(FrameTR, "OptionTR1", "Both TRs", 240);
    OptionTR1->setToolTip(QStringLiteral("With Thrust Reverse"));
    OptionTR2 = MakeOption(FrameTR, "OptionTR2", "1 TR Inop.", 1500);
    OptionTR2->setToolTip(QStringLiteral("Without Thrust Reverse"));
    BuildAntiSkid(3720, 540);
    for (VbOption* o : {OptionFlaps1, OptionEAI1, OptionBLD1, OptionAPR1, OptionTR1, OptionASK1}) o->setChecked(true);

    // Proposed weight.
    Label1[13]->setText(QString::fromLatin1(kTakeoffBoxes[to_box::ProposedWeight - 1].meaning));
    PlaceTw(Label1[13], 4440, 3850 + 30, 2025, 300);
    PlaceTw(Text1[13], 6600, 3840, 1000, 300);
    // CheckWeight_Click turns this box's state into App.UseProposedWt, 1 when checked and 0 when
    // not.
    CheckWeight[1] = new QCheckBox(QStringLiteral("Use Proposed Weight"), Frame0);
    CheckWeight[1]->setObjectName(QStringLiteral("CheckWeight_1"));
    PlaceTw(CheckWeight[1], 7680, 3860, 1935, 255);
    CheckWeight[1]->setChecked(true);

    // Runway condition.
    BuildRunwayCondition({4380, 4200, 4215, 615}, {60, 240, 4100, 315});
    auto* spLabel = MakeLabel(FrameRWYcondition, QStringLiteral("LabelSpGrav1"), QStringLiteral("Specific Gravity"));
    PlaceTw(spLabel, 120, 720, 1500, 255);
    // The specific-gravity box is not one of the table's boxes, so it gets its own Return handling
    // here and its measure keys from TakeMeasureKeys at the end of BuildControls.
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

    BuildGoButton(8820, 4320);
    BuildAirportName(QString(), {4440, 4920, 5175, 345});
    BuildWarningLabel({4440, 5280, 5175, 435});

    Label2 = MakeLabel(Frame0, QStringLiteral("Label2"), QString());
    Label2->hide();

    TextOutputA = MakeOutputBox("TextOutputA", {40, 6000, 5595, 3765}, 11.25);
    TextOutputB = MakeOutputBox("TextOutputB", {5640, 6000, 4215, 3765}, 9.75);

    // Handlers.
    // Keyboard order of the boxes as laid out, elevation first.
    SetBoxTabOrder();

    ConnectCommonControls();
    connect(CommandCopyL, &QPushButton::clicked, this, [this] { CommandCopyL_Click(); });
    connect(CommandNone, &QPushButton::clicked, this, [this] { CommandNone_Click(); });
    connect(CommandSid, &QPushButton::clicked, this, [this] { CommandSid_Click(); });
    connect(CommandObs, &QPushButton::clicked, this, [this] { CommandObs_Click(); });
    connect(CheckWeight[1], &QCheckBox::clicked, this, [this] { CheckWeight_Click(); });
    const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
    // Buttons are numbered from 1 for the handler, so b = 0 reports button 1, which
    // OptionEAI_Click stores as anti-ice 0.
    for (int b = 0; b < 3; ++b) eai[b]->onKeyPress = [this, b] { OptionEAI_Click(b + 1); };
    TakeMeasureKeys(TextSpGrav1);
}

void Form1T::BuildMenus() {
    BuildFileAndAirportMenus({"mnuFileDatabase", "mnuFileUpdate", "mnuAirportsUpdate", "Update"}, mnuFileDatabase,
                             mnuFileUpdate, mnuAirportsUpdate);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptionsSIDperc = MakeItem(options, "mnuOptionsSIDperc", "SID Gradient (%)");
    mnuOptionsSIDftnm = MakeItem(options, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)");
    options->addSeparator();
    mnuOptionsObsDistNM = MakeItem(options, "mnuOptionsObsDistNM", "Obstacle Distance - Nautical Miles");
    mnuOptionsObsDistFT = MakeItem(options, "mnuOptionsObsDistFT", "Obstacle Distance - Feet");
    mnuOptionsObsDistM = MakeItem(options, "mnuOptionsObsDistM", "Obstacle Distance - Meters");
    MnuUseStdFpath = MakeItem(options, "MnuUseStdFpath", "Use Standard Flight Path");
    MnuUseStdFpath->setVisible(false);
    // These five items are checkable so that SetDistanceChecks and AssignSIDoptions can mark the
    // current unit. MnuUseStdFpath becomes checkable only when TakeSettings finds its item.
    for (QAction* a : {mnuOptionsSIDperc, mnuOptionsSIDftnm, mnuOptionsObsDistNM, mnuOptionsObsDistFT,
                       mnuOptionsObsDistM})
        a->setCheckable(true);
    BuildHelpMenu();

    ConnectCommonMenus(mnuFileDatabase, mnuFileUpdate, mnuAirportsUpdate);
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(mnuOptionsSIDperc, &QAction::triggered, this, [this] { mnuOptionsSIDperc_Click(); });
    connect(mnuOptionsSIDftnm, &QAction::triggered, this, [this] { mnuOptionsSIDftnm_Click(); });
    // The unit numbers are feet 0, nautical miles 1 and metres 2. DistanceCaption and
    // SetDistanceChecks read App.ObsDistUnit with this meaning, whatever the order of the menu
    // items.
    connect(mnuOptionsObsDistFT, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(0); });
    connect(mnuOptionsObsDistNM, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(1); });
    connect(mnuOptionsObsDistM, &QAction::triggered, this, [this] { mnuOptionsObsDist_Click(2); });
}

// Runs once from the constructor after the controls exist, so it gives first-run texts and
// positions that settings taken later may replace.
void Form1T::Load() {
    // 1. Position.
    move(App.FormLeft / 15, App.FormTop / 15);
    // 2. Runway-condition list.
    UpdateComboBank();
    // UpdateCombo1 leaves the list with no selection, so App.TORwyCond and Perf.RwyCond are not
    // changed here.
    UpdateCombo1();
    UpdateComboASK1();
    UpdateComboAttn1();
    // 3. Temperature unit.
    Label8->setText(QString(QChar(0x00B0)) + QStringLiteral(" C"));
    // 4. Output boxes.
    TextOutputA->SetText(OutputHead("TAKEOFF"));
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
    ShowSIDFrameOfMode();
    // 9. Window size of the design.
    SizeVbWindow(this, Frame0, 9885, 9855);
}

// Sets captions and frame height by Perf.ObsSIDMode: 1 gives the SID captions, 2 the obstacle
// captions in feet, and any other value clears both and collapses the frame. The captions are
// always in ft/nm and ft; AssignSIDoptions and the distance-unit code put in the chosen units
// afterwards.
void Form1T::ShowSIDFrameOfMode() {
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

// After each resize that is neither minimized nor maximized, the minimum size from App is applied
// again, but only when at least one of its two values is positive.
void Form1T::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) return;
    if (!isMaximized() && (App.FormMinWidth > 0 || App.FormMinHeight > 0))
        SetVbMinimumSize(this, App.FormMinWidth, App.FormMinHeight);
}

void Form1T::SetWarning(const QString& caption) {
    ShowWarning(caption);
    SetWarningColour(caption == QLatin1String(kWeightNotLimited) ? 0x00008000 : 0x000000FF);
}

// Items are added only for region code EU or US; in any other region the list stays empty and
// shows only the placeholder, which is the first choice's text.
void Form1T::UpdateCombo1() {
    Combo1->clear();
    Combo1->setPlaceholderText(QString::fromLatin1(kTakeoffRunwayChoices[0].listText));
    if (App.RegionCode == QLatin1String("EU") || App.RegionCode == QLatin1String("US")) {
        for (const auto& c : kTakeoffRunwayChoices) Combo1->addItem(QString::fromLatin1(c.listText));
    }
    // Index -1 means no selection; Combo1_Click ignores it, so clearing the list does not reset
    // the stored runway condition.
    Combo1->setCurrentIndex(-1);
}

// The list position goes to App.TORwyCond and the matching runway's code to Perf.RwyCond. The
// reversers frame is hidden only when that runway is Dry.
void Form1T::Combo1_Click() {
    const int p = Combo1->currentIndex();
    if (p < 0) return;
    Perf.RwyCond = Code(TakeoffRunwayAt(p));
    App.TORwyCond = static_cast<std::int16_t>(p);
    FrameTR->setVisible(TakeoffRunwayAt(App.TORwyCond) != TakeoffRunway::Dry);
}

// Each setChecked is followed by its handler so that the App and Perf copies match the buttons:
// EAI 1 gives anti-ice 0, and the weight check gives UseProposedWt 1. The SID mode is not reset;
// the handler of the stored mode runs again so that the captions and frame height follow it.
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

// SIDPercSel true gives SIDUnit 1 and checks only the percent item, false gives 0 and checks only
// ft/nm. The caption of box 9 changes only in SID mode, so the obstacle captions are left alone.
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
// Any unit other than 1 or 2, 0 included, gives the feet caption.
QString DistanceCaption(int unit) {
    switch (unit) {
        case 1: return QStringLiteral("Obstacle Distance from DER (NM)");
        case 2: return QStringLiteral("Obstacle Distance from DER (m)");
        default: return QStringLiteral("Obstacle Distance from DER (ft)");
    }
}
}  // namespace

// Mode 0 is the one Entry, the settings and ShowSIDFrameOfMode read as neither obstacle nor SID.
void Form1T::CommandNone_Click() {
    Perf.ObsSIDMode = 0;
    Label1[9]->clear();
    Label1[10]->clear();
    PlaceTw(FrameSID, 4320, 1980, 4695, 800);
}

// The gradient caption follows App.SIDUnit as AssignSIDoptions last set it.
void Form1T::CommandSid_Click() {
    Perf.ObsSIDMode = 1;
    Label1[9]->setText(App.SIDUnit == 1 ? QStringLiteral("Reqired SID Gradient (%)")
                                        : QStringLiteral("Reqired SID Gradient (ft/Nm)"));
    Label1[10]->setText(QStringLiteral("To Altitude (ft-msl)"));
    PlaceTw(FrameSID, 4320, 1980, 4695, 1700);
}

// The distance menu checks are set again because the obstacle caption depends on App.ObsDistUnit.
void Form1T::CommandObs_Click() {
    Perf.ObsSIDMode = 2;
    Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
    Label1[10]->setText(DistanceCaption(App.ObsDistUnit));
    PlaceTw(FrameSID, 4320, 1980, 4695, 1700);
    SetDistanceChecks();
}

// Exactly one item is checked when App.ObsDistUnit is 0, 1 or 2, and none for any other value.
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

// The unit is stored even outside obstacle mode; there the caption picks it up at the next
// CommandObs_Click.
void Form1T::mnuOptionsObsDist_Click(int unit) {
    App.ObsDistUnit = static_cast<std::int16_t>(unit);
    SetDistanceChecks();
    if (Perf.ObsSIDMode == 2) {
        Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
        Label1[10]->setText(DistanceCaption(unit));
    }
}

void Form1T::CheckWeight_Click() { App.UseProposedWt = CheckWeight[1]->isChecked() ? 1 : 0; }

// Buttons 1 to 3 become anti-ice 0 to 2, kept both for the computation (Perf) and as the window's
// own copy (App).
void Form1T::OptionEAI_Click(int button) {
    Perf.EngAntiIce = static_cast<std::int16_t>(button - 1);
    App.TOAntiIceSel = Perf.EngAntiIce;
}

// Every box in the takeoff table is set to "0", not only boxes 1 to 13 as in Load. Bleed, APR,
// reverser and weight choices are left as they are. App.TORwyCond is reset to 0 explicitly after
// the list is set to its first entry.
void Form1T::CommandClear1_Click() {
    for (const BoxDef& b : kTakeoffBoxes) Text1[b.index]->setText(QStringLiteral("0"));
    TextInfo[1]->clear();
    OptionFlaps1->setChecked(true);
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    TextOutputA->SetText(OutputHead("TAKEOFF - 1"));
    TextOutputB->SetText("");
    ShowWarning(QString());
    SelectRunwayCondition(0);
    App.TORwyCond = 0;
    TryFocus(Text1[1]);
}

void Form1T::CommandCopyL_Click() {
    CopyAirportAndWeather(Nav().TakeoffOrLanding(MainWindowId::Landing));
}

// The texts are kept in App.TOOutputA/B, which ReportSnapshot reads, so a report always shows what
// the last ShowOutput put on screen.
void Form1T::ShowOutput(const ScreenOutput& out) {
    PutOnScreen(out);
    App.TOOutputA = out.OutputA;
    App.TOOutputB = out.OutputB;
}

// The choices come from the buttons, but the runway condition, mode and units come from App and
// Perf as the last handlers left them.
TakeoffEntry Form1T::Entry() const {
    TakeoffEntry e;
    ReadBoxes(e.Text1);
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
    return e;
}

std::vector<std::string> Form1T::ResultInputs() const { return TakeoffResultInputs(Entry()); }

// GoBegins and GoEnded bracket both exits. The checked texts are written back, and the checked
// choices stored in App, before the outcome is known, so a failed press still leaves the corrected
// boxes.
void Form1T::CommandGo1_Click() {
    GoBegins();
    const TakeoffEntry e = Entry();
    const TakeoffCheck c = CheckTakeoffEntry(e);
    WriteBackBoxes(c.Text1);
    StoreTakeoffCheck(c);
    App.TOBleedSel = c.TOBleedSel;
    App.TOAntiIceSel = c.TOAntiIceSel;
    App.TOAPRSel = c.TOAPRSel;
    App.TOTRSel = c.TOTRSel;
    App.UseProposedWt = c.UseProposedWt;

    if (!c.Passed()) {
        ShowOutput(TakeoffFailureOutput(c));
        LastReports().Takeoff = ReportSnapshot();
        GoEnded();
        TryFocus(Text1[1]);
        return;
    }
    TextOutputA->SetTextColor(0x00000000);
    const double oat = Perf.OAT;
    // Perf.OAT is saved before TakeoffCalc and put back after it, so whatever the calculation
    // leaves there does not outlast the press.
    TakeoffCalc();
    Perf.OAT = oat;
    const OutputFrame frame{ToStd(App.TailNumber), kNoticeText, OutputLineChars()};
    ShowOutput(BuildTakeoffOutput(frame));
    // The report of this press, whatever the window shows later.
    LastReports().Takeoff = ReportSnapshot();
    GoEnded();
    TryFocus(Text1[1]);
}

// Only the choices and units go into the entry; of the boxes, only Text1[10] is passed. The
// outputs come from App.TOOutputA/B, so this must run after ShowOutput, as CommandGo1_Click does
// on both paths.
TakeoffReportInputs Form1T::ReportSnapshot() const {
    TakeoffEntry e;
    e.OptionFlaps = CheckedOf({OptionFlaps1, OptionFlaps2});
    e.OptionEAI = CheckedOf({OptionEAI1, OptionEAI2, OptionEAI3});
    e.OptionBLD = CheckedOf({OptionBLD1, OptionBLD2});
    e.OptionTR = CheckedOf({OptionTR1, OptionTR2});
    e.OptionAPR = CheckedOf({OptionAPR1, OptionAPR2});
    e.TORwyCond = App.TORwyCond;
    e.SIDUnit = App.SIDUnit;
    e.ObsDistUnit = App.ObsDistUnit;
    return TakeoffReportAtGo(e, ToStd(Text1[10]->text()), ToStd(ResultWarning()), App.TOOutputA, App.TOOutputB);
}

void Form1T::mnuFileSave_Click() {
    // An empty name means the dialog was left without a file, and nothing is written.
    const QString name = AirportFileDialog()(this, true);
    if (name.isEmpty()) return;
    AirportItems items;
    items[0] = ToStd(TextInfo[1]->text());
    // The airport name takes slot 0; a box with airportItem n goes to slot n - 1, so airportItem 3
    // fills items[2]. Boxes with airportItem 0 are not saved.
    for (const BoxDef& b : kTakeoffBoxes)
        if (b.airportItem > 0) items[static_cast<std::size_t>(b.airportItem - 1)] = ToStd(Text1[b.index]->text());
    // The previous file stays whole when the save fails; say so rather than
    // let the pilot believe the runway was kept.
    const SafeWriteResult r = WriteAirportFile(FsPath(name), items);
    if (!r.ok) AirportFileMessage()(this, QStringLiteral("The airport file could not be saved.\r\n%1").arg(ToQ(r.error)));
}

void Form1T::mnuFileOpen_Click() { OpenAirportFile(kAirportFileItems); }

// A stored mode other than 0, 1 or 2 leaves the captions and frame height as they were.
void Form1T::ShowObsSIDCaptionsOfMode() {
    const double m = Perf.ObsSIDMode;
    if (m == 0 || m == 1 || m == 2) ShowSIDFrameOfMode();
}

// App is updated as the buttons are read. When no button of a group is checked, the value already
// in App is handed out. Anti-ice tests only buttons 1 and 2, so with button 3 checked
// App.TOAntiIceSel keeps the 2 that OptionEAI_Click stored. Note the mappings: TR1 and APR1 give
// 1, but BLD1 gives 0.
TakeoffWindowSettings Form1T::HandOutSettings() {
    TakeoffWindowSettings s;
    for (const BoxDef& b : kTakeoffBoxes) s.Text1[b.index] = ToStd(Text1[b.index]->text());
    s.AirportName = ToStd(TextInfo[1]->text());
    s.ObsSIDMode = Perf.ObsSIDMode;
    App.UseProposedWt = static_cast<std::int16_t>(CheckWeight[1]->isChecked() ? 1 : 0);
    s.UseProposedWt = App.UseProposedWt;
    // FlapChoice is 1 or 2 by the checked button, and 0 when neither is checked.
    s.FlapChoice = static_cast<std::int16_t>(OptionFlaps1->isChecked() ? 1 : OptionFlaps2->isChecked() ? 2 : 0);
    // A choice whose buttons are all off keeps the window's own copy.
    if (OptionEAI1->isChecked()) App.TOAntiIceSel = 0;
    else if (OptionEAI2->isChecked()) App.TOAntiIceSel = 1;
    s.TOAntiIceSel = App.TOAntiIceSel;
    if (OptionTR1->isChecked()) App.TOTRSel = 1;
    else if (OptionTR2->isChecked()) App.TOTRSel = 0;
    s.TOTRSel = App.TOTRSel;
    if (OptionAPR1->isChecked()) App.TOAPRSel = 1;
    else if (OptionAPR2->isChecked()) App.TOAPRSel = 0;
    s.TOAPRSel = App.TOAPRSel;
    if (OptionBLD1->isChecked()) App.TOBleedSel = 0;
    else if (OptionBLD2->isChecked()) App.TOBleedSel = 1;
    s.TOBleedSel = App.TOBleedSel;
    s.UseStdFpath = App.UseStdFpath;
    s.TORwyCond = App.TORwyCond;
    s.SIDPercSel = App.SIDPercSel;
    s.ObsDistUnit = App.ObsDistUnit;
    return s;
}

namespace {
// Selects an option button as a click would (its handler, if any, runs).
void Select(QAbstractButton* b) { b->setChecked(true); }
}  // namespace

// Each item is applied only when the file holds it. Choice values go into App even when no button
// matches: a TOTRSel of 5 is stored, but neither reverser button is selected. Anti-ice outside 0
// to 2 is stored the same way without a button. The runway condition is taken only if
// TakeoffRunwayChoiceAt finds it.
void Form1T::TakeSettings(const TakeoffWindowSettings& s) {
    // A text the box would refuse when typed or pasted (a damaged file) leaves
    // the box as it is, like a damaged item.
    for (const BoxDef& b : kTakeoffBoxes) {
        const auto& text = s.Text1[static_cast<std::size_t>(b.index)];
        if (text && AcceptsText(b.index, *text)) Text1[b.index]->setText(ToQ(*text));
    }
    if (s.ObsSIDMode) {
        Perf.ObsSIDMode = *s.ObsSIDMode;
        ShowObsSIDCaptionsOfMode();
    }
    if (s.UseProposedWt) {
        App.UseProposedWt = *s.UseProposedWt;
        CheckWeight[1]->setChecked(*s.UseProposedWt == 1);
        CheckWeight_Click();
    }
    if (s.FlapChoice) {
        if (*s.FlapChoice == 1) Select(OptionFlaps1);
        if (*s.FlapChoice == 2) Select(OptionFlaps2);
    }
    if (s.TOAntiIceSel) {
        App.TOAntiIceSel = *s.TOAntiIceSel;
        const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
        if (*s.TOAntiIceSel >= 0 && *s.TOAntiIceSel <= 2) {
            Select(eai[static_cast<std::size_t>(*s.TOAntiIceSel)]);
            OptionEAI_Click(*s.TOAntiIceSel + 1);
        }
    }
    if (s.TOTRSel) {
        App.TOTRSel = *s.TOTRSel;
        if (*s.TOTRSel == 1) Select(OptionTR1);
        if (*s.TOTRSel == 0) Select(OptionTR2);
    }
    if (s.TOAPRSel) {
        App.TOAPRSel = *s.TOAPRSel;
        if (*s.TOAPRSel == 1) Select(OptionAPR1);
        if (*s.TOAPRSel == 0) Select(OptionAPR2);
    }
    if (s.TOBleedSel) {
        App.TOBleedSel = *s.TOBleedSel;
        if (*s.TOBleedSel == 0) Select(OptionBLD1);
        if (*s.TOBleedSel == 1) Select(OptionBLD2);
    }
    if (s.UseStdFpath) {
        App.UseStdFpath = *s.UseStdFpath;
        // StdFpathOff is the opposite flag: 1 unless UseStdFpath is 1, so a stored 2 gives
        // StdFpathOff 1 and an unchecked menu item.
        App.StdFpathOff = static_cast<std::int16_t>(*s.UseStdFpath != 1 ? 1 : 0);
        MnuUseStdFpath->setCheckable(true);
        MnuUseStdFpath->setChecked(*s.UseStdFpath == 1);
    }
    // A runway condition beyond the list is taken as damaged: the list has
    // no such entry and the computations no such runway.
    if (s.TORwyCond && TakeoffRunwayChoiceAt(*s.TORwyCond)) App.TORwyCond = *s.TORwyCond;
    if (s.AirportName) TextInfo[1]->setText(ToQ(*s.AirportName));
    if (s.SIDPercSel) App.SIDPercSel = *s.SIDPercSel;
    if (s.ObsDistUnit) App.ObsDistUnit = *s.ObsDistUnit;
    // Runs after the items are taken, so the comparison sees the restored inputs.
    CheckResultsCurrent();
}

// Later steps overwrite earlier captions. For example, with mode 2 and ObsDistUnit 1,
// ShowObsSIDCaptionsOfMode writes the feet caption first, then the distance step replaces it with
// the NM caption. Mode 1 with SIDPercSel true ends with the percent caption the same way.
void Form1T::FinishTakingSettings() {
    // Reversers frame, then the runway-condition list (its click sets the
    // frame again and the computation's runway condition).
    FrameTR->setVisible(TakeoffRunwayAt(App.TORwyCond) != TakeoffRunway::Dry);
    // The list is set from the condition TakeSettings accepted; if none was accepted, the value
    // App.TORwyCond already held is used.
    SelectRunwayCondition(App.TORwyCond);
    ShowObsSIDCaptionsOfMode();
    // SID unit, its menu checks and, in SID mode, the gradient caption.
    AssignSIDoptions();
    // Obstacle-distance unit.
    const int unit = App.ObsDistUnit;
    if (unit == 0 || unit == 1 || unit == 2) {
        SetDistanceChecks();
        if (Perf.ObsSIDMode == 2) {
            Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
            Label1[10]->setText(DistanceCaption(unit));
        }
    }
    CheckResultsCurrent();
}

}  // namespace cv612
