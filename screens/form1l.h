// The landing window Form1L: airport, weather, weight and configuration
// inputs, the runway-condition and Vref-increment lists, the Go button and the
// two output boxes. The checks and the output texts are the plain functions of
// screens/logic, which the Go button calls.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <array>

#include "screens/logic/landing_logic.h"
#include "screens/logic/report.h"
#include "screens/logic/window_settings.h"
#include "screens/takeoff_landing_window.h"

namespace cv612 {

class Form1L : public TakeoffLandingWindow {
    Q_OBJECT
public:
    Form1L();

    QPushButton* CommandCopyT = nullptr;

    // Input boxes Text1(1..9), captions Label1(0..9), unit labels by box
    // (the altimeter unit is Label7, the temperature unit Label8).
    std::array<VbTextBox*, kLandingBoxCount + 1> Text1{};
    std::array<QLabel*, 10> Label1{};
    std::array<QLabel*, 10> UnitLabel{};
    QLabel* Label7 = nullptr;

    VbOption* OptionTR3 = nullptr;
    QComboBox* ComboVref = nullptr;
    QLineEdit* TextDepth1 = nullptr;
    QLabel* LabelInches1 = nullptr;

    std::array<VbOption*, 3> OptionCntam1{};

    QAction* mnuFileData = nullptr;
    QAction* mnuFileUpdates = nullptr;
    QAction* mnuAirportsUpdates = nullptr;
    QAction* mnuOptionsLDconfigAL = nullptr;
    QAction* mnuOptionsLDconfigAM = nullptr;

    void UpdateCombo1();
    void ApplyDefaultChoices();
    void SelectVrefIncrement(int index);

    // The window's texts and choices as the settings file keeps them; the
    // bleed choice is also stored as the window's own copy (App).
    LandingWindowSettings HandOutSettings();
    // Takes in every item present, each as the user's entry or click would.
    void TakeSettings(const LandingWindowSettings& s);
    // What follows the reading of the settings file: the height of the
    // configuration frame by the runway condition.
    void FinishTakingSettings();

    void CommandGo1_Click() override;
    void CommandClear1_Click() override;
    void CommandCopyT_Click();
    void Combo1_Click() override;
    void ComboVref_Click();
    void OptionEAI_Click(int button) override;
    void OptionTR_Click(int button);
    void OptionASK_Click(int button);
    void Text1_Change(int box);
    void TextDepth1_Change();
    void mnuFileOpen_Click() override;

    void ShowOutput(const ScreenOutput& out);

    // What the Go press reads from the window as it stands.
    LandingEntry Entry() const;
    std::vector<std::string> ResultInputs() const override;

    // What the report prints of the window as it stands (the Go press keeps
    // one of these as the report's inputs).
    LandingReportInputs ReportSnapshot() const;

private:
    void BuildControls();
    void BuildMenus();
    void Load();
};

}  // namespace cv612
