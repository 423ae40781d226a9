// The height of a text as Qt's document layout lays it out, counted in
// floating point: the step by which Qt moves down past each line (any line
// height), a paragraph's lines laid out on their own, and whether a text box
// can lay a text out at all.
#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextOption>
#include <QtGlobal>

#include <QHash>

#include <climits>
#include <memory>
#include <vector>

class QTextBlockFormat;
class QTextDocument;
class QTextFrame;
class QTextLine;

namespace cv612 {

// How Qt's document layout moves down past a line of a paragraph of `format`
// (a line height of any kind: single, proportional, fixed, minimum, line
// distance), in the pixels of the device it lays out for; `scale` is that
// device's pixels per pixel of the document's lengths (1 on the screen).
struct LineStep {
    qreal step = 0;     // from the line's place to the next line's
    qreal bottom = 0;   // from the line's place to where the paragraph ends at the least, if it is the last
    qreal needs = 0;    // the room at the foot of a page the line needs, else it goes to the next page
    qreal lifted = 0;   // how far above its place the line is drawn
    qreal reaches = 0;  // how far below its place the line reaches, drawn or kept free
};
// A line of that ascent, descent and leading and of the height `height`
// (QTextLine::height with the leading included).
LineStep StepOf(const QTextBlockFormat& format, qreal ascent, qreal descent, qreal leading, qreal height, qreal scale);
LineStep StepOf(const QTextBlockFormat& format, const QTextLine& line, qreal scale);

// How far down a box lays its text out, in pixels. A box lays its document
// out without pages, and Qt (6.4) then takes QFIXED_MAX (INT_MAX / 256
// pixels, some 8.4 million) as the height of its one page: a paragraph whose
// lines reach below that page's bottom is never laid out to its end (Qt keeps
// looking for the next page), which holds up the program for good. A
// paragraph reaches it by its own height or by where it begins: one of 4
// million pixels below 5 million of others does too.
inline constexpr double kTallestTextPx = double(INT_MAX / 256);

// What keeps a text from being laid out: the whole text (its paragraphs
// together reach too far), one paragraph's lines, the space above or below
// a paragraph, a table or frame.
enum class TooTall { None, Text, Paragraph, Space, Table };

// Why a box refuses a text, for the messages that say so.
QString TooTallReason(TooTall why);

// The height in pixels of the lines of `block` laid out on their own as Qt
// lays out a paragraph of a box: lines `lineWidth` wide (less the block's
// indents and margins), `option` the document's text option (its wrap), each
// line's height as the block format's line height type makes it, summed in
// floating point. The block's top and bottom margins are not counted.
double ParagraphLinesHeight(const QTextBlock& block, double lineWidth, const QTextOption& option);

// What a paragraph's formats and letters allow it to take, in pixels of the
// document's lengths.
struct BlockReach {
    double upper = 0;     // the most its lines and its space above and below take
    double unwrapped = 0; // the same with no line wrapped (only its line ends begin lines)
    double lower = 0;     // the least they take
    double pictures = 0;  // of `upper`, its pictures'
    double above = 0;     // its space above
    double below = 0;     // its space below
    double across = 0;    // its margins and indents across the line, together
    double line = 0;      // the tallest line it can have (a picture's included)
    bool exact = false;   // `upper` and `lower` are those of its lines laid out on their own
};

// What a table or frame and all it holds (nested tables and frames
// included) allow it to take, in pixels of the document's lengths.
struct FrameReach {
    double upper = 0;      // its height at the most, its cells as narrow as they can be
    double unwrapped = 0;  // its height at the most with no line wrapped (as Qt lays out a
                           // cell to size its table's columns, on one page of INT_MAX / 256)
    double largest = 0;    // its largest single length: a margin, border, padding, spacing or
                           // height of it or of anything in it
    double cell = 0;       // its tallest table cell (paddings and borders included), no line wrapped
};

// What the character formats of a document allow (their fonts' lines and
// letters), read once while a document's paragraphs are looked at.
class FormatsRead {
public:
    FormatsRead();
    ~FormatsRead();
    FormatsRead(const FormatsRead&) = delete;
    FormatsRead& operator=(const FormatsRead&) = delete;
    struct Bounds;
    std::unique_ptr<Bounds> bounds;
};

// The reach of a paragraph and of a table or frame, in lines `lineWidth`
// wide (a table's cells as narrow as a letter), wrapped as `option` wraps.
BlockReach ReachOfBlock(const QTextBlock& block, double lineWidth, const QTextOption& option, FormatsRead& formats);
FrameReach ReachOfFrame(QTextFrame* frame, const QTextOption& option, FormatsRead& formats);

// How far down a box's text reaches, kept as the text changes: each
// paragraph keeps its reach with it (its user data) and the text's total is
// changed by what a change touched, so a key costs the same in a text of any
// length. Only when the total is not known to stay above kTallestTextPx are
// paragraphs laid out on their own, the changed ones first.
class TextReach {
public:
    // `doc`'s text in lines `lineWidth` wide, wrapped as `option` wraps.
    TextReach(const QTextDocument& doc, double lineWidth, const QTextOption& option);
    ~TextReach();
    TextReach(const TextReach&) = delete;
    TextReach& operator=(const TextReach&) = delete;

    const QTextDocument* Document() const { return doc_; }
    bool Fits(double lineWidth, QTextOption::WrapMode wrap) const {
        return lineWidth == lineWidth_ && wrap == option_.wrapMode();
    }
    // The text from `from` to `to` (positions in the changed text) changed.
    void Changed(int from, int to);
    // Whether Qt can lay the text out in a box, and if not, why.
    TooTall Judge();

    struct Totals;

private:
    void Count(const QTextBlock& b, FormatsRead& formats);
    void CountFrames(int from, int to, FormatsRead& formats);
    void Refine(const QTextBlock& b);
    double Upper() const;
    double Lower() const;
    TooTall Cause();

    const QTextDocument* doc_;
    double lineWidth_;
    QTextOption option_;
    std::shared_ptr<Totals> totals_;
    QHash<const QTextFrame*, FrameReach> frames_;
    std::vector<QTextBlock> changed_;
};

}  // namespace cv612
