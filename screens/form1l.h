// The landing window Form1L: airport, weather, weight and configuration
// inputs, the runway-condition and Vref-increment lists, the Go button and the
// two output boxes. The checks and the output texts are the plain functions of
// screens/logic, which the Go button calls.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>

#include "screens/vb_widgets.h"

namespace cv612 {

struct ScreenOutput;

class Form1L : public QMainWindow {
    Q_OBJECT
public:
    Form1L();

    QWidget* Frame0 = nullptr;
    QLabel* LabelIdent1 = nullptr;
    QPushButton* CommandClear1 = nullptr;
    QPushButton* CommandCopyT = nullptr;
    QPushButton* CommandGo1 = nullptr;

    // Input boxes Text1(1..9), captions Label1(0..9), unit labels by box
    // (the altimeter unit is Label7, the temperature unit Label8).
    std::array<VbTextBox*, 10> Text1{};
    std::array<QLabel*, 10> Label1{};
    std::array<QLabel*, 10> UnitLabel{};
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

    VbFrame* FrameAirportInfo = nullptr;
    VbFrame* Frame0WX = nullptr;
    VbFrame* FrameACconfig = nullptr;
    VbFrame* Frame1EAI = nullptr;
    VbFrame* FrameBLD = nullptr;
    VbFrame* FrameTR = nullptr;
    VbFrame* FrameASK = nullptr;
    VbOption* OptionEAI1 = nullptr;
    VbOption* OptionEAI2 = nullptr;
    VbOption* OptionEAI3 = nullptr;
    VbOption* OptionBLD1 = nullptr;
    VbOption* OptionBLD2 = nullptr;
    VbOption* OptionTR1 = nullptr;
    VbOption* OptionTR2 = nullptr;
    VbOption* OptionTR3 = nullptr;
    VbOption* OptionASK1 = nullptr;
    VbOption* OptionASK2 = nullptr;
    QComboBox* ComboVref = nullptr;
    QLineEdit* TextDepth1 = nullptr;
    QLabel* LabelInches1 = nullptr;

    VbFrame* FrameRWYcondition = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<VbOption*, 3> OptionCntam1{};

    std::array<QLineEdit*, 2> TextInfo{};
    QLabel* LabelWarning = nullptr;
    VbOutputBox* TextOutputA = nullptr;
    VbOutputBox* TextOutputB = nullptr;

    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* MnuFileSaveOutput = nullptr;
    QAction* mnuFileData = nullptr;
    QAction* mnuFileUpdates = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWB = nullptr;
    QAction* mnuAirportsData = nullptr;
    QAction* mnuAirportsUpdates = nullptr;
    QAction* mnuOptionsLDconfigAL = nullptr;
    QAction* mnuOptionsLDconfigAM = nullptr;
    QAction* mnuHelpMainHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    void UpdateCombo1();
    void SetLabelIdent();
    void ApplyDefaultChoices();
    void SelectRunwayCondition(int index);
    void SelectVrefIncrement(int index);

    void CommandGo1_Click();
    void CommandClear1_Click();
    void CommandCopyT_Click();
    void Combo1_Click();
    void ComboVref_Click();
    void OptionEAI_Click(int button);
    void OptionTR_Click(int button);
    void OptionASK_Click(int button);
    void Text1_Change(int box);
    void TextDepth1_Change();
    void mnuFileOpen_Click();

    void ShowOutput(const ScreenOutput& out);

private:
    void BuildControls();
    void BuildMenus();
    void Load();
    void OnNavKey(int box, int key);
};

}  // namespace cv612
