// A small layer in place of the old platform's form controls: placement in
// twips, colours in blue-green-red form, the fonts of the design, frames that
// clip what lies outside them, text boxes with the key handling of the
// windows, and the fixed-pitch output boxes.
#pragma once

#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <initializer_list>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringView>
#include <QTextEdit>
#include <QTextOption>
#include <QValidator>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/text_height.h"

namespace cv612 {

// 15 twips make one pixel at 96 dots per inch.
inline int Tw(int twips) { return (twips + 7) / 15; }

// A colour written &H00BBGGRR&.
QColor VbColor(std::uint32_t bgr);

// "MS Sans Serif" becomes the system sans face, "Courier New" a fixed-pitch face.
QFont SansFont(double points, bool bold);
QFont MonoFont(double points, bool bold);

// Places a control at left, top with width x height, all in twips of its parent.
void PlaceTw(QWidget* w, int left, int top, int width, int height);

// Background and text colours of a widget.
void SetBackColor(QWidget* w, std::uint32_t bgr);
void SetForeColor(QWidget* w, std::uint32_t bgr);

// The largest picture file read: the program's own are a few hundred
// kilobytes.
inline constexpr std::size_t kPictureMaxBytes = std::size_t{16} << 20;

// A picture file of the program's, read as its other files are (a pipe or a
// device in its place is not waited on); a null picture when it cannot be
// read, is larger than kPictureMaxBytes or is no picture.
QPixmap LoadPicture(const QString& file);

// A frame with a caption; its children are placed absolutely and whatever
// lies outside it is cut off.
class VbFrame : public QGroupBox {
    Q_OBJECT
public:
    VbFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Accepts a text when it holds no more refused characters than the box's
// current text: typing and pasting are held to the same characters, and a
// text put into the box by the program can still be edited.
class KeyFilterValidator : public QValidator {
    Q_OBJECT
public:
    using Accept = std::function<bool(char16_t)>;
    KeyFilterValidator(QLineEdit* box, Accept accept);
    State validate(QString& input, int& pos) const override;
    // Called whenever a change is refused, with the character refused (the
    // first one the change brought that the box does not take).
    std::function<void(char32_t refused)> onRefused;
    bool Accepts(char16_t ch) const { return accept_(ch); }

private:
    int Refused(const QString& s) const;
    char32_t FirstNewRefused(const QString& input) const;
    Accept accept_;
    QString last_;
};

// Holds `box` to the characters `accept` takes, typed or pasted; a refused
// key or paste shows the box's RefusalNote naming what was refused, then
// calls `alsoOnRefused` when set.
void InstallKeyFilter(QLineEdit* box, KeyFilterValidator::Accept accept,
                      std::function<void()> alsoOnRefused = {});

// Escape pressed anywhere in `window` (a box, a button, a list while it is
// closed) does what the window's Cancel does: calls `cancel`. While a list or
// a menu is open, Escape only closes it; the next Escape is Cancel.
void CancelOnEscape(QWidget* window, std::function<void()> cancel);

// The note that says what a box refused ("Numbers only: no sign in this
// box", screens/logic/key_filter.h), one per window, shown while the pilot
// types or pastes into the box. It is placed as near the box as it can be
// without covering any control of the window (a button, box, list, scroll
// bar or the menu bar; captions and labels may lie under it), whole on the
// window's screen (beside the window when the window stands partly off the
// screen or no place is free inside it), and it takes no clicks or keys:
// the next click lands where it is aimed. It goes at the next change of the
// box's text, when the box loses the focus or is hidden, when the window
// moves, or after 6 seconds (kShownMs).
class RefusalNote : public QLabel {
    Q_OBJECT
public:
    // Shows `text` for `box` when the box is visible and holds its window's
    // focus (a text the program puts into a box says nothing).
    static void Show(QLineEdit* box, const QString& text);
    // The note of `window`, or nullptr when it has none yet.
    static RefusalNote* Of(const QWidget* window);
    // The box it speaks for.
    QLineEdit* Box() const { return box_; }
    // How long a note stands, in milliseconds.
    static constexpr int kShownMs = 6000;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit RefusalNote(QWidget* window);
    void Attach(QLineEdit* box);
    void Place();

    QLineEdit* box_ = nullptr;
    QMetaObject::Connection boxChanged_, boxGone_;
    QTimer* timer_ = nullptr;
};

// The places in `window` (its own coordinates) of the controls a click or a
// key goes to: visible buttons, boxes, lists, scroll areas and bars, spin
// boxes and the menu bar, each cut by the widgets around it.
std::vector<QRect> ControlPlaces(const QWidget* window);

// An input box of a control array: its index, the whole text selected when it
// gets the focus, Enter and the arrow keys handed to the window.
class VbTextBox : public QLineEdit {
    Q_OBJECT
public:
    VbTextBox(int index, QWidget* parent);
    int Index() const { return index_; }
    // Characters the box takes (typing and pasting); Enter is never typed.
    void SetKeyFilter(KeyFilterValidator::Accept accept);
    // Enter (Qt::Key_Return), Up and Down.
    std::function<void(int key)> onNavKey;
    // When set and true, Tab or Shift+Tab passes the focus on past this box
    // (a box its frame hides).
    std::function<bool()> passOver;

signals:
    // A key or a pasted text was refused (the box's RefusalNote says what).
    void InputRefused();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    int index_;
};

// An option button that also reports a key pressed on it.
class VbOption : public QRadioButton {
    Q_OBJECT
public:
    VbOption(const QString& caption, const char* name, QWidget* parent);
    std::function<void()> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A one-line label that names a file between words of its own ("File in Use:
// <path>", "File <path> Deleted"). Its width is the layout's, never its
// text's. The words and the file's name show whole; where the whole text is
// wider than the label, the folder part is shortened in its middle to "…"
// (the words give way too when even that is too wide), again whenever the
// label is resized. The whole text is its tool tip.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    explicit PathLabel(QWidget* parent);
    // Shows `before` + `path` + `after`.
    void SetPath(const QString& before, const QString& path, const QString& after = QString());
    // The text not shortened.
    QString WholeText() const { return before_ + path_ + after_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Fit();
    QString before_, path_, after_;
};

// A word of more characters than this, with no place in it where a line may
// break, is a long word: no real text has one.
inline constexpr qsizetype kLongWordChars = 1000;

// The most characters of `text` in a row with no place between them where a
// line may break, as Qt's text layout finds those places (blanks, line ends,
// after hyphens, between ideographs, ...). The blanks and line ends at such a
// place are not counted: a word is as long as its letters.
qsizetype LongestUnbreakableRun(QStringView text);

// How a text wraps: anywhere when it holds a long word, else at blanks and a
// word wider than the line wherever the line ends. What a box shows and what
// is printed of it wrap alike.
QTextOption::WrapMode WrapModeFor(QStringView text);

// A multi-line text box that shows a document of any length and content
// without holding up the program, and keeps one document at a time.
//
// Text wraps as in any text box: at blanks, and a word wider than the line
// wherever the line ends. Qt finds where such a word breaks by measuring the
// rest of the word again for every line, so the time grows with the square of
// the word's length: one word of 1 MiB takes minutes. A document that holds a
// long word (more than kLongWordChars characters) therefore wraps anywhere,
// all of it, which Qt lays out in time that grows with the text's length.
// The box decides when it is given a document and whenever text is typed,
// pasted or dropped into it; a long word that leaves the document again keeps
// the wrap until the box is emptied or given another document.
//
// A text whose lines reach kTallestTextPx at the box's narrowest line width
// is never laid out: a document that holds one is refused (SetDocument), and
// so is a paste or a drop that makes one (nothing of it is inserted). A
// change that cannot be refused before it is made (typing, a paragraph
// joined to the next, undo and redo) is not laid out either: the box stops
// Qt's layout of its text before Qt lays the change out, undoes the change as
// soon as the program is back in its event loop, and says so.
class DocumentBox : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentBox(QWidget* parent);
    // Shows `doc`, which the box owns from then on, and frees the document it
    // replaces (Qt frees only the box's first one, its own). The document
    // has the box's wrap before Qt lays it out. False, the box as it was and
    // `doc` freed, when the lines of `doc` reach too far down for the box
    // (`why`, when given, says why).
    bool SetDocument(QTextDocument* doc, QString* why = nullptr);

    // The box's narrowest outer width in pixels (for a box that follows its
    // window's width: its width at the window's minimum size); a text is
    // judged at the line width this leaves. 0 (the default): the box's width
    // at the time.
    void SetNarrowestWidth(int px) { narrowest_ = px; }
    // The line width a text is judged at, without the document's margin
    // (`doc`'s own).
    double NarrowestLineWidth(const QTextDocument& doc) const;

    // Runs `edit`, an insertion of the user's such as a paste, on the box's
    // text: when it makes the lines reach too far down, it is undone before
    // Qt lays it out and the message says that `what` was refused. `edit` must be one
    // step of the undo history (one edit block). False when it was undone.
    bool GuardedInsert(const QString& what, const std::function<void()>& edit);

protected:
    // Paste and drop.
    void insertFromMimeData(const QMimeData* source) override;

private:
    // A document reaches the box only through SetDocument.
    using QTextEdit::setDocument;
    void Watch(QTextDocument* doc);
    void Changed(QTextDocument* doc, int from, int removed, int added);
    // Whether `doc`'s text, in the wrap `wrap`, stays within what the box can
    // lay out; `reach` is what is known of it, made anew when it is of
    // another document, width or wrap.
    TooTall Judge(const QTextDocument& doc, QTextOption::WrapMode wrap, std::unique_ptr<TextReach>& reach) const;
    // Takes back the change that made the text too tall (when one did) and
    // lets Qt lay the text out again; `what`, when given, is the message.
    void UndoTooTall(const QString& what);
    // Takes back the refused change alone where Qt merged it into one undo
    // step with the letters typed before it; false when it did not.
    bool TakeBackMerged(QTextCursor& c);
    QString ChangeUndone() const;
    void KeepUndoCounts();

    int narrowest_ = 0;
    // What is known of how far down the box's text reaches.
    std::unique_ptr<TextReach> reach_;
    // A change made the text too tall: Qt's layout is stopped until it is
    // taken back.
    bool stopped_ = false;
    bool undoing_ = false;
    bool guarding_ = false;
    // Why the change was refused.
    TooTall why_ = TooTall::None;
    // The change that stopped the layout was an undo (so a redo takes it
    // back).
    bool byUndo_ = false;
    // It went into the undo step before it (letters typed one by one), and
    // where it was.
    bool merged_ = false;
    int from_ = 0, removed_ = 0, added_ = 0;
    Qt::TextInteractionFlags flags_;
    // The undo and redo steps after the last change: more redo steps after
    // the next one make it an undo, more undo steps a new step of its own.
    int undoSteps_ = 0;
    int redoSteps_ = 0;
};

// How a box says it refused a change (a message box unless replaced: tests).
using DocumentBoxMessageFn = std::function<void(QWidget* box, const QString& text)>;
DocumentBoxMessageFn& DocumentBoxMessage();

// A multi-line read-only output box in a fixed-pitch face, its vertical
// scroll bar always in place.
class VbOutputBox : public DocumentBox {
    Q_OBJECT
public:
    explicit VbOutputBox(QWidget* parent);
    // The text with CR LF line ends.
    void SetText(const std::string& crlfText);
    std::string Text() const;
    void SetTextColor(std::uint32_t bgr);
    std::uint32_t TextColor() const { return color_; }

private:
    std::uint32_t color_ = 0;
};

// Gives a main window the size of a design of width x height twips: the
// design's size includes the window frame and the title bar; the client area
// is made large enough for every control of `content` to show whole.
void SizeVbWindow(QWidget* window, QWidget* content, int widthTw, int heightTw);
// The outer size of a design of width x height twips as a minimum size.
void SetVbMinimumSize(QWidget* window, int widthTw, int heightTw);

// Small constructors of named controls.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
VbFrame* MakeFrame(QWidget* parent, const char* name, const char* caption);
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption);
QAction* MakeItem(QMenu* menu, const char* name, const char* caption);
// An option button in a configuration frame, at left (twips) on its row.
VbOption* MakeOption(QWidget* parent, const char* name, const char* caption, int left);
// The number (from 1) of the button that is on in a group, 0 when none is.
int CheckedOf(std::initializer_list<QRadioButton*> group);

// Moves the focus to w when it can take it; otherwise leaves it where it is.
void TryFocus(QWidget* w);

// Shows `window`, one the program opens (a dialog, the airport database, the
// main window switched to), raised, out of the minimized state and active, so
// that it takes the keyboard at once: a window system need not give a new
// window the focus (a tool window under some window managers gets none), and
// one already open may lie behind others. `served`, when given, is the window
// it was opened from; when `window` closes while no window of the program is
// active (it was the active one), `served` is activated again if it is shown
// and enabled, the focus on its control that held it.
void ShowActive(QWidget* window, QWidget* served = nullptr);

// The step by which the program makes a window the active one (Qt's
// activateWindow). Replaceable: the offscreen platform activates every window
// it shows, so a test sees which windows the program activates only here.
std::function<void(QWidget*)>& WindowActivation();

// A window that another window serves (a dialog, the airport database) is
// disabled until that window closes. Qt takes the keyboard focus from a
// disabled window and, enabled again, gives it to the first control of its
// tab order; these two give it back to the control that held it.
//
// Disables `window` and remembers the control that holds its focus (its own
// focus widget, whether or not it is the active window). A window that is
// already disabled keeps what it remembered.
void DisableWhileServed(QWidget* window);
// Enables `window` and gives the focus back to the control remembered when
// it still exists and can take the focus (otherwise Qt chooses, as for any
// window). The control becomes the window's focus widget, which Qt gives the
// keyboard to when it activates the window. Called again, or for a window
// not disabled by DisableWhileServed, it only enables the window.
void EnableAfterServed(QWidget* window);

}  // namespace cv612
