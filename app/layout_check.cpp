#include "app/layout_check.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "screens/text_height.h"

namespace cv612 {

namespace {
// Qt's places are whole 64ths of a pixel, each step rounded on its own.
constexpr qreal kTolerance = 1;
}  // namespace

qreal SpaceAbove(const QTextBlock& b, const Sheet& sheet) {
    qreal space = b.blockFormat().topMargin();
    if (const QTextBlock before = b.previous(); before.isValid()) space = std::max(space, before.blockFormat().bottomMargin());
    return space > 0 ? space * sheet.scale : space;
}

std::optional<NoCut> CheckLengths(const QTextDocument& doc, const Sheet& sheet) {
    const QTextOption option = doc.defaultTextOption();
    const qreal scale = std::max<qreal>(sheet.scale, 1);
    FormatsRead formats;
    // Any paragraph, in the top level or in a table or frame.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const BlockReach r = ReachOfBlock(b, 0, option, formats);
        if (r.above * scale >= kLayoutRange) return NoCut::Space;
        if (r.below * scale >= kLayoutRange) return NoCut::Below;
        if (r.line * scale >= kLayoutRange) return NoCut::Line;
        if (r.across * scale >= kTallestTextPx / 4) return NoCut::Indent;
    }
    // Each table or frame of the top level: no length of it may reach far,
    // nor any of its cells laid out on that one page, and the least it takes
    // must be within the range.
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const FrameReach r = ReachOfFrame(frame, option, formats);
        if (r.largest * scale >= kTallestTextPx / 4 || r.cell * scale >= kTallestTextPx / 2 ||
            r.unwrapped * scale >= kLayoutRange)
            return NoCut::Frame;
    }
    return std::nullopt;
}

Unsound LayoutCheck::Check(const QTextBlock& b, const QRectF& r, bool topLevel) {
    const QTextLayout* lines = b.layout();
    const int n = lines->lineCount();
    if (n == 0) return Unsound::None;
    const qreal top = r.top();
    if (!std::isfinite(top) || top < 0 || (topLevel && top < lastTop_ - kTolerance)) return Unsound::Place;
    if (topLevel) lastTop_ = top;
    // Qt puts each line at its place less how far it is lifted, and moves
    // down by the line's step, and to the next page where it does not fit.
    // What the lines take is added up on the way, for the paragraph's end.
    const QTextBlockFormat format = b.blockFormat();
    qreal sum = 0, needs = 0, below = 0, lifted = 0;
    qreal stepBefore = 0, placeBefore = 0;
    for (int k = 0; k < n; ++k) {
        const QTextLine line = lines->lineAt(k);
        const LineStep s = StepOf(format, line, sheet_.scale);
        const qreal place = line.y() + s.lifted;
        if (k > 0 && !(place >= placeBefore + stepBefore - kTolerance)) return Unsound::Lines;
        stepBefore = s.step;
        placeBefore = place;
        sum += std::max<qreal>(s.step, 0);
        needs = std::max(needs, s.needs);
        below = std::max(below, s.reaches - s.step);
        lifted = std::max(lifted, s.lifted);
    }
    // The most the paragraph takes from its place to its end: its lines'
    // steps, and for every page it runs over a line's room and the page's
    // margins more (every page but the last holds at least the room less a
    // line's; a line that does not fit at the foot of a page goes to the
    // next).
    const qreal room = sheet_.text - needs;
    const qreal breaks = room > 0 ? std::min<qreal>(n, std::floor(sum / room) + 1) : n;
    const qreal extent = sum + below + lifted + breaks * (std::max<qreal>(needs, 0) + sheet_.page - sheet_.text);
    if (!(top + extent <= kLayoutRange)) return Unsound::End;
    return Unsound::None;
}

}  // namespace cv612
