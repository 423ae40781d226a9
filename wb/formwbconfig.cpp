/*
 * Builds and runs the configuration editor as one shared top-level tool window for the
 * weight-and-balance window. WBConfigForm creates it on first use and fills its boxes from the
 * owner's EditorShadow and the selected configuration file. Boxes and SetBoxes copy every box to
 * and from a wb::EditorBoxes, so the wb/logic functions do the checks, build the file text and
 * change the state. Save runs CheckEditorSave, then SaveWBsettings, then updates the owner's
 * shadow and refreshes the owner; Cancel and a window-system close only report a cancel. gEditor
 * is cleared on each way out, so the next WBConfigForm builds a fresh editor.
 */
#include "wb/formwbconfig.h"

#include <QPointer>

#include <string>

#include "common/app_state.h"
#include "common/data_folder.h"
#include "base/safe_write.h"
#include "wb/form1wb.h"
#include "wb/logic/wb_keys.h"
#include "wb/logic/wb_layout.h"

namespace cv612 {

namespace {

// The one editor. QPointer turns null once the widget is deleted, and the code also clears it by
// hand before each deferred deletion, so WBConfigForm does not return an editor that is about to
// go.
QPointer<FormWBconfig> gEditor;

// A text box whose accepted keys depend on both the box kind and the station index; boxes that are
// not station rows pass index 0.
VbTextBox* Box(QWidget* parent, const QString& name, int index, wb::KeyBox kind) {
    auto* b = new VbTextBox(index, parent);
    b->setObjectName(name);
    b->SetKeyFilter([kind, index](char16_t c) { return wb::IsKeyAccepted(kind, index, c); });
    return b;
}

// Up, Down and Enter through a column of boxes: Enter wraps from the last row
// to the first, Up and Down stop at the ends.
template <std::size_t N>
void Column(const std::array<VbTextBox*, N>& boxes) {
    // Element 0 of each array is unused, so navigation covers 1..last. With 24 seats, N is 25 and
    // last is 24: Down on row 24 stays put, and Enter on row 24 goes to row 1.
    const int last = static_cast<int>(N) - 1;
    for (int i = 1; i <= last; ++i) {
        boxes[i]->onNavKey = [&boxes, i, last](int key) {
            if (key == Qt::Key_Up) {
                if (i > 1) TryFocus(boxes[i - 1]);
            } else if (key == Qt::Key_Down) {
                if (i < last) TryFocus(boxes[i + 1]);
            } else {
                // Any key other than Up and Down moves on as Enter does, wrapping from the last
                // row to row 1.
                TryFocus(boxes[i < last ? i + 1 : 1]);
            }
        };
    }
}

}  // namespace

// Creates and loads only when no editor exists. A later call returns the existing editor without
// reading the file again, so its boxes keep whatever was typed.
FormWBconfig& WBConfigForm(Form1WB* owner) {
    if (!gEditor) {
        gEditor = new FormWBconfig(owner);
        gEditor->LoadWBsettings();
    }
    return *gEditor;
}

FormWBconfig* WBConfigFormIfLoaded() { return gEditor.data(); }

FormWBconfig::FormWBconfig(Form1WB* owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), owner_(owner) {
    // A window of its own: a child would be disabled with the window it
    // disables. It goes when that window goes.
    connect(owner, &QObject::destroyed, this, [this] {
        // Cleared before the deferred delete, so a WBConfigForm call in between builds a new
        // editor instead of returning this one.
        gEditor.clear();
        deleteLater();
    });
    setObjectName(QStringLiteral("FormWBconfig"));
    setWindowTitle(QStringLiteral("W&B Configuration"));
    // A window-system close deletes the editor after closeEvent has cleared gEditor and reported a
    // cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    Build();
}

void FormWBconfig::Build() {
    // The layout is sized for the largest counts: every seat and baggage row is built whatever the
    // configuration uses, and the count boxes never change the layout.
    const wb::EditorLayout layout = wb::LayOutEditor(wb::kMaxSeats, wb::kMaxBaggStations);
    move(owner_->pos());
    resize(Tw(wb::kEditorWidth), Tw(layout.WindowHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(210, 213, 206));
    setPalette(pal);
    setAutoFillBackground(true);

    LabelTitle = new QLabel(QStringLiteral("Weight & Balance Configuration Setup"), this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setFont(SansFont(12, true));
    SetForeColor(LabelTitle, 0x000000FF);
    // Up to the buttons, not under them.
    PlaceTw(LabelTitle, 300, 120, 4650, 375);
    CommandCancel = MakeButton(this, "CommandCancel", "Cancel");
    CommandDone = MakeButton(this, "CommandDone", "Save");
    for (QPushButton* b : {CommandCancel, CommandDone}) SetBackColor(b, 0x00D8FBFC);
    PlaceTw(CommandCancel, 5000, 150, 975, 315);
    PlaceTw(CommandDone, 6000, 150, 975, 315);
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    // Escape anywhere in the editor takes the same path as the Cancel button.
    CancelOnEscape(this, [this] { CommandCancel_Click(); });
    connect(CommandDone, &QPushButton::clicked, this, [this] { CommandDone_Click(); });

    const QFont frameFont = SansFont(9.75, true);
    const QFont bold = SansFont(8.25, true);
    FrameBOW = MakeFrame(this, "FrameBOW", "B.O.W. Info.");
    Frame1 = MakeFrame(this, "Frame1", "Number of Stations");
    FrameLoad1 = MakeFrame(this, "FrameLoad1", "Seat-Stations: Names and Arms");
    FrameBags1 = MakeFrame(this, "FrameBags1", "Baggage-Stations: Names and Arms");
    FrameBags1->setToolTip(QStringLiteral("MAX TAILCONE BAGGAGE WEIGHT  1000 lb"));
    for (VbFrame* f : {FrameBOW, Frame1, FrameLoad1, FrameBags1}) {
        f->setFont(frameFont);
        SetForeColor(f, 0x00FF0000);
    }
    PlaceTw(FrameBOW, 250, layout.TopFramesTop, 2700, layout.TopFramesHeight);
    PlaceTw(Frame1, 250 + 2700 + 10, layout.TopFramesTop, 5300, layout.TopFramesHeight);
    PlaceTw(FrameLoad1, 350, layout.LoadTop, 7800, layout.LoadHeight);
    PlaceTw(FrameBags1, 350, layout.BagsTop, 7800, layout.BagsHeight);

    auto label = [&](QWidget* parent, const char* text, int left, int top, int width = 1400) {
        auto* l = new QLabel(QString::fromLatin1(text), parent);
        l->setFont(bold);
        SetForeColor(l, 0);
        PlaceTw(l, left, top, width, 285);
        return l;
    };
    label(FrameBOW, "B.O.W.    (kg)", 90, 300);
    label(FrameBOW, "B.O.W. Arm (m)", 90, 630);
    TextBOW = Box(FrameBOW, QStringLiteral("TextBOW"), 0, wb::KeyBox::EditorBOW);
    TextBOWarm = Box(FrameBOW, QStringLiteral("TextBOWarm"), 0, wb::KeyBox::EditorBOW);
    PlaceTw(TextBOW, 1500, 220, 1100, 325);
    PlaceTw(TextBOWarm, 1500, 550, 1100, 325);
    label(Frame1, "Number of Seats (including pilots)....", 45, 255, 3200);
    // The maximum captions come from the same constants that size the row arrays; with the current
    // values they read (Max. 24) and (Max. 10).
    label(Frame1, ("(Max. " + std::to_string(wb::kMaxSeats) + ")").c_str(), 4300, 250, 900);
    label(Frame1, "Number of Baggage Areas.................", 45, 580, 3200);
    label(Frame1, ("(Max. " + std::to_string(wb::kMaxBaggStations) + ")").c_str(), 4300, 600, 900);
    Text2 = Box(Frame1, QStringLiteral("Text2"), 0, wb::KeyBox::EditorCount);
    Text1 = Box(Frame1, QStringLiteral("Text1"), 0, wb::KeyBox::EditorCount);
    PlaceTw(Text2, 3250, 240, 900, 300);
    PlaceTw(Text1, 3250, 550, 900, 300);
    for (VbTextBox* b : {TextBOW, TextBOWarm, Text2, Text1}) {
        b->setAlignment(Qt::AlignRight);
        b->setFont(bold);
    }
    label(FrameLoad1, "Please Enter Seating Area Labels and Seats CG Arms in meters", 420, 240, 7000);
    label(FrameBags1, "Please Enter Baggage Area Labels and Baggage CG Arms in meters", 240, 300, 7000)
        ->setToolTip(QStringLiteral("MAX TAILCONE BAGGAGE WEIGHT  1000 lb"));

    // Station rows in two columns, `half` rows in the left one; row i of the
    // right column after the arm box of row i - half. The boxes are a pixel
    // less tall than a row and the name box a pixel narrower than its column,
    // so that no two boxes touch however the twips round.
    constexpr int kBoxHeight = wb::kEditorRowHeight - 15;
    auto rows = [&](QWidget* frame, int count, int half, auto& labels, auto& names, auto& arms, const char* prefix) {
        for (int i = 1; i <= count; ++i) {
            // r is the row within the station's column: with half = 12, station 13 goes to row 1
            // of the right column.
            const int r = i <= half ? i : i - half;
            // The right column starts at 3930. That is the left column's margin 50, number label
            // 250, gap 30, name box 1900 and arm box 900, plus an 800 gap.
            const int left = i <= half ? 50 : 50 + 250 + 30 + 1900 + 900 + 800;
            const int boxTop = wb::EditorRowTop(r);
            // Numbers below 10 get two leading spaces, so one- and two-digit numbers line up.
            labels[i] = new QLabel((i < 10 ? QStringLiteral("  ") : QString()) + QString::number(i), frame);
            labels[i]->setObjectName(QStringLiteral("Label%1_%2").arg(QString::fromLatin1(prefix)).arg(i));
            labels[i]->setFont(SansFont(10, true));
            SetForeColor(labels[i], 0);
            PlaceTw(labels[i], left, boxTop + 30, 250, kBoxHeight - 30);
            // Object names follow Name<prefix>_<i> and Text<prefix>_<i>, for example NameSeat1_3
            // and TextSeat1_3 for seat 3. The station index also goes to the key filter.
            names[i] = Box(frame, QStringLiteral("Name%1_%2").arg(QString::fromLatin1(prefix)).arg(i), i,
                           wb::KeyBox::EditorName);
            arms[i] = Box(frame, QStringLiteral("Text%1_%2").arg(QString::fromLatin1(prefix)).arg(i), i,
                          wb::KeyBox::EditorArm);
            names[i]->setFont(SansFont(10, false));
            arms[i]->setFont(SansFont(10, false));
            arms[i]->setAlignment(Qt::AlignRight);
            PlaceTw(names[i], left + 250 + 30, boxTop, 1900 - 15, kBoxHeight);
            PlaceTw(arms[i], left + 250 + 30 + 1900, boxTop, 900, kBoxHeight);
        }
    };
    rows(FrameLoad1, wb::kMaxSeats, layout.SeatRows, LabelSeat1, NameSeat1, TextSeat1, "Seat1");
    rows(FrameBags1, wb::kMaxBaggStations, layout.BaggRows, LabelBagg1, NameBagg1, TextBagg1, "Bagg1");
    // Each column navigates on its own: Up, Down and Enter in the name boxes never reach the arm
    // boxes.
    Column(NameSeat1);
    Column(TextSeat1);
    Column(NameBagg1);
    Column(TextBagg1);

    // Enter commits the box to WB at once, before any Save. Text that is not a strict number
    // leaves WB.BOW as it was, and focus moves on either way.
    TextBOW->onNavKey = [this](int key) {
        if (key == Qt::Key_Return) {
            wb::EnterEditorBOW(WB, Boxes());
            TryFocus(TextBOWarm);
        } else if (key == Qt::Key_Down) {
            TryFocus(TextBOWarm);
        }
    };
    TextBOWarm->onNavKey = [this](int key) {
        if (key == Qt::Key_Return) {
            wb::EnterEditorBOWarm(WB, Boxes());
            TryFocus(Text2);
        } else if (key == Qt::Key_Up) {
            TryFocus(TextBOW);
        }
    };
    Text2->onNavKey = [this](int key) {
        // Enter in the seat-count box only moves focus; the count is read from its text at Save.
        if (key == Qt::Key_Return || key == Qt::Key_Down) TryFocus(Text1);
    };
    Text1->onNavKey = [this](int key) {
        // Enter rewrites the baggage count within range: 15 becomes 10 and 0 becomes 1. Text that
        // is not a number stays as typed.
        if (key == Qt::Key_Return) {
            wb::EditorBoxes e = Boxes();
            wb::EnterEditorBaggCount(e);
            Text1->setText(ToQ(e.Text1));
        } else if (key == Qt::Key_Up) {
            TryFocus(Text2);
        }
    };
}

wb::EditorBoxes FormWBconfig::Boxes() const {
    wb::EditorBoxes e;
    e.TextBOW = ToStd(TextBOW->text());
    e.TextBOWarm = ToStd(TextBOWarm->text());
    e.Text2 = ToStd(Text2->text());
    e.Text1 = ToStd(Text1->text());
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        e.NameSeat[i] = ToStd(NameSeat1[i]->text());
        e.TextSeat[i] = ToStd(TextSeat1[i]->text());
    }
    for (int i = 1; i <= wb::kMaxBaggStations; ++i) {
        e.NameBagg[i] = ToStd(NameBagg1[i]->text());
        e.TextBagg[i] = ToStd(TextBagg1[i]->text());
    }
    // SetBoxes enables or disables all station boxes together, so the first seat-name box stands
    // for them all.
    e.StationsEnabled = NameSeat1[1]->isEnabled();
    return e;
}

// Sets every station box's enabled state from StationsEnabled, whatever the station counts.
void FormWBconfig::SetBoxes(const wb::EditorBoxes& e) {
    TextBOW->setText(ToQ(e.TextBOW));
    TextBOWarm->setText(ToQ(e.TextBOWarm));
    Text2->setText(ToQ(e.Text2));
    Text1->setText(ToQ(e.Text1));
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        NameSeat1[i]->setText(ToQ(e.NameSeat[i]));
        TextSeat1[i]->setText(ToQ(e.TextSeat[i]));
        NameSeat1[i]->setEnabled(e.StationsEnabled);
        TextSeat1[i]->setEnabled(e.StationsEnabled);
    }
    for (int i = 1; i <= wb::kMaxBaggStations; ++i) {
        NameBagg1[i]->setText(ToQ(e.NameBagg[i]));
        TextBagg1[i]->setText(ToQ(e.TextBagg[i]));
        NameBagg1[i]->setEnabled(e.StationsEnabled);
        TextBagg1[i]->setEnabled(e.StationsEnabled);
    }
}

void FormWBconfig::LoadWBsettings() {
    // Starts from the texts of the last successful Save, held in the owner's shadow. Selection 2,
    // the original configuration, locks the station boxes.
    wb::EditorBoxes e = owner_->EditorShadow;
    e.StationsEnabled = WB.WBconfigSel != 2;
    const auto text = wb::ReadWholeFile(AppFsPath(wb::ConfigFileName(WB.WBconfigSel)), wb::kConfigFileMaxBytes);
    if (text) {
        // The window's loading and counts stay as they are until a Save.
        wb::WBState s = WB;
        wb::WBBoxes b = owner_->Boxes();
        // Lines that were read override the shadow's texts one by one, and lines the file lacks
        // keep the shadow's. Only e is kept; s and b are copies and are dropped, though the count
        // boxes take their values from s's counts.
        wb::LoadWBsettings(wb::ReadConfigItems(*text), s, b, e);
    }
    SetBoxes(e);
}

bool FormWBconfig::SaveWBsettings() {
    // PrepareEditorSave may rewrite e, turning empty arm boxes into 0. The boxes are set from e
    // before the write, so they show the corrected text even if the write then fails.
    wb::EditorBoxes e = Boxes();
    wb::EditorSave saved = wb::PrepareEditorSave(WB, owner_->Boxes(), e);
    SetBoxes(e);
    const char* name = wb::ConfigFileName(WB.WBconfigSel);
    const SafeWriteResult r = SafeWriteFile(AppFsPath(name), wb::ConfigFileText(saved.items));
    if (!r.ok) {
        Form1WB::MessageBox()(this, QStringLiteral("The configuration could not be saved in %1 (%2). "
                                                   "The file keeps its previous contents; nothing was changed.")
                                        .arg(QString::fromLatin1(name), ToQ(r.error)));
        return false;
    }
    // WB takes the new BOW, counts, names and arms only after the file has been written.
    WB = saved.next;
    return true;
}

void FormWBconfig::UpdateFormWB() { owner_->SpremiWBFormu(); }

// Order: check and show the corrections, write the file, then record the boxes as the shadow,
// report a save to the owner, refresh it and close.
void FormWBconfig::CommandDone_Click() {
    wb::EditorBoxes e = Boxes();
    const auto failed = wb::CheckEditorSave(WB, e);
    SetBoxes(e);
    if (failed) {
        Form1WB::MessageBox()(this, ToQ(*failed));
        return;
    }
    if (!SaveWBsettings()) return;
    // Read back after SaveWBsettings set the boxes, so the shadow holds the texts exactly as they
    // were written to the file.
    owner_->EditorShadow = Boxes();
    owner_->EditorClosed(true);
    UpdateFormWB();
    Close();
}

void FormWBconfig::CommandCancel_Click() {
    // The owner is told the editor closed without a save; nothing is written.
    owner_->EditorClosed(false);
    Close();
}

void FormWBconfig::closeEvent(QCloseEvent* e) {
    // Closed by the window system (Alt+F4): a Cancel, so that the weight-and-
    // balance window is not left disabled.
    owner_->EditorClosed(false);
    // Cleared at once; WA_DeleteOnClose deletes the widget after the event.
    gEditor.clear();
    QWidget::closeEvent(e);
}

// Hides and defers the delete instead of closing, so closeEvent does not run and the owner
// receives only the one report from Save or Cancel.
void FormWBconfig::Close() {
    gEditor.clear();
    hide();
    deleteLater();
}

}  // namespace cv612
