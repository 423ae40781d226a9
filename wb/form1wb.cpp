/*
 * Runs the weight-and-balance window: it builds every widget, positioned in twips (15 to a pixel),
 * reads the selected configuration and its file, lays the stations out for the configured seat and
 * baggage counts, draws the CG envelope diagram with its limit lines and markers, and runs the
 * commands. Each command goes the same way: Boxes() copies every box text into a wb::WBBoxes, a
 * wb:: function changes that copy and the WB state, and SetBoxes() writes back only the texts that
 * differ. freshness_ keeps the inputs of the last computed Go. Every edit calls
 * CheckResultsCurrent, which greys the results, points and legend once the inputs no longer match
 * them. The constructor has to call Build, BuildMenus and Load in that order.
 */
#include <QDate>
#include <QLocale>
#include "wb/form1wb.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <filesystem>

#include "base/safe_write.h"
#include "common/app_state.h"
#include "common/data_folder.h"
#include "screens/logic/hand_over_note.h"
#include "wb/formwbconfig.h"
#include "screens/navigation.h"
#include "base/numtext.h"
#include "screens/logic/result_freshness.h"
#include "wb/logic/wb_envelope.h"
#include "wb/logic/wb_keys.h"
#include "wb/logic/wb_layout.h"

namespace cv612 {

// Counts every SaveCurrentSettings call, including calls whose write fails; nothing in this file
// resets it.
int Form1WB::SaveCurrentSettingsCalls = 0;

namespace {

constexpr std::uint32_t kPanelColor = 0x00DBEDF4;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;
// Line colour for the first seven envelope segments in DrawEnvelop1; the remaining segments are
// drawn black.
const QColor kOutlineAColor(218, 217, 214);

// Turns twips into whole pixels, 15 twips to a pixel, rounded to the nearest: 2055 gives 137, 325
// gives 22 (21.67 rounded) and 7 gives 0.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Both WindowText and Text are set so the same call recolours labels and line edits. Clearing the
// red takes the application's ButtonText colour, not the widget's earlier colour.
void SetRed(QWidget* w, bool red) {
    QPalette p = w->palette();
    const QColor c = red ? VbColor(kRed) : QApplication::palette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Read-only, right-aligned box for a computed value; the parent widget owns it.
QLineEdit* ResultBox(QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    return b;
}

}  // namespace

// --- diagram controls ---------------------------------------------------

VbShape::VbShape(const char* name, QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setObjectName(QString::fromLatin1(name));
    // Clicks pass through to the widget beneath, so a diagram point never takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Keeps the twip position in LeftTw/TopTw and sets the geometry in pixels. Width and height are at
// least 1 px, so a size under 8 twips, which Px rounds to 0, still draws.
void VbShape::MoveTw(float left, float top, int widthTw, int heightTw) {
    LeftTw = left;
    TopTw = top;
    setGeometry(Px(left), Px(top), std::max(1, Px(widthTw)), std::max(1, Px(heightTw)));
}

void VbShape::SetGreyed(bool greyed) {
    // Repaints only when the state actually changes.
    if (greyed == greyed_) return;
    greyed_ = greyed;
    update();
}

void VbShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey = VbColor(kOutOfDateColour);
    p.setPen(QPen(greyed_ ? grey : QColor(Qt::black), 1));
    p.setBrush(greyed_ ? grey.lighter(120) : fill_);
    // The ellipse is inset by half a pixel so the 1 px pen stays inside the widget. When greyed,
    // both the outline and a lighter fill take the out-of-date colour.
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

VbImage::VbImage(const char* name, const QString& file, QWidget* parent) : QLabel(parent) {
    setObjectName(QString::fromLatin1(name));
    const QPixmap pic = LoadPicture(file);
    // The pixmap is set once here; Build's later scaling of Image3 works from this pixmap and
    // checks HasPicture first.
    if (!pic.isNull()) setPixmap(pic);  // a missing picture leaves the place empty
    setScaledContents(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbImage::MoveTw(float left, float top, int widthTw, int heightTw) {
    LeftTw = left;
    TopTw = top;
    // Unlike VbShape::MoveTw, a size that rounds to 0 px is kept, so a very small picture can
    // vanish.
    setGeometry(Px(left), Px(top), Px(widthTw), Px(heightTw));
}

EnvelopeFrame::EnvelopeFrame(const QString& caption, QWidget* parent) : VbFrame(caption, parent) {}

VbLine* EnvelopeFrame::Find(const QString& name) {
    // Linear search that returns the first line with that name, or null. The pointer goes into the
    // Lines vector, so it stays valid only until Lines grows. DrawWeightLines1 dereferences it
    // without a check, so the names must be the ones BuildDiagram pushed.
    for (VbLine& l : Lines)
        if (l.name == name) return &l;
    return nullptr;
}

void EnvelopeFrame::paintEvent(QPaintEvent* e) {
    // The frame is painted first and the lines on top. Line coordinates are held in twips and
    // divided by 15 as doubles, so they keep sub-pixel positions. Hidden lines are skipped.
    VbFrame::paintEvent(e);
    QPainter p(this);
    for (const VbLine& l : Lines) {
        if (!l.visible) continue;
        QPen pen(l.color, l.borderWidth);
        if (l.dotted) pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawLine(QPointF(l.X1 / 15.0, l.Y1 / 15.0), QPointF(l.X2 / 15.0, l.Y2 / 15.0));
    }
}

// --- the window ----------------------------------------------------------

std::function<void(QWidget*, const QString&)>& Form1WB::MessageBox() {
    // A static function object returned by reference, so a caller can replace it and every later
    // Message goes through the replacement. The default shows an information box titled CV612.
    static std::function<void(QWidget*, const QString&)> fn = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QStringLiteral("CV612"), text);
    };
    return fn;
}

void Form1WB::Message(const QString& text) { MessageBox()(this, text); }

Form1WB::Form1WB() {
    setObjectName(QStringLiteral("Form1WB"));
    // Build has to come first because BuildMenus and Load use its widgets. BuildMenus has to come
    // before Load, because ApplyWBConfiguration checks the menu items.
    Build();
    BuildMenus();
    Load();
}

Form1WB::~Form1WB() {
    // The editor is deleted only if it was ever created; looking it up through
    // WBConfigFormIfLoaded does not create one.
    if (FormWBconfig* ed = WBConfigFormIfLoaded()) delete ed;
}

void Form1WB::Build() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    SetBackColor(client, kPanelColor);
    Frame1 = new QWidget(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetBackColor(Frame1, kPanelColor);
    // Scrollbar for the content frame; it stays hidden until MakeWBFormsMedium's layout asks for
    // scrolling.
    VScroll1 = new QScrollBar(Qt::Vertical, client);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { OnScroll(); });

    const QFont frameFont = SansFont(8.25, true);
    const QFont layoutFont = SansFont(10, true);

    FrameLoad1 = MakeFrame(Frame1, "FrameLoad1", "Seat Loading");
    FrameBags1 = MakeFrame(Frame1, "FrameBags1", "Baggage Loading");
    FrameFuel1 = MakeFrame(Frame1, "FrameFuel1", "Fuel  (kg):");
    FrameWeights1 = MakeFrame(Frame1, "FrameWeights1", "Weight (kg):");
    FrameTrim = MakeFrame(Frame1, "FrameTrim", "Trim Setting:");
    FrameBOW = MakeFrame(Frame1, "FrameBOW", "");
    // The BOW boxes sit in this hidden frame. They still hold values that Boxes() reads, and edits
    // to them still feed CheckResultsCurrent.
    FrameBOW->hide();
    for (VbFrame* f : {FrameLoad1, FrameBags1, FrameFuel1, FrameWeights1, FrameTrim}) {
        f->setFont(frameFont);
        SetBackColor(f, kPanelColor);
    }

    auto stationLabel = [&](QWidget* parent, const QString& name, double points) {
        QLabel* l = MakeLabel(parent, name, QString());
        l->setFont(SansFont(points, true));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        SetBackColor(l, kWhite);
        return l;
    };
    // The station arrays are indexed from 1, so seat i is element i; element 0 is never set here.
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        LabelSeat1[i] = stationLabel(FrameLoad1, QStringLiteral("LabelSeat1_%1").arg(i), 10);
        TextSeat1[i] = new VbTextBox(i, FrameLoad1);
        TextSeat1[i]->setObjectName(QStringLiteral("TextSeat1_%1").arg(i));
        // Each box asks wb::IsKeyAccepted with its kind and station number, so the accepted keys
        // can differ by station. Navigation keys go to NavSeat with that number.
        TextSeat1[i]->SetKeyFilter([i](char16_t c) { return wb::IsKeyAccepted(wb::KeyBox::Seat, i, c); });
        TextSeat1[i]->onNavKey = [this, i](int key) { NavSeat(i, key); };
    }
    for (int j = 1; j <= wb::kMaxBaggStations; ++j) {
        LabelBagg1[j] = stationLabel(FrameBags1, QStringLiteral("LabelBagg1_%1").arg(j), 9);
        TextBagg1[j] = new VbTextBox(j, FrameBags1);
        TextBagg1[j]->setObjectName(QStringLiteral("TextBagg1_%1").arg(j));
        TextBagg1[j]->SetKeyFilter([j](char16_t c) { return wb::IsKeyAccepted(wb::KeyBox::Bagg, j, c); });
        TextBagg1[j]->onNavKey = [this, j](int key) { NavBagg(j, key); };
    }

    // Any edit to a seat box rechecks whether the last Go still matches the inputs.
    for (int i = 1; i <= wb::kMaxSeats; ++i)
        connect(TextSeat1[i], &QLineEdit::textChanged, this, [this] { CheckResultsCurrent(); });
    for (int j = 1; j <= wb::kMaxBaggStations; ++j)
        connect(TextBagg1[j], &QLineEdit::textChanged, this, [this] { CheckResultsCurrent(); });

    // Fuel.
    LabelFtitle1 = MakeLabel(FrameFuel1, QStringLiteral("LabelFtitle1"), QStringLiteral("At Ramp: ") + QString(47, '-'));
    // The hyphen rules are placeholders; MakeWBFormsMedium rebuilds them to fit the label width.
    LabelFtitle2 =
        MakeLabel(FrameFuel1, QStringLiteral("LabelFtitle2"), QStringLiteral("At Landing: ") + QString(44, '-'));
    for (QLabel* l : {LabelFtitle1, LabelFtitle2}) {
        l->setFont(frameFont);
        SetForeColor(l, 0x00C00000);
    }
    // Entry 0 is empty so that index k matches TextFuel[k]. Entries 1 to 3 are ramp tanks with
    // their capacity, 4 is taxi fuel and 5 to 7 are landing tanks. This array and fuelTops hold
    // eight entries, so kFuelBoxes can be 7 at most.
    const QString fuelCaptions[] = {QString(),
                                    QStringLiteral("Main (%1 kg)").arg(wb::kMainTankMax),
                                    QStringLiteral("Center (%1 kg)").arg(wb::kCenterTankMax),
                                    QStringLiteral("Aft (%1 kg)").arg(wb::kAftTankMax),
                                    QStringLiteral("Taxi Fuel"),
                                    QStringLiteral("Main"),
                                    QStringLiteral("Center"),
                                    QStringLiteral("Aft")};
    for (int k = 1; k <= wb::kFuelBoxes; ++k) {
        LabelFuel[k] = MakeLabel(FrameFuel1, QStringLiteral("LabelFuel%1").arg(k), fuelCaptions[k]);
        LabelFuel[k]->setFont(SansFont(8, true));
        TextFuel[k] = new VbTextBox(k, FrameFuel1);
        TextFuel[k]->setObjectName(QStringLiteral("TextFuel%1").arg(k));
        TextFuel[k]->setAlignment(Qt::AlignRight);
        TextFuel[k]->SetKeyFilter([](char16_t c) { return wb::IsKeyAccepted(wb::KeyBox::Fuel, 0, c); });
        TextFuel[k]->onNavKey = [this, k](int key) { NavFuel(k, key); };
        connect(TextFuel[k], &QLineEdit::textChanged, this, [this] { CheckResultsCurrent(); });
    }

    // Results.
    const char* weightCaptions[] = {"Ramp Weight", "Takeoff Weight", "Landing Weight", "Zero Fuel Weight"};
    // Unlike the station arrays, LabelW is indexed from 0. Its order (ramp, takeoff, landing, zero
    // fuel) matches the boxes array in MakeWBFormsMedium.
    for (int n = 0; n < 4; ++n) {
        LabelW[n] = MakeLabel(FrameWeights1, QStringLiteral("Label%1").arg(n), QString::fromLatin1(weightCaptions[n]));
        LabelW[n]->setFont(layoutFont);
    }
    TextRmpW = ResultBox(FrameWeights1, "TextRmpW");
    TextTOW = ResultBox(FrameWeights1, "TextTOW");
    TextLndW = ResultBox(FrameWeights1, "TextLndW");
    TextZFW = ResultBox(FrameWeights1, "TextZFW");
    for (QLineEdit* b : {TextRmpW, TextTOW, TextLndW, TextZFW}) b->setFont(layoutFont);

    // Given a starting geometry here; MakeWBFormsMedium moves the frame to its place in the
    // layout.
    PlaceTw(FrameTrim, 0, 0, 2055, 975);
    auto* lt20 = MakeLabel(FrameTrim, QStringLiteral("LabelTrim20"), QStringLiteral("Takeoff"));
    auto* lt12 = MakeLabel(FrameTrim, QStringLiteral("LabelTrim12"), QStringLiteral("Landing"));
    lt20->setFont(frameFont);
    lt12->setFont(frameFont);
    PlaceTw(lt20, 60, 315, 1200, 285);
    PlaceTw(lt12, 60, 630, 1200, 285);
    TextTrim20 = ResultBox(FrameTrim, "TextTrim20");
    TextTrim12 = ResultBox(FrameTrim, "TextTrim12");
    TextTrim20->setFont(SansFont(9.75, true));
    TextTrim12->setFont(SansFont(9.75, true));
    PlaceTw(TextTrim20, 1375, 300, 500, 285);
    PlaceTw(TextTrim12, 1380, 600, 480, 285);

    TextBOW = new QLineEdit(FrameBOW);
    TextBOW->setObjectName(QStringLiteral("TextBOW"));
    TextBOWarm = new QLineEdit(FrameBOW);
    TextBOWarm->setObjectName(QStringLiteral("TextBOWarm"));
    // A BOW change can make the shown results out of date, just as a loading change can.
    for (QLineEdit* b : {TextBOW, TextBOWarm})
        connect(b, &QLineEdit::textChanged, this, [this] { CheckResultsCurrent(); });

    // Buttons.
    CommandGo1 = MakeButton(Frame1, "CommandGo1", "Go");
    CommandGo1->setFont(MonoFont(12, true));
    CommandGo1->setIcon(QIcon(LoadPicture(AppFilePath(QStringLiteral("GoButton.png")))));
    Command170All = MakeButton(Frame1, "Command170All", "Auto Fill Seats 80 kg");
    SetBackColor(Command170All, 0x00C0FFFF);
    CmndClearSeats = MakeButton(Frame1, "CmndClearSeats", "Clear All Seats");
    CommandClear1 = MakeButton(Frame1, "CommandClear1", "Clear All Data");
    for (QPushButton* b : {Command170All, CmndClearSeats, CommandClear1}) b->setFont(SansFont(8, false));
    PlaceTw(CommandGo1, 9900, 8800, 675, 375);
    PlaceTw(Command170All, 200, 7330, 1875, 350);
    PlaceTw(CmndClearSeats, 2250, 7330, 1575, 350);
    PlaceTw(CommandClear1, 2600, 9400, 1155, 360);
    connect(CommandGo1, &QPushButton::clicked, this, [this] { CommandGo1_Click(); });
    connect(Command170All, &QPushButton::clicked, this, [this] { Command170All_Click(); });
    connect(CmndClearSeats, &QPushButton::clicked, this, [this] { CmndClearSeats_Click(); });
    connect(CommandClear1, &QPushButton::clicked, this, [this] { CommandClear1_Click(); });

    Image4 = new VbImage("Image4", AppFilePath(QStringLiteral("WBCabin.png")), Frame1);
    // The negative top puts the cabin picture 10 px above Frame1's edge. ApplyWBConfiguration
    // shows it only for selection 2.
    Image4->MoveTw(10160, -150, 1350, 7140);
    Image3 = new VbImage("Image3", AppFilePath(QStringLiteral("VelquistSplash.jpg")), Frame1);
    // The splash picture is scaled once, keeping its aspect ratio, to fit 3210 x 1500 twips.
    // Scaled contents are turned off so the label does not stretch it again.
    Image3->setScaledContents(false);
    if (Image3->HasPicture())
        Image3->setPixmap(Image3->pixmap().scaled(Tw(3210), Tw(1500), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image3->MoveTw(360, 7800, 3210, 1500);

    BuildDiagram();
}

void Form1WB::BuildDiagram() {
    // The lines are added in a fixed order. The first 31 are the envelope outline, which
    // DrawEnvelop1 reaches by position. The red dotted limit lines and the grey dotted BOW line
    // come after them and are found by name.
    FrameCGenv1 = new EnvelopeFrame(QStringLiteral("CG - Envelope"), Frame1);
    FrameCGenv1->setObjectName(QStringLiteral("FrameCGenv1"));
    FrameCGenv1->setFont(SansFont(8.25, true));
    SetBackColor(FrameCGenv1, kWhite);
    for (int n = 1; n <= 31; ++n) FrameCGenv1->Lines.push_back({QStringLiteral("Line%1").arg(n)});
    for (const char* name : {"LineMaxRampW", "LineMaxTOW", "LineMLW", "LineMZW"}) {
        VbLine l{QString::fromLatin1(name)};
        l.color = VbColor(kRed);
        l.dotted = true;
        FrameCGenv1->Lines.push_back(l);
    }
    VbLine bow{QStringLiteral("LineBOW")};
    bow.color = QColor(128, 128, 128);
    bow.dotted = true;
    FrameCGenv1->Lines.push_back(bow);

    // LabelWarning and LabelInputsChanged share a position (Load puts both there). ShowResultsLook
    // shows at most one of them at a time.
    LabelWarning = MakeLabel(FrameCGenv1, QStringLiteral("LabelWarning"), QStringLiteral("Warning!"));
    SetForeColor(LabelWarning, kRed);
    LabelWarning->setFont(SansFont(14, true));
    LabelInputsChanged =
        MakeLabel(FrameCGenv1, QStringLiteral("LabelInputsChanged"), QString::fromLatin1(kInputsChangedNotice));
    SetForeColor(LabelInputsChanged, kNoticeColour);
    LabelInputsChanged->setFont(SansFont(12, true));
    LabelInputsChanged->hide();
    LabelMRW = MakeLabel(FrameCGenv1, QStringLiteral("LabelMRW"), QString());
    LabelMTW = MakeLabel(FrameCGenv1, QStringLiteral("LabelMTW"), QString());
    LabelMLW = MakeLabel(FrameCGenv1, QStringLiteral("LabelMLW"), QString());
    LabelMZW = MakeLabel(FrameCGenv1, QStringLiteral("LabelMZW"), QString());
    LabelBOWline = MakeLabel(FrameCGenv1, QStringLiteral("LabelBOWline"), QString());
    SetForeColor(LabelBOWline, 0x00808080);
    const QString marker = AppFilePath(QStringLiteral("WBTakeoffPoint.png"));
    // Image2, Shape1 and Shape2 are the takeoff, landing and zero-fuel points, which
    // ShowPointsLook hides until a Go has run. The ...copy widgets are the legend's keys and stay
    // on show.
    Image2 = new VbImage("Image2", marker, FrameCGenv1);
    Shape1 = new VbShape("Shape1", QColor(0, 0, 255), FrameCGenv1);
    Shape2 = new VbShape("Shape2", QColor(255, 255, 128), FrameCGenv1);
    ImageTOWcopy = new VbImage("ImageTOWcopy", marker, FrameCGenv1);
    ShapeLDWcopy = new VbShape("ShapeLDWcopy", QColor(0, 0, 255), FrameCGenv1);
    ShapeZFWcopy = new VbShape("ShapeZFWcopy", QColor(255, 255, 128), FrameCGenv1);
    LabelLegend1 = MakeLabel(FrameCGenv1, QStringLiteral("LabelLegend1"), QString());
    LabelLegend2 = MakeLabel(FrameCGenv1, QStringLiteral("LabelLegend2"), QString());
    LabelLegend3 = MakeLabel(FrameCGenv1, QStringLiteral("LabelLegend3"), QString());
    for (QLabel* l : {LabelLegend1, LabelLegend2, LabelLegend3}) l->setFont(SansFont(8, false));
}

void Form1WB::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    MnuFileSaveOutput = MakeItem(file, "MnuFileSaveOutput", "Save Output / Print");
    file->addSeparator();
    mnuFileExit = MakeItem(file, "mnuFileExit", "E&xit");
    mnuTakeoff = menuBar()->addAction(QStringLiteral("&Takeoff"));
    mnuLanding = menuBar()->addAction(QStringLiteral("&Landing"));
    // The doubled ampersand shows a literal "&"; the single one before C marks the shortcut.
    mnuWBconfig = menuBar()->addAction(QStringLiteral("W&&B &Configuration"));
    MnuTotalWeight = menuBar()->addAction(QStringLiteral("Total Weight"));
    QMenu* sel = menuBar()->addMenu(QStringLiteral("&Select Configuration"));
    mnuSelectConfigurationUserDefined = MakeItem(sel, "mnuSelectConfigurationUserDefined", "&User Defined");
    mnuSelectConfigurationOriginal = MakeItem(sel, "mnuSelectConfigurationOriginal", "&Original Configuration");
    mnuSelectConfigurationUserDefined->setCheckable(true);
    mnuSelectConfigurationOriginal->setCheckable(true);
    // The Original Configuration item can only be shown checked; it cannot be picked from the
    // menu.
    mnuSelectConfigurationOriginal->setEnabled(false);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpUsingWB = MakeItem(help, "mnuHelpUsingWB", "Main Help");
    mnuHelpAbout = MakeItem(help, "mnuHelpAbout", "&About This Software");

    // Declared constexpr so the capture-less lambdas below can use it.
    constexpr MainWindowId self = MainWindowId::WB;
    connect(mnuFileExit, &QAction::triggered, this, [] { Nav().Exit(self); });
    connect(mnuTakeoff, &QAction::triggered, this, [] { Nav().SwitchTo(self, MainWindowId::Takeoff); });
    connect(mnuLanding, &QAction::triggered, this, [] { Nav().SwitchTo(self, MainWindowId::Landing); });
    connect(MnuFileSaveOutput, &QAction::triggered, this, [this] {
        // Set before the output editor opens, so the editor is opened with this module current.
        App.CurrentModule = QStringLiteral("WB");
        Nav().Open(DialogId::OutputEditor, self, this);
    });
    connect(mnuWBconfig, &QAction::triggered, this, [this] { mnuWBconfig_Click(); });
    connect(MnuTotalWeight, &QAction::triggered, this, [this] { MnuTotalWeight_Click(); });
    connect(mnuSelectConfigurationUserDefined, &QAction::triggered, this,
            [this] { mnuSelectConfigurationUserDefined_Click(); });
    connect(mnuHelpUsingWB, &QAction::triggered, this, [this] { Nav().Open(DialogId::Help, self, this); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { Nav().Open(DialogId::About, self, this); });
}

void Form1WB::Load() {
    setWindowTitle(QStringLiteral("Weight & Balance") + App.TitleSuffix);
    // App.FormLeft and App.FormTop are in twips, so they are divided by 15.
    move(App.FormLeft / 15, App.FormTop / 15);
    resize(Tw(11100), Tw(10100));
    App.CurrentModule = QStringLiteral("WB");
    LabelWarning->move(Tw(100), Tw(200));
    LabelWarning->hide();
    LabelInputsChanged->move(Tw(100), Tw(200));
    LabelInputsChanged->adjustSize();
    // -1 marks the state with no results: the diagram's points are parked and the legend shows no
    // numbers.
    WBfresh = -1;
    wb::ParkResults(WB);
    TextBOW->setText(ToQ(PlainNumber(WB.BOW)));
    TextBOWarm->setText(ToQ(PlainNumber(WB.BOWarm)));
    // Each fuel box starts at "0" before the configuration file can fill it.
    for (int k = 1; k <= wb::kFuelBoxes; ++k) TextFuel[k]->setText(QStringLiteral("0"));
    for (QLineEdit* b : {TextRmpW, TextTOW, TextLndW, TextZFW}) b->clear();
    // The selection is read before the configuration file because ConfigFileName depends on
    // WBconfigSel.
    ReadSelectionFile();
    ReadWBconfig();
    ApplyWBConfiguration();
    SpremiWBFormu();
    ShowPointsLook();
}

void Form1WB::ReadSelectionFile() {
    // Falls back to the user-defined configuration (1) and writes that choice back when the file
    // can't be read or holds no selection. A failed write is reported, and selection 1 is still
    // used.
    const auto path = AppFsPath(wb::kConfigNumFile);
    const auto text = wb::ReadWholeFile(path, wb::kConfigFileMaxBytes);
    const auto sel = text ? wb::ReadSelection(*text) : std::nullopt;
    if (sel) {
        WB.WBconfigSel = *sel;
        return;
    }
    // Missing or holding neither configuration: the user-defined one, kept.
    WB.WBconfigSel = 1;
    const SafeWriteResult r = SafeWriteFile(path, wb::SelectionText(1));
    if (!r.ok)
        Message(QStringLiteral("The configuration selection could not be saved (%1).").arg(ToQ(r.error)));
}

wb::WBBoxes Form1WB::Boxes() const {
    // Labels are copied along with the box texts because the configuration can change station
    // captions.
    wb::WBBoxes b;
    b.TextBOW = ToStd(TextBOW->text());
    b.TextBOWarm = ToStd(TextBOWarm->text());
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        b.TextSeat[i] = ToStd(TextSeat1[i]->text());
        b.LabelSeat[i] = ToStd(LabelSeat1[i]->text());
    }
    for (int j = 1; j <= wb::kMaxBaggStations; ++j) {
        b.TextBagg[j] = ToStd(TextBagg1[j]->text());
        b.LabelBagg[j] = ToStd(LabelBagg1[j]->text());
    }
    for (int k = 1; k <= wb::kFuelBoxes; ++k) b.TextFuel[k] = ToStd(TextFuel[k]->text());
    b.TextRmpW = ToStd(TextRmpW->text());
    b.TextTOW = ToStd(TextTOW->text());
    b.TextLndW = ToStd(TextLndW->text());
    b.TextZFW = ToStd(TextZFW->text());
    b.TextTrim20 = ToStd(TextTrim20->text());
    b.TextTrim12 = ToStd(TextTrim12->text());
    return b;
}

void Form1WB::SetBoxes(const wb::WBBoxes& b) {
    // setText is called only when the text differs. Unchanged boxes then emit no textChanged and
    // keep their cursor, and CheckResultsCurrent runs only for real changes.
    auto set = [](QLineEdit* e, const std::string& t) {
        const QString q = ToQ(t);
        if (e->text() != q) e->setText(q);
    };
    set(TextBOW, b.TextBOW);
    set(TextBOWarm, b.TextBOWarm);
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        set(TextSeat1[i], b.TextSeat[i]);
        LabelSeat1[i]->setText(ToQ(b.LabelSeat[i]));
    }
    for (int j = 1; j <= wb::kMaxBaggStations; ++j) {
        set(TextBagg1[j], b.TextBagg[j]);
        LabelBagg1[j]->setText(ToQ(b.LabelBagg[j]));
    }
    for (int k = 1; k <= wb::kFuelBoxes; ++k) set(TextFuel[k], b.TextFuel[k]);
    set(TextRmpW, b.TextRmpW);
    set(TextTOW, b.TextTOW);
    set(TextLndW, b.TextLndW);
    set(TextZFW, b.TextZFW);
    set(TextTrim20, b.TextTrim20);
    set(TextTrim12, b.TextTrim12);
}

// A weight is handed over only while the results are current and its box is not empty, so cleared
// or out-of-date results pass on no weight.
WBHandOver Form1WB::HandOver() const {
    // Out-of-date weights are not handed over.
    return {WB.WBTOWeight, WB.WBLDWeight, !outOfDate_ && !TextTOW->text().isEmpty(),
            !outOfDate_ && !TextLndW->text().isEmpty(), wb::HandOverLoading(WB, Boxes())};
}

// --- configuration ------------------------------------------------------------

void Form1WB::ReadWBconfig() {
    // A missing file is read as empty text, so the configuration items come from an empty read
    // rather than being skipped.
    const auto text = wb::ReadWholeFile(AppFsPath(wb::ConfigFileName(WB.WBconfigSel)), wb::kConfigFileMaxBytes);
    const wb::ConfigRead r = wb::ReadConfigItems(text.value_or(std::string()));
    wb::WBBoxes b = Boxes();
    FormWBconfig* ed = WBConfigFormIfLoaded();
    // When the editor is not open, its values go to EditorShadow instead, so what is read here can
    // still reach the editor later.
    wb::EditorBoxes e = ed ? ed->Boxes() : EditorShadow;
    wb::ReadWBconfig(r, WB, b, e);
    SetBoxes(b);
    if (ed) ed->SetBoxes(e);
    else EditorShadow = e;
}

void Form1WB::LoadCurrentSettings() {
    const auto text = wb::ReadWholeFile(AppFsPath(wb::ConfigFileName(WB.WBconfigSel)), wb::kConfigFileMaxBytes);
    // Unlike ReadWBconfig, a missing file changes nothing here.
    if (!text) return;
    wb::WBBoxes b = Boxes();
    wb::LoadCurrentSettings(wb::ReadConfigItems(*text), WB, b);
    SetBoxes(b);
}

bool Form1WB::SaveCurrentSettings() {
    ++SaveCurrentSettingsCalls;
    // The current loading and state are written to the selected configuration's file.
    // SafeWriteFile reports success in r.ok, and on failure the message says the file keeps its
    // previous contents.
    const std::string text = wb::ConfigFileText(wb::CurrentSettingsItems(WB, Boxes()));
    const SafeWriteResult r = SafeWriteFile(AppFsPath(wb::ConfigFileName(WB.WBconfigSel)), text);
    if (!r.ok) {
        Message(QStringLiteral("The loading could not be saved in %1 (%2). The file keeps its previous contents.")
                    .arg(QString::fromLatin1(wb::ConfigFileName(WB.WBconfigSel)), ToQ(r.error)));
    }
    return r.ok;
}

void Form1WB::ApplyWBConfiguration() {
    const int sel = WB.WBconfigSel;
    // A selection other than 1 or 2 leaves the menu checks, the diagram title, the cabin picture
    // and the boxes as they are.
    if (sel != 1 && sel != 2) return;
    mnuSelectConfigurationUserDefined->setChecked(sel == 1);
    mnuSelectConfigurationOriginal->setChecked(sel == 2);
    FrameCGenv1->setTitle(ToQ(wb::EnvelopeCaption(WB.WBconfigSel, ToStd(App.TailNumber))));
    Image4->setVisible(sel == 2);
    ReadWBconfig();
}

void Form1WB::SpremiWBFormu() {
    // Loads the saved loading, lays the window out again for the new seat and baggage counts, and
    // then rechecks whether the shown results still match the inputs.
    LoadCurrentSettings();
    MakeWBFormsMedium();
    CheckResultsCurrent();
}

void Form1WB::mnuSelectConfigurationUserDefined_Click() {
    // The configuration's own loading replaces the one shown: nothing of the
    // last Go belongs to it.
    ResultsGone();
    WB.WBconfigSel = 1;
    ApplyWBConfiguration();
    // The new selection is saved after it has been applied; if the write fails, the selection
    // still holds until the program closes.
    const SafeWriteResult r = SafeWriteFile(AppFsPath(wb::kConfigNumFile), wb::SelectionText(1));
    if (!r.ok)
        Message(QStringLiteral("The configuration selection could not be saved (%1).").arg(ToQ(r.error)));
    SpremiWBFormu();
}

void Form1WB::mnuWBconfig_Click() {
    // The editor shows the selected configuration as its file holds it. This
    // window keeps its loading, its results and their out-of-date state
    // until the editor's Save refreshes it; a Cancel leaves it as it is.
    editorOpening_ = WB;
    FormWBconfig& ed = WBConfigForm(this);
    const auto text = wb::ReadWholeFile(AppFsPath(wb::ConfigFileName(WB.WBconfigSel)), wb::kConfigFileMaxBytes);
    wb::WBState s = WB;
    wb::WBBoxes b = Boxes();
    wb::EditorBoxes e = ed.Boxes();
    // ReadWBconfig fills the copies s and b, so only the editor's boxes take the file's values; WB
    // and this window's boxes are left alone.
    wb::ReadWBconfig(wb::ReadConfigItems(text.value_or(std::string())), s, b, e);
    ed.SetBoxes(e);
    // This window is disabled while the editor is open, and EditorClosed enables it again.
    DisableWhileServed(this);
    ShowActive(&ed, this);
}

void Form1WB::EditorClosed(bool saved) {
    // On cancel WB goes back to its state when the editor opened; on save it keeps whatever the
    // save set.
    if (!saved && editorOpening_) WB = *editorOpening_;
    editorOpening_.reset();
    EnableAfterServed(this);
}

// --- layout ----------------------------------------------------------------

void Form1WB::MakeWBFormsMedium() {
    // A maximized window keeps its size and layout; the layout is redone on the next call that
    // finds it not maximized.
    if (isMaximized()) return;
    App.FormMinWidth = 10000;
    App.FormMinHeight = 10000;
    resize(Tw(wb::kWBWindowWidth) - 8, Tw(wb::kWBWindowHeight) - 30);
    // Frame positions and sizes come from wb::LayOut for the configured seat and baggage counts.
    const wb::WBLayout l = wb::LayOut(WB.NumSeats, WB.NumBaggStations);
    const QFont layoutFont = SansFont(10, true);

    PlaceTw(FrameCGenv1, l.EnvLeft, l.EnvTop, l.EnvWidth, l.EnvHeight);
    // The envelope size in twips is stored for DrawEnvelop1 and DrawWeightLines1, which both run
    // further down.
    FrameCGenv1->WidthTw = l.EnvWidth;
    FrameCGenv1->HeightTw = l.EnvHeight;
    // Every station box is placed, but only the first NumSeats are shown; the rest keep their
    // place hidden.
    for (int i = 1; i <= wb::kMaxSeats; ++i) {
        PlaceTw(LabelSeat1[i], 50, wb::StationRowTop(i), 2500, 325);
        PlaceTw(TextSeat1[i], 2560, wb::StationRowTop(i), 1200, 325);
        TextSeat1[i]->setAlignment(Qt::AlignRight);
        TextSeat1[i]->setFont(layoutFont);
        LabelSeat1[i]->setVisible(i <= WB.NumSeats);
        TextSeat1[i]->setVisible(i <= WB.NumSeats);
    }
    for (int j = 1; j <= wb::kMaxBaggStations; ++j) {
        PlaceTw(LabelBagg1[j], 50, wb::StationRowTop(j), 2500, 325);
        PlaceTw(TextBagg1[j], 2560, wb::StationRowTop(j), 1200, 325);
        TextBagg1[j]->setAlignment(Qt::AlignRight);
        TextBagg1[j]->setFont(layoutFont);
        LabelBagg1[j]->setVisible(j <= WB.NumBaggStations);
        TextBagg1[j]->setVisible(j <= WB.NumBaggStations);
    }
    PlaceTw(FrameLoad1, 50, 0, 3830, l.LoadHeight);
    PlaceTw(FrameBags1, 50, l.BagsTop, 3830, l.BagsHeight);

    PlaceTw(FrameWeights1, l.WeightsLeft, l.WeightsTop, 3150, 1600);
    // Rows 330 apart, each caption ending before its box.
    QLineEdit* const boxes[] = {TextRmpW, TextTOW, TextLndW, TextZFW};
    for (int n = 0; n < 4; ++n) {
        // The box tops are 190, 520, 850 and 1180 twips, and each caption sits 60 twips lower. The
        // last box ends at 1505, inside the 1600-twip frame.
        const int boxTop = 190 + n * 330;
        PlaceTw(LabelW[n], 50, boxTop + 60, 2000, 265);
        PlaceTw(boxes[n], 2100, boxTop, 1000, 325);
    }
    PlaceTw(FrameTrim, l.TrimLeft, l.TrimTop, 2055, 975);

    PlaceTw(FrameFuel1, l.FuelLeft, l.FuelTop, 3300, 2800);
    // The headings and the rows one under the other, 285 a row, the
    // captions ending before the boxes.
    PlaceTw(LabelFtitle1, 50, 165, 3100, 225);
    PlaceTw(LabelFtitle2, 50, 1590, 3100, 225);
    // The headings' rules of hyphens end where the label does.
    for (auto [label, heading] : {std::pair{LabelFtitle1, "At Ramp: "}, std::pair{LabelFtitle2, "At Landing: "}}) {
        const QFontMetrics metrics(label->font());
        QString text = QString::fromLatin1(heading);
        while (metrics.horizontalAdvance(text + QLatin1Char('-')) <= label->contentsRect().width())
            text += QLatin1Char('-');
        label->setText(text);
    }
    // The three ramp tanks are 285 apart starting at 390. Taxi fuel sits lower, at 1290. The three
    // landing tanks follow at 1815, below the At Landing heading at 1590.
    const int fuelTops[] = {0, 390, 675, 960, 1290, 1815, 2100, 2385};
    for (int k = 1; k <= wb::kFuelBoxes; ++k) {
        PlaceTw(LabelFuel[k], 50, fuelTops[k], 2040, 285);
        PlaceTw(TextFuel[k], 2100, fuelTops[k], 950, 285);
        TextFuel[k]->setFont(layoutFont);
    }

    LabelWarning->resize(Tw(3300), Tw(400));
    DrawEnvelop1();
    DrawWeightLines1();

    PlaceTw(Command170All, l.AutoFillLeft, l.AutoFillTop, 1875, 350);
    PlaceTw(CmndClearSeats, l.ClearSeatsLeft, l.ClearSeatsTop, 1575, 350);
    PlaceTw(CommandClear1, l.ClearAllLeft, l.ClearAllTop, 1155, 360);
    PlaceTw(CommandGo1, l.GoLeft, l.GoTop, 675, 375);

    // The frame's current top is kept when scrolling is needed, so the scroll offset survives a
    // relayout. Without scrolling the frame goes back to the top.
    const int frame1Top = Frame1->y();
    Frame1HeightTw = l.Frame1Height;
    // Signals are blocked so that setRange, which can clamp the value, does not call OnScroll
    // while the layout is half done.
    VScroll1->blockSignals(true);
    if (l.ScrollShown) {
        Frame1->setGeometry(0, frame1Top, Tw(l.Frame1Width), Tw(l.Frame1Height));
        VScroll1->setGeometry(Tw(l.ScrollLeft), Tw(80), Tw(255), Tw(l.ScrollHeight));
        VScroll1->setSingleStep(100);
        VScroll1->setPageStep(1000);
        VScroll1->setRange(0, l.ScrollMax);
        VScroll1->show();
    } else {
        Frame1->setGeometry(0, 0, Tw(l.Frame1Width), Tw(l.Frame1Height));
        VScroll1->hide();
    }
    VScroll1->blockSignals(false);
}

void Form1WB::OnScroll() {
    VScroll1->blockSignals(true);
    // The range is recomputed from the height stored by MakeWBFormsMedium. Signals are blocked
    // because a clamped value would emit valueChanged and call this method again.
    VScroll1->setRange(0, wb::ScrollMaxOnScroll(Frame1HeightTw, wb::kWBWindowHeight));
    VScroll1->blockSignals(false);
    // The content moves up by the scroll value, read as twips.
    Frame1->move(0, -Tw(VScroll1->value()));
}

// --- diagram ---------------------------------------------------------------

void Form1WB::DrawEnvelop1() {
    const auto placed = wb::PlaceEnvelope(FrameCGenv1->WidthTw, FrameCGenv1->HeightTw);
    // Only the first 31 lines are the outline. Placed segments beyond 31 are ignored, and lines
    // with no segment are hidden.
    for (std::size_t n = 0; n < 31; ++n) {
        VbLine& line = FrameCGenv1->Lines[n];
        if (n < placed.size()) {
            line.X1 = placed[n].x1;
            line.Y1 = placed[n].y1;
            line.X2 = placed[n].x2;
            line.Y2 = placed[n].y2;
            line.color = n < 7 ? kOutlineAColor : QColor(Qt::black);
            line.borderWidth = 1;
            line.visible = true;
        } else {
            line.visible = false;
        }
    }
    FrameCGenv1->update();
}

void Form1WB::DrawWeightLines1() {
    const double W = FrameCGenv1->WidthTw;
    const double H = FrameCGenv1->HeightTw;
    // BOW is taken again from the hidden box's leading number on each redraw, so an edited BOW
    // moves the BOW line.
    WB.BOW = LeadingNumber(ToStd(TextBOW->text()));
    const wb::WeightLinesPlacement p = wb::PlaceWeightLines(W, H, WB, WB.BOW);
    TOWpercMAC = p.TOWpercMAC;
    LDWpercMAC = p.LDWpercMAC;
    ZFWpercMAC = p.ZFWpercMAC;

    LabelMRW->hide();
    LabelMRW->setText(QStringLiteral("Max. Ramp Weight"));
    LabelMTW->setText(QStringLiteral("Max. T.O. Weight"));
    LabelMLW->setText(QStringLiteral("Max. Land. Weight"));
    LabelMZW->setText(QStringLiteral("Max. Zero Fuel Wgt."));
    LabelBOWline->setText(QStringLiteral("BOW"));
    for (QLabel* l : {LabelMRW, LabelMTW, LabelMLW, LabelMZW, LabelBOWline}) l->setFont(SansFont(8, true));
    for (QLabel* l : {LabelMRW, LabelMTW, LabelMLW, LabelMZW}) SetForeColor(l, 0);

    auto setLine = [&](const char* name, const wb::PlacedLine& pl) {
        VbLine* line = FrameCGenv1->Find(QString::fromLatin1(name));
        line->X1 = pl.x1;
        line->Y1 = pl.y1;
        line->X2 = pl.x2;
        line->Y2 = pl.y2;
        line->visible = true;
    };
    setLine("LineMaxRampW", p.LineMaxRampW);
    // The ramp-weight line gets coordinates but stays hidden, as does LabelMRW.
    FrameCGenv1->Find(QStringLiteral("LineMaxRampW"))->visible = false;
    setLine("LineMaxTOW", p.LineMaxTOW);
    setLine("LineMLW", p.LineMLW);
    setLine("LineMZW", p.LineMZW);
    setLine("LineBOW", p.LineBOW);

    LabelMRW->setGeometry(Tw(50), Px(p.TopMRW), Tw(3000), LabelMRW->sizeHint().height());
    LabelMTW->setGeometry(Tw(50), Px(p.TopMTW), Tw(3000), LabelMTW->sizeHint().height());
    LabelMLW->setGeometry(Tw(50), Px(p.TopMLW), Tw(3000), LabelMLW->sizeHint().height());
    LabelMZW->setGeometry(Tw(50), Px(p.TopMZW), Tw(1900), Tw(400));
    LabelBOWline->setGeometry(Tw(50), Px(p.TopBOWline), Tw(1000), LabelBOWline->sizeHint().height());

    Image2->MoveTw(p.Image2.left, p.Image2.top, 480, 480);
    Shape1->MoveTw(p.Shape1.left, p.Shape1.top, 110, 110);
    Shape2->MoveTw(p.Shape2.left, p.Shape2.top, 110, 110);
    // The legend's aircraft smaller than the diagram's, so that it stays
    // clear of its text and of the landing symbol under it.
    ImageTOWcopy->MoveTw(p.ImageTOWcopy.left, p.ImageTOWcopy.top, 360, 360);
    ShapeLDWcopy->MoveTw(p.ShapeLDWcopy.left, p.ShapeLDWcopy.top, 105, 105);
    ShapeZFWcopy->MoveTw(p.ShapeZFWcopy.left, p.ShapeZFWcopy.top, 105, 105);
    // The second argument is true while no Go results are held (WBfresh is -1), and LegendTexts
    // uses it for that case.
    const auto legend = wb::LegendTexts(WB, WBfresh == -1);
    QLabel* labels[] = {LabelLegend1, LabelLegend2, LabelLegend3};
    const float tops[] = {p.TopLegend1, p.TopLegend2, p.TopLegend3};
    // One line each, 200 apart, right of the symbols.
    for (int n = 0; n < 3; ++n) {
        labels[n]->setText(ToQ(legend[n]));
        // Width is the frame width less 350 twips (about 23 px), but never under 250 twips, so a
        // narrow diagram still gets a legend label.
        labels[n]->setGeometry(Tw(300), Px(tops[n]), std::max(Tw(250), static_cast<int>(W / 15) - Tw(350)), Tw(190));
    }
    // Raised so the warning stays above the lines and labels just moved.
    LabelWarning->raise();
    FrameCGenv1->update();
}

// --- commands --------------------------------------------------------------------

void Form1WB::ShowOutcome(const wb::WBCommandOutcome& o) {
    // Order matters here: colours are reset first, then a computed Go sets its red marks, then
    // cleared results park the points. marks_ keeps the marks for ShowResultsLook.
    if (o.ColoursReset) {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelLegend1, LabelLegend2, LabelLegend3, TextZFW, TextTOW,
                                                          TextLndW, TextRmpW})
            SetRed(w, false);
    }
    if (o.Computed) {
        WBfresh = 0;
        DrawWeightLines1();
        SetRed(TextRmpW, o.RedRmpW);
        SetRed(TextTOW, o.RedTOW);
        SetRed(TextLndW, o.RedLndW);
        SetRed(TextZFW, o.RedZFW);
        SetRed(LabelLegend1, o.RedLegend1);
        SetRed(LabelLegend2, o.RedLegend2);
        SetRed(LabelLegend3, o.RedLegend3);
    }
    if (o.ResultsCleared) {
        // The diagram with its points parked and the legend without numbers.
        WBfresh = -1;
        DrawWeightLines1();
    }
    marks_ = o;
    LabelWarning->setVisible(o.Warning);
    // Messages appear one after another, each in its own box, before the focus moves.
    for (const std::string& m : o.Messages) Message(ToQ(m));
    FocusBox(o.Focus);
}

void Form1WB::FocusBox(const wb::BoxRef& ref) {
    switch (ref.box) {
    // The index comes from the wb outcome and is used without a range check.
    case wb::Box::Seat: TryFocus(TextSeat1[ref.index]); break;
    case wb::Box::Bagg: TryFocus(TextBagg1[ref.index]); break;
    case wb::Box::Fuel: TryFocus(TextFuel[ref.index]); break;
    case wb::Box::Go: TryFocus(CommandGo1); break;
    case wb::Box::None:
    case wb::Box::BOW:
    case wb::Box::BOWarm: break;  // the focus stays
    }
}

void Form1WB::CommandGo1_Click() {
    // Nothing is out of date while the Go runs.
    freshness_.Forget();
    CheckResultsCurrent();
    wb::WBBoxes b = Boxes();
    const wb::WBCommandOutcome o = wb::Go(WB, b, isVisible());
    SetBoxes(b);
    if (o.Computed) {
        // The inputs are taken after SetBoxes, so the freshness record matches the boxes as they
        // now stand.
        freshness_.Go(wb::GoInputs(WB, Boxes()));
    } else if (o.ResultsCleared) {
        lastGoSheet_.reset();
    }
    // The weights of this Go and the loading they belong to outlast the
    // window, for the hand-over notes; a failed Go leaves none.
    std::optional<WBGoWeights> handOver;
    if (o.Computed) handOver = WBGoWeights{wb::HandOverLoading(WB, Boxes()), WB.WBTOWeight, WB.WBLDWeight};
    HandOverNotes().WBGo(std::move(handOver));
    ShowOutcome(o);
    // Taken after ShowOutcome because LoadSheetOfWindow reads whether LabelWarning is shown, and
    // ShowOutcome sets that.
    if (o.Computed) lastGoSheet_ = LoadSheetOfWindow();
    ShowPointsLook();
}

void Form1WB::ResultsGone() {
    // Clears everything that belongs to the last Go: the hand-over note, the freshness record, the
    // stored sheet, the red marks and the out-of-date flag.
    HandOverNotes().WBGo(std::nullopt);
    freshness_.Forget();
    lastGoSheet_.reset();
    marks_ = {};
    outOfDate_ = false;
    wb::WBBoxes b = Boxes();
    wb::ClearResults(WB, b);
    SetBoxes(b);
    // The legend without numbers, the points parked and hidden, every result
    // in its normal colour.
    WBfresh = -1;
    DrawWeightLines1();
    ShowResultsLook();
}

void Form1WB::ShowPointsLook() {
    // The diagram points are shown only once a Go has stored a load sheet.
    const bool shown = lastGoSheet_.has_value();
    for (QWidget* point : std::initializer_list<QWidget*>{Image2, Shape1, Shape2}) point->setVisible(shown);
    // A disabled picture is drawn greyed. The legend's keys stay on show and
    // follow the points' colours.
    for (VbImage* aircraft : {Image2, ImageTOWcopy}) aircraft->setEnabled(!outOfDate_);
    for (VbShape* point : {Shape1, Shape2, ShapeLDWcopy, ShapeZFWcopy}) point->SetGreyed(outOfDate_);
}

void Form1WB::CheckResultsCurrent() {
    // textChanged can fire during Build and Load, before these widgets exist.
    if (!TextBOWarm || !LabelLegend3) return;  // still being built
    const bool now = freshness_.OutOfDate(wb::GoInputs(WB, Boxes()));
    // The look is redrawn only when the out-of-date state flips.
    if (now == outOfDate_) return;
    outOfDate_ = now;
    ShowResultsLook();
}

void Form1WB::ShowResultsLook() {
    const std::pair<QWidget*, bool> results[] = {
        {TextRmpW, marks_.RedRmpW},         {TextTOW, marks_.RedTOW},           {TextLndW, marks_.RedLndW},
        {TextZFW, marks_.RedZFW},           {LabelLegend1, marks_.RedLegend1}, {LabelLegend2, marks_.RedLegend2},
        {LabelLegend3, marks_.RedLegend3}, {TextTrim20, false},                {TextTrim12, false}};
    for (const auto& [w, red] : results) {
        // Grey takes priority over any red mark. The trim boxes are never marked red.
        if (outOfDate_) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, VbColor(kOutOfDateColour));
            p.setColor(QPalette::Text, VbColor(kOutOfDateColour));
            w->setPalette(p);
        } else {
            SetRed(w, red);
        }
    }
    // The warning is hidden while out of date, so it never sits on top of the inputs-changed
    // notice.
    LabelWarning->setVisible(!outOfDate_ && marks_.Warning);
    LabelInputsChanged->setVisible(outOfDate_);
    LabelInputsChanged->raise();
    ShowPointsLook();
}

void Form1WB::MnuTotalWeight_Click() {
    wb::WBBoxes b = Boxes();
    // Changes the boxes and shows messages, but leaves the freshness record, the diagram and the
    // result colours as they are.
    const wb::WBCommandOutcome o = wb::TotalWeight(WB, b, WBOutput);
    SetBoxes(b);
    for (const std::string& m : o.Messages) Message(ToQ(m));
    FocusBox(o.Focus);
}

void Form1WB::CommandClear1_Click() {
    // Results are dropped before the data is cleared, so no hand-over note or load sheet outlives
    // the data.
    ResultsGone();
    wb::WBBoxes b = Boxes();
    wb::ClearAllData(WB, b);
    SetBoxes(b);
}

void Form1WB::CmndClearSeats_Click() {
    wb::WBBoxes b = Boxes();
    wb::ClearAllSeats(b);
    SetBoxes(b);
}

void Form1WB::Command170All_Click() {
    wb::WBBoxes b = Boxes();
    wb::AutoFillSeats(WB, b);
    SetBoxes(b);
    // After auto-fill the focus moves on to the first baggage box.
    TryFocus(TextBagg1[1]);
}

// --- keyboard -------------------------------------------------------------------

void Form1WB::NavSeat(int i, int key) {
    // Up moves to the seat above, or stays on seat 1. Any other navigation key moves down, and
    // past the last shown seat it goes to the first baggage box.
    if (key == Qt::Key_Up) {
        if (i > 1) TryFocus(TextSeat1[i - 1]);
        return;
    }
    if (i < WB.NumSeats) TryFocus(TextSeat1[i + 1]);
    else TryFocus(TextBagg1[1]);
}

void Form1WB::NavBagg(int j, int key) {
    if (key == Qt::Key_Up) {
        // The clamp keeps the index a valid box: a seat count of 0 gives seat 1, and a count above
        // kMaxSeats gives the last box.
        TryFocus(j > 1 ? TextBagg1[j - 1] : TextSeat1[std::clamp<int>(WB.NumSeats, 1, wb::kMaxSeats)]);
        return;
    }
    if (j < WB.NumBaggStations) TryFocus(TextBagg1[j + 1]);
    else TryFocus(TextFuel[1]);
}

void Form1WB::NavFuel(int k, int key) {
    if (key == Qt::Key_Up) {
        TryFocus(k > 1 ? TextFuel[k - 1] : TextBagg1[std::clamp<int>(WB.NumBaggStations, 1, wb::kMaxBaggStations)]);
        return;
    }
    // On the last fuel box only Return moves on, to Go; other keys leave the focus there.
    if (k < wb::kFuelBoxes) TryFocus(TextFuel[k + 1]);
    else if (key == Qt::Key_Return) TryFocus(CommandGo1);
}

LoadSheetInputs Form1WB::LoadSheet() const {
    LoadSheetInputs in;
    // The sheet is the one stored at the last Go, so later edits don't show in it. Without a Go,
    // NoGo is set. The date and maximum weights are filled in on every call.
    if (lastGoSheet_) in = *lastGoSheet_;
    else in.NoGo = true;
    // Date of the call, in the locale's short format.
    in.Date = ToStd(QDate::currentDate().toString(QLocale().dateFormat(QLocale::ShortFormat)));
    in.MaxRampWeight = kMaxRampWeight;
    in.MaxTOWeight = kMaxTOWeight;
    in.MaxLDWeight = kMaxLDWeight;
    in.MaxZFWeight = kMaxZFWeight;
    return in;
}

LoadSheetInputs Form1WB::LoadSheetOfWindow() const {
    LoadSheetInputs in;
    in.Date = ToStd(QDate::currentDate().toString(QLocale().dateFormat(QLocale::ShortFormat)));
    // isHidden rather than isVisible, so the warning still counts when the window itself is not
    // shown.
    in.Exceeded = LabelWarning && !LabelWarning->isHidden();
    in.RampWeight = wb::WB.WBRampWeight;
    in.TOWeight = wb::WB.WBTOWeight;
    in.LDWeight = wb::WB.WBLDWeight;
    in.ZFWeight = wb::WB.WBZFWeight;
    in.RampCG = wb::WB.RampCG;
    in.TOCG = wb::WB.TOCG;
    in.LDCG = wb::WB.LDCG;
    in.ZFCG = wb::WB.ZFCG;
    in.RampCGFwd = wb::WB.RampCGFwd;
    in.TOCGFwd = wb::WB.TOCGFwd;
    in.LDCGFwd = wb::WB.LDCGFwd;
    in.ZFCGFwd = wb::WB.ZFCGFwd;
    in.RampCGAft = wb::WB.RampCGAft;
    in.TOCGAft = wb::WB.TOCGAft;
    in.LDCGAft = wb::WB.LDCGAft;
    in.ZFCGAft = wb::WB.ZFCGAft;
    in.TOTrim = wb::WB.TOTrim;
    in.LDTrim = wb::WB.LDTrim;
    // Only shown stations are listed, and never beyond the array bounds.
    for (int i = 1; i <= wb::WB.NumSeats && i <= wb::kMaxSeats; ++i) {
        if (LabelSeat1[i] && TextSeat1[i])
            in.Seats.push_back({ToStd(LabelSeat1[i]->text()), ToStd(TextSeat1[i]->text())});
    }
    for (int j = 1; j <= wb::WB.NumBaggStations && j <= wb::kMaxBaggStations; ++j) {
        if (LabelBagg1[j] && TextBagg1[j])
            in.Baggage.push_back({ToStd(LabelBagg1[j]->text()), ToStd(TextBagg1[j]->text())});
    }
    // Only the first three fuel boxes, the ramp tanks, go to the sheet.
    for (int k = 1; k <= 3 && k <= wb::kFuelBoxes; ++k) {
        if (LabelFuel[k] && TextFuel[k]) in.Fuel[k - 1] = {ToStd(LabelFuel[k]->text()), ToStd(TextFuel[k]->text())};
    }
    in.MaxRampWeight = kMaxRampWeight;
    in.MaxTOWeight = kMaxTOWeight;
    in.MaxLDWeight = kMaxLDWeight;
    in.MaxZFWeight = kMaxZFWeight;
    return in;
}

}  // namespace cv612
