/*
 * Builds and runs the landing window: input boxes for airport, weather and weight, configuration
 * options, runway condition and contaminant depth, two output boxes and the menus. Option handlers
 * write straight into Perf and App, so the calculation state follows the controls as they are
 * clicked. The Go press checks the entry and stores the check, then shows either a failure output
 * or the output of LandingCalc, recording a report snapshot either way. HandOutSettings and
 * TakeSettings carry the selections to and from the settings file. TakeSettings skips items that
 * are absent or out of range, and FinishTakingSettings then sizes the configuration frame for the
 * restored runway condition.
 */
#include "screens/form1l.h"

#include <QMenuBar>

#include "common/app_state.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"
#include "settingsfile/settings_file.h"
#include "screens/logic/airport_file.h"
#include "screens/logic/landing_logic.h"
#include "base/numtext.h"
#include "screens/logic/runway_choices.h"

namespace cv612 {

namespace {
constexpr std::uint32_t kWarningText = 0x000F5B16;
}  // namespace

// Controls are built before the menus, the result watching and Load, because Load fills Combo1,
// the output boxes and the unit labels that BuildControls creates.
Form1L::Form1L() : TakeoffLandingWindow("Landing", MainWindowId::Landing) {
    setObjectName(QStringLiteral("Form1L"));
    BuildControls();
    BuildMenus();
    WatchResultInputs();
    Load();
    // Title and identification are set whenever the window is built, so a
    // window built again keeps them.
    SetLabelIdent();
    // A note of a weight not handed over outlasts the window built again.
    ShowWarningLook();
}

// Boxes go into the shared Text1, Label1 and UnitLabel arrays, indexed by their ld_box numbers
// from 1. Frames, options and output boxes follow, and the signal connections come last, once
// every control they name exists.
void Form1L::BuildControls() {
    UseInputArrays(Text1, Label1, UnitLabel, kLandingBoxes);
    BuildBackPanel();
    BuildInputBoxes(InputScreen::Landing, 9);

    FrameAirportInfo = BuildInputFrame("FrameAirportInfo", "Airport Information:", {60, 360, 4215, 1600},
                                       {2100, 135, 1900, 3180, 800},
                                       {{ld_box::Elevation, 1, 300},
                                        {ld_box::RunwayHeading, 2, 600},
                                        {ld_box::RunwayLength, 3, 900},
                                        {ld_box::RunwaySlope, 4, 1200}});
    Label1[4]->setToolTip(QStringLiteral("Runway Gradient"));

    Frame0WX = BuildInputFrame("Frame0WX", "Weather Info.", {4320, 360, 4395, 1600}, {2220, 180, 2000, 3300, 900},
                               {{ld_box::Altimeter, 5, 300},
                                {ld_box::Temperature, 6, 600},
                                {ld_box::WindDirection, 7, 900},
                                {ld_box::WindSpeed, 8, 1200}});
    // Label7 and Label8 are the unit labels of the altimeter (box 5) and temperature (box 6)
    // boxes, named so that Text1_Change and Load can set their units.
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
    BuildAntiIceAndBleeds(240, 960, 600);
    // The captions give how many reversers are operative: 2, 1 and 0 for buttons 1 to 3.
    // OptionTR_Click turns the button number into that count.
    FrameTR = MakeConfigFrame("FrameTR", "Thrust Reversers Operative", 1680, 600);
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
    BuildAntiSkid(3480, 600);
    FrameASK->hide();
    // The first option of each group starts checked. setChecked does not emit clicked, so Perf and
    // App are not updated here; ApplyDefaultChoices calls the handlers for that.
    for (VbOption* o : {OptionEAI1, OptionBLD1, OptionTR1, OptionASK1}) o->setChecked(true);

    // kLandingBoxes is read at LandingWeight - 1 because box numbers start at 1 while the array
    // starts at 0. Text1[9] is the landing weight box.
    Label1[9]->setText(QString::fromLatin1(kLandingBoxes[ld_box::LandingWeight - 1].meaning));
    PlaceTw(Label1[9], 4740, 2070, 1700, 255);
    PlaceTw(Text1[9], 6540, 2040, 1000, 300);

    BuildRunwayCondition({4380, 2760, 4335, 735}, {60, 300, 4185, 315});
    // The two contaminant options stay hidden. Slot 1 is the checked one, and CommandClear1_Click
    // checks it again.
    for (int i = 1; i <= 2; ++i) {
        OptionCntam1[i] = new VbOption(QString(), "", FrameRWYcondition);
        OptionCntam1[i]->setObjectName(QStringLiteral("OptionCntam1_%1").arg(i));
        OptionCntam1[i]->hide();
    }
    OptionCntam1[1]->setChecked(true);

    BuildGoButton(9000, 2880);
    BuildAirportName(QStringLiteral("Airport Name, Location"), {4320, 3825, 5835, 375});
    BuildWarningLabel({4320, 4200, 5835, 555});
    // The warning label takes the colour kWarningText.
    SetWarningColour(kWarningText);

    TextOutputA = MakeOutputBox("TextOutputA", {0, 4875, 5355, 4680}, 11.25);
    TextOutputB = MakeOutputBox("TextOutputB", {5400, 4875, 4820, 4680}, 11.25);

    // Keyboard order of the boxes as laid out, elevation first.
    SetBoxTabOrder();

    ConnectCommonControls();
    connect(CommandCopyT, &QPushButton::clicked, this, [this] { CommandCopyT_Click(); });
    connect(ComboVref, &QComboBox::activated, this, [this](int) { ComboVref_Click(); });
    const std::array<VbOption*, 3> tr{OptionTR1, OptionTR2, OptionTR3};
    // b + 1 passes the button number 1 to 3 that OptionTR_Click expects.
    for (int b = 0; b < 3; ++b) connect(tr[b], &QRadioButton::clicked, this, [this, b] { OptionTR_Click(b + 1); });
    connect(OptionASK1, &QRadioButton::clicked, this, [this] { OptionASK_Click(1); });
    connect(OptionASK2, &QRadioButton::clicked, this, [this] { OptionASK_Click(2); });
    // Only the altimeter box is watched. Its text picks the unit shown beside it.
    connect(Text1[5], &QLineEdit::textChanged, this, [this] { Text1_Change(5); });
    connect(TextDepth1, &QLineEdit::textChanged, this, [this] { TextDepth1_Change(); });
    TakeMeasureKeys(TextDepth1);
}

void Form1L::BuildMenus() {
    BuildFileAndAirportMenus({"mnuFileData", "mnuFileUpdates", "mnuAirportsUpdates", "Updates"}, mnuFileData,
                             mnuFileUpdates, mnuAirportsUpdates);
    // The landing window offers no Save item.
    mnuFileSave->setVisible(false);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("MnuOptions"));
    mnuOptionsLDconfigAL = MakeItem(options, "mnuOptionsLDconfigAL", "Landing Configuration Code - AL");
    mnuOptionsLDconfigAM = MakeItem(options, "mnuOptionsLDconfigAM", "Landing Configuration Code - AM");
    // The two configuration code items act as a pair that excludes each other, but the items and
    // the whole Options menu are hidden.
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
    BuildHelpMenu();

    ConnectCommonMenus(mnuFileData, mnuFileUpdates, mnuAirportsUpdates);
}

void Form1L::Load() {
    // The stored position is divided by 15 before the window is moved.
    move(App.FormLeft / 15, App.FormTop / 15);
    UpdateCombo1();
    TextOutputA->SetText(OutputHead("LANDING"));
    TextOutputB->SetText("\r\n");
    Text1[1]->setFocus(Qt::OtherFocusReason);
    Label8->setText(QString(QChar(0x00B0)) + QStringLiteral(" C"));
    for (int i = 1; i <= 9; ++i) Text1[i]->setAlignment(Qt::AlignRight);
    // Region code "EU" gives millimetres for the depth; any other code gives inches.
    LabelInches1->setText(App.RegionCode == QLatin1String("EU") ? QStringLiteral("Contaminant Depth (mm)")
                                                                : QStringLiteral("Contaminant Depth (in.)"));
    // Sets the altimeter unit label for whatever text the box starts with.
    Text1_Change(5);
    SizeVbWindow(this, Frame0, 10275, 9675);
    SetVbMinimumSize(this, 10185, 9000);
}

// The placeholder shows the first choice's text while the index is -1, so nothing is selected and
// Combo1_Click returns early until the pilot picks an entry.
void Form1L::UpdateCombo1() {
    Combo1->clear();
    Combo1->setPlaceholderText(QString::fromLatin1(kLandingRunwayChoices[0].listText));
    for (const auto& c : kLandingRunwayChoices) Combo1->addItem(QString::fromLatin1(c.listText));
    Combo1->setCurrentIndex(-1);
}

void Form1L::SelectVrefIncrement(int index) {
    ComboVref->setCurrentIndex(index);
    ComboVref_Click();
}

// Perf.RwyCond takes the condition's code, while App.LDRwyCond keeps its list position. On a
// contaminated condition the depth box is enabled and the configuration frame grows from 1650 to
// 2800, uncovering the depth box placed at 3120.
void Form1L::Combo1_Click() {
    const int p = Combo1->currentIndex();
    if (p < 0) return;
    const bool dryOrWet = IsDryOrWet(LandingRunwayAt(p));
    Perf.RwyCond = Code(LandingRunwayAt(p));
    App.LDRwyCond = static_cast<std::int16_t>(p);
    TextDepth1->setEnabled(!dryOrWet);
    PlaceTw(FrameACconfig, 60, 1980, 4215, dryOrWet ? 1650 : 2800);
}

// Any other index, such as -1 for no selection, leaves Perf.VrefIncrement as it was.
void Form1L::ComboVref_Click() {
    const int p = ComboVref->currentIndex();
    if (p == 0) Perf.VrefIncrement = 0;
    if (p == 1) Perf.VrefIncrement = 10;
}

// Buttons 1 to 3 give anti-ice settings 0 to 2.
void Form1L::OptionEAI_Click(int button) {
    Perf.EngAntiIce = static_cast<std::int16_t>(button - 1);
    App.LDAntiIceSel = Perf.EngAntiIce;
}

// Button 1 gives TRstate 2 (both reversers operative), and button 3 gives 0.
void Form1L::OptionTR_Click(int button) {
    Perf.TRstate = static_cast<std::int16_t>(3 - button);
    App.LDTRSel = Perf.TRstate;
}

// Button 1 turns anti-skid on (1); any other button gives 0.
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

// The depth is stored as typed, in the unit that LabelInches1 names.
void Form1L::TextDepth1_Change() { App.ContamDepth = LeadingNumber(ToStd(TextDepth1->text())); }

// Each default is checked and its handler called, so Perf and App follow. Bleed has no click
// handler in this window, so only its button is checked.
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

// Every box is set to "0" and the airport name cleared. Of the options, only anti-ice and the
// contaminant slot are reset; reversers, anti-skid, Vref and the runway condition are left alone.
void Form1L::CommandClear1_Click() {
    for (const BoxDef& b : kLandingBoxes) Text1[b.index]->setText(QStringLiteral("0"));
    TextInfo[1]->clear();
    OptionEAI1->setChecked(true);
    OptionEAI_Click(1);
    TextOutputA->SetText(OutputHead("LANDING - 1"));
    TextOutputB->SetText("");
    OptionCntam1[1]->setChecked(true);
    ShowWarning(QString());
    TryFocus(Text1[1]);
}

void Form1L::CommandCopyT_Click() {
    CopyAirportAndWeather(Nav().TakeoffOrLanding(MainWindowId::Takeoff));
}

// The outputs are kept in App because ReportSnapshot and HandOutSettings read them from there, not
// from the boxes.
void Form1L::ShowOutput(const ScreenOutput& out) {
    PutOnScreen(out);
    App.LDOutputA = out.OutputA;
    App.LDOutputB = out.OutputB;
}

// The runway condition comes from App.LDRwyCond, the list position, not from Combo1.
LandingEntry Form1L::Entry() const {
    LandingEntry e;
    ReadBoxes(e.Text1);
    e.OptionEAI = CheckedOf({OptionEAI1, OptionEAI2, OptionEAI3});
    e.OptionBLD = CheckedOf({OptionBLD1, OptionBLD2});
    e.OptionTR = CheckedOf({OptionTR1, OptionTR2, OptionTR3});
    e.LDRwyCond = App.LDRwyCond;
    return e;
}

std::vector<std::string> Form1L::ResultInputs() const {
    return LandingResultInputs(Entry(), ComboVref->currentIndex());
}

void Form1L::CommandGo1_Click() {
    GoBegins();
    const LandingEntry e = Entry();
    const LandingCheck c = CheckLandingEntry(e);
    // The checked box texts are written back before the pass test, so the pilot sees them even
    // when the check fails.
    WriteBackBoxes(c.Text1);
    StoreLandingCheck(c);
    App.LDAntiIceSel = c.LDAntiIceSel;
    App.LDBleedSel = c.LDBleedSel;
    App.LDTRSel = c.LDTRSel;

    // A failed check still records a report, made from the failure output just shown.
    if (!c.Passed()) {
        ShowOutput(LandingFailureOutput(c));
        LastReports().Landing = ReportSnapshot();
        GoEnded();
        TryFocus(Text1[1]);
        return;
    }
    // The output text colour is reset before the calculation.
    TextOutputA->SetTextColor(0x00000000);
    LandingCalc();
    const OutputFrame frame{ToStd(App.TailNumber), kNoticeText, OutputLineChars()};
    ShowOutput(BuildLandingOutput(frame));
    // The report of this press, whatever the window shows later.
    LastReports().Landing = ReportSnapshot();
    GoEnded();
    TryFocus(Text1[1]);
}

// Reads the option states, the warning and the outputs stored by ShowOutput, not the boxes. It
// must therefore follow ShowOutput to report this press.
LandingReportInputs Form1L::ReportSnapshot() const {
    LandingEntry e;
    e.OptionEAI = CheckedOf({OptionEAI1, OptionEAI2, OptionEAI3});
    e.OptionBLD = CheckedOf({OptionBLD1, OptionBLD2});
    e.OptionTR = CheckedOf({OptionTR1, OptionTR2, OptionTR3});
    e.LDRwyCond = App.LDRwyCond;
    return LandingReportAtGo(e, ToStd(ResultWarning()), App.LDOutputA, App.LDOutputB);
}

void Form1L::mnuFileOpen_Click() { OpenAirportFile(kAirportItemsLanding, App.AircraftNo == 1); }

// The bleed selection is read from its buttons, because no handler keeps App.LDBleedSel up to date
// as they are clicked.
LandingWindowSettings Form1L::HandOutSettings() {
    LandingWindowSettings s;
    for (const BoxDef& b : kLandingBoxes) s.Text1[b.index] = ToStd(Text1[b.index]->text());
    s.AirportName = ToStd(TextInfo[1]->text());
    // The Vref increment the pilot chose, as its list position x 5; with no
    // entry selected the stored value stays.
    const int vref = ComboVref->currentIndex();
    if (vref >= 0) App.ComboVrefSetting = settings::ComboVrefSettingOf(vref);
    s.ComboVrefSetting = App.ComboVrefSetting;
    s.LDRwyCond = App.LDRwyCond;
    s.LDAntiIceSel = App.LDAntiIceSel;
    if (OptionBLD1->isChecked()) App.LDBleedSel = 0;
    else if (OptionBLD2->isChecked()) App.LDBleedSel = 1;
    s.LDBleedSel = App.LDBleedSel;
    s.LDTRSel = App.LDTRSel;
    s.LDAntiSkidSel = App.LDAntiSkidSel;
    s.ContamDepth = App.ContamDepth;
    return s;
}

// Each item is optional. An absent item leaves its control and App value unchanged.
void Form1L::TakeSettings(const LandingWindowSettings& s) {
    auto select = [](QAbstractButton* b) { b->setChecked(true); };
    if (s.ComboVrefSetting) {
        App.ComboVrefSetting = *s.ComboVrefSetting;
        SelectVrefIncrement(settings::VrefListPosition(*s.ComboVrefSetting));
    }
    // A runway condition beyond the list is taken as damaged.
    if (s.LDRwyCond && LandingRunwayChoiceAt(*s.LDRwyCond)) {
        App.LDRwyCond = *s.LDRwyCond;
        SelectRunwayCondition(*s.LDRwyCond);
    }
    if (s.LDAntiIceSel) {
        App.LDAntiIceSel = *s.LDAntiIceSel;
        const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
        // A value outside 0 to 2 is kept in App but selects no button and calls no handler.
        if (*s.LDAntiIceSel >= 0 && *s.LDAntiIceSel <= 2) {
            select(eai[static_cast<std::size_t>(*s.LDAntiIceSel)]);
            OptionEAI_Click(*s.LDAntiIceSel + 1);
        }
    }
    if (s.LDBleedSel) {
        App.LDBleedSel = *s.LDBleedSel;
        if (*s.LDBleedSel == 0) select(OptionBLD1);
        if (*s.LDBleedSel == 1) select(OptionBLD2);
    }
    if (s.LDTRSel) {
        App.LDTRSel = *s.LDTRSel;
        const std::array<VbOption*, 3> tr{OptionTR1, OptionTR2, OptionTR3};  // 2, 1, 0 operative
        if (*s.LDTRSel >= 0 && *s.LDTRSel <= 2) {
            // Stored 2 selects OptionTR1 and calls the handler with button 1; stored 0 selects
            // OptionTR3 with button 3.
            select(tr[static_cast<std::size_t>(2 - *s.LDTRSel)]);
            OptionTR_Click(3 - *s.LDTRSel);
        }
    }
    if (s.LDAntiSkidSel) {
        App.LDAntiSkidSel = *s.LDAntiSkidSel;
        if (*s.LDAntiSkidSel == 1) {
            select(OptionASK1);
            OptionASK_Click(1);
        }
        if (*s.LDAntiSkidSel == 0) {
            select(OptionASK2);
            OptionASK_Click(2);
        }
    }
    // A text the box would refuse when typed or pasted (a damaged file) leaves
    // the box as it is, like a damaged item.
    for (const BoxDef& b : kLandingBoxes) {
        const auto& text = s.Text1[static_cast<std::size_t>(b.index)];
        if (text && AcceptsText(b.index, *text)) Text1[b.index]->setText(ToQ(*text));
    }
    if (s.AirportName) TextInfo[1]->setText(ToQ(*s.AirportName));
    // The depth box takes no sign: a negative depth is a damaged item.
    if (s.ContamDepth && *s.ContamDepth >= 0) {
        App.ContamDepth = *s.ContamDepth;
        TextDepth1->setText(ToQ(settings::SettingsNumberText(*s.ContamDepth)));
    }
    // Runs after every item is applied, so the current-results check sees the restored entry as a
    // whole.
    CheckResultsCurrent();
}

// Sizes the frame as Combo1_Click would, 1650 for dry or wet and 2800 otherwise, keeping its
// width.
void Form1L::FinishTakingSettings() {
    const QRect g = FrameACconfig->geometry();
    FrameACconfig->resize(g.width(), Tw(IsDryOrWet(LandingRunwayAt(App.LDRwyCond)) ? 1650 : 2800));
    CheckResultsCurrent();
}

}  // namespace cv612
