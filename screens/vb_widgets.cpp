#include "screens/vb_widgets.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QTextBoundaryFinder>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <optional>
#include <tuple>

#include "screens/logic/key_filter.h"

#include "common/data_folder.h"

namespace cv612 {

QPixmap LoadPicture(const QString& file) {
    QPixmap pic;
    if (const std::optional<QByteArray> bytes = ReadFileBytes(file, kPictureMaxBytes)) pic.loadFromData(*bytes);
    return pic;
}

QColor VbColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont SansFont(double points, bool bold) {
    // Liberation Sans keeps the widths of the design's sans face.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont MonoFont(double points, bool bold) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void PlaceTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}

void SetBackColor(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetForeColor(QWidget* w, std::uint32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, VbColor(bgr));
    p.setColor(QPalette::Text, VbColor(bgr));
    w->setPalette(p);
}

VbFrame::VbFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void VbFrame::paintEvent(QPaintEvent*) {
    // An etched border with the caption standing on its top edge.
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const int w = width();
    const int h = height();
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, top, w - 2, h - top - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, top + 1, w - 3, top + 1);
    p.drawLine(1, top + 1, 1, h - 3);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, top, w - 1, h - 1);
    const QString t = title();
    if (!t.isEmpty()) {
        const QRect r(6, 0, fm.horizontalAdvance(t) + 4, fm.height());
        p.fillRect(r, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, t);
    }
}

KeyFilterValidator::KeyFilterValidator(QLineEdit* box, Accept accept)
    : QValidator(box), accept_(std::move(accept)), last_(box->text()) {
    // The box's text as it stood before the change being validated.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { last_ = t; });
}

int KeyFilterValidator::Refused(const QString& s) const {
    int n = 0;
    for (QChar c : s) {
        if (!accept_(c.unicode())) ++n;
    }
    return n;
}

char32_t KeyFilterValidator::FirstNewRefused(const QString& input) const {
    // The refused characters the box held before, each matched once: the
    // first refused one left over is what the change brought.
    std::vector<char16_t> before;
    for (QChar c : last_)
        if (!accept_(c.unicode())) before.push_back(c.unicode());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const char16_t c = input[i].unicode();
        if (accept_(c)) continue;
        if (auto it = std::find(before.begin(), before.end(), c); it != before.end()) {
            before.erase(it);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < input.size() && QChar::isLowSurrogate(input[i + 1].unicode()))
            return QChar::surrogateToUcs4(c, input[i + 1].unicode());
        return c;
    }
    return 0xFFFD;
}

QValidator::State KeyFilterValidator::validate(QString& input, int&) const {
    if (Refused(input) <= Refused(last_)) return Acceptable;
    if (onRefused) onRefused(FirstNewRefused(input));
    return Invalid;
}

void InstallKeyFilter(QLineEdit* box, KeyFilterValidator::Accept accept, std::function<void()> alsoOnRefused) {
    auto* v = new KeyFilterValidator(box, std::move(accept));
    // A refused key or paste says what was refused instead of vanishing
    // without a word.
    v->onRefused = [box, v, also = std::move(alsoOnRefused)](char32_t refused) {
        RefusalNote::Show(box, QString::fromStdString(RefusedInputHint(refused, v->Accepts(u'-'))));
        if (also) also();
    };
    box->setValidator(v);
}

namespace {

// Escape while a list or a menu is open belongs to it. Before a key is
// pressed, Qt asks the focus widget of the open popup whether it takes the
// key itself (a ShortcutOverride event); a combo box's list closes at that
// question without saying it took the key, so the window's Escape shortcut,
// tried next, finds no popup open any more and would Cancel the window
// together with closing the list. Saying "taken" while a popup is open lets
// the popup close as it does and keeps the shortcut from being tried; the
// next Escape, with nothing open, is Cancel again. One filter serves every
// window.
class EscapeForOpenPopup : public QObject {
public:
    EscapeForOpenPopup() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
            static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel))
            e->accept();
        return false;  // the popup still gets the key
    }
};

}  // namespace

void CancelOnEscape(QWidget* window, std::function<void()> cancel) {
    static QPointer<EscapeForOpenPopup> popupEscape;
    if (!popupEscape) popupEscape = new EscapeForOpenPopup;
    auto* escape = new QShortcut(QKeySequence::Cancel, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [cancel = std::move(cancel)] { cancel(); });
}

std::vector<QRect> ControlPlaces(const QWidget* window) {
    std::vector<QRect> places;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window)) continue;
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                             qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
                             qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                             qobject_cast<const QMenuBar*>(w) || w->focusPolicy() != Qt::NoFocus;
        if (!control) continue;
        // What the widgets around it leave of it (a frame cuts off what lies
        // outside it).
        QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            place &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        place &= window->rect();
        if (!place.isEmpty()) places.push_back(place);
    }
    return places;
}

RefusalNote::RefusalNote(QWidget* window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("RefusalNote"));
    // Clicks and keys pass through it to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setFont(SansFont(8.25, true));
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

RefusalNote* RefusalNote::Of(const QWidget* window) {
    return window->findChild<RefusalNote*>(QString(), Qt::FindDirectChildrenOnly);
}

void RefusalNote::Show(QLineEdit* box, const QString& text) {
    QWidget* window = box->window();
    if (!box->isVisible() || window->focusWidget() != box) return;
    RefusalNote* note = Of(window);
    if (!note) note = new RefusalNote(window);
    note->Attach(box);
    note->setText(text);
    note->adjustSize();
    note->Place();
    note->show();
    note->raise();
    note->timer_->start(kShownMs);
}

void RefusalNote::Attach(QLineEdit* box) {
    if (box_ == box) return;
    if (box_) {
        box_->removeEventFilter(this);
        disconnect(boxChanged_);
        disconnect(boxGone_);
    }
    box_ = box;
    box->installEventFilter(this);
    boxChanged_ = connect(box, &QLineEdit::textChanged, this, &QWidget::hide);
    boxGone_ = connect(box, &QObject::destroyed, this, [this] {
        box_ = nullptr;
        hide();
    });
}

bool RefusalNote::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == box_ && (t == QEvent::FocusOut || t == QEvent::Hide)) hide();
    if (o == parentWidget() && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Hide ||
                                t == QEvent::WindowStateChange))
        hide();
    return false;
}

void RefusalNote::Place() {
    // In the screen's coordinates: the note may stand outside its window
    // (beside a window partly off the screen), but whole on the screen.
    QWidget* window = parentWidget();
    const QSize size = this->size();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QRect client(origin, window->size());
    const QRect box(box_->mapTo(window, QPoint(0, 0)) + origin, box_->size());
    std::vector<QRect> taken = ControlPlaces(window);
    for (QRect& t : taken) t.translate(origin);
    const QScreen* screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : client;
    constexpr int kGap = 2;
    constexpr int kStep = 4;
    const QRect boxAndGap = box.adjusted(-kGap, -kGap, kGap, kGap);
    auto free = [&](const QRect& r) {
        if (!room.contains(r) || r.intersects(boxAndGap)) return false;
        return std::none_of(taken.begin(), taken.end(), [&r](const QRect& t) { return t.intersects(r); });
    };
    // The places right beside the box (under it, over it, left and right of
    // it), against the screen's edges, and every place on a grid of a few
    // pixels over the window and a note's size around it; the nearest to the
    // box first; at the same distance inside the window before outside it,
    // under or over the box before beside it (where its caption is), under
    // before over, its left edge in line with the box's and its middle level
    // with the box's.
    std::vector<int> xs{box.left(), box.right() + 1 - size.width(), box.right() + 1 + kGap,
                        box.left() - kGap - size.width(), room.left(), room.right() + 1 - size.width()};
    std::vector<int> ys{box.bottom() + 1 + kGap, box.top() - kGap - size.height(),
                        box.top() + (box.height() - size.height()) / 2, room.top(),
                        room.bottom() + 1 - size.height()};
    const QRect grid = (client | window->frameGeometry())
                           .adjusted(-size.width(), -size.height(), size.width(), size.height()) &
                       room;
    for (int x = grid.left(); x + size.width() <= grid.right() + 1; x += kStep) xs.push_back(x);
    for (int y = grid.top(); y + size.height() <= grid.bottom() + 1; y += kStep) ys.push_back(y);
    auto gap = [](int aLow, int aHigh, int bLow, int bHigh) { return std::max({0, bLow - aHigh, aLow - bHigh}); };
    using Rank = std::tuple<long long, bool, bool, bool, int, int>;
    std::optional<std::pair<Rank, QPoint>> best;
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(x, y), size);
            const long long dx = gap(r.left(), r.right(), box.left(), box.right());
            const long long dy = gap(r.top(), r.bottom(), box.top(), box.bottom());
            const Rank rank{dx * dx + dy * dy, !client.contains(r), dx > 0, r.top() < box.top(),
                            std::abs(x - box.left()), std::abs(r.center().y() - box.center().y())};
            if (best && !(rank < best->first)) continue;
            if (free(r)) best = std::pair{rank, r.topLeft()};
        }
    }
    if (best) {
        move(best->second);
        return;
    }
    // No free place: under the box, still whole on the screen.
    move(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
         std::clamp(box.bottom() + 1 + kGap, room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
}

VbTextBox::VbTextBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setObjectName(QStringLiteral("Text1_%1").arg(index));
}

void VbTextBox::SetKeyFilter(KeyFilterValidator::Accept accept) {
    InstallKeyFilter(this, std::move(accept), [this] { emit InputRefused(); });
}

void VbTextBox::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (onNavKey) onNavKey(Qt::Key_Return);
        e->accept();
        return;
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && onNavKey) {
        onNavKey(k);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void VbTextBox::focusInEvent(QFocusEvent* e) {
    if (passOver && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && passOver()) {
        focusNextPrevChild(e->reason() == Qt::TabFocusReason);
        return;
    }
    QLineEdit::focusInEvent(e);
    // After a mouse click the click itself would place the cursor: select afterwards.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    selectAll();
}

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // a name with "<" in it is no markup
    // As wide as the layout makes it, whatever the path.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
}

void PathLabel::SetPath(const QString& before, const QString& path, const QString& after) {
    before_ = before;
    path_ = path;
    after_ = after;
    setToolTip(path.isEmpty() ? QString() : WholeText());
    Fit();
}

void PathLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    Fit();
}

void PathLabel::Fit() {
    const QFontMetrics fm(font());
    // The room QLabel draws its text in: the contents less the margin and
    // the indent (half an "x" beside a frame when none is set).
    int indent = this->indent();
    if (indent < 0) indent = frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int room = contentsRect().width() - 2 * margin() - indent;
    const auto fits = [&](const QString& t) { return fm.horizontalAdvance(t) <= room; };
    const QString whole = WholeText();
    if (fits(whole)) {
        setText(whole);
        return;
    }
    const QString dots(QChar(0x2026));
    const qsizetype cut = std::max(path_.lastIndexOf(QLatin1Char('/')), path_.lastIndexOf(QLatin1Char('\\')));
    const QString folder = cut > 0 ? path_.left(cut) : QString();
    const QString name = cut >= 0 ? path_.mid(cut) : path_;  // with its separator
    // The folder as long as the room left by the words and the name allows;
    // the parts measured together may come out a pixel or two wider than
    // apart, so the folder's room shrinks until the whole line fits.
    if (!folder.isEmpty()) {
        const int least = fm.horizontalAdvance(dots);
        for (int folderRoom = room - fm.horizontalAdvance(before_ + name + after_); folderRoom >= least; --folderRoom) {
            const QString t = before_ + fm.elidedText(folder, Qt::ElideMiddle, folderRoom) + name + after_;
            if (fits(t)) {
                setText(t);
                return;
            }
        }
    }
    // Not even that: the words give way, those before the path first; the
    // name is shortened in its middle only when it is wider than the label.
    const QString bare = (folder.isEmpty() ? QString() : dots) + name;
    for (const QString& t : {bare + after_, bare}) {
        if (fits(t)) {
            setText(t);
            return;
        }
    }
    setText(fm.elidedText(bare, Qt::ElideMiddle, std::max(0, room)));
}

namespace {
// Where a line ends whatever else the text holds: a paragraph end (a new
// block of a document, as are the start and the end of a frame such as a
// table's cell in its raw text) or a line separator. Qt's line finder (Qt
// 6.4) reports no place after one of them between lines of one word each.
// A vertical tab, a form feed or a next-line character ends no line in a
// document's paragraph: Qt lays it out as a letter of the word around it.
bool EndsLine(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0:  // QTextBeginningOfFrame
        case 0xFDD1:  // QTextEndOfFrame
            return true;
        default:
            return false;
    }
}
}  // namespace

qsizetype LongestUnbreakableRun(QStringView text) {
    // Each piece between two places where a line may break is a word and the
    // blanks or the line end after it.
    const auto word = [&text](qsizetype from, qsizetype to) {
        while (to > from && text[to - 1].isSpace()) --to;
        return to - from;
    };
    // The finder reports the end of a text that is not empty as a boundary,
    // so the last piece is counted in the loop. A piece is cut again at every
    // line end in it, which is no letter of a word.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype longest = 0, last = 0;
    for (qsizetype at = lines.toNextBoundary(); at != -1; at = lines.toNextBoundary()) {
        for (qsizetype i = last; i < at; ++i) {
            if (EndsLine(text[i])) {
                longest = std::max(longest, word(last, i));
                last = i + 1;
            }
        }
        longest = std::max(longest, word(last, at));
        last = at;
    }
    return longest;
}

namespace {
// How a box wraps a document with and without a long word.
constexpr QTextOption::WrapMode kUsualWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr QTextOption::WrapMode kLongWordWrap = QTextOption::WrapAnywhere;

bool HasLongWord(QStringView text) { return text.size() > kLongWordChars && LongestUnbreakableRun(text) > kLongWordChars; }
}  // namespace

QTextOption::WrapMode WrapModeFor(QStringView text) { return HasLongWord(text) ? kLongWordWrap : kUsualWrap; }

namespace {
// A layout that lays nothing out. A document holds it while a change that
// made a paragraph too tall waits to be undone: Qt's own would lay the change
// out, also later on its own (a large text is laid out a stretch at a time,
// on a timer), and a document without one gets a new one of Qt's when asked.
class NoLayout : public QAbstractTextDocumentLayout {
public:
    explicit NoLayout(QTextDocument* doc) : QAbstractTextDocumentLayout(doc) {}
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};
}  // namespace

DocumentBoxMessageFn& DocumentBoxMessage() {
    static DocumentBoxMessageFn fn = [](QWidget* box, const QString& text) {
        QMessageBox::warning(box, box->window()->windowTitle(), text, QMessageBox::Ok);
    };
    return fn;
}

DocumentBox::DocumentBox(QWidget* parent) : QTextEdit(parent) {
    setWordWrapMode(kUsualWrap);
    Watch(document());
}

double DocumentBox::NarrowestLineWidth(const QTextDocument& doc) const {
    const double margins = 2 * doc.documentMargin();
    switch (lineWrapMode()) {
        case QTextEdit::NoWrap:
            return 1e9;
        case QTextEdit::FixedPixelWidth:
            return lineWrapColumnOrWidth() - margins;
        default:
            break;
    }
    // The viewport of the box at its narrowest: its frame off and, unless it
    // never shows, the vertical scroll bar (a long text shows it).
    int viewport = (narrowest_ > 0 ? narrowest_ : width()) - 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        viewport -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return viewport - margins;
}

TooTall DocumentBox::Judge(const QTextDocument& doc, QTextOption::WrapMode wrap, std::unique_ptr<TextReach>& reach) const {
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(lineWrapMode() == QTextEdit::NoWrap ? QTextOption::NoWrap : wrap);
    const double width = NarrowestLineWidth(doc);
    if (!reach || reach->Document() != &doc || !reach->Fits(width, option.wrapMode()))
        reach = std::make_unique<TextReach>(doc, width, option);
    return reach->Judge();
}

bool DocumentBox::SetDocument(QTextDocument* doc, QString* why) {
    QTextDocument* const replaced = document();
    if (doc == nullptr || doc == replaced) return true;
    // A change still waiting to be taken back is taken back before anything else.
    UndoTooTall(ChangeUndone());
    // Asked now: Qt frees its own document as soon as it is replaced, which
    // may be by the empty one below.
    const bool ours = replaced->parent() == this;
    // The text as it stands, non-breaking spaces and all.
    const QTextOption::WrapMode wrap = WrapModeFor(doc->toRawText());
    // Qt lays the new document out as soon as the box has it, and only then
    // gives it the box's wrap: the document brings its wrap along, whatever
    // the box wrapped before. Its paragraphs are judged in that wrap.
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(lineWrapMode() == QTextEdit::NoWrap ? QTextOption::NoWrap : wrap);
    doc->setDefaultTextOption(option);
    std::unique_ptr<TextReach> reach;
    if (const TooTall refused = Judge(*doc, option.wrapMode(), reach); refused != TooTall::None) {
        if (why) *why = TooTallReason(refused);
        reach.reset();
        delete doc;
        return false;
    }
    // A change of the box's wrap lays its document out again. To change it,
    // the box first holds an empty document of its own, so that the
    // document shown is not laid out in the wrong wrap (which could be the
    // very wait this box avoids).
    reach_.reset();
    if (wrap != wordWrapMode()) {
        QTextEdit::setDocument(nullptr);
        setWordWrapMode(wrap);
    }
    doc->setParent(this);
    QTextEdit::setDocument(doc);
    Watch(doc);
    reach_ = std::move(reach);
    // Qt has freed the document of its own control; one given to the box
    // is the box's to free.
    if (ours) {
        delete replaced;
#ifdef __GLIBC__
        // The memory of a large document goes back to the system, not only
        // to the allocator's free lists: the program holds what it shows.
        malloc_trim(0);
#endif
    }
    return true;
}

void DocumentBox::Watch(QTextDocument* doc) {
    // Told before the change is laid out, so a new wrap is in place in time.
    connect(doc, &QTextDocument::contentsChange, this,
            [this, doc](int from, int removed, int added) { Changed(doc, from, removed, added); });
    KeepUndoCounts();
}

void DocumentBox::KeepUndoCounts() {
    undoSteps_ = document()->availableUndoSteps();
    redoSteps_ = document()->availableRedoSteps();
}

void DocumentBox::Changed(QTextDocument* doc, int from, int removed, int added) {
    if (doc != document()) return;
    // What the change touched is counted again, whatever made it (a change
    // taken back too): the rest of the text keeps what it counted.
    if (reach_ && reach_->Document() == doc) reach_->Changed(from, from + added);
    if (undoing_) return;
    const int undo = doc->availableUndoSteps();
    const int redo = doc->availableRedoSteps();
    const bool wasUndo = undo < undoSteps_ || redo > redoSteps_;
    const bool merged = !wasUndo && undo == undoSteps_ && undo > 0;
    KeepUndoCounts();
    if (stopped_) return;
    QTextOption::WrapMode wrap = wordWrapMode();
    if (wrap == kLongWordWrap) {
        if (doc->isEmpty()) wrap = kUsualWrap;
    } else {
        // A long word made by this change runs through the changed text, so
        // a long word's worth of text on either side of it is enough to find
        // one.
        const int end = doc->characterCount() - 1;
        QTextCursor around(doc);
        around.setPosition(std::clamp(from - int{kLongWordChars} - 1, 0, end));
        around.setPosition(std::clamp(from + added + int{kLongWordChars} + 1, 0, end), QTextCursor::KeepAnchor);
        if (HasLongWord(around.selectedText())) wrap = kLongWordWrap;
    }
    // The whole text as the change made it (where a paragraph begins counts
    // too), judged in the wrap it would get.
    const TooTall refused = Judge(*doc, wrap, reach_);
    if (refused == TooTall::None) {
        if (wrap != wordWrapMode()) setWordWrapMode(wrap);
        return;
    }
    // Qt lays the change out when this returns: the document's layout is
    // replaced by one that lays out nothing, until the change is taken back
    // once Qt has finished with it. No further edit until then.
    stopped_ = true;
    why_ = refused;
    byUndo_ = wasUndo;
    merged_ = merged;
    from_ = from;
    removed_ = removed;
    added_ = added;
    flags_ = textInteractionFlags();
    setTextInteractionFlags(Qt::NoTextInteraction);
    doc->setDocumentLayout(new NoLayout(doc));
    if (!guarding_) QTimer::singleShot(0, this, [this] { UndoTooTall(ChangeUndone()); });
}

QString DocumentBox::ChangeUndone() const {
    return QStringLiteral("The change could not be kept:\r\n%1; it was undone.").arg(TooTallReason(why_));
}

bool DocumentBox::TakeBackMerged(QTextCursor& c) {
    // Qt merges letters typed one after the other into one undo step. The
    // step is undone whole, and the letters typed before the refused ones
    // are inserted again as a step of their own. (A paragraph joined to the
    // next, the other change that can make a text taller, is a step of its
    // own.)
    if (removed_ != 0 || added_ <= 0) return false;
    QTextDocument* doc = document();
    const int before = doc->characterCount();
    doc->undo(&c);
    const int run = before - doc->characterCount();  // the letters of the step
    const int start = from_ + added_ - run;
    if (run <= added_ || start < 0) return true;
    doc->redo(&c);
    QTextCursor earlier(doc);
    earlier.setPosition(start);
    earlier.setPosition(from_, QTextCursor::KeepAnchor);
    const QTextDocumentFragment letters = earlier.selection();
    doc->undo(&c);
    c.setPosition(start);
    c.insertFragment(letters);
    return true;
}

void DocumentBox::UndoTooTall(const QString& what) {
    if (!stopped_) return;
    QTextDocument* doc = document();
    undoing_ = true;
    QTextCursor c = textCursor();
    if (byUndo_ && doc->isRedoAvailable()) {
        doc->redo(&c);
    } else if (!byUndo_ && doc->isUndoAvailable()) {
        if (!(merged_ && TakeBackMerged(c))) doc->undo(&c);
        // The refused change is not done again by a Redo.
        doc->clearUndoRedoStacks(QTextDocument::RedoStack);
    } else {
        doc->clear();  // a text set without an undo history
    }
    undoing_ = false;
    stopped_ = false;
    KeepUndoCounts();
    // Laid out again, as it was before the change, by a layout of Qt's.
    doc->setDocumentLayout(nullptr);
    doc->documentLayout();
    setTextInteractionFlags(flags_);
    if (!doc->isEmpty()) setTextCursor(c);
    if (!what.isEmpty()) DocumentBoxMessage()(this, what);
}

bool DocumentBox::GuardedInsert(const QString& what, const std::function<void()>& edit) {
    UndoTooTall(ChangeUndone());
    guarding_ = true;
    edit();
    guarding_ = false;
    if (!stopped_) return true;
    UndoTooTall(QStringLiteral("%1 could not be inserted:\r\n%2; the text is unchanged.").arg(what, TooTallReason(why_)));
    return false;
}

void DocumentBox::insertFromMimeData(const QMimeData* source) {
    GuardedInsert(QStringLiteral("The text pasted or dropped"), [this, source] {
        // One step of the undo history, as Qt inserts it.
        QTextCursor c = textCursor();
        c.beginEditBlock();
        QTextEdit::insertFromMimeData(source);
        c.endEditBlock();
    });
}


VbOutputBox::VbOutputBox(QWidget* parent) : DocumentBox(parent) {
    setAcceptRichText(false);
    setReadOnly(true);
    // A multi-line box without a horizontal scroll bar wraps long lines. The
    // vertical scroll bar always holds its place, so the width a line has
    // does not change when the text outgrows the box.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document()->setDocumentMargin(2);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void VbOutputBox::SetText(const std::string& crlfText) {
    QString t = QString::fromStdString(crlfText);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

std::string VbOutputBox::Text() const {
    QString t = toPlainText();
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

void VbOutputBox::SetTextColor(std::uint32_t bgr) {
    color_ = bgr;
    SetForeColor(this, bgr);
}

namespace {
// Frame and title bar of a window on the old platform, in pixels.
constexpr int kFrameWidthPx = 8;
constexpr int kFrameHeightPx = 30;
}  // namespace

void SizeVbWindow(QWidget* window, QWidget* content, int widthTw, int heightTw) {
    int w = Tw(widthTw) - kFrameWidthPx;
    int h = Tw(heightTw) - kFrameHeightPx;
    QRect used;
    for (QObject* o : content->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isHidden()) used |= c->geometry();
    }
    int extra = 0;
    if (auto* mw = qobject_cast<QMainWindow*>(window); mw && mw->menuWidget())
        extra = mw->menuWidget()->sizeHint().height();
    w = std::max(w, used.right() + 4);
    h = std::max(h, used.bottom() + 4 + extra);
    window->resize(w, h);
}

void SetVbMinimumSize(QWidget* window, int widthTw, int heightTw) {
    window->setMinimumSize(std::max(0, Tw(widthTw) - kFrameWidthPx),
                           std::max(0, Tw(heightTw) - kFrameHeightPx));
}

VbOption::VbOption(const QString& caption, const char* name, QWidget* parent)
    : QRadioButton(caption, parent) {
    setObjectName(QString::fromLatin1(name));
}

void VbOption::keyPressEvent(QKeyEvent* e) {
    if (onKeyPress && !e->text().isEmpty()) onKeyPress();
    QRadioButton::keyPressEvent(e);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

VbFrame* MakeFrame(QWidget* parent, const char* name, const char* caption) {
    auto* f = new VbFrame(QString::fromLatin1(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter presses the focused button, as Space does (outside a dialog a
    // button takes Enter only when it is an auto-default one).
    b->setAutoDefault(true);
    return b;
}

QAction* MakeItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

VbOption* MakeOption(QWidget* parent, const char* name, const char* caption, int left) {
    auto* o = new VbOption(QString::fromLatin1(caption), name, parent);
    // The buttons of a row stand 1200 or more apart; each ends where the next begins.
    PlaceTw(o, left, 220, 1200, 255);
    return o;
}

int CheckedOf(std::initializer_list<QRadioButton*> group) {
    int n = 1;
    for (QRadioButton* b : group) {
        if (b->isChecked()) return n;
        ++n;
    }
    return 0;
}

void TryFocus(QWidget* w) {
    if (w && w->isEnabled() && w->isVisibleTo(w->window()) && w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::OtherFocusReason);
}

std::function<void(QWidget*)>& WindowActivation() {
    static std::function<void(QWidget*)> activate = [](QWidget* w) { w->activateWindow(); };
    return activate;
}

namespace {
// The dynamic property of a served window that holds the control its focus
// goes back to.
constexpr char kServedFocus[] = "cv612ServedFocus";
// The dynamic property of a window shown by ShowActive that holds the window
// it serves.
constexpr char kServedWindow[] = "cv612ServedWindow";

// Activates the window a closing window served. Qt takes the activation from
// a window as it hides it, before its hide event; a window system may give
// it to no window at all (keys then go nowhere until a click).
class ServedActivation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Hidden by the program or closed, not minimized.
        if (e->type() != QEvent::Hide || e->spontaneous()) return false;
        auto* closing = qobject_cast<QWidget*>(o);
        if (!closing || !closing->isWindow() || closing->isVisible()) return false;
        QWidget* served = closing->property(kServedWindow).value<QPointer<QWidget>>();
        if (served && served != closing && served->isVisible() && served->isEnabled() &&
            !QApplication::activeWindow())
            WindowActivation()(served);
        return false;
    }
};
}  // namespace

void ShowActive(QWidget* window, QWidget* served) {
    if (!window) return;
    if (served) {
        window->setProperty(kServedWindow, QVariant::fromValue(QPointer<QWidget>(served->window())));
        // One filter for every window; installed again it still acts once.
        static QPointer<ServedActivation> filter;
        if (!filter) filter = new ServedActivation(qApp);
        window->installEventFilter(filter);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    WindowActivation()(window);
}

void DisableWhileServed(QWidget* window) {
    if (!window) return;
    if (window->isEnabled())
        window->setProperty(kServedFocus, QVariant::fromValue(QPointer<QWidget>(window->focusWidget())));
    window->setEnabled(false);
}

void EnableAfterServed(QWidget* window) {
    if (!window) return;
    const QPointer<QWidget> held = window->property(kServedFocus).value<QPointer<QWidget>>();
    window->setProperty(kServedFocus, QVariant());
    window->setEnabled(true);
    if (held && held->window() == window) TryFocus(held);
}

}  // namespace cv612
