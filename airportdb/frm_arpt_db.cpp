/*
 * Runs the airport database window: the user enters an identifier, Search runs FirstSearch and
 * ComposeAirportReport over the two program data files, and the report is shown with the
 * identifier in bold blue. search_ and report_ hold the last search, and the runway-end list and
 * DoThisRunway read them to write one end's values into the owner's boxes. While open, the window
 * keeps its owner disabled. Finish is the one exit path, run once under finished_, that restores
 * the owner's boxes when asked and re-enables the owner; the destructor re-enables the owner when
 * Finish never ran.
 */
#include "airportdb/frm_arpt_db.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "common/data_folder.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

// The window's outer size includes the frame; the controls are placed in its
// client area (the widget layer's allowances for frame and title bar).
constexpr int kFrameWidthPx = 8;
constexpr int kFrameHeightPx = 30;
// Top of the report box, in the same units as PlaceTw's arguments; the resize and height code
// subtracts it to size the box below the top controls.
constexpr int kRTBoxTopTw = 585;

// The report's texts are in code page 1252; every byte is one character, so positions in the
// report stay valid after conversion.
QString FromCp1252(const std::string& s) { return QString::fromUtf8(Cp1252ToUtf8(s)); }

// The braced list follows RunwayHandOver's member order: elevation, heading, length, slope,
// airport.
RunwayBoxTexts InUtf8(const RunwayHandOver& h) {
    return {Cp1252ToUtf8(h.elevation), Cp1252ToUtf8(h.heading), Cp1252ToUtf8(h.length), Cp1252ToUtf8(h.slope),
            Cp1252ToUtf8(h.airport)};
}

}  // namespace

AirportDbMessageFn& AirportDbMessage() {
    // One replaceable function for the whole program; by default an OK-only box titled with the
    // application name.
    static AirportDbMessageFn fn = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QCoreApplication::applicationName(), text);
    };
    return fn;
}

IdentifierBox::IdentifierBox(QWidget* parent) : QLineEdit(parent) {
    // Pasted text is held to the same characters as typed text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString kept;
        for (const QChar c : text) {
            // Characters from 128 up are dropped; the others are kept as the key AirportIdKey
            // returns for them, or dropped when it returns 0.
            const char k = c.unicode() < 128 ? AirportIdKey(static_cast<char>(c.unicode())) : 0;
            if (k) kept += QChar::fromLatin1(k);
        }
        if (kept != text) {
            // The filtered text can be shorter than the edited one, so the cursor is clamped to
            // its length; setText alone would put it at the end.
            const int pos = std::min<int>(cursorPosition(), static_cast<int>(kept.size()));
            setText(kept);
            setCursorPosition(pos);
        }
    });
}

void IdentifierBox::keyPressEvent(QKeyEvent* e) {
    // Enter never reaches QLineEdit; onEnter, set by the window to focus Search, runs instead.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (onEnter) onEnter();
        return;
    }
    // Backspace, keys without text (arrows, Delete, Home) and Ctrl shortcuts such as paste go to
    // QLineEdit; pasted text is then filtered by the textEdited handler.
    if (e->key() == Qt::Key_Backspace || e->text().isEmpty() || (e->modifiers() & Qt::ControlModifier)) {
        QLineEdit::keyPressEvent(e);  // editing and moving keys
        return;
    }
    const QString t = e->text();
    // Only a single ASCII character that AirportIdKey maps is inserted; any other key is ignored.
    const char k = t.size() == 1 && t[0].unicode() < 128 ? AirportIdKey(static_cast<char>(t[0].unicode())) : 0;
    if (k) insert(QString(QChar::fromLatin1(k)));
}

void IdentifierBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Deferred until the current event is handled, so the selection is not undone by the focus
    // event's own handling.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

FrmArptDB::FrmArptDB(AirportDbHost host) : QWidget(nullptr), host_(std::move(host)) {
    setObjectName(QStringLiteral("FrmArptDB"));
    // Finish's close() deletes the window, and the destructor then finds finished_ set.
    setAttribute(Qt::WA_DeleteOnClose);
    // No close button and no system menu: Done or Cancel close the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Airport Data     ") + host_.titleNotice);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Airport ID:"));
    Label1->setFont(SansFont(9.75, true));
    // As wide as the room left of the identifier box (its text needs less):
    // wider, it would lie under the box.
    PlaceTw(Label1, 60, 130, 1200, 315);
    Text1 = new IdentifierBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(SansFont(9.75, false));
    PlaceTw(Text1, 1260, 75, 855, 375);
    CmndFind = MakeButton(this, "CmndFind", "Search");
    CmndFind->setFont(SansFont(8.25, true));
    PlaceTw(CmndFind, 2220, 75, 975, 375);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The old controls' small font: "Select Runway" fits the box whole.
    Combo1->setFont(SansFont(8.25, false));
    Combo1->setEditText(QStringLiteral("Select Runway"));
    Combo1->lineEdit()->setCursorPosition(0);
    PlaceTw(Combo1, 3300, 100, 1515, 315);
    CmndDone = MakeButton(this, "CmndDone", "Done");
    PlaceTw(CmndDone, 4950, 75, 975, 375);
    CmndCancel = MakeButton(this, "CmndCancel", "Cancel");
    SetBackColor(CmndCancel, 0x00B5F2FF);
    PlaceTw(CmndCancel, 6700, 100, 915, 300);
    RTBox1 = new QTextEdit(this);
    RTBox1->setObjectName(QStringLiteral("RTBox1"));
    RTBox1->setReadOnly(true);
    RTBox1->setLineWrapMode(QTextEdit::NoWrap);
    RTBox1->setFont(MonoFont(9, false));  // the report's columns need a fixed pitch
    PlaceTw(RTBox1, 15, kRTBoxTopTw, 9000, 6495);

    Text1->onEnter = [this] { TryFocus(CmndFind); };
    connect(CmndFind, &QPushButton::clicked, this, [this] { CmndFind_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    connect(CmndDone, &QPushButton::clicked, this, [this] { CmndDone_Click(); });
    connect(CmndCancel, &QPushButton::clicked, this, [this] { CmndCancel_Click(); });
    CancelOnEscape(this, [this] { CmndCancel_Click(); });

    // Load.
    Text1->setText(host_.lastAirportId);
    setMinimumWidth(Tw(9150) - kFrameWidthPx);
    resize(Tw(9150) - kFrameWidthPx, Tw(7590) - kFrameHeightPx);
    // Opens 500 units right of the owner's frame, at its top.
    if (QWidget* w = host_.owner ? host_.owner->OwnerWindow() : nullptr) {
        const QRect f = w->frameGeometry();
        move(f.left() + Tw(500), f.top());
    }
    // With 0 runways the window gets the fixed 7000 height used before any search.
    RecalcHeight(0);
    if (host_.owner) {
        // Taken before any runway end changes the boxes, so Cancel brings back what they held when
        // the window opened.
        if (host_.restoreOnCancel) saved_ = host_.owner->RunwayBoxes();
        // Disabled until Done or Cancel, which give its focus back to the
        // control that holds it now.
        DisableWhileServed(host_.owner->OwnerWindow());
    }
}

FrmArptDB::~FrmArptDB() {
    // A window destroyed without Done or Cancel (the program ending) still
    // gives the window it served back to the user.
    if (!finished_ && host_.owner) EnableAfterServed(host_.owner->OwnerWindow());
}

void FrmArptDB::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The client height plus the frame, times 15, back in kRTBoxTopTw's units: 476 px gives (476 +
    // 30) * 15 = 7590, so the box is 7590 - 585 - 400 = 6605, never under 300.
    const int outerTw = (height() + kFrameHeightPx) * 15;
    RTBox1->resize(RTBox1->width(), std::max(Tw(300), Tw(outerTw - kRTBoxTopTw - 400)));
}

void FrmArptDB::closeEvent(QCloseEvent* e) {
    // Closed by the system (there is no close button): as Cancel.
    if (!finished_) Finish(host_.restoreOnCancel);
    e->accept();
}

void FrmArptDB::RecalcHeight(int runways) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Falls back to the primary screen, then to a 1024 x 768 area.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int top = frameGeometry().top();
    const int belowTopTw = (area.bottom() + 1 - top) * 15;  // work area below the window's top
    // After a search with runways the window reaches to 400 units above the work area's bottom: an
    // area ending at pixel 767 with the top at 0 gives 768 * 15 = 11520, so 11120; never under
    // 3000.
    const int heightTw = runways == 0 ? 7000 : belowTopTw - 400;
    resize(width(), std::max(Tw(3000), Tw(heightTw)) - kFrameHeightPx);
    // The box is sized from the work area whatever the runway count: 11520 - 585 - 830 = 10105 in
    // the example above.
    const int boxTw = belowTopTw - kRTBoxTopTw - 830;
    RTBox1->resize(RTBox1->width(), std::max(Tw(300), Tw(boxTw)));
}

void FrmArptDB::CmndFind_Click() {
    const QString id = Text1->text();
    if (host_.setLastAirportId) host_.setLastAirportId(id);
    RTBox1->clear();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString airports = host_.dataFile ? host_.dataFile(QStringLiteral("Dvbhp1.hlp")) : QString();
    const QString runways = host_.dataFile ? host_.dataFile(QStringLiteral("Dvbhp2.hlp")) : QString();
    search_ = FirstSearch(FsPath(airports), FsPath(runways), id.toStdString());
    report_ = ComposeAirportReport(search_);
    QApplication::restoreOverrideCursor();

    // A missing airport or an unreadable file leaves the window at its current height.
    if (!search_.AirportNotFound && search_.FileError.empty()) RecalcHeight(search_.NumRunways);
    std::string text = report_.text;
    std::size_t idOffset = report_.idOffset;
    std::size_t crs = 0;
    // idOffset counts the report's CRs, which setPlainText would not keep; the CRs before it are
    // subtracted, so an offset of 20 after two CRs becomes position 18.
    for (std::size_t i = 0; i < text.size() && i < idOffset; ++i) crs += text[i] == '\r';
    std::erase(text, '\r');
    RTBox1->setPlainText(FromCp1252(text));

    // The identifier in bold blue.
    if (report_.idLength > 0) {
        QTextCursor c(RTBox1->document());
        c.setPosition(static_cast<int>(idOffset - crs));
        c.setPosition(static_cast<int>(idOffset - crs + report_.idLength), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(0, 0, 255));
        c.mergeCharFormat(f);
        c.clearSelection();
        RTBox1->setTextCursor(c);
    }
    RTBox1->moveCursor(QTextCursor::Start);
    UpdateCombo1();
    TryFocus(Text1);
}

void FrmArptDB::UpdateCombo1() {
    Combo1->clear();
    for (const std::string& end : report_.runwayEnds) Combo1->addItem(FromCp1252(end));
    // Index -1 with the prompt as edit text: no runway end is chosen until the user picks one.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Select Runway"));
    Combo1->lineEdit()->setCursorPosition(0);
}

void FrmArptDB::Combo1_Click(int index) {
    if (search_.NumRunways == 0) return;
    // Items are 0-based and runway ends 1-based, two per runway: with 3 runways, items 0 to 5 give
    // k 1 to 6; other values are ignored.
    const int k = index + 1;
    if (k >= 1 && k <= 2 * search_.NumRunways) DoThisRunway(k);
}

void FrmArptDB::DoThisRunway(int k) {
    // The qualified name calls the logic function, not this member.
    const auto h = cv612::DoThisRunway(search_, report_, k);
    // Without a hand-over or without an owner nothing is written.
    if (!h || !host_.owner) return;
    host_.owner->SetRunwayBoxes(InUtf8(*h));
    // The heading box is left empty; the pilot must enter the heading.
    if (h->heading.empty())
        AirportDbMessage()(this, FromCp1252(NoHeadingNotice(report_.runwayEnds[static_cast<std::size_t>(k - 1)])));
}

void FrmArptDB::CmndDone_Click() { Finish(false); }

// Done always keeps the owner's boxes; Cancel puts them back only when the host asks for it.
void FrmArptDB::CmndCancel_Click() { Finish(host_.restoreOnCancel); }

void FrmArptDB::Finish(bool restore) {
    // Buttons, Escape and closeEvent all end here; a second call does nothing.
    if (finished_) return;
    finished_ = true;
    if (host_.owner) {
        if (restore) host_.owner->SetRunwayBoxes(saved_);
        EnableAfterServed(host_.owner->OwnerWindow());
    }
    close();
}

}  // namespace cv612
