// The cabin configuration editor FormWBconfig: the basic operating weight and
// its arm, the station counts and, for the user-defined configuration, the
// names and arms of all stations. Save checks, writes the selected
// configuration file and refreshes the weight-and-balance window (its typed
// loading kept in the stations that stay, its results out of date when the
// configuration changed them); Cancel (or Escape, from any box or button)
// closes and changes nothing. It disables the weight-and-balance window
// while it is open. The checks and the file text are in wb/logic.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "screens/vb_widgets.h"
#include "wb/logic/wb_config.h"

namespace cv612 {

class Form1WB;

class FormWBconfig : public QWidget {
    Q_OBJECT
public:
    explicit FormWBconfig(Form1WB* owner);

    wb::EditorBoxes Boxes() const;
    void SetBoxes(const wb::EditorBoxes& e);

    // Reads the selected configuration file into the editor (the window and
    // the counts stay as they are until a Save).
    void LoadWBsettings();
    // Writes the editor's values to the selected file; false (after a
    // message) when the file could not be written, and then nothing changed.
    bool SaveWBsettings();
    void UpdateFormWB();

    void CommandDone_Click();
    void CommandCancel_Click();

    QLabel* LabelTitle = nullptr;
    QPushButton* CommandCancel = nullptr;
    QPushButton* CommandDone = nullptr;
    VbFrame* FrameBOW = nullptr;
    VbFrame* Frame1 = nullptr;
    VbFrame* FrameLoad1 = nullptr;
    VbFrame* FrameBags1 = nullptr;
    VbTextBox* TextBOW = nullptr;
    VbTextBox* TextBOWarm = nullptr;
    VbTextBox* Text2 = nullptr;  // seats in use
    VbTextBox* Text1 = nullptr;  // baggage stations in use
    std::array<QLabel*, wb::kMaxSeats + 1> LabelSeat1{};
    std::array<VbTextBox*, wb::kMaxSeats + 1> NameSeat1{};
    std::array<VbTextBox*, wb::kMaxSeats + 1> TextSeat1{};
    std::array<QLabel*, wb::kMaxBaggStations + 1> LabelBagg1{};
    std::array<VbTextBox*, wb::kMaxBaggStations + 1> NameBagg1{};
    std::array<VbTextBox*, wb::kMaxBaggStations + 1> TextBagg1{};

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Build();
    void Close();
    Form1WB* owner_;
};

// The editor of the weight-and-balance window, created (hidden, its load run)
// when it does not exist.
FormWBconfig& WBConfigForm(Form1WB* owner);
FormWBconfig* WBConfigFormIfLoaded();

}  // namespace cv612
