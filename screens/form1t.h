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
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <functional>

#include "screens/vb_widgets.h"

namespace cv612 {

struct ScreenOutput;

// The file dialogs of the airport file: returns the chosen file name, or an
// empty text when the user cancelled. Tests replace it.
using AirportFileDialogFn = std::function<QString(QWidget* parent, bool save)>;
AirportFileDialogFn& AirportFileDialog();

class Form1T : public QMainWindow {
    Q_OBJECT
public:
    Form1T();

    // Back panel and identification.
    QWidget* Frame0 = nullptr;
    QLabel* LabelIdent1 = nullptr;
    QPushButton* CommandClear1 = nullptr;
    QPushButton* CommandCopyL = nullptr;
    QPushButton* CommandGo1 = nullptr;

    // Input boxes Text1(1..15) and their captions Label1(0..14); unit labels
    // by box index (the temperature unit is Label8).
    std::array<VbTextBox*, 16> Text1{};
    std::array<QLabel*, 16> Label1{};
    std::array<QLabel*, 16> UnitLabel{};
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;

    VbFrame* FrameAirportInfo = nullptr;
    VbFrame* Frame0WX = nullptr;
    VbFrame* FrameSID = nullptr;
    QPushButton* CommandObs = nullptr;
    QPushButton* CommandSid = nullptr;
    QPushButton* CommandNone = nullptr;

    VbFrame* FrameACconfig = nullptr;
    VbFrame* Frame1Flaps = nullptr;
    VbFrame* Frame1EAI = nullptr;
    VbFrame* FrameBLD = nullptr;
    VbFrame* FrameAPR = nullptr;
    VbFrame* FrameTR = nullptr;
    VbFrame* FrameASK = nullptr;
    VbOption* OptionFlaps1 = nullptr;
    VbOption* OptionFlaps2 = nullptr;
    VbOption* OptionFlaps3 = nullptr;
    VbOption* OptionEAI1 = nullptr;
    VbOption* OptionEAI2 = nullptr;
    VbOption* OptionEAI3 = nullptr;
    VbOption* OptionBLD1 = nullptr;
    VbOption* OptionBLD2 = nullptr;
    VbOption* OptionAPR1 = nullptr;
    VbOption* OptionAPR2 = nullptr;
    VbOption* OptionTR1 = nullptr;
    VbOption* OptionTR2 = nullptr;
    VbOption* OptionASK1 = nullptr;
    VbOption* OptionASK2 = nullptr;

    std::array<QCheckBox*, 2> CheckWeight{};
    VbFrame* FrameRWYcondition = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* TextSpGrav1 = nullptr;

    std::array<QLineEdit*, 2> TextInfo{};
    QLabel* LabelWarning = nullptr;
    VbOutputBox* TextOutputA = nullptr;
    VbOutputBox* TextOutputB = nullptr;

    // Menus.
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* MnuFileSaveOutput = nullptr;
    QAction* mnuFileDatabase = nullptr;
    QAction* mnuFileUpdate = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWB = nullptr;
    QAction* mnuAirportsData = nullptr;
    QAction* mnuAirportsUpdate = nullptr;
    QAction* mnuOptionsSIDperc = nullptr;
    QAction* mnuOptionsSIDftnm = nullptr;
    QAction* mnuOptionsObsDistNM = nullptr;
    QAction* mnuOptionsObsDistFT = nullptr;
    QAction* mnuOptionsObsDistM = nullptr;
    QAction* MnuUseStdFpath = nullptr;
    QAction* mnuHelpMainHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Public operations.
    void AssignSIDoptions();
    void UpdateComboBank() {}
    void UpdateCombo1();
    void UpdateComboASK1() {}
    void UpdateComboAttn1() {}
    // Title and identification label from the build constants.
    void SetLabelIdent();
    // The choices of a first start, each set as a click would set it.
    void ApplyDefaultChoices();
    // The obstacle/SID frame for ObsSIDMode as the window's loading shows it.
    void ShowSIDFrameForLoad();
    // Sets the runway condition as a click on the list would.
    void SelectRunwayCondition(int index);

    // Event handlers.
    void CommandGo1_Click();
    void CommandClear1_Click();
    void CommandCopyL_Click();
    void CommandNone_Click();
    void CommandSid_Click();
    void CommandObs_Click();
    void Combo1_Click();
    void CheckWeight_Click();
    void OptionEAI_Click(int button);
    void mnuOptionsSIDperc_Click();
    void mnuOptionsSIDftnm_Click();
    void mnuOptionsObsDist_Click(int unit);
    void mnuFileOpen_Click();
    void mnuFileSave_Click();

    // Puts a Go result on screen and keeps the report texts.
    void ShowOutput(const ScreenOutput& out);
    // LabelWarning with the window's colour rule.
    void SetWarning(const QString& caption);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    void Load();
    void OnNavKey(int box, int key);
    void SetDistanceChecks();
};

}  // namespace cv612
