// The weight-and-balance window Form1WB: the loading boxes (seats, baggage,
// fuel), the Go and the other loading commands, the four result weights, the
// trims, and the CG envelope diagram; its cabin configurations are kept in
// files and edited in FormWBconfig. The computation, the checks and the file
// texts are in wb/logic; this window gathers its boxes, calls them and shows
// what comes back.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/logic/report.h"
#include "screens/logic/result_freshness.h"
#include "screens/vb_widgets.h"
#include "wb/logic/wb_config.h"
#include "wb/logic/wb_go.h"

namespace cv612 {

// The weight-and-balance state the rest of the program reads (the weights
// handed over to the takeoff and landing windows, the load sheet).
using wb::WB;

// What the window hands to the takeoff and landing windows when it is left:
// its weights, whether its result boxes show them (a computation ran), and
// the loading that stands (wb::HandOverLoading).
struct WBHandOver {
    double TakeoffWeight = 0;
    double LandingWeight = 0;
    bool TakeoffShown = false;
    bool LandingShown = false;
    std::vector<std::string> Loading;
};

// A line of the diagram: a control with two end points in twips of its frame;
// the frame draws it.
struct VbLine {
    QString name;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QColor color = Qt::black;
    bool dotted = false;
    bool visible = true;
    int borderWidth = 1;
};

// A filled circle or oval of the diagram.
class VbShape : public QWidget {
    Q_OBJECT
public:
    VbShape(const char* name, QColor fill, QWidget* parent);
    // The place as last set, twips of the frame.
    float LeftTw = 0, TopTw = 0;
    void MoveTw(float left, float top, int widthTw, int heightTw);
    // Drawn in the grey of out-of-date results instead of its colour.
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    bool greyed_ = false;
};

// A picture control; an image that cannot be read leaves it empty.
class VbImage : public QLabel {
    Q_OBJECT
public:
    VbImage(const char* name, const QString& file, QWidget* parent);
    float LeftTw = 0, TopTw = 0;
    void MoveTw(float left, float top, int widthTw, int heightTw);
    bool HasPicture() const { return !pixmap().isNull(); }
};

// The envelope frame: draws its lines over its white background.
class EnvelopeFrame : public VbFrame {
    Q_OBJECT
public:
    EnvelopeFrame(const QString& caption, QWidget* parent);
    std::vector<VbLine> Lines;  // Line1 .. Line31, then the weight lines
    VbLine* Find(const QString& name);
    // Size in twips as the layout set it.
    int WidthTw = 0, HeightTw = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class FormWBconfig;

class Form1WB : public QMainWindow {
    Q_OBJECT
public:
    Form1WB();
    ~Form1WB() override;

    // Layout, configuration, diagram and refresh.
    void MakeWBFormsMedium();
    // Writes the loading to the selected configuration file; false (after a
    // message) when the file could not be written.
    bool SaveCurrentSettings();
    void LoadCurrentSettings();
    void DrawEnvelop1();
    void DrawWeightLines1();
    void SpremiWBFormu();
    void ApplyWBConfiguration();
    // Reads the selected configuration file into the variables, this window
    // and the editor (when it exists).
    void ReadWBconfig();

    // The weights as the window hands them over.
    WBHandOver HandOver() const;

    // The box texts as the logic sees them, and back.
    wb::WBBoxes Boxes() const;
    void SetBoxes(const wb::WBBoxes& b);
    // What the load sheet prints: the last Go that computed, whole (its
    // results, the stations' captions and boxes, fuel and warning as that Go
    // left them), or a sheet without a Go when there is none (the window
    // loaded or cleared since, or the last Go failed).
    LoadSheetInputs LoadSheet() const;

    // True while the window shows the results of a Go for inputs other than
    // that Go's: they are greyed and the notice stands over the diagram.
    bool ResultsOutOfDate() const { return outOfDate_; }
    // Compares the inputs with those of the last Go and shows the results as
    // current or out of date. Every input's change calls it.
    void CheckResultsCurrent();

    // 0 while the results of a Go are on show (current or out of date), -1
    // while there are none (after load, Clear All Data, a failed Go, choosing
    // a configuration): the legend gives CGs only while it is 0.
    int WBfresh = -1;
    double TOWpercMAC = 0, LDWpercMAC = 0, ZFWpercMAC = 0;
    // The panel's height in twips as the layout set it.
    int Frame1HeightTw = 0;
    // The editor's boxes while no editor exists.
    wb::EditorBoxes EditorShadow;

    // Controls (element 0 of the arrays unused).
    QWidget* Frame1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    VbFrame* FrameLoad1 = nullptr;
    VbFrame* FrameBags1 = nullptr;
    VbFrame* FrameFuel1 = nullptr;
    VbFrame* FrameWeights1 = nullptr;
    VbFrame* FrameTrim = nullptr;
    VbFrame* FrameBOW = nullptr;
    EnvelopeFrame* FrameCGenv1 = nullptr;
    std::array<QLabel*, wb::kMaxSeats + 1> LabelSeat1{};
    std::array<VbTextBox*, wb::kMaxSeats + 1> TextSeat1{};
    std::array<QLabel*, wb::kMaxBaggStations + 1> LabelBagg1{};
    std::array<VbTextBox*, wb::kMaxBaggStations + 1> TextBagg1{};
    std::array<QLabel*, wb::kFuelBoxes + 1> LabelFuel{};
    std::array<VbTextBox*, wb::kFuelBoxes + 1> TextFuel{};
    QLabel* LabelFtitle1 = nullptr;
    QLabel* LabelFtitle2 = nullptr;
    std::array<QLabel*, 4> LabelW{};  // Label0 .. Label3
    QLineEdit* TextRmpW = nullptr;
    QLineEdit* TextTOW = nullptr;
    QLineEdit* TextLndW = nullptr;
    QLineEdit* TextZFW = nullptr;
    QLineEdit* TextTrim20 = nullptr;
    QLineEdit* TextTrim12 = nullptr;
    QLineEdit* TextBOW = nullptr;
    QLineEdit* TextBOWarm = nullptr;
    QLabel* LabelWarning = nullptr;
    // "Inputs changed: press Go", shown while the results are out of date.
    QLabel* LabelInputsChanged = nullptr;
    QLabel* LabelMRW = nullptr;
    QLabel* LabelMTW = nullptr;
    QLabel* LabelMLW = nullptr;
    QLabel* LabelMZW = nullptr;
    QLabel* LabelBOWline = nullptr;
    VbImage* Image2 = nullptr;
    VbShape* Shape1 = nullptr;
    VbShape* Shape2 = nullptr;
    VbImage* ImageTOWcopy = nullptr;
    VbShape* ShapeLDWcopy = nullptr;
    VbShape* ShapeZFWcopy = nullptr;
    QLabel* LabelLegend1 = nullptr;
    QLabel* LabelLegend2 = nullptr;
    QLabel* LabelLegend3 = nullptr;
    QPushButton* CommandGo1 = nullptr;
    QPushButton* Command170All = nullptr;
    QPushButton* CmndClearSeats = nullptr;
    QPushButton* CommandClear1 = nullptr;
    VbImage* Image4 = nullptr;
    VbImage* Image3 = nullptr;

    QAction* MnuFileSaveOutput = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWBconfig = nullptr;
    QAction* MnuTotalWeight = nullptr;
    QAction* mnuSelectConfigurationUserDefined = nullptr;
    QAction* mnuSelectConfigurationOriginal = nullptr;
    QAction* mnuHelpUsingWB = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // The last weight summary of Total Weight.
    std::string WBOutput;

    // Message boxes of the window (modal, OK only). Tests replace it.
    static std::function<void(QWidget*, const QString&)>& MessageBox();
    // Counts the writes of the loading (the switching tests look at it).
    static int SaveCurrentSettingsCalls;

    // Handlers.
    void CommandGo1_Click();
    void CommandClear1_Click();
    void CmndClearSeats_Click();
    void Command170All_Click();
    void MnuTotalWeight_Click();
    void mnuWBconfig_Click();
    void mnuSelectConfigurationUserDefined_Click();
    // The configuration editor closed: by Save (`saved`; the editor has
    // written the file and refreshed this window) or by Cancel, which gives
    // back the state as it was when the editor opened (Enter in its BOW boxes
    // takes a value at once). Either way this window is enabled again, the
    // focus on the control that held it when the editor opened.
    void EditorClosed(bool saved);

private:
    void Build();
    void BuildMenus();
    void BuildDiagram();
    void Load();
    void ReadSelectionFile();
    void ShowOutcome(const wb::WBCommandOutcome& o);
    void FocusBox(const wb::BoxRef& ref);
    void NavSeat(int i, int key);
    void NavBagg(int j, int key);
    void NavFuel(int k, int key);
    void OnScroll();
    void Message(const QString& text);
    // The load sheet of the window as it stands (taken at a Go).
    LoadSheetInputs LoadSheetOfWindow() const;
    // The results greyed with the notice, or in their colours with the
    // warning as the last Go left them.
    void ShowResultsLook();
    // Clear All Data and choosing a configuration: nothing of the last Go
    // stays on show (weights, trims, the legend's CGs, the loading points,
    // "Warning!", the red and grey marks) and the load sheet has no Go.
    void ResultsGone();
    // The loading points of the diagram (the aircraft symbol at the takeoff
    // CG, the landing and zero-fuel points): in their colours only while
    // they show the current results of a Go, greyed while those are out of
    // date, hidden while there are none. The legend's keys, always shown,
    // are greyed with them.
    void ShowPointsLook();

    ResultFreshness freshness_;
    bool outOfDate_ = false;
    // The marks of the last Go: the warning and the red results.
    wb::WBCommandOutcome marks_;
    std::optional<LoadSheetInputs> lastGoSheet_;
    // The state the editor's Cancel gives back (Enter in its BOW boxes
    // changes it), kept while the editor is open. EditorShadow needs no
    // keeping: only the editor's Save writes it while the editor exists.
    std::optional<wb::WBState> editorOpening_;
};

}  // namespace cv612
