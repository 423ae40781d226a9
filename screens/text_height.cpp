#include "screens/text_height.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace cv612 {

static_assert(kTallestTextPx == 8388607.0);

QString TooTallReason(TooTall why) {
    switch (why) {
        case TooTall::Paragraph:
            return QStringLiteral("a paragraph reaches further down than the box can lay out (more than 8,388,607 "
                                  "pixels from the top of the text at the box's narrowest width)");
        case TooTall::Space:
            return QStringLiteral("the space above or below a paragraph is taller than the box can lay out (more "
                                  "than 8,388,607 pixels)");
        case TooTall::Table:
            return QStringLiteral("a table or frame is taller than the box can lay out (more than 8,388,607 pixels "
                                  "at the box's narrowest width)");
        case TooTall::None:
        case TooTall::Text:
            break;
    }
    return QStringLiteral("the text reaches further down than the box can lay out (more than 8,388,607 pixels "
                          "from its top at the box's narrowest width)");
}

namespace {
// Qt keeps a line's height in 1/64 pixel; each line may add that much.
constexpr double kFixedStep = 1.0 / 64;

// The block's indent in pixels, a list's included, as Qt's layout counts it.
double IndentOf(const QTextBlock& block, const QTextBlockFormat& f) {
    double indent = f.indent();
    if (f.objectIndex() >= 0) {
        if (QTextList* list = block.textList()) indent += list->format().indent();
    }
    return indent == 0 ? 0.0 : indent * block.document()->indentWidth();
}

bool InRootFrame(const QTextBlock& block) {
    const QTextDocument* doc = block.document();
    return doc->frameAt(block.position()) == doc->rootFrame();
}
}  // namespace

LineStep StepOf(const QTextBlockFormat& format, qreal ascent, qreal descent, qreal leading, qreal height, qreal scale) {
    // The line's height for what it keeps free below it, rounded up to a
    // whole pixel for the step to the next line, each as the paragraph's
    // line height makes it.
    LineStep s;
    s.step = format.lineHeight(std::ceil(ascent + descent + leading), scale);
    s.bottom = format.lineHeight(height, scale);
    s.needs = height;
    switch (QTextBlockFormat::LineHeightTypes(format.lineHeightType())) {
        case QTextBlockFormat::FixedHeight:
            s.needs = s.bottom;
            s.lifted = ascent + std::max<qreal>(leading, 0) - s.step * 4 / 5;
            break;
        case QTextBlockFormat::MinimumHeight:
            s.needs = s.bottom;
            s.lifted = height - s.step;
            break;
        case QTextBlockFormat::SingleHeight:
        case QTextBlockFormat::ProportionalHeight:
        case QTextBlockFormat::LineDistanceHeight:
            break;
    }
    s.reaches = std::max(s.bottom, height - s.lifted);
    return s;
}

LineStep StepOf(const QTextBlockFormat& format, const QTextLine& line, qreal scale) {
    return StepOf(format, line.ascent(), line.descent(), line.leading(), line.height(), scale);
}

double ParagraphLinesHeight(const QTextBlock& block, double lineWidth, const QTextOption& option) {
    const QTextBlockFormat f = block.blockFormat();
    QTextOption o = option;
    o.setTextDirection(block.textDirection());
    o.setTabs(f.tabPositions());
    if (f.nonBreakableLines()) o.setWrapMode(QTextOption::ManualWrap);
    const double width = lineWidth - f.leftMargin() - f.rightMargin() - IndentOf(block, f);
    // Laid out apart, the document's font under the block's formats: the
    // block's own layout is Qt's (and in a document not laid out yet it
    // would take the program's font).
    QTextLayout apart(block.text(), block.document()->defaultFont());
    apart.setFormats(block.textFormats());
    apart.setTextOption(o);
    apart.beginLayout();
    double y = 0, bottom = 0;
    bool first = true;
    for (QTextLine line = apart.createLine(); line.isValid(); line = apart.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(first ? width - f.textIndent() : width);
        first = false;
        const LineStep step = StepOf(f, line, 1.0);
        bottom = y + step.bottom;
        y += step.step;
    }
    apart.endLayout();
    return std::max(y, bottom);
}


namespace {
// What bounds the lines a character format makes: the tallest line of its
// font and the advance of each Latin-1 letter; another letter may come from
// another font, taller and wider (twice the line, four times the height). A
// picture is as tall as its format or its image says, on a line of its own.
struct FormatBounds {
    double line = 0;
    double otherLine = 0;
    double advance[256] = {};
    double other = 0;
    double picture = 0;
};

FormatBounds BoundsOf(const QTextDocument& doc, const QTextCharFormat& cf) {
    FormatBounds b;
    const QFont font = cf.font();
    const QFontMetricsF fm(font);
    b.line = fm.ascent() + fm.descent() + std::max(0.0, fm.leading());
    b.otherLine = 2 * b.line;
    // Kerning seldom widens a pair of letters, and never by a tenth.
    double scale = 1.1 * std::max(100, font.stretch() == 0 ? 100 : font.stretch()) / 100.0;
    double spacing = 0;
    if (font.letterSpacingType() == QFont::PercentageSpacing)
        scale *= std::max(100.0, font.letterSpacing()) / 100.0;
    else
        spacing = std::max(0.0, font.letterSpacing());
    for (int c = 0; c < 256; ++c) b.advance[c] = fm.horizontalAdvance(QChar(c)) * scale + spacing;
    const double words = std::max(0.0, font.wordSpacing());
    b.advance[u' '] += words;
    b.advance[0xA0] += words;
    b.other = std::max(fm.maxWidth(), 4 * b.line) * scale + spacing + words;
    if (cf.isImageFormat()) {
        const QTextImageFormat image = cf.toImageFormat();
        const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
        const QSizeF natural = resource.canConvert<QImage>() ? QSizeF(resource.value<QImage>().size())
                                                              : QSizeF(resource.value<QPixmap>().size());
        b.picture = std::max({std::abs(image.height()), natural.height(), 0.0});
        b.other = std::max(b.other, std::max(std::abs(image.width()), natural.width()));
    }
    return b;
}

// Each line of a paragraph taller by up to Qt's 1/64 pixel.
double LineBound(const QTextBlockFormat& f, double tallest) {
    const LineStep step = StepOf(f, tallest, 0, 0, tallest, 1.0);
    return std::max({0.0, step.step, step.bottom}) + kFixedStep;
}

// The least a line of that height moves Qt down.
double LineLeast(const QTextBlockFormat& f, double least) {
    const LineStep step = StepOf(f, least, 0, 0, least, 1.0);
    return std::max(0.0, std::min(step.step, step.bottom) - kFixedStep);
}

// The character formats' bounds, looked up by the format's number and made
// only the first time.
using BoundsCache = QHash<int, FormatBounds>;

BlockReach Reach(const QTextBlock& block, double lineWidth, const QTextOption& option, bool flow, BoundsCache& bounds) {
    const QTextBlockFormat f = block.blockFormat();
    BlockReach r;
    r.above = std::max(0.0, f.topMargin());
    r.below = std::max(0.0, f.bottomMargin());
    const double indent = IndentOf(block, f);
    r.across = std::abs(f.leftMargin()) + std::abs(f.rightMargin()) + std::abs(indent) + std::abs(f.textIndent());
    const QTextDocument* doc = block.document();
    const QString text = block.text();
    // A tab reaches the next tab position at most.
    double tab = -1;
    const auto tabAdvance = [&] {
        if (tab < 0) {
            tab = option.tabStopDistance();
            for (const QTextOption::Tab& t : f.tabPositions()) tab = std::max(tab, t.position);
        }
        return tab;
    };
    const auto boundsOf = [&](int index, const auto& format) -> const FormatBounds& {
        auto it = bounds.constFind(index);
        if (it == bounds.constEnd()) it = bounds.insert(index, BoundsOf(*doc, format()));
        return *it;
    };
    // The paragraph's end has a format too (an empty paragraph's line).
    const double endLine = boundsOf(-1 - block.charFormatIndex(), [&] { return block.charFormat(); }).line;
    double tallest = endLine;
    double least = block.length() <= 1 ? endLine : std::numeric_limits<double>::infinity();
    double width = 0;
    qsizetype letters = 0, separators = 0;
    const int start = block.position();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const FormatBounds& b = boundsOf(fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
        const QStringView run = QStringView(text).mid(fragment.position() - start, fragment.length());
        r.pictures += b.picture * double(run.size());
        r.line = std::max(r.line, b.picture);
        letters += run.size();
        bool other = false;
        for (const QChar c : run) {
            if (c.unicode() < 256) {
                width += c == u'\t' ? std::max(tabAdvance(), b.advance[u'\t']) : b.advance[c.unicode()];
            } else {
                width += b.other;
                other = true;
                if (c == QChar::LineSeparator) ++separators;
            }
        }
        tallest = std::max(tallest, other ? b.otherLine : b.line);
        // A letter of another font may sit on a lower line.
        least = std::min(least, other ? b.line / 2 : b.line);
    }
    // A line holds a letter at least; and a line ends only where the next
    // word (or letter) would not fit, so two lines in a row are wider than
    // the line together: a stretch between line separators has fewer than
    // twice as many lines as its width makes lines, and one. A table's cell
    // is narrower than the page: its letters alone decide.
    double lines = double(std::max<qsizetype>(1, letters));
    const double unwrapped = std::min(lines, double(separators + 1));
    const double line = lineWidth - f.leftMargin() - f.rightMargin() - indent - std::max(0.0, f.textIndent());
    if (option.wrapMode() == QTextOption::NoWrap || option.wrapMode() == QTextOption::ManualWrap ||
        f.nonBreakableLines())
        lines = unwrapped;
    else if (flow && line > 0)
        lines = std::min(lines, separators == 0 && width <= line ? 1.0 : double(separators + 1) + std::floor(2 * width / line));
    const double each = LineBound(f, tallest);
    r.line = std::max(r.line, each);
    r.upper = lines * each + r.pictures + r.above + r.below;
    r.unwrapped = unwrapped * each + r.pictures + r.above + r.below;
    // Every line separator begins a line; Qt puts the larger of two spaces
    // between paragraphs, which is at least half of the two.
    r.lower = double(separators + 1) * LineLeast(f, std::isfinite(least) ? least : endLine) + (r.above + r.below) / 2;
    r.lower = std::min(r.lower, r.upper);
    return r;
}

// What a table's cell or a frame holds, one after the other.
FrameReach Flow(QTextFrame::iterator it, const QTextFrame::iterator& end, const QTextOption& option, BoundsCache& bounds);

FrameReach ReachOf(QTextFrame* frame, const QTextOption& option, BoundsCache& bounds) {
    const QTextFrameFormat ff = frame->frameFormat();
    const double top = std::abs(ff.topMargin()), bottom = std::abs(ff.bottomMargin());
    const double border = std::abs(ff.border()), padding = std::abs(ff.padding());
    const double height = ff.height().type() == QTextLength::FixedLength ? std::abs(ff.height().rawValue()) : 0.0;
    FrameReach r;
    r.largest = std::max({top, bottom, std::abs(ff.leftMargin()), std::abs(ff.rightMargin()), border, padding, height});
    const double edges = top + bottom + 2 * (border + padding);
    FrameReach content;
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        const QTextTableFormat tf = table->format();
        const double spacing = std::abs(tf.cellSpacing()), cellPadding = std::abs(tf.cellPadding());
        r.largest = std::max({r.largest, spacing, cellPadding});
        const auto padding = [cellPadding](const QTextTableCellFormat& cf, QTextFormat::Property p) {
            return cf.hasProperty(p) ? std::abs(cf.doubleProperty(p)) : cellPadding;
        };
        // Each row as tall as its tallest cell; a cell over several rows
        // counted on its own.
        for (int row = 0; row < table->rows(); ++row) {
            double rowUpper = 0, rowUnwrapped = 0;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column) continue;
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                const double sides[] = {padding(cf, QTextFormat::TableCellTopPadding),
                                        padding(cf, QTextFormat::TableCellBottomPadding),
                                        padding(cf, QTextFormat::TableCellLeftPadding),
                                        padding(cf, QTextFormat::TableCellRightPadding),
                                        std::abs(cf.topBorder()),
                                        std::abs(cf.bottomBorder()),
                                        std::abs(cf.leftBorder()),
                                        std::abs(cf.rightBorder())};
                const double around = sides[0] + sides[1] + sides[4] + sides[5];
                r.largest = std::max(r.largest, *std::max_element(std::begin(sides), std::end(sides)));
                const FrameReach inside = Flow(cell.begin(), cell.end(), option, bounds);
                r.largest = std::max(r.largest, inside.largest);
                r.cell = std::max({r.cell, inside.cell, inside.unwrapped + around});
                if (cell.rowSpan() > 1) {
                    content.upper += inside.upper + around;
                    content.unwrapped += inside.unwrapped + around;
                } else {
                    rowUpper = std::max(rowUpper, inside.upper + around);
                    rowUnwrapped = std::max(rowUnwrapped, inside.unwrapped + around);
                }
            }
            content.upper += rowUpper;
            content.unwrapped += rowUnwrapped;
        }
        const double between = double(table->rows() + 1) * (spacing + 2 * border);
        content.upper += between;
        content.unwrapped += between;
    } else {
        content = Flow(frame->begin(), frame->end(), option, bounds);
        r.largest = std::max(r.largest, content.largest);
        r.cell = content.cell;
        content.upper = std::max(content.upper, height);
        content.unwrapped = std::max(content.unwrapped, height);
    }
    r.upper = edges + content.upper;
    r.unwrapped = edges + content.unwrapped;
    return r;
}

FrameReach Flow(QTextFrame::iterator it, const QTextFrame::iterator& end, const QTextOption& option, BoundsCache& bounds) {
    FrameReach r;
    for (; it != end && !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            const FrameReach inner = ReachOf(child, option, bounds);
            r.upper += inner.upper;
            r.unwrapped += inner.unwrapped;
            r.largest = std::max(r.largest, inner.largest);
            r.cell = std::max(r.cell, inner.cell);
        } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
            const BlockReach b = Reach(block, 0, option, false, bounds);
            r.upper += b.upper;
            r.unwrapped += b.unwrapped;
            r.largest = std::max({r.largest, b.above, b.below, b.across, b.line});
        }
    }
    return r;
}
}  // namespace

struct FormatsRead::Bounds {
    BoundsCache cache;
};
FormatsRead::FormatsRead() : bounds(std::make_unique<Bounds>()) {}
FormatsRead::~FormatsRead() = default;

BlockReach ReachOfBlock(const QTextBlock& block, double lineWidth, const QTextOption& option, FormatsRead& formats) {
    return Reach(block, lineWidth, option, InRootFrame(block), formats.bounds->cache);
}

FrameReach ReachOfFrame(QTextFrame* frame, const QTextOption& option, FormatsRead& formats) {
    return ReachOf(frame, option, formats.bounds->cache);
}

// The running total of the reach of a text's paragraphs of the top level.
struct TextReach::Totals {
    double upper = 0;
    double lower = 0;
};

namespace {
// Single precision, rounded outwards: a text may have millions of paragraphs.
float Up(double v) {
    const float f = float(v);
    return double(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}
float Down(double v) {
    const float f = float(v);
    return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

// What a paragraph's reach keeps of it.
struct KeptReach {
    float upper = 0, lower = 0, pictures = 0, above = 0, below = 0;
    bool exact = false;
    KeptReach() = default;
    explicit KeptReach(const BlockReach& r)
        : upper(Up(r.upper)), lower(Down(r.lower)), pictures(Up(r.pictures)), above(Up(r.above)), below(Up(r.below)) {}
};

// A paragraph's reach, kept with it until it changes, and counted in the
// totals of its text while it is (not in a table or frame).
struct Kept : QTextBlockUserData {
    std::shared_ptr<TextReach::Totals> totals;
    KeptReach reach;
    void Uncount() {
        if (totals) {
            totals->upper -= reach.upper;
            totals->lower -= reach.lower;
        }
    }
    ~Kept() override { Uncount(); }
};

Kept* KeptOf(const QTextBlock& b) { return dynamic_cast<Kept*>(b.userData()); }
}  // namespace

TextReach::TextReach(const QTextDocument& doc, double lineWidth, const QTextOption& option)
    : doc_(&doc), lineWidth_(lineWidth), option_(option), totals_(std::make_shared<Totals>()) {
    FormatsRead formats;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) Count(b, formats);
    CountFrames(0, doc.characterCount(), formats);
}

TextReach::~TextReach() = default;

void TextReach::Count(const QTextBlock& b, FormatsRead& formats) {
    Kept* kept = KeptOf(b);
    if (!kept) {
        kept = new Kept;
        const_cast<QTextBlock&>(b).setUserData(kept);
    }
    kept->Uncount();
    if (InRootFrame(b)) {
        kept->reach = KeptReach(ReachOfBlock(b, lineWidth_, option_, formats));
        kept->totals = totals_;
        totals_->upper += kept->reach.upper;
        totals_->lower += kept->reach.lower;
    } else {
        kept->totals.reset();
    }
}

void TextReach::CountFrames(int from, int to, FormatsRead& formats) {
    QHash<const QTextFrame*, FrameReach> frames;
    for (QTextFrame* f : doc_->rootFrame()->childFrames()) {
        const auto kept = frames_.constFind(f);
        if (kept != frames_.constEnd() && (f->firstPosition() - 1 > to || f->lastPosition() + 1 < from))
            frames.insert(f, *kept);
        else
            frames.insert(f, ReachOfFrame(f, option_, formats));
    }
    frames_ = std::move(frames);
}

void TextReach::Changed(int from, int to) {
    // Read anew each time: a document's formats are numbered anew when it
    // is emptied.
    FormatsRead formats;
    changed_.clear();
    for (QTextBlock b = doc_->findBlock(std::max(0, from)); b.isValid() && b.position() <= to; b = b.next()) {
        Count(b, formats);
        changed_.push_back(b);
    }
    CountFrames(from, to, formats);
}

double TextReach::Upper() const {
    const QTextFrameFormat root = doc_->rootFrame()->frameFormat();
    double total = std::abs(root.topMargin()) + std::abs(root.bottomMargin()) +
                   2 * (std::abs(root.border()) + std::abs(root.padding())) + totals_->upper;
    for (const FrameReach& f : frames_) total += f.upper;
    return total;
}

double TextReach::Lower() const {
    // Qt puts no space above the first paragraph nor below the last.
    double total = totals_->lower;
    if (const Kept* first = KeptOf(doc_->firstBlock()); first && first->totals) total -= first->reach.above / 2;
    if (const Kept* last = KeptOf(doc_->lastBlock()); last && last->totals) total -= last->reach.below / 2;
    return total;
}

void TextReach::Refine(const QTextBlock& b) {
    Kept* kept = KeptOf(b);
    if (!kept || !kept->totals || kept->reach.exact) return;
    KeptReach& r = kept->reach;
    const double lines = ParagraphLinesHeight(b, lineWidth_, option_);
    const double slack = double(b.length()) * kFixedStep;
    const float upper = std::min(r.upper, Up(lines + slack + r.pictures + r.above + r.below));
    const float lower =
        std::max(r.lower, std::min(upper, Down(std::max(0.0, lines - slack) + (double(r.above) + r.below) / 2)));
    totals_->upper += double(upper) - r.upper;
    totals_->lower += double(lower) - r.lower;
    r.upper = upper;
    r.lower = lower;
    r.exact = true;
}

TooTall TextReach::Judge() {
    std::vector<QTextBlock> changed;
    changed.swap(changed_);
    if (Upper() < kTallestTextPx) return TooTall::None;
    if (Lower() >= kTallestTextPx) return Cause();
    // The paragraphs laid out on their own, those of the change first, then
    // the rest, those that could take the most beyond what they surely take
    // first, until the text is found to stay above the box's limit or
    // surely not to.
    for (const QTextBlock& b : changed) {
        if (!b.isValid()) continue;
        Refine(b);
        if (Upper() < kTallestTextPx) return TooTall::None;
    }
    std::vector<std::pair<double, QTextBlock>> open;
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const Kept* kept = KeptOf(b);
        if (kept && kept->totals && !kept->reach.exact && kept->reach.upper > kept->reach.lower)
            open.emplace_back(double(kept->reach.upper) - kept->reach.lower, b);
    }
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [gap, b] : open) {
        if (Lower() >= kTallestTextPx) break;
        Refine(b);
        if (Upper() < kTallestTextPx) return TooTall::None;
    }
    return Cause();
}

TooTall TextReach::Cause() {
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        const Kept* kept = KeptOf(b);
        if (!kept || !kept->totals) continue;
        const KeptReach& r = kept->reach;
        if (std::max(r.above, r.below) >= kTallestTextPx) return TooTall::Space;
        if (double(r.upper) - r.above - r.below >= kTallestTextPx) {
            Refine(b);
            if (double(r.upper) - r.above - r.below >= kTallestTextPx) return TooTall::Paragraph;
        }
    }
    for (const FrameReach& f : frames_) {
        if (f.upper >= kTallestTextPx) return TooTall::Table;
    }
    return TooTall::Text;
}

}  // namespace cv612
