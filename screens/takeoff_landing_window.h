// What the takeoff window Form1T and the landing window Form1L have in common:
// the back panel with the identification label and Clear button, the airport
// and weather frames built from each window's own rows, the anti-ice, bleed
// and anti-skid frames, the runway-condition list, the Go button, the airport
// name, the warning label and the two output boxes, and the menus both carry.
// Each window places them at its own twip positions and keeps its own rules.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/logic/input_boxes.h"
#include "screens/logic/key_filter.h"
#include "screens/logic/result_freshness.h"
#include "screens/navigation.h"
#include "screens/vb_widgets.h"

namespace cv612 {

struct ScreenOutput;

// The file dialogs of the airport file: returns the chosen file name, or an
// empty text when the user cancelled. Tests replace it.
using AirportFileDialogFn = std::function<QString(QWidget* parent, bool save)>;
AirportFileDialogFn& AirportFileDialog();
// The message of an airport file that could not be saved or read (a warning
// box; tests replace it).
using AirportFileMessageFn = std::function<void(QWidget* parent, const QString& text)>;
AirportFileMessageFn& AirportFileMessage();

// A rectangle in twips of the parent.
struct TwRect {
    int left, top, width, height;
};

// One row of an input frame: box Text1(box), its caption Label1(label) and
// the unit label "LabelUnit_<box>", `top` twips down the frame. Caption and
// unit are the box's own (its row of the box table).
struct InputRow {
    int box;
    int label;
    int top;
    int height = 300;
};

// The columns of a frame's rows, in twips: the box's left edge, the caption's
// left edge and width, the unit label's left edge and width.
struct RowColumns {
    int boxLeft, labelLeft, labelWidth, unitLeft, unitWidth;
};

// Names of the File and Airports items that differ between the windows.
struct DatabaseItemNames {
    const char* fileDatabase;
    const char* fileUpdate;
    const char* airportsUpdate;
    const char* updateCaption;
};

class TakeoffLandingWindow : public QMainWindow {
    Q_OBJECT
public:
    // Back panel and identification.
    QWidget* Frame0 = nullptr;
    QLabel* LabelIdent1 = nullptr;
    QPushButton* CommandClear1 = nullptr;
    QPushButton* CommandGo1 = nullptr;
    // The temperature unit.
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
    VbOption* OptionASK1 = nullptr;
    VbOption* OptionASK2 = nullptr;

    VbFrame* FrameRWYcondition = nullptr;
    QComboBox* Combo1 = nullptr;

    std::array<QLineEdit*, 2> TextInfo{};
    QLabel* LabelWarning = nullptr;
    // The note that weight and balance handed no weight: its own line at the
    // foot of LabelWarning (a child of it), in its own colour; hidden while
    // there is no note.
    QLabel* LabelHandOverNote = nullptr;
    VbOutputBox* TextOutputA = nullptr;
    VbOutputBox* TextOutputB = nullptr;

    // Menus.
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* MnuFileSaveOutput = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWB = nullptr;
    QAction* mnuAirportsData = nullptr;
    QAction* mnuHelpMainHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Title and identification label from the build constants.
    void SetLabelIdent();
    // Sets the runway condition as a click on the list would.
    void SelectRunwayCondition(int index);

    // True while the window shows the results of a Go for inputs other than
    // that Go's: they are greyed and the notice stands in the warning label.
    bool ResultsOutOfDate() const { return outOfDate_; }
    // Compares the inputs with those of the last Go and shows the results
    // as current or out of date. Every input's change calls it.
    void CheckResultsCurrent();
    // Shows the warning label again with or without the note that leaving
    // weight and balance handed this window no weight (HandOverNotes).
    void ShowWarningLook();

    virtual void CommandGo1_Click() = 0;
    virtual void CommandClear1_Click() = 0;
    virtual void Combo1_Click() = 0;
    virtual void OptionEAI_Click(int button) = 0;
    virtual void mnuFileOpen_Click() = 0;

protected:
    // `module` is the window's name in its title and its reports ("Takeoff", "Landing").
    TakeoffLandingWindow(const char* module, MainWindowId id);

    // The window's input arrays, indexed from 1 (Label1 from 0), and the
    // table of its boxes; set first.
    void UseInputArrays(std::span<VbTextBox*> text1, std::span<QLabel*> label1, std::span<QLabel*> unitLabel,
                        std::span<const BoxDef> boxes);

    // Frame0, LabelIdent1 and CommandClear1.
    void BuildBackPanel();
    // Boxes Text1(1..) of the box table taking the keys of `screen`, captions Label1(0..lastLabel).
    void BuildInputBoxes(InputScreen screen, int lastLabel);
    // A captioned frame on Frame0 holding the given rows in order.
    VbFrame* BuildInputFrame(const char* name, const char* caption, TwRect at, RowColumns columns,
                             std::initializer_list<InputRow> rows);
    // A frame of FrameACconfig across its width, `top` twips down.
    VbFrame* MakeConfigFrame(const char* name, const char* caption, int top, int height);
    // Frame1EAI ("OFF", "Cowl", "Cowl+Wing") and FrameBLD ("Closed", "Open").
    void BuildAntiIceAndBleeds(int antiIceTop, int bleedsTop, int height);
    // FrameASK ("ON", "OFF").
    void BuildAntiSkid(int top, int height);
    // FrameRWYcondition with Combo1.
    void BuildRunwayCondition(TwRect frame, TwRect list);
    void BuildGoButton(int left, int top);
    void BuildAirportName(const QString& text, TwRect at);
    void BuildWarningLabel(TwRect at);
    // An output box at its design place, made wider by its scroll bar; the
    // boxes are made left to right, each moved right by the bars before it.
    VbOutputBox* MakeOutputBox(const char* name, TwRect at, double points);
    // The keyboard order of the boxes: the Enter chain of the box table from box 1.
    void SetBoxTabOrder();
    // Go, Clear, the runway list and the anti-ice buttons to their handlers.
    void ConnectCommonControls();
    // Takes the characters of a measure (digits, the blank, the point and the
    // like; no sign, comma, "/" or control character).
    static void TakeMeasureKeys(QLineEdit* box);

    // File menu, the window switches and the Airports menu.
    void BuildFileAndAirportMenus(const DatabaseItemNames& names, QAction*& fileDatabase, QAction*& fileUpdate,
                                  QAction*& airportsUpdate);
    void BuildHelpMenu();
    void ConnectCommonMenus(QAction* fileDatabase, QAction* fileUpdate, QAction* airportsUpdate);

    // "<prefix>, For  <tail number>" and two line ends, for TextOutputA.
    static std::string OutputHead(const char* prefix);
    // The warning label and the output boxes as a Go result shows them.
    void PutOnScreen(const ScreenOutput& out);
    // The result's warning caption and colour: shown at once, or when the
    // results are current again while they are out of date.
    void ShowWarning(const QString& text);
    void SetWarningColour(std::uint32_t bgr);
    // The result's warning caption as LabelWarning shows it when current.
    const QString& ResultWarning() const { return resultWarning_; }
    // The inputs the window's results depend on, as text.
    virtual std::vector<std::string> ResultInputs() const = 0;
    // Connects every box, option button, list, button and menu item of the
    // window to CheckResultsCurrent; called once the window is built.
    void WatchResultInputs();
    // A Go press begins: nothing is out of date while it runs.
    void GoBegins();
    // A Go press ended (passed or failed): its results belong to the inputs.
    void GoEnded();
    // How many characters a line of TextOutputA shows.
    int OutputLineChars() const;
    // True when box `box` would take `text` typed or pasted: what an outside
    // file (settings, airport) puts into a box passes the same filter.
    bool AcceptsText(int box, const std::string& text) const;
    // Boxes 1 to 8 (airport and weather) take the texts of the other window's.
    void CopyAirportAndWeather(const TakeoffLandingWindow& from);
    // The box texts Text1(1..) as entered, and put back after a check.
    void ReadBoxes(std::span<std::string> texts) const;
    void WriteBackBoxes(std::span<const std::string> texts);
    // Reads the first `items` items of an airport file the user picks; when
    // it holds them and `fill` is set, the airport name and the boxes of the
    // box table that hold one of them take them. False when cancelled,
    // unreadable or short: no box changes then.
    bool OpenAirportFile(int items, bool fill = true);
    // The arrow keys and Enter in box `box`, by the box table.
    void OnNavKey(int box, int key);

    std::span<VbTextBox*> boxes_;
    std::span<QLabel*> captions_;
    std::span<QLabel*> units_;
    std::span<const BoxDef> table_;
    InputScreen screen_ = InputScreen::Takeoff;
    MainWindowId id_;

private:
    // LabelWarning's caption, one warning a line (CR LF or LF between them),
    // and under it, when `note`, the hand-over note on its own line(s), both
    // in the largest font up to the design's that shows every line whole, and
    // never smaller than the window's own font: when the lines need more room
    // there, the label grows downward and the output boxes below it give up
    // that height (they scroll); a shorter caption gives it back.
    void ShowWarningCaption(const QString& text, bool note);
    // The warning label and output colours as current or out of date.
    void ShowResultsLook();

    const char* module_;
    ResultFreshness freshness_;
    bool outOfDate_ = false;
    QString resultWarning_;
    std::uint32_t resultWarningColour_ = 0;
    // The design's places of the warning label and the output boxes, in pixels.
    QRect warningPlace_, outputAPlace_, outputBPlace_;
    // How far right of the design the next output box starts: the scroll
    // bars of the boxes made before it (they lie side by side, left first).
    int outputShift_ = 0;
};

}  // namespace cv612
