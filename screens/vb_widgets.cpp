#include "screens/vb_widgets.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QTimer>

#include <algorithm>

#include "common/data_folder.h"

namespace cv612 {

QPixmap LoadPicture(const QString& file) {
    QPixmap pic;
    if (const std::optional<QByteArray> bytes = ReadFileBytes(file)) pic.loadFromData(*bytes);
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

QValidator::State KeyFilterValidator::validate(QString& input, int&) const {
    if (Refused(input) <= Refused(last_)) return Acceptable;
    if (onRefused) onRefused();
    return Invalid;
}

VbTextBox::VbTextBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setObjectName(QStringLiteral("Text1_%1").arg(index));
}

void VbTextBox::SetKeyFilter(KeyFilterValidator::Accept accept) {
    auto* v = new KeyFilterValidator(this, std::move(accept));
    // A refused key or paste says why instead of vanishing without a word.
    v->onRefused = [this] {
        QToolTip::showText(mapToGlobal(QPoint(0, height())), QString::fromLatin1(kRefusedInputHint), this);
        emit InputRefused();
    };
    setValidator(v);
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

VbOutputBox::VbOutputBox(QWidget* parent) : QTextEdit(parent) {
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
    PlaceTw(o, left, 220, 1215, 255);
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

}  // namespace cv612
