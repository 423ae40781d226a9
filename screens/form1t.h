// The takeoff window Form1T: airport, weather, configuration and weight
// inputs, the obstacle/SID frame, the runway-condition list, the Go button and
// the two output boxes. Control names and arrays (indexed from 1) follow the
// design; the checks and the output texts are the plain functions of
// screens/logic, which the Go button calls.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <array>

#include "screens/logic/report.h"
#include "screens/logic/takeoff_logic.h"
#include "screens/logic/window_settings.h"
#include "screens/takeoff_landing_window.h"

namespace cv612 {

class Form1T : public TakeoffLandingWindow {
    Q_OBJECT
public:
    Form1T();

    QPushButton* CommandCopyL = nullptr;

    // Input boxes Text1(1..15) and their captions Label1(0..14); unit labels
    // by box index (the temperature unit is Label8).
    std::array<VbTextBox*, kTakeoffBoxCount + 1> Text1{};
    std::array<QLabel*, 16> Label1{};
    std::array<QLabel*, 16> UnitLabel{};
    QLabel* Label2 = nullptr;

    VbFrame* FrameSID = nullptr;
    QPushButton* CommandObs = nullptr;
    QPushButton* CommandSid = nullptr;
    QPushButton* CommandNone = nullptr;

    VbFrame* Frame1Flaps = nullptr;
    VbFrame* FrameAPR = nullptr;
    VbOption* OptionFlaps1 = nullptr;
    VbOption* OptionFlaps2 = nullptr;
    VbOption* OptionFlaps3 = nullptr;
    VbOption* OptionAPR1 = nullptr;
    VbOption* OptionAPR2 = nullptr;

    std::array<QCheckBox*, 2> CheckWeight{};
    QLineEdit* TextSpGrav1 = nullptr;

    // Menus.
    QAction* mnuFileDatabase = nullptr;
    QAction* mnuFileUpdate = nullptr;
    QAction* mnuAirportsUpdate = nullptr;
    QAction* mnuOptionsSIDperc = nullptr;
    QAction* mnuOptionsSIDftnm = nullptr;
    QAction* mnuOptionsObsDistNM = nullptr;
    QAction* mnuOptionsObsDistFT = nullptr;
    QAction* mnuOptionsObsDistM = nullptr;
    QAction* MnuUseStdFpath = nullptr;

    // Public operations.
    void AssignSIDoptions();
    void UpdateComboBank() {}
    void UpdateCombo1();
    void UpdateComboASK1() {}
    void UpdateComboAttn1() {}
    // The choices of a first start, each set as a click would set it.
    void ApplyDefaultChoices();
    // The obstacle/SID captions and frame height of the stored ObsSIDMode
    // (0, 1 or 2); any other mode leaves them as they are.
    void ShowObsSIDCaptionsOfMode();

    // The window's texts and choices as the settings file keeps them; the
    // choices derived from the buttons are also stored as the window's own
    // copies (App).
    TakeoffWindowSettings HandOutSettings();
    // Takes in every item present, each as the user's entry or click would.
    void TakeSettings(const TakeoffWindowSettings& s);
    // What follows the reading of the settings file: the reversers frame and
    // the runway-condition list, the obstacle/SID captions, the SID unit and
    // the obstacle-distance unit with their menu checks.
    void FinishTakingSettings();

    // Event handlers.
    void CommandGo1_Click() override;
    void CommandClear1_Click() override;
    void CommandCopyL_Click();
    void CommandNone_Click();
    void CommandSid_Click();
    void CommandObs_Click();
    void Combo1_Click() override;
    void CheckWeight_Click();
    void OptionEAI_Click(int button) override;
    void mnuOptionsSIDperc_Click();
    void mnuOptionsSIDftnm_Click();
    void mnuOptionsObsDist_Click(int unit);
    void mnuFileOpen_Click() override;
    void mnuFileSave_Click();

    // What the report prints of the window as it stands (the Go press keeps
    // one of these as the report's inputs).
    TakeoffReportInputs ReportSnapshot() const;

    // Puts a Go result on screen and keeps the report texts.
    void ShowOutput(const ScreenOutput& out);
    // LabelWarning with the window's colour rule.
    void SetWarning(const QString& caption);

    // What the Go press reads from the window as it stands.
    TakeoffEntry Entry() const;
    std::vector<std::string> ResultInputs() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    void Load();
    void SetDistanceChecks();
    // The obstacle/SID captions and frame height of ObsSIDMode; a mode other
    // than 1 or 2 shows the "Neither" frame.
    void ShowSIDFrameOfMode();
};

}  // namespace cv612
