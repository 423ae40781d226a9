// The printed pages, held drawing by drawing on a printer that records them:
// a document prints as Qt's own print lays it out (margins, page size, page
// numbers), a text of any length prints whole, a stretch at a time, with the
// pages of one layout, and the copy that goes to the printer wraps as the
// text needs whatever the document it comes from wraps.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWidget>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <functional>

#include "app/layout_check.h"
#include "app/page_layout.h"
#include "app/printing.h"
#include "tests/gui_test_support.h"
#include "tests/recording_printer.h"
#include "tests/watchdog.h"
#include "screens/vb_widgets.h"

namespace cv612 {
namespace {

using test::Drawn;
using test::RecordingPrinter;

// The stretch laid out at once, for a test's scope.
class StretchSet {
public:
    explicit StretchSet(qreal pixels) { SetPrintStretchForTest(pixels); }
    ~StretchSet() { SetPrintStretchForTest(0); }
};

QString Lines(int n, const QString& line) {
    QString s;
    for (int k = 0; k < n; ++k) s += line.arg(k) + u'\n';
    return s;
}

// Words in no order that repeats, so that a word lost or shown twice stands out.
QString Words(int n) {
    static const char* const kWords[] = {"runway", "flap", "weight", "climb", "gradient", "obstacle", "V1", "N1",
                                         "tailwind", "brake", "anti-ice", "bleed", "altitude", "temperature"};
    QString s;
    quint32 x = 2024;
    for (int k = 0; k < n; ++k) {
        x = x * 1103515245u + 12345u;
        s += QString::fromLatin1(kWords[(x >> 16) % 14]) + QString::number(k % 97) + u' ';
    }
    return s;
}

// The documents a pilot prints: reports, opened text, rich text.
struct Sample {
    const char* name;
    std::function<void(QTextDocument&)> fill;
};

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"report of lines", [](QTextDocument& d) { d.setPlainText(Lines(300, QStringLiteral("Max TOW %1 kg  V1 112  VR 118"))); }},
        {"paragraphs of words",
         [](QTextDocument& d) {
             QString s;
             for (int k = 0; k < 40; ++k) s += Words(60 + k * 7) + u'\n';
             d.setPlainText(s);
         }},
        {"one paragraph over pages", [](QTextDocument& d) { d.setPlainText(Words(9000)); }},
        // A paragraph a line, with space above and below: a page begins
        // with a paragraph's first line, moved down without the space above.
        {"spaced lines in a font of its own",
         [](QTextDocument& d) {
             d.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
             QTextCursor c(&d);
             QTextBlockFormat spaced;
             spaced.setTopMargin(7);
             spaced.setBottomMargin(3);
             for (int k = 0; k < 400; ++k) {
                 if (k > 0) c.insertBlock(spaced);
                 else c.setBlockFormat(spaced);
                 c.insertText(QStringLiteral("Line %1 of the load sheet").arg(k));
             }
         }},
        // Sections that begin pages of their own, with space above their
        // headings: such a page begins lower than a new document's first.
        {"sections on pages of their own",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             for (int part = 0; part < 10; ++part) {
                 QTextBlockFormat heading;
                 heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                 heading.setTopMargin(30);
                 if (part == 0) c.setBlockFormat(heading);
                 else c.insertBlock(heading);
                 c.insertText(QStringLiteral("Section %1").arg(part));
                 for (int k = 0; k < 90; ++k) {
                     c.insertBlock(QTextBlockFormat());
                     c.insertText(QStringLiteral("Line %1 of section %2").arg(k).arg(part));
                 }
             }
         }},
        // Short sections, each on a page of its own with space above its
        // heading: every page begins after a page break, lower than a
        // page's first line otherwise stands.
        {"short sections on pages of their own",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             for (int part = 0; part < 12; ++part) {
                 QTextBlockFormat heading;
                 if (part > 0) heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                 heading.setTopMargin(10 + part);
                 heading.setBottomMargin(6);
                 if (part == 0) c.setBlockFormat(heading);
                 else c.insertBlock(heading);
                 c.insertText(QStringLiteral("Section %1").arg(part));
                 QTextBlockFormat body;
                 body.setTopMargin(4);
                 for (int k = 0; k < 15; ++k) {
                     c.insertBlock(body);
                     c.insertText(QStringLiteral("Line %1 of section %2").arg(k).arg(part));
                 }
             }
         }},
        // A numbered list over pages: its numbers count on wherever a page
        // begins, on an item or inside one that runs over lines.
        {"a numbered list",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             c.insertText(QStringLiteral("Checklist"));
             c.insertBlock();
             QTextListFormat numbered;
             numbered.setStyle(QTextListFormat::ListDecimal);
             c.createList(numbered);
             for (int k = 0; k < 300; ++k) {
                 if (k > 0) c.insertBlock();
                 c.insertText(k % 9 == 4 ? Words(90) : QStringLiteral("Item %1 checked").arg(k));
             }
             c.insertBlock(QTextBlockFormat());
             c.insertText(QStringLiteral("End of the checklist"));
         }},
        // Lines of text with an empty line in a larger font after each: a
        // page, and a stretch, may begin with the empty line, which keeps
        // its size there.
        {"empty lines in a larger font",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             QTextCharFormat big;
             big.setFontPointSize(18);
             for (int k = 0; k < 250; ++k) {
                 if (k > 0) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
                 c.insertText(QStringLiteral("Line %1 of the report").arg(k), QTextCharFormat());
                 c.insertBlock(QTextBlockFormat(), big);
             }
         }},
        // Paragraphs over pages in every kind of line height: Qt moves down
        // by the line height, not by the lines' own.
        {"paragraphs in every kind of line height",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             const std::pair<qreal, QTextBlockFormat::LineHeightTypes> heights[] = {
                 {150, QTextBlockFormat::ProportionalHeight}, {30, QTextBlockFormat::FixedHeight},
                 {12, QTextBlockFormat::FixedHeight},         {40, QTextBlockFormat::MinimumHeight},
                 {10, QTextBlockFormat::LineDistanceHeight},  {80, QTextBlockFormat::ProportionalHeight}};
             for (int k = 0; k < 24; ++k) {
                 QTextBlockFormat format;
                 format.setLineHeight(heights[k % 6].first, heights[k % 6].second);
                 format.setTopMargin(k % 4);
                 if (k > 0) c.insertBlock(format);
                 else c.setBlockFormat(format);
                 c.insertText(Words(150 + 40 * (k % 5)));
             }
         }},
        // Small tables, each followed by a paragraph that begins with a
        // line break (Qt puts its first line beside the table's last row)
        // or by a paragraph of its own.
        {"tables and line breaks after them",
         [](QTextDocument& d) {
             QString html;
             for (int k = 0; k < 40; ++k) {
                 const QString table = QStringLiteral("<table border=1><tr><td>Runway %1</td><td>2870 m</td></tr>"
                                                      "<tr><td>Slope</td><td>0.4</td></tr></table>");
                 const QString after = k % 2 ? QStringLiteral("<br>after the table %1 ") : QStringLiteral("<p>text %1</p>");
                 html += table.arg(k) + after.arg(k) + Words(40);
             }
             d.setHtml(html);
         }},
        // One paragraph of plain, bold and italic runs over pages.
        {"one paragraph of mixed runs",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             QTextCharFormat runs[3];
             runs[1].setFontWeight(QFont::Bold);
             runs[2].setFontItalic(true);
             for (int k = 0; k < 240; ++k) c.insertText(Words(30 + k % 7), runs[k % 3]);
         }},
        // A Hebrew paragraph of English words: right to left, its lines
        // beginning with left-to-right text.
        {"a right-to-left paragraph",
         [](QTextDocument& d) {
             QString s = QString::fromUtf8("\u05de\u05e1\u05dc\u05d5\u05dc ");
             const QStringList words = Words(5000).split(u' ', Qt::SkipEmptyParts);
             for (int k = 0; k < words.size(); ++k) {
                 s += words[k] + u' ';
                 if (k % 11 == 5) s += QStringLiteral("RUNWAY27 V1 ");
                 if (k % 23 == 17) s += QString::fromUtf8("\u05d4\u05de\u05e8\u05d0\u05d4 ");
             }
             d.setPlainText(s);
         }},
        {"rich text",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             for (int part = 0; part < 12; ++part) {
                 QTextBlockFormat heading;
                 heading.setTopMargin(18);
                 heading.setBottomMargin(6);
                 heading.setAlignment(Qt::AlignHCenter);
                 QTextCharFormat big;
                 big.setFontPointSize(16);
                 big.setFontWeight(QFont::Bold);
                 c.insertBlock(heading, big);
                 c.insertText(QStringLiteral("Part %1").arg(part), big);
                 QTextBlockFormat body;
                 body.setTopMargin(4);
                 body.setBottomMargin(8);
                 body.setTextIndent(24);
                 body.setAlignment(Qt::AlignJustify);
                 QTextCharFormat plain;
                 QTextCharFormat bold;
                 bold.setFontWeight(QFont::Bold);
                 for (int k = 0; k < 6; ++k) {
                     c.insertBlock(body, plain);
                     c.insertText(Words(40 + 30 * k), plain);
                     c.insertText(QStringLiteral("in bold "), bold);
                     c.insertText(Words(50), plain);
                 }
                 QTextListFormat numbered;
                 numbered.setStyle(QTextListFormat::ListDecimal);
                 c.insertList(numbered);
                 c.insertText(Words(12), plain);
                 for (int k = 0; k < 5; ++k) {
                     c.insertBlock();
                     c.insertText(Words(8 + k * 20), plain);
                 }
                 c.insertBlock(QTextBlockFormat(), plain);
                 QTextTable* table = c.insertTable(6, 3);
                 for (int r = 0; r < 6; ++r)
                     for (int col = 0; col < 3; ++col) table->cellAt(r, col).firstCursorPosition().insertText(Words(3 + r));
                 c.movePosition(QTextCursor::End);
             }
         }},
};
    return samples;
}

struct Device {
    const char* name;
    std::function<std::unique_ptr<RecordingPrinter>()> make;
};

const std::vector<Device>& Devices() {
    static const std::vector<Device> devices = {
        {"the PDF output's page", [] { return std::make_unique<RecordingPrinter>(); }},
        // Qt gives a device without margins 2 mm before it lays out.
        {"a page without margins",
         [] {
             return std::make_unique<RecordingPrinter>(
                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), 1200);
         }},
        {"a letter page at 600 dpi",
         [] {
             return std::make_unique<RecordingPrinter>(
                 QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(12, 20, 8, 15)), 600);
         }},
    };
    return devices;
}

::testing::AssertionResult SameDrawings(const std::vector<Drawn>& ours, const std::vector<Drawn>& qts) {
    const std::size_t n = std::min(ours.size(), qts.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (!(ours[k] == qts[k])) {
            return ::testing::AssertionFailure()
                   << "drawing " << k << " on page " << qts[k].page + 1 << ": Qt draws \"" << qts[k].text.left(40).toStdString()
                   << "\" at (" << qts[k].at.x() << ", " << qts[k].at.y() << ") " << qts[k].font.toStdString() << " "
                   << qts[k].box.width() << " wide, clip top " << qts[k].clip.top() << "; we draw \""
                   << ours[k].text.left(40).toStdString() << "\" at (" << ours[k].at.x() << ", " << ours[k].at.y() << ") "
                   << ours[k].font.toStdString() << " " << ours[k].box.width() << " wide, clip top " << ours[k].clip.top()
                   << " on page " << ours[k].page + 1 << " (" << qts[k].text.size() << " and " << ours[k].text.size()
                   << " characters)";
        }
    }
    if (ours.size() != qts.size())
        return ::testing::AssertionFailure() << "Qt draws " << qts.size() << " things, we draw " << ours.size();
    return ::testing::AssertionSuccess();
}

// What shows on paper, line by line: a line drawn in one piece or in two
// (Qt shapes a paragraph in pieces of some thousands of characters, so a
// line may be drawn in two), with or without the blank it ends in (a
// paragraph split where a line begins ends its part with the blank that the
// line of the whole paragraph leaves out).
std::vector<Drawn> OnPaper(const std::vector<Drawn>& drawn) {
    std::vector<Drawn> lines;
    for (const Drawn& d : drawn) {
        if (d.kind == Drawn::Kind::Text && !lines.empty()) {
            Drawn& last = lines.back();
            if (last.kind == d.kind && last.page == d.page && last.at.y() == d.at.y() && last.font == d.font &&
                last.colour == d.colour) {
                last.text += d.text;
                continue;
            }
        }
        lines.push_back(d);
    }
    for (Drawn& d : lines) {
        if (d.kind != Drawn::Kind::Text) continue;
        while (d.text.endsWith(u' ')) d.text.chop(1);
        d.box.setWidth(0);
    }
    return lines;
}

// The document printed on the device by Qt's own print and by ours (laid out
// `stretch` pixels at a time when set).
struct BothPrints {
    std::unique_ptr<RecordingPrinter> qts, ours;
};
BothPrints PrintBothWays(const QTextDocument& doc, const Device& device, qreal stretch = 0) {
    BothPrints both{device.make(), device.make()};
    doc.print(both.qts.get());
    const StretchSet set(stretch);
    EXPECT_TRUE(PrintDocumentOn(doc, *both.ours));
    return both;
}

void ForEachSampleOnEachDevice(const std::function<void(const QTextDocument&, const Device&)>& check) {
    for (const Sample& sample : Samples()) {
        QTextDocument doc;
        sample.fill(doc);
        for (const Device& device : Devices()) {
            SCOPED_TRACE(std::string(sample.name) + " on " + device.name);
            check(doc, device);
        }
    }
}

// Every document on every device: the same pages as Qt's own print, drawing
// for drawing (the text, its place to a thousandth of a pixel, its font and
// clip; the page numbers). So the margins, the page and the page number's
// place are Qt's.
TEST(PrintedPages, AreThoseOfQtsOwnPrint) {
    test::EnsureApp();
    ForEachSampleOnEachDevice([](const QTextDocument& doc, const Device& device) {
        const auto [qts, ours] = PrintBothWays(doc, device);
        EXPECT_GT(qts->Pages(), 0);
        EXPECT_EQ(ours->Pages(), qts->Pages());
        EXPECT_TRUE(SameDrawings(ours->Drawings(), qts->Drawings()));
    });
}

// Qt's layout of every sample on every device passes the layout check: no
// paragraph of a sound layout is taken for one that wrapped round.
TEST(PrintedPages, TheLayoutCheckPassesEverySoundLayout) {
    test::EnsureApp();
    const qreal screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    ForEachSampleOnEachDevice([&](const QTextDocument& doc, const Device& device) {
        const std::unique_ptr<RecordingPrinter> printer = device.make();
        const std::unique_ptr<QTextDocument> copy = PrintedCopy(doc);
        copy->documentLayout()->setPaintDevice(printer.get());
        copy->setPageSize(QSizeF(printer->width(), printer->height()));
        const qreal scale = printer->logicalDpiY() / screenDpi;
        LayoutCheck check(Sheet{qreal(printer->height()), printer->height() - 2 * (2 / 2.54) * printer->logicalDpiY(), scale});
        int paragraphs = 0;
        for (QTextBlock b = copy->begin(); b.isValid(); b = b.next(), ++paragraphs) {
            const QRectF r = copy->documentLayout()->blockBoundingRect(b);
            const bool topLevel = copy->frameAt(b.position()) == copy->rootFrame();
            ASSERT_EQ(check.Check(b, r, topLevel), Unsound::None) << "paragraph " << paragraphs << " at " << r.top();
        }
    });
}

// The page number stands where Qt puts it whatever the document's font: its
// baseline below the text by the font's ascent in whole pixels.
TEST(PrintedPages, ThePageNumberStandsWhereQtsStandsInAnyFont) {
    test::EnsureApp();
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
        for (qreal points = 6; points <= 16; points += 0.75) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points));
            QTextDocument doc;
            doc.setDefaultFont(QFont(QString::fromLatin1(family), points));
            doc.setPlainText(QStringLiteral("Landing distance 2870 ft"));
            for (const Device& device : Devices()) {
                const auto [qts, ours] = PrintBothWays(doc, device);
                EXPECT_TRUE(SameDrawings(ours->Drawings(), qts->Drawings())) << device.name;
            }
        }
    }
}

// Laid out a few pages at a time, a document prints as one layout of the
// whole: what stands on paper is what Qt's print puts there, line for line
// (Qt draws the line just above a page again, outside the page's clip: not
// on paper, and not where a stretch begins). A paragraph taller than a
// stretch is split where its lines begin.
TEST(PrintedPages, AStretchAtATimeGivesThePagesOfOneLayout) {
    test::EnsureApp();
    ForEachSampleOnEachDevice([](const QTextDocument& doc, const Device& device) {
        // Three pages at a time (the paragraph over pages is taller than four
        // stretches).
        const auto [qts, ours] = PrintBothWays(doc, device, 3 * device.make()->height() + 10);
        EXPECT_EQ(ours->Pages(), qts->Pages());
        EXPECT_TRUE(SameDrawings(OnPaper(ours->Shown()), OnPaper(qts->Shown())));
    });
}

// The text of the pages, page by page, and the page numbers: every line of
// a text far longer than Qt lays out at once (170,001 lines, some 2,700
// pages at 1200 dpi, past the 2^25 pixels of its fixed point) stands on the
// pages in its order, every page numbered at its bottom right.
TEST(PrintedPages, ATextOfAnyLengthPrintsWhole) {
    test::EnsureApp();
    const int lines = 170001;
    QString text;
    for (int k = 0; k < lines; ++k) text += QString::number(k) + u'\n';
    QTextDocument doc;
    doc.setPlainText(text);
    RecordingPrinter printer;
    ASSERT_TRUE(PrintDocumentOn(doc, printer));
    // Page by page: the lines, then the page number.
    std::vector<std::vector<Drawn>> pages;
    for (const Drawn& d : printer.Shown()) {
        ASSERT_LE(d.page, int(pages.size())) << "a page without anything on it";
        if (d.page == int(pages.size())) pages.emplace_back();
        pages.back().push_back(d);
    }
    ASSERT_GT(pages.size(), 2500u);
    EXPECT_EQ(printer.Pages(), int(pages.size()));
    const Drawn firstNumber = pages[0].back();
    const Drawn firstLine = pages[0].front();
    int next = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const std::vector<Drawn>& on = pages[page];
        // The number, at the bottom right below the text, the same place on
        // every page.
        const Drawn& number = on.back();
        ASSERT_EQ(number.text, QString::number(page + 1));
        EXPECT_EQ(number.at.y(), firstNumber.at.y());
        EXPECT_NEAR(number.box.right(), firstNumber.box.right(), firstNumber.box.width());
        // The lines, in their order, from the same top and left as the first
        // page's, as many as the first page holds (the last page fewer).
        EXPECT_EQ(on.front().at, firstLine.at);
        if (page + 1 < pages.size()) {
            EXPECT_EQ(on.size(), pages[0].size());
        }
        for (std::size_t k = 0; k + 1 < on.size(); ++k) {
            ASSERT_EQ(on[k].text, QString::number(next));
            EXPECT_EQ(on[k].at.x(), firstLine.at.x());
            EXPECT_LT(on[k].box.bottom(), number.box.top());
            ++next;
        }
    }
    EXPECT_EQ(next, lines);
}

// The words on paper, page by page, without the page numbers; every page
// numbered in its order.
std::vector<QStringList> WordsOnPages(const RecordingPrinter& printer) {
    std::vector<QStringList> pages(printer.Pages());
    std::vector<QString> last(printer.Pages());  // the last text drawn: the number
    std::vector<QString> text(printer.Pages());
    for (const Drawn& d : OnPaper(printer.Shown())) {
        if (d.kind != Drawn::Kind::Text) continue;
        text[d.page] += last[d.page] + u' ';
        last[d.page] = d.text;
    }
    for (int page = 0; page < printer.Pages(); ++page) {
        EXPECT_EQ(last[page], QString::number(page + 1)) << "page " << page + 1;
        pages[page] = text[page].split(u' ', Qt::SkipEmptyParts);
    }
    return pages;
}

QString NumberedWords(int n) {
    QString s;
    for (int k = 0; k < n; ++k) s += u'w' + QString::number(k) + u' ';
    return s;
}

// Every word of the document on the printed pages once, in its order, on
// numbered pages, none of them blank unless `blank` allows it.
void ExpectEveryWordOnce(const QTextDocument& doc, const RecordingPrinter& printer, bool blankPages = false) {
    const QStringList words = doc.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    qsizetype next = 0;
    const std::vector<QStringList> pages = WordsOnPages(printer);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        ASSERT_TRUE(blankPages || !pages[page].isEmpty()) << "page " << page + 1 << " is blank";
        for (const QString& w : pages[page]) {
            ASSERT_LT(next, words.size()) << "page " << page + 1;
            ASSERT_EQ(w, words[next]) << "page " << page + 1;
            ++next;
        }
    }
    EXPECT_EQ(next, words.size());
}

// The PDF output's page at 4800 dpi: the program's own stretch is some 150
// pages on it, the reach of Qt's layout some 600.
std::unique_ptr<RecordingPrinter> FinePrinter() {
    return std::make_unique<RecordingPrinter>(RecordingPrinter().pageLayout(), 4800);
}

// A paragraph taller than Qt's layout reaches (its fixed point wraps round
// past 2^25 pixels, and the paragraph was not drawn at all) prints whole at
// the program's own stretch: every word once, in order, on numbered pages,
// none of them blank. Alone, and after a stretch of short lines.
TEST(PrintedPages, AParagraphTallerThanTheLayoutReachesPrintsEveryWord) {
    test::EnsureApp();
    struct Row {
        const char* name;
        std::function<std::unique_ptr<RecordingPrinter>()> printer;
        int lines;
        int words;
    } rows[] = {
        {"one paragraph in 72 pt", [] { return std::make_unique<RecordingPrinter>(); }, 0, 30000},
        {"a stretch of lines, then a paragraph of four stretches", FinePrinter, 1300, 10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
        doc.setPlainText(Lines(row.lines, QStringLiteral("Line %1")) + NumberedWords(row.words));
        const std::unique_ptr<RecordingPrinter> printer = row.printer();
        ASSERT_TRUE(PrintDocumentOn(doc, *printer));
        EXPECT_GT(printer->Pages() * qreal(printer->height()), qreal(1 << 25));
        ExpectEveryWordOnce(doc, *printer);
    }
}

// A numbered list and a table, each longer than the program's stretch,
// print as Qt's own print lays them out: the list's numbers count on across
// the cut, to its last; the table, in which no page can begin the rest, is
// laid out in a longer stretch.
TEST(PrintedPages, AListAndATableLongerThanAStretchPrintAsOneLayout) {
    test::EnsureApp();
    const Sample rows[] = {
        {"a numbered list in 48 pt",
         [](QTextDocument& d) {
             d.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 48));
             QTextCursor c(&d);
             QTextListFormat numbered;
             numbered.setStyle(QTextListFormat::ListDecimal);
             c.createList(numbered);
             for (int k = 0; k < 2500; ++k) {
                 if (k > 0) c.insertBlock();
                 c.insertText(QStringLiteral("Item %1").arg(k));
             }
         }},
        {"a table in 72 pt",
         [](QTextDocument& d) {
             d.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
             QTextCursor c(&d);
             c.insertText(QStringLiteral("Before the table"));
             QTextTable* table = c.insertTable(220, 2);
             for (int r = 0; r < 220; ++r) {
                 table->cellAt(r, 0).firstCursorPosition().insertText(QString::number(r));
                 table->cellAt(r, 1).firstCursorPosition().insertText(NumberedWords(20));
             }
             c.movePosition(QTextCursor::End);
             c.insertText(QStringLiteral("After the table"));
         }},
    };
    for (const Sample& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        row.fill(doc);
        const auto [qts, ours] = PrintBothWays(doc, {"", FinePrinter});
        EXPECT_GT(ours->Pages(), 160);
        EXPECT_EQ(ours->Pages(), qts->Pages());
        EXPECT_TRUE(SameDrawings(OnPaper(ours->Shown()), OnPaper(qts->Shown())));
    }
}

// A paragraph of `words` words in 72 pt with the line height `format` gives.
void FillSpacedParagraph(QTextDocument& doc, const QTextBlockFormat& format, int words) {
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
    QTextCursor c(&doc);
    c.setBlockFormat(format);
    c.insertText(NumberedWords(words));
}

// What a job did: printed every word once on numbered pages, none blank; or
// refused, saying why, with nothing of it on paper.
void ExpectWholeOrRefused(const QTextDocument& doc, const std::function<bool(const QString&)>& reasonFits) {
    const std::unique_ptr<RecordingPrinter> printer = FinePrinter();
    QString why;
    if (PrintDocumentOn(doc, *printer, &why)) {
        EXPECT_GT(printer->Pages() * qreal(printer->height()), qreal(1 << 25));
        ExpectEveryWordOnce(doc, *printer);
    } else {
        EXPECT_TRUE(reasonFits(why)) << why.toStdString();
        EXPECT_EQ(printer->printerState(), QPrinter::Aborted);
    }
}

// Qt moves down a paragraph's lines by its line height, not by the lines'
// own: a paragraph at 300 % taller than Qt's layout reaches prints whole, as
// plain lines do. One with a fixed or a minimum line height prints whole,
// or is refused for what it is (a line's first place on a page is not that
// of the rest laid out on its own), never with a blank page.
TEST(PrintedPages, SpacedLinesPrintWhole) {
    test::EnsureApp();
    {
        SCOPED_TRACE("300 % from HTML");
        QTextDocument doc;
        doc.setHtml(QStringLiteral("<p style=\"font-size:72pt; line-height:300%\">") + NumberedWords(3000) +
                    QStringLiteral("</p>"));
        const std::unique_ptr<RecordingPrinter> printer = FinePrinter();
        ASSERT_TRUE(PrintDocumentOn(doc, *printer));
        EXPECT_GT(printer->Pages() * qreal(printer->height()), qreal(1 << 25));
        ExpectEveryWordOnce(doc, *printer);
    }
    const struct {
        const char* name;
        qreal height;
        QTextBlockFormat::LineHeightTypes type;
    } rows[] = {
        {"a minimum line height of 400 px", 400, QTextBlockFormat::MinimumHeight},
        {"a line distance of 150 px", 150, QTextBlockFormat::LineDistanceHeight},
        {"a fixed line height of two pages", 2 * 11.7 * 96, QTextBlockFormat::FixedHeight},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTextBlockFormat format;
        format.setLineHeight(row.height, row.type);
        QTextDocument doc;
        FillSpacedParagraph(doc, format, row.type == QTextBlockFormat::FixedHeight ? 700 : 6000);
        ExpectWholeOrRefused(doc, [](const QString& why) { return why.startsWith(QStringLiteral("The text runs over")); });
    }
}

// A table longer than the program's stretch, then a paragraph on a page of
// its own that begins shortly before the end of Qt's range and that Qt lays
// out ahead past it: every word on paper, no page blank (the page before the
// paragraph came out blank, a word lost, when only what followed the
// paragraph was hidden).
TEST(PrintedPages, AParagraphAfterALongTableAndAPageBreakPrintsWhole) {
    test::EnsureApp();
    // Some 590 pages of table at 4800 dpi, then some 60 pages of paragraph
    // (less than half a stretch: it is not split).
    const int rows = 940;
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Before the table"));
    QTextTable* table = c.insertTable(rows, 1);
    for (int r = 0; r < rows; ++r) table->cellAt(r, 0).firstCursorPosition().insertText(NumberedWords(16));
    c.movePosition(QTextCursor::End);
    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(newPage);
    c.insertText(NumberedWords(1000));
    const std::unique_ptr<RecordingPrinter> printer = FinePrinter();
    QString why;
    ASSERT_TRUE(PrintDocumentOn(doc, *printer, &why)) << why.toStdString();
    ExpectEveryWordOnce(doc, *printer);
}

// Whatever makes a paragraph stand past Qt's range, nothing of it is drawn
// there: a paragraph whose space above takes it past the range begins the
// next stretch and prints whole; one whose space above alone is taller than
// the range is refused, saying so.
TEST(PrintedPages, ASpaceAbovePastTheLayoutsRangeIsNeverDrawnWrapped) {
    test::EnsureApp();
    const struct {
        const char* name;
        qreal space;  // in the document's pixels, 50 device pixels each at 4800 dpi
        bool whole;
    } rows[] = {
        {"a space above of 350 pages after 300 pages", 350 * 11.7 * 96, true},
        {"a space above taller than the range", (1 << 25) / 50.0 + 1000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
        QTextCursor c(&doc);
        c.insertText(Lines(3000, QStringLiteral("Line %1")));
        QTextBlockFormat spaced;
        spaced.setTopMargin(row.space);
        c.setBlockFormat(spaced);
        c.insertText(NumberedWords(40));
        c.insertBlock(QTextBlockFormat());
        c.insertText(Lines(40, QStringLiteral("After %1")));
        const std::unique_ptr<RecordingPrinter> printer = FinePrinter();
        QString why;
        const bool printed = PrintDocumentOn(doc, *printer, &why);
        EXPECT_EQ(printed, row.whole) << why.toStdString();
        if (printed) {
            // The space above stands on pages with nothing else on them.
            ExpectEveryWordOnce(doc, *printer, true);
            EXPECT_GT(printer->Pages() * qreal(printer->height()), qreal(1 << 25));
        } else {
            EXPECT_TRUE(why.startsWith(QStringLiteral("The space above a paragraph"))) << why.toStdString();
        }
    }
}

// A table in 72 pt, after `lines` lines, whose one cell holds `words` words.
void FillTableAfterLines(QTextDocument& doc, int lines, int words) {
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 72));
    QTextCursor c(&doc);
    c.insertText(Lines(lines, QStringLiteral("Before the table %1")));
    c.insertTable(1, 1)->cellAt(0, 0).firstCursorPosition().insertText(NumberedWords(words));
}

// A table that runs past the layout's range cannot be laid out: the job is
// refused, saying why, and aborted, so the pages drawn before it do not go
// to paper; printed into the PDF file, the printing error says why and the
// file the job would have replaced stays as it was.
TEST(PrintedPages, ATableLongerThanTheLayoutReachesIsRefusedWithAReason) {
    test::EnsureApp();
    QString why;
    {
        QTextDocument doc;
        FillTableAfterLines(doc, 30, 10000);
        const std::unique_ptr<RecordingPrinter> printer = FinePrinter();
        const StretchSet stretch(3 * printer->height());
        EXPECT_FALSE(PrintDocumentOn(doc, *printer, &why));
        EXPECT_GT(printer->Pages(), 1);
        EXPECT_EQ(printer->printerState(), QPrinter::Aborted);
    }
    EXPECT_TRUE(why.startsWith(QStringLiteral("A table or frame"))) << why.toStdString();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    test::PutFile(pdf, "the old print");
    SetPrintToPdfOverride(pdf);
    QStringList messages;
    {
        QTextDocument doc;
        FillTableAfterLines(doc, 1, 30000);
        const test::HookReplaced hook(PrintMessage(), [&](QWidget*, const QString& text) { messages << text; });
        EXPECT_FALSE(PrintTextDocument(doc, nullptr));
    }
    SetPrintToPdfOverride(QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Printing Error"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(why)) << messages[0].toStdString();
    EXPECT_EQ(test::FileBytes(pdf), "the old print");
}

// What Qt's layout could never finish is found from the text's formats
// before Qt is given any of it. Four paragraphs each below a space of a
// million pixels print whole (laying out where a page's first line stands
// held the program up for good). A table whose padding or spacing alone
// reaches past the layout's range, or one whose single cell does (Qt lays
// each cell out once on a page of INT_MAX / 256 pixels to size the columns),
// and a paragraph whose space below does, are refused for what they are,
// before anything is drawn, and the PDF file stays as it was.
TEST(PrintedPages, WhatQtsLayoutCouldNotFinishIsRefusedBeforeItIsLaidOut) {
    test::EnsureApp();
    {
        QString html;
        for (int k = 1; k <= 4; ++k) html += QStringLiteral("<p style=\"margin-top:1000000px\">w%1</p>").arg(k);
        QTextDocument doc;
        doc.setHtml(html);
        RecordingPrinter printer;
        QString why;
        test::Watchdog watch("the print of four spaces", 60);
        ASSERT_TRUE(PrintDocumentOn(doc, printer, &why)) << why.toStdString();
        ExpectEveryWordOnce(doc, printer, true);
    }
    QString cell;
    for (int k = 0; k < 20000; ++k) cell += QStringLiteral("line %1<br>").arg(k);
    const struct {
        const char* name;
        QString html;
        const char* reason;
    } refused[] = {
        {"cell padding", QStringLiteral("<table cellpadding=\"5000000\"><tr><td>x</td></tr></table><p>y</p>"),
         "A table or frame"},
        {"cell spacing", QStringLiteral("<table cellspacing=\"9000000\"><tr><td>x</td></tr></table><p>y</p>"),
         "A table or frame"},
        {"a cell of many lines", QStringLiteral("<p>before</p><table><tr><td>") + cell +
                                     QStringLiteral("</td></tr></table><p>y</p>"),
         "A table or frame"},
        {"space below", QStringLiteral("<p style=\"margin-bottom:3000000px\">x</p><p>y</p>"),
         "The space below a paragraph"},
    };
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    test::PutFile(pdf, "the old print");
    SetPrintToPdfOverride(pdf);
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        QTextDocument doc;
        doc.setHtml(r.html);
        QStringList messages;
        {
            test::Watchdog watch(r.name, 60);
            const test::HookReplaced hook(PrintMessage(), [&](QWidget*, const QString& text) { messages << text; });
            EXPECT_FALSE(PrintTextDocument(doc, nullptr));
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.reason))) << messages[0].toStdString();
        EXPECT_EQ(test::FileBytes(pdf), "the old print");
    }
    SetPrintToPdfOverride(QString());
}

// The copy that goes to the printer wraps as the text needs, whatever the
// document it comes from wraps: a long word anywhere, ordinary text at
// blanks. It has no page of its own.
TEST(PrintedPages, TheCopyWrapsAsItsTextNeeds) {
    test::EnsureApp();
    const QString word(kLongWordChars + 1, u'x');
    struct Row {
        const char* name;
        QString text;
        QTextOption::WrapMode own;
        QTextOption::WrapMode printed;
    } rows[] = {
        {"a long word in a document wrapping at blanks", QStringLiteral("Data\n") + word + u'\n',
         QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere},
        {"ordinary text in a document wrapping anywhere", Lines(50, QStringLiteral("Line %1 of words")),
         QTextOption::WrapAnywhere, QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTextDocument doc;
        QTextOption option;
        option.setWrapMode(r.own);
        doc.setDefaultTextOption(option);
        doc.setPlainText(r.text);
        doc.setPageSize(QSizeF(300, 1e6));
        const std::unique_ptr<QTextDocument> copy = PrintedCopy(doc);
        EXPECT_EQ(copy->toRawText(), doc.toRawText());
        EXPECT_TRUE(copy->pageSize().isNull());
        EXPECT_EQ(copy->defaultTextOption().wrapMode(), r.printed);
        EXPECT_FALSE(copy->isUndoRedoEnabled());
    }
}

}  // namespace
}  // namespace cv612
