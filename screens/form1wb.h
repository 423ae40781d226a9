// The weight-and-balance window Form1WB.
//
// STAND-IN until the weight-and-balance window is built: it carries what the
// window switching relies on (the result boxes TextTOW and TextLndW, the
// weights it holds, SaveCurrentSettings, the minimum size it gives the
// takeoff window, its menus) and says that the rest is not built yet.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

namespace cv612 {

// The weights the weight-and-balance window last computed (kg); its load sets
// them to the maximum takeoff and landing weights.
struct WBWeights {
    double WBTOWeight = 0;
    double WBLDWeight = 0;
};
extern WBWeights WB;

// What the window hands to the takeoff and landing windows when it is left:
// its weights and whether its result boxes show them (a computation ran).
struct WBHandOver {
    double TakeoffWeight = 0;
    double LandingWeight = 0;
    bool TakeoffShown = false;
    bool LandingShown = false;
};

class Form1WB : public QMainWindow {
    Q_OBJECT
public:
    Form1WB();

    // Result boxes: the takeoff and landing weights in whole kg, empty until
    // a computation.
    QLineEdit* TextTOW = nullptr;
    QLineEdit* TextLndW = nullptr;
    QLabel* LabelNotBuilt = nullptr;

    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWB = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Writes the loading to the selected configuration file (the stand-in
    // only counts the calls).
    void SaveCurrentSettings();
    static int SaveCurrentSettingsCalls;

    // The weights as the window hands them over.
    WBHandOver HandOver() const;

private:
    void Load();
};

}  // namespace cv612
