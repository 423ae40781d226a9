// The height of a text as Qt's document layout lays it out, counted in
// floating point: the step by which Qt moves down past each line (any line
// height), a paragraph's lines laid out on their own, and whether a text box
// can lay a text out at all.
#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextOption>
#include <QtGlobal>

#include <climits>

class QTextBlockFormat;
class QTextDocument;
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

// Why a box refuses a text, for the messages that say so.
QString TooTallReason();

// The height in pixels of the lines of `block` laid out on their own as Qt
// lays out a paragraph of a box: lines `lineWidth` wide (less the block's
// indents and margins), `option` the document's text option (its wrap), each
// line's height as the block format's line height type makes it, summed in
// floating point. The block's top and bottom margins are not counted.
double ParagraphLinesHeight(const QTextBlock& block, double lineWidth, const QTextOption& option);

// Whether the lines of `doc` could reach kTallestTextPx from its top, its
// lines `lineWidth` wide. Each paragraph counts what its length, its widest
// letters and its tallest line allow (a cheap bound); only when these add up
// to that far are the paragraphs that could be tall laid out on their own
// (ParagraphLinesHeight) to find out. What a paragraph counts is kept with it
// (its user data): after a change of the positions `changedFrom` to
// `changedTo` only the paragraphs there count again.
bool TextTooTall(const QTextDocument& doc, double lineWidth, const QTextOption& option, int changedFrom = -1,
                 int changedTo = -1);

}  // namespace cv612
