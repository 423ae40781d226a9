/*
 * The common base of the takeoff and landing windows: it builds the controls both share (back
 * panel, numbered input boxes and their frames, option groups, runway list, Go button, airport
 * name, warning label, output boxes, menus), moves the keyboard between boxes, and moves box texts
 * to and from plain strings and airport files. A derived window first hands over its arrays with
 * UseInputArrays, then calls BuildBackPanel before any other Build call, since every control is
 * parented to Frame0. The freshness tracker, the outOfDate_ flag and the warning caption together
 * decide how the warning label and output boxes look. WatchResultInputs connects only to the
 * controls that exist when it runs, so it comes last.
 */
#include "screens/takeoff_landing_window.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QTextDocument>
#include <QIcon>
#include <QMessageBox>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>

#include "common/app_state.h"
#include "common/data_folder.h"
#include "screens/logic/airport_file.h"
#include "screens/logic/hand_over_note.h"
#include "screens/logic/screen_output.h"

namespace cv612 {

namespace {
constexpr std::uint32_t kBackColour = 0x00CCCFD0;
constexpr std::uint32_t kIdentBack = 0x004A4742;
constexpr std::uint32_t kIdentText = 0x00D8FBFC;
constexpr std::uint32_t kWarningBack = 0x00EDEFED;
}  // namespace

// The function is kept in a static and handed out by non-const reference, so a caller can replace
// it. The default shows the Qt open or save dialog filtered to .a3c files and gives an empty
// string on cancel; saving asks Qt not to confirm an overwrite.
AirportFileDialogFn& AirportFileDialog() {
    static AirportFileDialogFn fn = [](QWidget* parent, bool save) {
        const QString filter = QStringLiteral("Airport (*.a3c)");
        return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), QString(), filter,
                                                   nullptr, QFileDialog::DontConfirmOverwrite)
                    : QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(), filter);
    };
    return fn;
}

// Replaceable in the same way as AirportFileDialog; by default a Qt warning box titled "CV612".
AirportFileMessageFn& AirportFileMessage() {
    static AirportFileMessageFn fn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QStringLiteral("CV612"), text);
    };
    return fn;
}

namespace {
// A box the user can see and type into: enabled, shown, and not cut off by
// the frame it lies in (the obstacle/SID frame hides its boxes by shrinking).
bool Reachable(const QWidget* w) {
    // A disabled box, one hidden within its window, or one that takes no focus is never reachable,
    // whatever its position.
    if (!w->isEnabled() || !w->isVisibleTo(w->window()) || w->focusPolicy() == Qt::NoFocus) return false;
    // Walks from the box up to the window. At each level the widget's centre, in window
    // coordinates, must lie inside its parent's rectangle, so a box below the bottom of a frame
    // shrunk to hide it fails here.
    for (const QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        const QPoint centre = p->mapTo(p->window(), p->rect().center());
        const QWidget* parent = p->parentWidget();
        if (!QRect(parent->mapTo(parent->window(), QPoint(0, 0)), parent->size()).contains(centre)) return false;
    }
    return true;
}
}  // namespace

// id_ is the identity this window gives Navigation; module_ starts the window title.
TakeoffLandingWindow::TakeoffLandingWindow(const char* module, MainWindowId id) : id_(id), module_(module) {}

// The spans are stored, not copied, so the derived window's arrays must outlive it. boxes_ and
// units_ are indexed by box number with [0] unused, while table_ is zero-based: box i is described
// by table_[i - 1], so text1 needs table_.size() + 1 elements.
void TakeoffLandingWindow::UseInputArrays(std::span<VbTextBox*> text1, std::span<QLabel*> label1,
                                          std::span<QLabel*> unitLabel, std::span<const BoxDef> boxes) {
    boxes_ = text1;
    captions_ = label1;
    units_ = unitLabel;
    table_ = boxes;
}

void TakeoffLandingWindow::SetLabelIdent() {
    // The title and identity line come from App when called, so the caller repeats this after
    // App's tail number or type changes.
    setWindowTitle(QString::fromLatin1(module_) + App.TitleSuffix);
    LabelIdent1->setText(App.TailNumber + QStringLiteral(", ") + App.TypeIdent);
}

void TakeoffLandingWindow::SelectRunwayCondition(int index) {
    // A programmatic index change does not emit QComboBox::activated, so the list's click handler
    // and the freshness check are run by hand, as a user choice would run them.
    Combo1->setCurrentIndex(index);
    Combo1_Click();
    CheckResultsCurrent();
}

void TakeoffLandingWindow::BuildBackPanel() {
    // Frame0 is the central widget and the parent of every control built by the other Build
    // methods.
    Frame0 = new QWidget(this);
    Frame0->setObjectName(QStringLiteral("Frame0"));
    SetBackColor(Frame0, kBackColour);
    Frame0->setFont(SansFont(8.25, false));
    setCentralWidget(Frame0);

    LabelIdent1 = MakeLabel(Frame0, QStringLiteral("LabelIdent1"), QString());
    // Up to the Clear Form button, not under it.
    PlaceTw(LabelIdent1, 60, 0, 7740, 315);
    SetBackColor(LabelIdent1, kIdentBack);
    SetForeColor(LabelIdent1, kIdentText);
    LabelIdent1->setFont(SansFont(9.75, true));
    CommandClear1 = MakeButton(Frame0, "CommandClear1", "Clear Form");
    PlaceTw(CommandClear1, 7800, 0, 1155, 315);
}

// Needs UseInputArrays first. Boxes 1 to table_.size() are made and captions 0 to lastLabel
// inclusive; captions get their text and place only in BuildInputFrame.
void TakeoffLandingWindow::BuildInputBoxes(InputScreen screen, int lastLabel) {
    screen_ = screen;
    const int lastBox = static_cast<int>(table_.size());
    for (int i = 1; i <= lastBox; ++i) {
        boxes_[i] = new VbTextBox(i, Frame0);
        boxes_[i]->setFont(SansFont(9.75, true));
        // Each box filters typed characters by this screen and its own box number.
        boxes_[i]->SetKeyFilter([screen, i](char16_t ch) { return IsAcceptedTextChar(screen, i, ch); });
        boxes_[i]->onNavKey = [this, i](int key) { OnNavKey(i, key); };
        // The keyboard passes over a box only while Reachable rejects it, checked at each move, so
        // showing or shrinking a frame later needs no rewiring.
        boxes_[i]->passOver = [this, i] { return !Reachable(boxes_[i]); };
    }
    for (int i = 0; i <= lastLabel; ++i)
        captions_[i] = MakeLabel(Frame0, QStringLiteral("Label1_%1").arg(i), QString());
}

VbFrame* TakeoffLandingWindow::BuildInputFrame(const char* name, const char* caption, TwRect at,
                                               RowColumns columns, std::initializer_list<InputRow> rows) {
    // Moves the listed boxes and captions from Frame0 into the new frame. The caption text and
    // unit come from the box's table row (table_[box - 1]), and the unit label is created here, so
    // units_ has entries only for boxes placed in some frame.
    VbFrame* frame = MakeFrame(Frame0, name, caption);
    PlaceTw(frame, at.left, at.top, at.width, at.height);
    for (const InputRow& r : rows) {
        boxes_[r.box]->setParent(frame);
        PlaceTw(boxes_[r.box], columns.boxLeft, r.top, 1000, r.height);
        captions_[r.label]->setParent(frame);
        const BoxDef& def = table_[static_cast<std::size_t>(r.box - 1)];
        captions_[r.label]->setText(QString::fromLatin1(def.meaning));
        // Caption and unit sit 30 below the row's top, which lines their text up with the box's.
        PlaceTw(captions_[r.label], columns.labelLeft, r.top + 30, columns.labelWidth, 255);
        units_[r.box] = MakeLabel(frame, QStringLiteral("LabelUnit_%1").arg(r.box), QString::fromLatin1(def.unit));
        PlaceTw(units_[r.box], columns.unitLeft, r.top + 30, columns.unitWidth, 255);
    }
    return frame;
}

VbFrame* TakeoffLandingWindow::MakeConfigFrame(const char* name, const char* caption, int top, int height) {
    // FrameACconfig must already be built by the derived window, or this dereferences a null
    // parent.
    VbFrame* f = MakeFrame(FrameACconfig, name, caption);
    PlaceTw(f, 120, top, 3975, height);
    return f;
}

void TakeoffLandingWindow::BuildAntiIceAndBleeds(int antiIceTop, int bleedsTop, int height) {
    Frame1EAI = MakeConfigFrame("Frame1EAI", "Anti-Ice", antiIceTop, height);
    OptionEAI1 = MakeOption(Frame1EAI, "OptionEAI1", "OFF", 240);
    OptionEAI2 = MakeOption(Frame1EAI, "OptionEAI2", "Cowl", 1500);
    // The three anti-ice buttons are wired to OptionEAI_Click(1 to 3) in ConnectCommonControls.
    OptionEAI3 = MakeOption(Frame1EAI, "OptionEAI3", "Cowl+Wing", 2700);
    FrameBLD = MakeConfigFrame("FrameBLD", "10th Stage Bleeds", bleedsTop, height);
    OptionBLD1 = MakeOption(FrameBLD, "OptionBLD1", "Closed", 240);
    OptionBLD2 = MakeOption(FrameBLD, "OptionBLD2", "Open", 1500);
}

void TakeoffLandingWindow::BuildAntiSkid(int top, int height) {
    FrameASK = MakeConfigFrame("FrameASK", "Anti-Skid", top, height);
    OptionASK1 = MakeOption(FrameASK, "OptionASK1", "ON", 240);
    OptionASK2 = MakeOption(FrameASK, "OptionASK2", "OFF", 1500);
}

void TakeoffLandingWindow::BuildRunwayCondition(TwRect frame, TwRect list) {
    FrameRWYcondition = MakeFrame(Frame0, "FrameRWYcondition", "Runway Condition");
    PlaceTw(FrameRWYcondition, frame.left, frame.top, frame.width, frame.height);
    Combo1 = new QComboBox(FrameRWYcondition);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    PlaceTw(Combo1, list.left, list.top, list.width, list.height);
}

void TakeoffLandingWindow::BuildGoButton(int left, int top) {
    CommandGo1 = MakeButton(Frame0, "CommandGo1", "Go");
    PlaceTw(CommandGo1, left, top, 675, 375);
    CommandGo1->setFont(MonoFont(12, true));
    // The icon is read from the program's own files folder each time the button is built.
    CommandGo1->setIcon(QIcon(LoadPicture(AppFilePath(QStringLiteral("GoButton.png")))));
}

void TakeoffLandingWindow::BuildAirportName(const QString& text, TwRect at) {
    // TextInfo[1] holds the airport name read from or saved to airport files.
    TextInfo[1] = new QLineEdit(text, Frame0);
    TextInfo[1]->setObjectName(QStringLiteral("TextInfo_1"));
    TextInfo[1]->setAlignment(Qt::AlignCenter);
    PlaceTw(TextInfo[1], at.left, at.top, at.width, at.height);
}

void TakeoffLandingWindow::BuildWarningLabel(TwRect at) {
    LabelWarning = MakeLabel(Frame0, QStringLiteral("LabelWarning"), QString());
    PlaceTw(LabelWarning, at.left, at.top, at.width, at.height);
    SetBackColor(LabelWarning, kWarningBack);
    LabelWarning->setFrameShape(QFrame::Box);
    LabelWarning->setAlignment(Qt::AlignCenter);
    LabelWarning->setWordWrap(true);
    LabelWarning->setFont(SansFont(12, true));
    // The note is a child of the warning label and stays hidden until ShowWarningCaption decides
    // to show it.
    LabelHandOverNote = MakeLabel(LabelWarning, QStringLiteral("LabelHandOverNote"),
                                  QString::fromLatin1(kWeightNotHandedOverNote));
    LabelHandOverNote->setAlignment(Qt::AlignCenter);
    LabelHandOverNote->setWordWrap(true);
    SetForeColor(LabelHandOverNote, kHandOverNoteColour);
    LabelHandOverNote->hide();
}

VbOutputBox* TakeoffLandingWindow::MakeOutputBox(const char* name, TwRect at, double points) {
    auto* box = new VbOutputBox(Frame0);
    box->setObjectName(QString::fromLatin1(name));
    PlaceTw(box, at.left, at.top, at.width, at.height);
    box->setFont(MonoFont(points, true));
    // The box is wider than the design by its scroll bar, so that its lines
    // have the design's whole width beside the bar (the window grows to
    // hold it); a box right of one made so moves over by as much.
    const int bar = box->verticalScrollBar()->sizeHint().width();
    // outputShift_ accumulates, so output boxes must be made from left to right. With a 17-pixel
    // bar, the first box widens by 17; the second also moves right by 17 and widens, leaving the
    // shift at 34.
    box->setGeometry(box->x() + outputShift_, box->y(), box->width() + bar, box->height());
    outputShift_ += bar;
    return box;
}

void TakeoffLandingWindow::SetBoxTabOrder() {
    // Hidden boxes on the chain are passed over by the keyboard.
    std::vector<bool> seen(table_.size() + 1, false);
    // Follows the Enter chain from box 1 through each row's enter field, linking tab order pair by
    // pair. It stops at a non-positive target or a box already linked, so a looping chain cannot
    // run forever. A chain 1 -> 3 -> 2 -> 0 gives tab order 1, 3, 2.
    int box = 1;
    seen[1] = true;
    for (int next = table_[0].enter; next > 0 && !seen[static_cast<std::size_t>(next)];
         next = table_[static_cast<std::size_t>(next - 1)].enter) {
        setTabOrder(boxes_[box], boxes_[next]);
        seen[static_cast<std::size_t>(next)] = true;
        box = next;
    }
}


void TakeoffLandingWindow::OnNavKey(int box, int key) {
    const BoxDef& def = table_[static_cast<std::size_t>(box - 1)];
    // Up and Down use the row's up and down targets; every other key, Enter included, uses its
    // enter target.
    int to = key == Qt::Key_Up ? def.up : key == Qt::Key_Down ? def.down : def.enter;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter passes over hidden and disabled boxes along the chain, to Go
        // at its end.
        std::vector<bool> seen(table_.size() + 1, false);
        seen[static_cast<std::size_t>(box)] = true;
        // Unreachable boxes are skipped along their own enter links; the seen set stops a chain
        // that returns to a box already passed.
        while (to > 0 && !seen[static_cast<std::size_t>(to)] && !Reachable(boxes_[to])) {
            seen[static_cast<std::size_t>(to)] = true;
            to = table_[static_cast<std::size_t>(to - 1)].enter;
        }
        // The walk ended on an unreachable box already seen, so focus stays where it is.
        if (to > 0 && !Reachable(boxes_[to])) return;
    }
    // kGoButton moves focus to Go; any other non-positive target leaves focus unchanged.
    if (to == kGoButton) TryFocus(CommandGo1);
    else if (to > 0) TryFocus(boxes_[to]);
}

void TakeoffLandingWindow::ConnectCommonControls() {
    connect(CommandGo1, &QPushButton::clicked, this, [this] { CommandGo1_Click(); });
    connect(CommandClear1, &QPushButton::clicked, this, [this] { CommandClear1_Click(); });
    // activated fires only on a user choice; programmatic changes go through
    // SelectRunwayCondition.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    const std::array<VbOption*, 3> eai{OptionEAI1, OptionEAI2, OptionEAI3};
    for (int b = 0; b < 3; ++b) connect(eai[b], &QRadioButton::clicked, this, [this, b] { OptionEAI_Click(b + 1); });
}

void TakeoffLandingWindow::TakeMeasureKeys(QLineEdit* box) {
    // Accepts the characters from space to ';' (digits, '.', ':' and some punctuation) but not
    // '+', ',', '-' or '/'.
    InstallKeyFilter(box, [](char16_t c) { return c >= 32 && c <= 59 && c != '+' && c != ',' && c != '-' && c != '/'; });
}

void TakeoffLandingWindow::BuildFileAndAirportMenus(const DatabaseItemNames& names, QAction*& fileDatabase,
                                                    QAction*& fileUpdate, QAction*& airportsUpdate) {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuFileOpen = MakeItem(file, "mnuFileOpen", "&Open");
    mnuFileSave = MakeItem(file, "mnuFileSave", "&Save Airport Data");
    MnuFileSaveOutput = MakeItem(file, "MnuFileSaveOutput", "Print/Save Output");
    file->addSeparator();
    fileDatabase = MakeItem(file, names.fileDatabase, "Database");
    fileUpdate = MakeItem(file, names.fileUpdate, names.updateCaption);
    file->addSeparator();
    mnuFilePrint = MakeItem(file, "mnuFilePrint", "&Print");
    mnuFileExit = MakeItem(file, "mnuFileExit", "E&xit");
    mnuTakeoff = bar->addAction(QStringLiteral("&Takeoff"));
    mnuTakeoff->setObjectName(QStringLiteral("mnuTakeoff"));
    mnuLanding = bar->addAction(QStringLiteral("&Landing"));
    mnuLanding->setObjectName(QStringLiteral("mnuLanding"));
    mnuWB = bar->addAction(QStringLiteral("&Weight && Bal."));
    mnuWB->setObjectName(QStringLiteral("mnuWB"));
    QMenu* airports = bar->addMenu(QStringLiteral("Airports"));
    mnuAirportsData = MakeItem(airports, "mnuAirportsData", "Database");
    airportsUpdate = MakeItem(airports, names.airportsUpdate, names.updateCaption);
}

void TakeoffLandingWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpMainHelp = MakeItem(help, "mnuHelpMainHelp", "&Main Help");
    mnuHelpAbout = MakeItem(help, "mnuHelpAbout", "&About This Software");
}

// Nav() is looked up on every trigger, not at connection time, so a navigation installed after the
// window is built is the one used.
void TakeoffLandingWindow::ConnectCommonMenus(QAction* fileDatabase, QAction* fileUpdate, QAction* airportsUpdate) {
    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    auto open = [this](QAction* a, DialogId d) {
        connect(a, &QAction::triggered, this, [this, d] { Nav().Open(d, id_, this); });
    };
    open(MnuFileSaveOutput, DialogId::OutputEditor);
    open(fileDatabase, DialogId::AirportDatabase);
    open(mnuAirportsData, DialogId::AirportDatabase);
    open(fileUpdate, DialogId::DatabaseUpdate);
    open(airportsUpdate, DialogId::DatabaseUpdate);
    open(mnuFilePrint, DialogId::Print);
    open(mnuHelpMainHelp, DialogId::Help);
    open(mnuHelpAbout, DialogId::About);
    connect(mnuFileExit, &QAction::triggered, this, [this] { Nav().Exit(id_); });
    auto switchTo = [this](QAction* a, MainWindowId to) {
        connect(a, &QAction::triggered, this, [this, to] { Nav().SwitchTo(id_, to); });
    };
    switchTo(mnuTakeoff, MainWindowId::Takeoff);
    switchTo(mnuLanding, MainWindowId::Landing);
    switchTo(mnuWB, MainWindowId::WB);
}

std::string TakeoffLandingWindow::OutputHead(const char* prefix) {
    // A prefix "P" and tail number "T" give "P, For  T" with two spaces after "For", then two CR
    // LF line ends.
    return ToStd(QString::fromLatin1(prefix) + QStringLiteral(", For  ") + App.TailNumber +
                 QStringLiteral("\r\n\r\n"));
}

void TakeoffLandingWindow::ShowWarning(const QString& text) {
    // Kept with LF line ends, as the label shows them.
    resultWarning_ = text;
    resultWarning_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ShowWarningLook();
}

void TakeoffLandingWindow::SetWarningColour(std::uint32_t bgr) {
    resultWarningColour_ = bgr;
    ShowWarningLook();
}

void TakeoffLandingWindow::ShowWarningLook() {
    // Before both output boxes exist only the text and colour are stored; a later call shows them.
    if (!TextOutputA || !TextOutputB) return;  // still being built: shown once built
    const WarningLabelLook look =
        WarningLabelOf(outOfDate_, ToStd(resultWarning_), resultWarningColour_, HandOverNotes().Noted(screen_));
    ShowWarningCaption(ToQ(look.Caption), look.Note);
    SetForeColor(LabelWarning, look.Colour);
}

void TakeoffLandingWindow::ShowResultsLook() {
    ShowWarningLook();
    // Out-of-date results are drawn in kOutOfDateColour; otherwise each box gets back its own text
    // colour.
    for (VbOutputBox* box : {TextOutputA, TextOutputB})
        SetForeColor(box, outOfDate_ ? kOutOfDateColour : box->TextColor());
}

void TakeoffLandingWindow::CheckResultsCurrent() {
    const bool now = freshness_.OutOfDate(ResultInputs());
    // Nothing is redrawn unless the out-of-date state actually flips.
    if (now == outOfDate_) return;
    outOfDate_ = now;
    ShowResultsLook();
}

void TakeoffLandingWindow::GoBegins() {
    // Tells the hand-over notes that this screen ran Go and forgets the remembered inputs before
    // the calculation; GoEnded then records the inputs the new results came from.
    HandOverNotes().Go(screen_);
    freshness_.Forget();
    CheckResultsCurrent();
    ShowWarningLook();
}

void TakeoffLandingWindow::GoEnded() {
    freshness_.Go(ResultInputs());
    CheckResultsCurrent();
}

// Qt calls slots in connection order, so these checks run after each control's own handler only if
// this runs after the handlers are connected.
void TakeoffLandingWindow::WatchResultInputs() {
    auto check = [this] { CheckResultsCurrent(); };
    for (std::size_t i = 1; i < boxes_.size(); ++i)
        if (boxes_[i]) connect(boxes_[i], &QLineEdit::textChanged, this, check);
    // Option buttons and check boxes as they change; buttons (the obstacle
    // and SID modes) and menu items (units) after their own handlers.
    for (QAbstractButton* b : Frame0->findChildren<QAbstractButton*>()) {
        // Checkable buttons are watched through toggled, which also fires when a group switches
        // another button off.
        if (b->isCheckable()) connect(b, &QAbstractButton::toggled, this, check);
        else connect(b, &QAbstractButton::clicked, this, check);
    }
    for (QComboBox* c : Frame0->findChildren<QComboBox*>()) {
        connect(c, &QComboBox::currentIndexChanged, this, check);
        connect(c, &QComboBox::activated, this, check);  // after the list's own handler
    }
    for (QAction* a : menuBar()->findChildren<QAction*>()) connect(a, &QAction::triggered, this, check);
}

void TakeoffLandingWindow::ShowWarningCaption(const QString& text, bool note) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString noteText = note ? LabelHandOverNote->text() : QString();
    // The label and the output boxes at their places of the design first.
    if (warningPlace_.isNull()) {
        // The design places are taken on the first call only; each later call starts from them, so
        // growth from an earlier caption never adds up.
        warningPlace_ = LabelWarning->geometry();
        if (TextOutputA) outputAPlace_ = TextOutputA->geometry();
        if (TextOutputB) outputBPlace_ = TextOutputB->geometry();
    }
    LabelWarning->setGeometry(warningPlace_);
    if (TextOutputA) TextOutputA->setGeometry(outputAPlace_);
    if (TextOutputB) TextOutputB->setGeometry(outputBPlace_);
    // The font of the design, made smaller until every line of the caption
    // and of the note under it fits the label, but not below the window's own
    // font.
    const QRect room = LabelWarning->contentsRect().adjusted(2, 2, -2, -2);
    // The shrinking stops at Frame0's font size.
    const double smallest = Frame0->font().pointSizeF();
    double points = 12;
    QFont font = SansFont(points, true);
    auto need = [&room](const QFont& f, const QString& lines) {
        if (lines.isEmpty()) return QRect();
        return QFontMetrics(f).boundingRect(QRect(room.left(), room.top(), room.width(), 100000),
                                            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines);
    };
    auto height = [&need, &shown, &noteText](const QFont& f) {
        return need(f, shown).height() + need(f, noteText).height();
    };
    auto width = [&need, &shown, &noteText](const QFont& f) {
        return std::max(need(f, shown).width(), need(f, noteText).width());
    };
    // Steps down 0.75 point at a time. With an 8.25-point window font it tries 12, 11.25, 10.5,
    // 9.75 and 9, then takes 8.25 without testing whether it fits.
    while (points - 0.75 >= smallest) {
        if (height(font) <= room.height() && width(font) <= room.width()) break;
        points -= 0.75;
        font = SansFont(points, true);
    }
    LabelWarning->setFont(font);
    LabelWarning->setText(shown);
    LabelHandOverNote->setFont(font);
    // Still too tall: the label grows downward and the output boxes below it
    // start lower by as much (their bottoms stay).
    const int extra = height(font) - room.height();
    if (extra > 0) {
        LabelWarning->setGeometry(warningPlace_.adjusted(0, 0, 0, extra));
        for (auto [box, place] : {std::pair{static_cast<QWidget*>(TextOutputA), outputAPlace_},
                                  std::pair{static_cast<QWidget*>(TextOutputB), outputBPlace_}}) {
            // Only output boxes whose design top lies at or below the label's design bottom are
            // pushed down.
            if (box && place.top() >= warningPlace_.bottom()) box->setGeometry(place.adjusted(0, extra, 0, 0));
        }
    }
    // The note at the foot of the label and the caption at its head, in the
    // room above the note; a note alone in the middle of the label.
    if (!note) {
        LabelWarning->setAlignment(Qt::AlignCenter);
        LabelHandOverNote->hide();
        return;
    }
    LabelWarning->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QRect inside = LabelWarning->contentsRect();
    // Without a caption the note fills the whole label and is centred by its own alignment;
    // otherwise it takes its measured height plus 2 at the foot.
    const int noteHeight = shown.isEmpty() ? inside.height() : need(font, noteText).height() + 2;
    LabelHandOverNote->setGeometry(inside.left(), inside.bottom() + 1 - noteHeight, inside.width(), noteHeight);
    LabelHandOverNote->show();
}

int TakeoffLandingWindow::OutputLineChars() const {
    // The usable width is the viewport minus the document margin on both sides.
    const int room = TextOutputA->viewport()->width() - 2 * static_cast<int>(TextOutputA->document()->documentMargin());
    const int advance = QFontMetrics(TextOutputA->font()).horizontalAdvance(QLatin1Char('M'));
    // Counts widths of 'M' in that room, so shorter lines in a proportional font are never cut. A
    // 500-pixel viewport with a 4-pixel margin leaves 492; an 8-pixel advance gives 61. A zero
    // advance gives 0.
    return advance > 0 ? room / advance : 0;
}

bool TakeoffLandingWindow::AcceptsText(int box, const std::string& text) const {
    return IsAcceptedText(screen_, box, text);
}

void TakeoffLandingWindow::PutOnScreen(const ScreenOutput& out) {
    // Warning text and colour change only when the output carries them; otherwise the label keeps
    // its current ones.
    if (out.Warning) ShowWarning(ToQ(*out.Warning));
    if (out.WarningColour) SetWarningColour(*out.WarningColour);
    // Box A's colour is set before its text; box B keeps its colour.
    TextOutputA->SetTextColor(out.BoxAColour);
    TextOutputA->SetText(out.BoxA);
    TextOutputB->SetText(out.BoxB);
}

void TakeoffLandingWindow::CopyAirportAndWeather(const TakeoffLandingWindow& from) {
    // Copies the texts of boxes 1 to 8 as they are, without the key filter check, so both windows'
    // tables must number those boxes alike.
    for (int i = 1; i <= 8; ++i) boxes_[i]->setText(from.boxes_[i]->text());
}

void TakeoffLandingWindow::ReadBoxes(std::span<std::string> texts) const {
    // texts needs table_.size() + 1 elements; texts[0] is left alone.
    for (int i = 1; i <= static_cast<int>(table_.size()); ++i) texts[i] = ToStd(boxes_[i]->text());
}

void TakeoffLandingWindow::WriteBackBoxes(std::span<const std::string> texts) {
    for (int i = 1; i <= static_cast<int>(table_.size()); ++i) {
        const QString t = ToQ(texts[i]);
        // Only boxes whose text differs are set, so textChanged and the freshness check fire only
        // for boxes that really change.
        if (boxes_[i]->text() != t) boxes_[i]->setText(t);
    }
}

bool TakeoffLandingWindow::OpenAirportFile(int items, bool fill) {
    const QString name = AirportFileDialog()(this, false);
    // A cancelled dialog changes nothing and reports false.
    if (name.isEmpty()) return false;
    int err = 0;
    const auto read = ReadAirportFile(FsPath(name), items, &err);
    // A file that cannot be read is named with the reason; a short one (or
    // none): no box changes.
    if (err != 0)
        AirportFileMessage()(this, QStringLiteral("The airport file could not be read.\r\ncannot read %1: %2")
                                       .arg(name, QString::fromStdString(FileErrorText(err))));
    // With fill false the file is only read and any error shown. The result is true only when the
    // boxes were filled.
    if (!read || !fill) return false;
    // Item 0 of the file is the airport name.
    TextInfo[1]->setText(ToQ((*read)[0]));
    // An item a box would refuse when typed or pasted leaves that box as it is.
    for (const BoxDef& b : table_) {
        // A row takes the file's item airportItem (1-based); rows with no item or one beyond the
        // items read are left as they are.
        if (b.airportItem <= 0 || b.airportItem > items) continue;
        const std::string& text = (*read)[static_cast<std::size_t>(b.airportItem - 1)];
        if (AcceptsText(b.index, text)) boxes_[b.index]->setText(ToQ(text));
    }
    return true;
}

}  // namespace cv612
