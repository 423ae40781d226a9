#include "app/page_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/layout_check.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

// An empty document with the settings of `doc`: its default font, text
// option (wrap, design metrics), indent width, style sheet and the format of
// its frame (margins).
std::unique_ptr<QTextDocument> EmptyLike(const QTextDocument& doc) {
    auto empty = std::make_unique<QTextDocument>();
    empty->setDefaultFont(doc.defaultFont());
    empty->setDefaultTextOption(doc.defaultTextOption());
    empty->setIndentWidth(doc.indentWidth());
    empty->setDefaultStyleSheet(doc.defaultStyleSheet());
    empty->rootFrame()->setFrameFormat(doc.rootFrame()->frameFormat());
    return empty;
}

// The copy of a document of plain text (every paragraph in the top level,
// of one format, one run of one character format: a text as read or typed),
// made from its text. Qt's clone copies run by run and takes some 12 µs a
// paragraph (17 s for 4 MiB of short lines); this takes a fraction of it.
// Null for any other document.
std::unique_ptr<QTextDocument> PlainCopy(const QTextDocument& doc) {
    if (!doc.rootFrame()->childFrames().isEmpty()) return nullptr;
    const QTextBlock first = doc.begin();
    if (first.textList()) return nullptr;
    const int blockFormat = first.blockFormatIndex();
    const int blockCharFormat = first.charFormatIndex();
    int runFormat = -1;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (b.blockFormatIndex() != blockFormat || b.charFormatIndex() != blockCharFormat) return nullptr;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const int f = it.fragment().charFormatIndex();
            if (runFormat < 0) runFormat = f;
            if (f != runFormat) return nullptr;
        }
    }
    const QString text = doc.toRawText();
    if (text.contains(QChar::ObjectReplacementCharacter)) return nullptr;

    auto copy = EmptyLike(doc);
    copy->setUndoRedoEnabled(false);
    QTextCursor c(copy.get());
    c.setBlockFormat(first.blockFormat());
    c.setBlockCharFormat(first.charFormat());
    c.insertText(text, runFormat < 0 ? first.charFormat() : doc.allFormats().at(runFormat).toCharFormat());
    return copy;
}

}  // namespace

std::unique_ptr<QTextDocument> PrintedCopy(const QTextDocument& doc) {
    std::unique_ptr<QTextDocument> copy = PlainCopy(doc);
    if (!copy) copy.reset(doc.clone());
    // Nothing done to the copy is undone: no history of its edits.
    copy->setUndoRedoEnabled(false);
    // What the lines of the shown text carry beside their formats (input
    // being composed) is printed too.
    for (QTextBlock from = doc.begin(), to = copy->begin(); from.isValid() && to.isValid();
         from = from.next(), to = to.next()) {
        if (!from.layout()->formats().isEmpty()) to.layout()->setFormats(from.layout()->formats());
    }
    // A page of no size is no page to lay out in: the copy is laid out only
    // once it has the printer's page. (In the page of a box, taken at the
    // printer's resolution, a strip a few millimetres wide, a long word
    // would take minutes.)
    copy->setPageSize(QSizeF(0, 0));
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(WrapModeFor(copy->toRawText()));
    copy->setDefaultTextOption(option);
    return copy;
}

namespace {

// A paragraph longer than this may run over several pages. Its shaped text
// is kept from the layout to the last page: drawn page by page without it,
// the whole paragraph would be read and shaped again for every page, a time
// that grows with the square of its length.
constexpr int kParagraphKeptChars = 4096;

void KeepShaped(const QTextBlock& b) {
    if (b.length() > kParagraphKeptChars) b.layout()->setCacheEnabled(true);
}

// Qt's text layout reaches only so far (kLayoutRange, some 2,450 pages at
// 1200 dpi), so a long text is laid out a stretch at a time, each no taller than
// this from its first page (some 610 pages at 1200 dpi); the stretch ends
// at a page whose first line would stand in the same place as the first
// line of the rest laid out on its own, so the pages are those of one
// layout of the whole text. Where a table or frame leaves no such page in a
// stretch, the stretch reaches as far as the layout's range.
constexpr qreal kStretchPixels = 1 << 23;
qreal& StretchPixels() {
    static qreal pixels = kStretchPixels;
    return pixels;
}

// The format of a paragraph, or of a part of it, that begins where a page
// begins: not on a page of its own (it begins one anyway), in the
// paragraph's own direction (which a part would otherwise take from its own
// first letter).
QTextBlockFormat BeginningAPage(const QTextBlock& b) {
    QTextBlockFormat format = b.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    format.setLayoutDirection(b.textDirection());
    return format;
}

// The format a paragraph's part that begins on a line of it (not its first)
// gets: that of BeginningAPage, no space above it, no indent of its first
// line, no list mark (it stands where the list's text stands).
QTextBlockFormat RestOfParagraph(const QTextBlock& b) {
    QTextBlockFormat rest = BeginningAPage(b);
    rest.setTopMargin(0);
    rest.setTextIndent(0);
    if (const QTextList* list = b.textList()) {
        rest.clearProperty(QTextFormat::ObjectIndex);
        rest.setIndent(rest.indent() + list->format().indent());
    }
    return rest;
}

// Where the next stretch begins: a line of a paragraph of the top level
// (not in a table or frame) that is the first thing on its page, and the
// paragraph format that puts it, as the first line of the rest, where it
// stands.
struct Cut {
    int position = 0;  // of the line's first character
    QTextBlockFormat format;
    QTextCharFormat charFormat;
};

// Starts the rest of a document at the beginning of `doc`: an empty hidden
// paragraph, so that the first shown paragraph keeps the space above it as
// on a page within the text (Qt drops the space above a document's first
// paragraph).
void HiddenStart(QTextDocument& doc) {
    QTextCursor c(&doc);
    const QTextBlock first = doc.begin();
    c.insertBlock(first.blockFormat(), first.charFormat());
    QTextBlock hidden = doc.begin();
    if (QTextList* list = hidden.textList()) list->remove(hidden);
    c.setPosition(0);
    c.setBlockFormat(QTextBlockFormat());
    c.setBlockCharFormat(QTextCharFormat());
    doc.begin().setVisible(false);
}

// Where the first line of the rest of a document like `doc` whose first
// shown paragraph has `format` stands below the page's top.
qreal FirstLineTop(const QTextDocument& doc, QTextBlockFormat format, QPagedPaintDevice& device) {
    const std::unique_ptr<QTextDocument> probe = EmptyLike(doc);
    probe->setUndoRedoEnabled(false);
    // No page to lay out in until it has the printer's: laid out without
    // pages, a line past INT_MAX / 256 pixels is never laid out to its end.
    probe->setPageSize(QSizeF(0, 0));
    probe->documentLayout()->setPaintDevice(&device);
    format.clearProperty(QTextFormat::ObjectIndex);  // a list of `doc`'s own
    QTextCursor(probe.get()).setBlockFormat(format);
    HiddenStart(*probe);
    probe->setPageSize(doc.pageSize());
    const QTextBlock first = probe->begin().next();
    probe->documentLayout()->blockBoundingRect(first);
    return first.layout()->position().y() + (first.layout()->lineCount() > 0 ? first.layout()->lineAt(0).y() : 0);
}

bool IsNumbered(const QTextList* list) {
    return list && list->format().style() <= QTextListFormat::ListDecimal;
}

// Splits a paragraph where lines begin, into parts that each fit a stretch
// well (counted in the steps by which Qt moves down its lines), so that the
// parts lay out as the paragraph did: the same lines, no space between the
// parts, the first line's indent and list mark only on the first. False
// when it has no line to split at.
bool SplitTallParagraph(QTextDocument& doc, const QTextBlock& b, const Sheet& sheet) {
    const QTextLayout* lines = b.layout();
    const QTextBlockFormat format = b.blockFormat();
    std::vector<int> starts;
    qreal height = 0;
    for (int k = 1; k < lines->lineCount(); ++k) {
        height += std::max<qreal>(StepOf(format, lines->lineAt(k - 1), sheet.scale).step, 0);
        if (height > StretchPixels() / 2) {
            starts.push_back(lines->lineAt(k).textStart());
            height = 0;
        }
    }
    if (starts.empty()) return false;
    const int at = b.position();
    const QTextCharFormat charFormat = b.charFormat();
    QTextBlockFormat head = format;
    head.setBottomMargin(0);
    head.setLayoutDirection(b.textDirection());
    head.setPageBreakPolicy(head.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
    const QTextBlockFormat rest = RestOfParagraph(b);
    doc.setPageSize(QSizeF(0, 0));
    QTextCursor c(&doc);
    for (auto k = starts.rbegin(); k != starts.rend(); ++k) {
        c.setPosition(at + *k);
        QTextBlockFormat part = rest;
        if (k != starts.rbegin()) {
            part.setBottomMargin(0);
            part.setPageBreakPolicy(part.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
        }
        c.insertBlock(part, charFormat);
    }
    c.setPosition(at);
    c.setBlockFormat(head);
    QTextBlock part = doc.findBlock(at);
    for (std::size_t k = 0; k <= starts.size() && part.isValid(); ++k, part = part.next()) KeepShaped(part);
    return true;
}

QString Reason(NoCut why) {
    switch (why) {
        case NoCut::Frame:
            return QStringLiteral("A table or frame of the text runs over more pages than can be laid out at once; "
                                  "print it in parts, a selection at a time.");
        case NoCut::Line:
            return QStringLiteral("A line of the text is taller than can be laid out on the printer's pages.");
        case NoCut::Space:
            return QStringLiteral("The space above a paragraph of the text is taller than can be laid out on the "
                                  "printer's pages.");
        case NoCut::Below:
            return QStringLiteral("The space below a paragraph of the text is taller than can be laid out on the "
                                  "printer's pages.");
        case NoCut::Indent:
            return QStringLiteral("A paragraph of the text is indented further than can be laid out on the "
                                  "printer's pages.");
        case NoCut::Layout:
            break;
    }
    return QStringLiteral("The text runs over more pages than can be laid out at once and none of them begins as "
                          "the rest of it would on its own; print it in parts, a selection at a time.");
}

// Why a paragraph that Qt put in no place cannot be laid out: the space
// above it, when that alone takes a good part of the layout's range (its own
// space above or the space below the paragraph before it, the larger).
NoCut PlaceFault(const QTextBlock& b, const Sheet& sheet) {
    if (SpaceAbove(b, sheet) <= kLayoutRange / 2) return NoCut::Layout;
    const QTextBlock before = b.previous();
    return before.isValid() && before.blockFormat().bottomMargin() > b.blockFormat().topMargin() ? NoCut::Below
                                                                                                 : NoCut::Space;
}

// The frame of the top level that holds the paragraph at `position`: the
// document's own for a paragraph of the top level, else its table or frame.
QTextFrame* TopLevelFrameAt(const QTextDocument& doc, int position) {
    QTextFrame* root = doc.rootFrame();
    QTextFrame* frame = doc.frameAt(position);
    while (frame != root && frame->parentFrame() != root) frame = frame->parentFrame();
    return frame;
}

// The stretch of `doc` laid out from its start, no taller than `reach`: its
// pages up to the last whose first line may begin the rest (the cut), or all
// of them when the text ends within the stretch. Every paragraph Qt laid
// out goes through the layout check, those read for the stretch and those Qt
// laid out ahead of them. A paragraph of the top level that fails is first
// split at the start of a line (`split` true; the caller lays out again);
// otherwise the rest begins with it or before it.
struct Stretch {
    int pages = 0;  // pages of the stretch to draw; 0 when none may be
    std::optional<Cut> cut;
    bool split = false;
    NoCut why = NoCut::Layout;  // when no page may be drawn
    bool aheadSound = true;     // what Qt laid out past the paragraphs read passed the check
};

Stretch LayOutStretch(QTextDocument& doc, QPagedPaintDevice& device, const Sheet& sheet, qreal reach) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const qreal pageHeight = sheet.page;
    const int stretchPages = std::max(2, int(reach / pageHeight));
    const qreal end = stretchPages * pageHeight;
    QTextFrame* root = doc.rootFrame();
    LayoutCheck check(sheet);

    // The first line of each page, when it begins a line of the top level.
    struct First {
        QTextBlock block;
        int line = -1;  // -1: the page begins with something else
        qreal top = 0;
    };
    std::vector<First> first;
    // The page a place of the stretch is on (a place past its end counts
    // as the page after it).
    auto pageOf = [&](qreal y) { return y >= 0 ? int(std::min(y, end) / pageHeight) : -1; };
    auto mark = [&](int page) -> bool {
        if (page < 0) return false;
        if (page >= int(first.size())) {
            first.resize(page + 1);
            return true;
        }
        return false;
    };
    bool whole = true;           // the text ends within the stretch
    int lastPage = INT_MAX - 1;  // the last page that may begin the rest
    std::optional<NoCut> stop;   // what ended the reading before the stretch's end
    const QTextFrame* frameSeen = nullptr;  // the table or frame of the top level last met
    qreal frameTop = 0;                     // where it begins
    QTextBlock b = doc.begin();
    for (; b.isValid(); b = b.next()) {
        if (!b.isVisible()) continue;
        const QRectF r = layout->blockBoundingRect(b);  // lays the text out up to here
        const QTextLayout* lines = b.layout();
        QTextFrame* frame = TopLevelFrameAt(doc, b.position());
        const bool topLevel = frame == root;
        const Unsound fault = check.Check(b, r, topLevel);
        if (fault != Unsound::Place && r.top() >= end) {
            // Past the stretch: what is wrong with it is found again among
            // what Qt laid out ahead.
            whole = false;
            break;
        }
        const bool newFrame = !topLevel && frame != frameSeen;
        if (newFrame) {
            frameSeen = frame;
            frameTop = r.top();
        }
        if (fault != Unsound::None) {
            whole = false;
            if (fault == Unsound::Place) {
                // Where Qt put the paragraph (or the table or frame it
                // begins) is no place: the rest begins on a page before it,
                // and what is above it is laid out again there.
                stop = topLevel || newFrame ? PlaceFault(b, sheet) : NoCut::Frame;
                if (!topLevel && !newFrame) lastPage = std::max(0, pageOf(frameTop));
                break;
            }
            if (!topLevel) {
                // A table or frame is drawn whole or not at all: the rest
                // may begin with it, no later page.
                lastPage = std::max(0, pageOf(frameTop));
                stop = NoCut::Frame;
                break;
            }
            if (SplitTallParagraph(doc, b, sheet)) {
                Stretch s;
                s.split = true;
                return s;
            }
            // A paragraph of one line, or of lines each too tall: the rest
            // may begin with it, no later page.
            lastPage = std::max(0, pageOf(r.top()));
            if (mark(lastPage)) first[lastPage] = {b, 0, r.top() + lines->lineAt(0).y() - lastPage * pageHeight};
            stop = NoCut::Line;
            break;
        }
        if (topLevel) {
            for (int k = 0; k < lines->lineCount(); ++k) {
                const qreal top = r.top() + lines->lineAt(k).y();
                const int page = pageOf(top);
                if (mark(page)) first[page] = {b, k, top - page * pageHeight};
            }
        } else {
            // A table or a frame: the pages it reaches begin with it.
            for (int page = pageOf(r.top()); page <= pageOf(r.bottom()); ++page) mark(page);
        }
    }
    // Qt lays out ahead of what is read (up to some 200,000 characters at a
    // time): those paragraphs go through the check too. Only paragraphs laid
    // out have lines (a change of the page lays out anew).
    Stretch s;
    for (QTextBlock ahead = b; ahead.isValid() && s.aheadSound; ahead = ahead.next()) {
        if (!ahead.isVisible()) continue;
        if (ahead.layout()->lineCount() == 0) break;
        const QTextFrame* frame = TopLevelFrameAt(doc, ahead.position());
        s.aheadSound = check.Check(ahead, layout->blockBoundingRect(ahead), frame == root) == Unsound::None;
    }

    if (whole && first.size() <= std::size_t(stretchPages)) {
        s.pages = doc.pageCount();
        if (s.pages <= stretchPages) return s;
    }
    // The last page with a line that may begin the rest.
    bool anyLine = false;
    for (int page = std::min({int(first.size()), stretchPages, lastPage + 1}) - 1; page >= 1; --page) {
        const First& f = first[page];
        if (f.line < 0) continue;
        anyLine = true;
        QTextBlockFormat format = f.line > 0 ? RestOfParagraph(f.block) : BeginningAPage(f.block);
        const qreal delta = 1e-3;
        qreal fresh = FirstLineTop(doc, format, device);
        if (std::abs(fresh - f.top) > delta && f.line == 0) {
            // The paragraph's first line moved to the top of the page
            // without the space above it.
            format.setTopMargin(0);
            fresh = FirstLineTop(doc, format, device);
        }
        if (std::abs(fresh - f.top) > delta) continue;
        s.pages = page;
        s.cut = Cut{f.block.position() + f.block.layout()->lineAt(f.line).textStart(), format, f.block.charFormat()};
        return s;
    }
    s.pages = 0;  // no page may begin the rest
    s.why = anyLine ? NoCut::Layout : stop.value_or(NoCut::Frame);
    return s;
}

// The first paragraph shown before `end` that fails the layout check, each
// laid out as it is read; an invalid block when none does.
QTextBlock FirstUnsound(QTextDocument& doc, const Sheet& sheet, const QTextBlock& end, Unsound* fault) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    LayoutCheck check(sheet);
    for (QTextBlock b = doc.begin(); b.isValid() && b != end; b = b.next()) {
        if (!b.isVisible()) continue;
        const QRectF r = layout->blockBoundingRect(b);  // lays the text out up to here
        *fault = check.Check(b, r, TopLevelFrameAt(doc, b.position()) == doc.rootFrame());
        if (*fault != Unsound::None) return b;
    }
    return QTextBlock();
}

// Removes what is before the cut: the rest is a document of its own whose
// first line begins with the cut's format. A numbered list that goes on
// past the cut counts on from its items before it: from the first of them,
// what is before the cut stays in the copy, hidden (a hidden paragraph
// takes no room; tables and frames among it are removed). Removing the
// items and putting empty ones back would cost as much again as Qt's own
// copy of the list, which touches every item of a list for each item added.
void DropBefore(QTextDocument& doc, const Cut& cut) {
    doc.setPageSize(QSizeF(0, 0));
    QTextCursor c(&doc);
    c.setPosition(cut.position);
    // The rest of a paragraph: a paragraph of its own, no item of a list.
    if (cut.position > c.block().position()) c.insertBlock(cut.format, cut.charFormat);
    QTextCursor rest = c;  // follows the edits below
    int keep = rest.position();
    for (QTextBlock b = doc.begin(); b.isValid() && b.position() < keep; b = b.next()) {
        const QTextList* list = b.textList();
        if (IsNumbered(list) && list->item(list->count() - 1).position() >= rest.position()) keep = b.position();
    }
    c.setPosition(0);
    c.setPosition(keep, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // The formats of the cut's paragraph, set once what was before it is
    // gone (the removal leaves the paragraph the formats of the first one
    // removed): an empty line keeps its size.
    rest.setBlockFormat(cut.format);
    rest.setBlockCharFormat(cut.charFormat);
    if (rest.position() == 0) {
        HiddenStart(doc);
    } else {
        const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
        for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
            if ((*f)->lastPosition() >= rest.position()) continue;
            c.setPosition((*f)->firstPosition() - 1);
            c.setPosition((*f)->lastPosition() + 1, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        // What stays hidden: no page of its own, nothing around it, in the
        // list it is in (formats set a run of one list at a time).
        for (QTextBlock b = doc.begin(); b.isValid() && b.position() < rest.position();) {
            const int list = b.blockFormat().objectIndex();
            c.setPosition(b.position());
            QTextBlock last = b;
            for (; b.isValid() && b.position() < rest.position() && b.blockFormat().objectIndex() == list; b = b.next()) {
                b.setVisible(false);
                last = b;
            }
            c.setPosition(last.position(), QTextCursor::KeepAnchor);
            QTextBlockFormat hidden;
            if (list >= 0) hidden.setObjectIndex(list);
            c.setBlockFormat(hidden);
            c.setBlockCharFormat(QTextCharFormat());
        }
    }
    // Found after the hidden start is put in: the paragraph that holds the
    // rest's text.
    KeepShaped(rest.block());
}

// The paragraphs from `from` on, shown or hidden; the document is laid out
// anew when it next has the page.
void ShowFrom(QTextDocument& doc, QTextBlock from, bool shown) {
    for (QTextBlock b = from; b.isValid(); b = b.next()) b.setVisible(shown);
    doc.setPageSize(QSizeF(0, 0));
}

}  // namespace

bool PrintDocumentOn(const QTextDocument& doc, QPagedPaintDevice& device, QString* why) {
    std::unique_ptr<QTextDocument> copy = PrintedCopy(doc);
    // A printer without margins gets 2 mm, as Qt's own print gives it.
    const QMarginsF m = device.pageLayout().margins(QPageLayout::Millimeter);
    if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);

    QPainter p;
    if (!p.begin(&device)) return false;
    // The document's lengths are in screen pixels; the layout scales them to
    // the device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal sourceDpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 100;
    const qreal sourceDpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    const qreal dpiScaleX = qreal(device.logicalDpiX()) / sourceDpiX;
    const qreal dpiScaleY = qreal(device.logicalDpiY()) / sourceDpiY;
    // 2 cm margins.
    const int marginX = int((2 / 2.54) * sourceDpiX);
    const int marginY = int((2 / 2.54) * sourceDpiY);
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    layout->setPaintDevice(&device);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(marginX);
    frame.setRightMargin(marginX);
    frame.setTopMargin(marginY);
    frame.setBottomMargin(marginY);
    copy->rootFrame()->setFrameFormat(frame);
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) KeepShaped(b);

    // The page: the device's whole page in its own pixels. The page number
    // stands at the bottom right, below the text.
    const QSizeF page(device.width(), device.height());
    // A job that cannot be printed whole: nothing of it goes to paper.
    auto refuse = [&](const QString& reason) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
        p.end();
        if (why) *why = reason;
        return false;
    };
    if (page.width() < 1 || page.height() < 1) return refuse(QStringLiteral("The printer's page has no room for text."));
    const QFont numberFont = copy->defaultFont();
    const QPointF numberAt(page.width() - marginX * dpiScaleX,
                           page.height() - marginY * dpiScaleY + QFontMetrics(numberFont, p.device()).ascent() +
                               5 * device.logicalDpiY() / 72.0);

    const Sheet sheet{page.height(), page.height() - 2 * marginY * dpiScaleY, dpiScaleY};
    // Nothing Qt could not lay out to its end is given to it.
    if (const std::optional<NoCut> fault = CheckLengths(*copy, sheet)) return refuse(Reason(*fault));
    int done = 0;  // pages printed
    for (;;) {
        copy->setPageSize(page);  // laid out from here as far as it is read
        Stretch s = LayOutStretch(*copy, device, sheet, StretchPixels());
        if (s.split) continue;
        // No page of the stretch may begin the rest (a table or frame runs
        // on past it): the stretch reaches as far as Qt's layout does.
        if (s.pages == 0) s = LayOutStretch(*copy, device, sheet, kLayoutRange);
        if (s.split) continue;
        if (s.pages == 0) return refuse(Reason(s.why));
        // What Qt laid out ahead past its range takes the frame of the
        // whole document with it, and nothing of the stretch is drawn: what
        // follows the pages drawn is hidden and the stretch laid out again,
        // and checked once more before a page of it is drawn.
        QTextBlock hiddenFrom;
        if (s.cut && !s.aheadSound) {
            hiddenFrom = copy->findBlock(s.cut->position);
            if (hiddenFrom.position() < s.cut->position) hiddenFrom = hiddenFrom.next();
            ShowFrom(*copy, hiddenFrom, false);
            copy->setPageSize(page);
            Unsound fault = Unsound::None;
            if (const QTextBlock b = FirstUnsound(*copy, sheet, hiddenFrom, &fault); b.isValid()) {
                ShowFrom(*copy, hiddenFrom, true);
                const bool topLevel = TopLevelFrameAt(*copy, b.position()) == copy->rootFrame();
                if (topLevel && fault != Unsound::Place && SplitTallParagraph(*copy, b, sheet)) continue;
                return refuse(Reason(!topLevel ? NoCut::Frame : fault == Unsound::Place ? PlaceFault(b, sheet) : NoCut::Line));
            }
        }
        for (int k = 0; k < s.pages; ++k) {
            if ((done > 0 || k > 0) && !device.newPage()) {
                p.end();
                return false;
            }
            const QRectF shown(0, k * page.height(), page.width(), page.height());
            p.save();
            p.translate(0, -shown.top());
            p.setClipRect(shown);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            context.palette.setColor(QPalette::Text, Qt::black);  // on paper, whatever the screen's colours
            layout->draw(&p, context);
            p.setClipping(false);
            p.setFont(numberFont);
            const QString number = QString::number(done + k + 1);
            p.drawText(qRound(numberAt.x() - p.fontMetrics().horizontalAdvance(number)), qRound(numberAt.y() + shown.top()),
                       number);
            p.restore();
        }
        done += s.pages;
        if (!s.cut) break;
        if (hiddenFrom.isValid()) ShowFrom(*copy, hiddenFrom, true);
        DropBefore(*copy, *s.cut);
    }
    return p.end();
}

void SetPrintStretchForTest(qreal pixels) { StretchPixels() = pixels > 0 ? pixels : kStretchPixels; }

}  // namespace cv612
