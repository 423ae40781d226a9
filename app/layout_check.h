// Whether Qt's layout of a printed text can be drawn: where Qt has put each
// paragraph and its lines, held against where a sound layout puts them,
// counted in floating point.
//
// Qt's text layout counts in fixed point, 26.6 bits: past 2^25 of the
// printer's pixels (some 2,450 pages at 1200 dpi) its places wrap round, and
// a paragraph, table or frame that reaches past that is not drawn at all (a
// page printed blank). Whatever takes a text there (many lines, a large line
// height, a large space above, a table), what Qt has laid out is checked
// before any page of it is drawn.
#pragma once

#include <QRectF>
#include <QtGlobal>

#include <optional>

class QTextBlock;
class QTextDocument;

namespace cv612 {

// Nothing the print draws is laid out beyond this (a little short of 2^25,
// for the borders, padding and margins below a table's last line, which no
// paragraph's height shows).
inline constexpr qreal kLayoutRange = (1 << 25) - (1 << 17);

// The page in the device's pixels: its whole height, the height of the text
// on it (within the margins), and the device's pixels a pixel of the
// document's lengths (margins, line heights) takes.
struct Sheet {
    qreal page = 0;
    qreal text = 0;
    qreal scale = 1;
};

// The space Qt puts above a paragraph: its own space above or the space
// below the paragraph before it, the larger.
qreal SpaceAbove(const QTextBlock& b, const Sheet& sheet);

// What cannot be laid out at once, so that no page may be drawn.
enum class NoCut {
    Frame,   // a table or frame: a length of it, a cell or the whole of it, or the pages
             // that could begin the rest begin inside it
    Line,    // a line taller than the layout's range (its line height, a picture, a font)
    Space,   // a paragraph's space above reaches past the layout's range
    Below,   // so does the space below a paragraph
    Indent,  // a paragraph's margins and indents reach too far across the page
    Layout,  // no page begins as the rest would on its own
};

// What in a document's formats alone is more than Qt's layout can take on
// the printer's pages, found before Qt lays any of it out: Qt's layout
// counts in fixed point, so such a length wraps round, and Qt lays a table's
// cell out once on a single page of INT_MAX / 256 pixels to size its
// columns, where a cell that reaches past that page's foot is never laid out
// to its end. Nothing when the formats hold nothing such.
std::optional<NoCut> CheckLengths(const QTextDocument& doc, const Sheet& sheet);

// What is wrong with a paragraph as Qt laid it out.
enum class Unsound {
    None,
    Place,  // it does not stand below the paragraph before it (its place wrapped round)
    Lines,  // a line does not stand below the line before it by that line's step
    End,    // its end, counted in floating point, lies past the range
};

// Holds the paragraphs of a document, in their order, against a sound
// layout: each of the top level below the one before it, each line below the
// line before it by at least that line's step, and the end of each inside
// the layout's range. Paragraphs without lines (hidden, or not laid out yet)
// are not looked at.
class LayoutCheck {
public:
    explicit LayoutCheck(const Sheet& sheet) : sheet_(sheet) {}
    // The paragraph `b` as Qt laid it out at `r` (its bounding rectangle in
    // the document); `topLevel` when it stands in the document's top level,
    // not in a table or frame.
    Unsound Check(const QTextBlock& b, const QRectF& r, bool topLevel);

private:
    Sheet sheet_;
    qreal lastTop_ = 0;  // of the paragraph of the top level checked last
};

}  // namespace cv612
