#include "screens/text_height.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace cv612 {

static_assert(kTallestTextPx == 8388607.0);

QString TooTallReason() {
    return QStringLiteral("a paragraph reaches further down than the box can lay out (more than 8,388,607 pixels "
                          "from the top of the text at the box's narrowest width)");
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
        b.picture = std::max({image.height(), natural.height(), 0.0});
        b.other = std::max(b.other, std::max(image.width(), natural.width()));
    }
    return b;
}

// Each line of a paragraph taller by up to Qt's 1/64 pixel.
double LineBound(const QTextBlockFormat& f, double tallest) {
    const LineStep step = StepOf(f, tallest, 0, 0, tallest, 1.0);
    return std::max({0.0, step.step, step.bottom}) + kFixedStep;
}

// The most pixels the lines of `block` take, its margins included, and of
// them its pictures'.
struct Bound {
    double px, pictures;
};
// `raw` is the document's text.
Bound BlockBound(const QTextBlock& block, QStringView raw, double lineWidth, const QTextOption& option,
                 QHash<int, FormatBounds>& bounds) {
    const QTextBlockFormat f = block.blockFormat();
    const double margins = std::max(0.0, f.topMargin()) + std::max(0.0, f.bottomMargin());
    const QTextDocument* doc = block.document();
    // A tab reaches the next tab position at most.
    double tab = -1;
    const auto tabAdvance = [&] {
        if (tab < 0) {
            tab = option.tabStopDistance();
            for (const QTextOption::Tab& t : f.tabPositions()) tab = std::max(tab, t.position);
        }
        return tab;
    };
    // Looked up by the format's number; the format made only the first time.
    const auto boundsOf = [&](int index, const auto& format) -> const FormatBounds& {
        auto it = bounds.constFind(index);
        if (it == bounds.constEnd()) it = bounds.insert(index, BoundsOf(*doc, format()));
        return *it;
    };
    // The paragraph's end has a format too (an empty paragraph's line).
    double tallest = boundsOf(-1 - block.charFormatIndex(), [&] { return block.charFormat(); }).line;
    double width = 0, pictures = 0;
    qsizetype letters = 0, separators = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const FormatBounds& b = boundsOf(fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
        const QStringView text = raw.mid(fragment.position(), fragment.length());
        pictures += b.picture * double(text.size());
        letters += text.size();
        bool other = false;
        for (const QChar c : text) {
            if (c.unicode() < 256) {
                width += c == u'\t' ? std::max(tabAdvance(), b.advance[u'\t']) : b.advance[c.unicode()];
            } else {
                width += b.other;
                other = true;
                if (c == QChar::LineSeparator) ++separators;
            }
        }
        tallest = std::max(tallest, other ? b.otherLine : b.line);
    }
    // A line holds a letter at least; and a line ends only where the next
    // word (or letter) would not fit, so two lines in a row are wider than
    // the line together: a stretch between line separators has fewer than
    // twice as many lines as its width makes lines, and one. A table's cell
    // is narrower than the page: its letters alone decide.
    double lines = double(std::max<qsizetype>(1, letters));
    const bool flow = InRootFrame(block);
    const double line = lineWidth - f.leftMargin() - f.rightMargin() - IndentOf(block, f) - std::max(0.0, f.textIndent());
    if (option.wrapMode() == QTextOption::NoWrap || option.wrapMode() == QTextOption::ManualWrap ||
        f.nonBreakableLines())
        lines = std::min(lines, double(separators + 1));
    else if (flow && line > 0)
        lines = std::min(lines, separators == 0 && width <= line ? 1.0 : double(separators + 1) + std::floor(2 * width / line));
    return {lines * LineBound(f, tallest) + pictures + margins, pictures};
}

// A paragraph's bound kept with it, for the lines and wrap it was found for,
// until the paragraph changes.
struct KeptBound : QTextBlockUserData {
    Bound bound{0, 0};
    double lineWidth = 0;
    QTextOption::WrapMode wrap = QTextOption::NoWrap;
};
}  // namespace

bool TextTooTall(const QTextDocument& doc, double lineWidth, const QTextOption& option, int changedFrom,
                 int changedTo) {
    QHash<int, FormatBounds> bounds;
    // The document's margin above and below its text.
    double total = 2 * doc.documentMargin();
    std::vector<std::pair<QTextBlock, KeptBound*>> blocks;
    QString raw;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        auto* kept = static_cast<KeptBound*>(b.userData());
        const bool changed = b.position() + b.length() > changedFrom && b.position() <= changedTo;
        if (!kept || changed || kept->lineWidth != lineWidth || kept->wrap != option.wrapMode()) {
            if (raw.isNull()) raw = doc.toRawText();
            if (!kept) {
                kept = new KeptBound;
                b.setUserData(kept);
            }
            kept->bound = BlockBound(b, raw, lineWidth, option, bounds);
            kept->lineWidth = lineWidth;
            kept->wrap = option.wrapMode();
        }
        total += kept->bound.px;
        blocks.emplace_back(b, kept);
    }
    if (total < kTallestTextPx) return false;
    // The paragraphs laid out, the tallest by their bounds first, until they
    // are found to stay above that (the pictures, which the layout apart
    // does not size, as they were counted); each keeps what it was found to
    // take.
    std::sort(blocks.begin(), blocks.end(),
              [](const auto& a, const auto& b) { return a.second->bound.px > b.second->bound.px; });
    for (const auto& [block, kept] : blocks) {
        if (total < kTallestTextPx) break;
        const QTextBlockFormat f = block.blockFormat();
        // A table's cell is laid out as narrow as it can be.
        const double lines = ParagraphLinesHeight(block, InRootFrame(block) ? lineWidth : 0.0, option);
        const double exact = lines + double(block.length()) * kFixedStep + kept->bound.pictures +
                             std::max(0.0, f.topMargin()) + std::max(0.0, f.bottomMargin());
        if (exact < kept->bound.px) {
            total -= kept->bound.px - exact;
            kept->bound.px = exact;
        }
    }
    return total >= kTallestTextPx;
}

}  // namespace cv612
