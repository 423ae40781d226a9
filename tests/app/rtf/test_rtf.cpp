/*
 * Tests the RTF reader and writer in two ways. A document built with QTextCursor goes through
 * WriteRtf and back through ReadRtf, and the result is compared run by run and block by block.
 * Hand-written RTF in the style of other programs, plus a table of malformed inputs, pins down
 * what the reader keeps, drops or refuses. Text and TextRuns flatten a QTextDocument into a string
 * or into merged formatted runs, so two documents compare with EXPECT_EQ. A global environment
 * creates one offscreen QGuiApplication before any test runs.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <string>
#include <vector>

#include "app/rtf/rtf.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace cv612::rtf {
namespace {

// Fonts need an application object; the tests run without a screen.
class GuiEnvironment : public ::testing::Environment {
public:
    // Offscreen is set only when QT_QPA_PLATFORM is unset, so a platform chosen by the caller
    // wins.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // argc and argv are static because QGuiApplication keeps references to them for its whole
        // life.
        static int argc = 1;
        static char name[] = "test_app_rtf";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }

private:
    QGuiApplication* app_ = nullptr;
};
// Registering at namespace scope runs before the tests start; gtest owns the environment, and kEnv
// only forces the call at static initialisation.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The text of every paragraph as it stands (line separators and no-break
// spaces kept), paragraphs joined by "\n".
QString Text(const QTextDocument& doc) {
    QStringList blocks;
    // Each block is taken whole, so a paragraph holding a line separator stays one entry.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join(u'\n');
}

// One run of text with its formatting, as the tests compare them.
struct TextRun {
    QString text;
    bool bold = false, italic = false, underline = false;
    double points = 0;
    QString family;
    // The colour is masked to 24 bits in TextRuns, so alpha never affects a comparison.
    QRgb colour = 0;  // 0: automatic
    // Comparing every field is what both EXPECT_EQ and the run merging in TextRuns rely on.
    bool operator==(const TextRun&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TextRun& r) {
    // The colour prints in hex, then std::dec is restored so later numbers on the stream print in
    // decimal.
    return os << '"' << r.text.toStdString() << "\" b" << r.bold << " i" << r.italic << " u" << r.underline << ' '
              << r.points << "pt " << r.family.toStdString() << " #" << std::hex << r.colour << std::dec;
}

// The document as runs; a paragraph end is a run "\n".
std::vector<TextRun> TextRuns(const QTextDocument& doc) {
    std::vector<TextRun> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A separator goes before every block but the first, so N blocks give N-1 "\n" runs.
        if (b != doc.begin()) {
            TextRun sep;
            sep.text = QStringLiteral("\n");
            out.push_back(sep);
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            TextRun r;
            r.text = it.fragment().text();
            // Weights from DemiBold up count as bold, so a reader mapping \b to either DemiBold or
            // Bold compares equal.
            r.bold = f.fontWeight() >= QFont::DemiBold;
            r.italic = f.fontItalic();
            r.underline = f.fontUnderline();
            r.points = f.fontPointSize();
            // Only the first family name is compared; no family gives a null QString.
            const QStringList fam = f.fontFamilies().toStringList();
            r.family = fam.isEmpty() ? QString() : fam.first();
            // A format with no foreground brush is 0, the same as the default of a TextRun.
            r.colour = f.foreground().style() == Qt::NoBrush ? 0 : (f.foreground().color().rgb() & 0xFFFFFFu);
            // Neighbours of one format are one run.
            if (!out.empty() && out.back().text != QStringLiteral("\n")) {
                // The previous run is copied with this run's text so the comparison covers format
                // alone. Equal formats then append: "ab" followed by "c" in the same format
                // becomes "abc". The "\n" check keeps runs from joining across paragraphs.
                TextRun merged = out.back();
                merged.text = r.text;
                if (merged == r) {
                    out.back().text += r.text;
                    continue;
                }
            }
            out.push_back(r);
        }
    }
    return out;
}

// The weight is always set, Normal when not bold; the default invalid colour sets no foreground,
// so the run's colour reads 0.
QTextCharFormat Fmt(double points, const QString& family, bool bold = false, bool italic = false,
                    bool underline = false, QColor colour = QColor()) {
    QTextCharFormat f;
    f.setFontPointSize(points);
    f.setFontFamilies(QStringList{family});
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    if (colour.isValid()) f.setForeground(colour);
    return f;
}

TEST(Rtf, RoundTripOfAFormattedDocument) {
    QTextDocument doc;
    QTextCursor c(&doc);
    // The doubled blank checks that runs of spaces survive.
    c.insertText(QStringLiteral("TAKEOFF, For  N612CV"), Fmt(14, QStringLiteral("Arial"), true));
    c.insertBlock();
    // Braces, backslash and tab are characters RTF must escape.
    c.insertText(QStringLiteral("Plain {braces} and \\ backslash\ttab"), Fmt(10, QStringLiteral("Courier New")));
    // U+2028 is a line break inside the paragraph and must come back as such, not as a new
    // paragraph.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("after a line break"),
                 Fmt(10, QStringLiteral("Courier New")));
    c.insertBlock();
    // A half-point size, which \fs can hold because it counts half points: 9.5 points is \fs19.
    c.insertText(QStringLiteral("italic "), Fmt(9.5, QStringLiteral("Courier New"), false, true));
    c.insertText(QStringLiteral("underlined "), Fmt(10, QStringLiteral("Courier New"), false, false, true));
    c.insertText(QStringLiteral("red"), Fmt(10, QStringLiteral("Courier New"), false, false, false, QColor(255, 0, 0)));
    c.insertText(QStringLiteral(" green bold"),
                 Fmt(10, QStringLiteral("Courier New"), true, false, false, QColor(0, 128, 0)));
    QTextBlockFormat indented;
    indented.setLeftMargin(24);
    indented.setRightMargin(13);
    // A negative first-line indent gives a hanging paragraph.
    indented.setTextIndent(-16);
    indented.setTopMargin(8);
    indented.setBottomMargin(4);
    c.insertBlock(indented);
    c.insertText(QStringLiteral("indented paragraph"), Fmt(10, QStringLiteral("Courier New")));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred);
    c.insertText(QStringLiteral("centred"), Fmt(10, QStringLiteral("Courier New")));
    // A default block format returns alignment to left after the centred paragraph.
    c.insertBlock(QTextBlockFormat());
    c.insertBlock();  // an empty paragraph
    // Latin-1 letters, the euro sign, a character from the Basic Multilingual Plane and one beyond
    // it (a surrogate pair) must all survive the ASCII-only output.
    c.insertText(QStringLiteral("15 \u00BAC, \u00E9t\u00E9, \u20AC, \u2708 and ") + QString::fromUtf8("\xF0\x9F\x9B\xAB"),
                 Fmt(12, QStringLiteral("Courier New")));

    const QByteArray rtf = WriteRtf(doc);
    // Every byte must be below 0x80.
    for (char ch : rtf) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "the file is plain ASCII";
    QTextDocument back;
    const ReadResult r = ReadRtf(rtf, back);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(TextRuns(back), TextRuns(doc)) << rtf.toStdString();
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    // Paragraph formatting, block by block.
    ASSERT_EQ(back.blockCount(), doc.blockCount());
    for (QTextBlock a = doc.begin(), b = back.begin(); a.isValid(); a = a.next(), b = b.next()) {
        const QTextBlockFormat fa = a.blockFormat(), fb = b.blockFormat();
        EXPECT_DOUBLE_EQ(fb.leftMargin(), fa.leftMargin()) << a.text().toStdString();
        EXPECT_DOUBLE_EQ(fb.rightMargin(), fa.rightMargin()) << a.text().toStdString();
        EXPECT_DOUBLE_EQ(fb.textIndent(), fa.textIndent()) << a.text().toStdString();
        EXPECT_DOUBLE_EQ(fb.topMargin(), fa.topMargin()) << a.text().toStdString();
        EXPECT_DOUBLE_EQ(fb.bottomMargin(), fa.bottomMargin()) << a.text().toStdString();
        // Only the horizontal-centre bit is compared.
        EXPECT_EQ(fb.alignment() & Qt::AlignHCenter, fa.alignment() & Qt::AlignHCenter) << a.text().toStdString();
    }
    // Written again, the same bytes.
    EXPECT_EQ(WriteRtf(back), rtf);
}

// What other programs write: font and colour tables, ignorable and skipped
// destinations, 8-bit and Unicode characters with fallbacks, group-scoped
// formatting, \plain and unknown words.
TEST(Rtf, ReadsTheSubsetOthersWrite) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}"
        "{\\f1\\fswiss{\\*\\panose 020b0604020202020204}Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0;}{\\info{\\title A report}{\\author Someone}}\\viewkind4\\uc1\r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f1\\fs28\\b Heading\\b0\\par\r\n"
        "\\f0\\fs20 Caf\\'e9 costs 5 \\'80, {\\i ital{\\ul ic}} back\\par\r\n"
        "\\cf1 red\\cf0  \\u8364?\\u-10179?\\u-8704? \\uc2\\u233 xx end\\line next\\tab col\\par\r\n"
        "\\plain\\fs24 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}\\unknownword42 \\emdash\\~.}";
    QTextDocument doc;
    const ReadResult r = ReadRtf(rtf, doc);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QString text = Text(doc);
    // "\cf0  " is followed by two blanks: one ends the control word, the other is text. \emdash
    // gives U+2014 and \~ a no-break space.
    EXPECT_EQ(text, QStringLiteral("Heading\nCaf\u00E9 costs 5 \u20AC, italic back\nred \u20AC") +
                        QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" \u00E9 end\u2028next\tcol\nshown\u2014\u00A0."))
        << text.toStdString();
    const std::vector<TextRun> runs = TextRuns(doc);
    ASSERT_GE(runs.size(), 8u);
    // \fs28 is 28 half points, so 14 points, in font 1 (Arial) and bold.
    EXPECT_EQ(runs[0], (TextRun{QStringLiteral("Heading"), true, false, false, 14, QStringLiteral("Arial"), 0}));
    // Run 1 is the paragraph break, so run 2 opens the second paragraph, in \f0 at \fs20, which is
    // 10 points.
    EXPECT_EQ(runs[2].family, QStringLiteral("Courier New"));
    EXPECT_EQ(runs[2].points, 10);
    // The italic group ends with its brace; the underline only inside its own.
    bool sawItalicUnderlined = false, sawRed = false;
    for (const TextRun& run : runs) {
        // Assigned rather than or-ed, so the last "ic" run found decides.
        if (run.text == QStringLiteral("ic")) sawItalicUnderlined = run.italic && run.underline;
        if (run.text == QStringLiteral(" back")) {
            EXPECT_FALSE(run.italic);
        }
        if (run.text == QStringLiteral("red")) sawRed = run.colour == 0xFF0000u;
    }
    EXPECT_TRUE(sawItalicUnderlined);
    EXPECT_TRUE(sawRed);
}

// Hostile inputs: every one gives text or a clear failure, never a crash or
// a hang (the whole table must run in well under a second).
TEST(Rtf, HostileInputs) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ok;
        QString text;  // checked when ok
    };
    // 100000 open braces must exceed the reader's nesting limit and fail, while 150 nested \b
    // groups in deepOk must fit within it.
    QByteArray deep = "{\\rtf1 ";
    for (int k = 0; k < 100000; ++k) deep += '{';
    deep += "x";
    QByteArray deepOk = "{\\rtf1 ";
    for (int k = 0; k < 150; ++k) deepOk += "{\\b ";
    deepOk += "deep";
    for (int k = 0; k < 150; ++k) deepOk += '}';
    deepOk += '}';
    // The length is given so the embedded NUL byte is kept.
    QByteArray binary("{\\rtf1 a\0b\x01\x02\x7f\xff c}", 17);
    // A control word and a parameter of 100000 characters each.
    QByteArray longWord = "{\\rtf1 \\" + QByteArray(100000, 'a') + "1 x}";
    QByteArray longNumber = "{\\rtf1 \\fs" + QByteArray(100000, '9') + " big}";
    const std::vector<Case> cases{
        {"empty", QByteArray(), false, {}},
        {"not rich text", "Hello {\\b world}", false, {}},
        {"only the keyword", "{\\rtf", true, {}},
        {"missing closing braces", "{\\rtf1 {\\b open {\\i deeper", true, QStringLiteral("open deeper")},
        {"surplus closing braces", "{\\rtf1 a}}}} b", true, QStringLiteral("a")},
        {"brace inside a word", "{\\rtf1 \\b}x}", true, QString()},
        {"nesting too deep", deep, false, {}},
        {"nesting just allowed", deepOk, true, QStringLiteral("deep")},
        {"huge font size", "{\\rtf1 \\fs2147483647 big\\fs-5 small\\fs0 zero}", true, QStringLiteral("bigsmallzero")},
        {"number longer than any", longNumber, true, QStringLiteral("big")},
        {"word longer than any", longWord, true, QStringLiteral("x")},
        {"cut-off hex escape", "{\\rtf1 a\\'4", true, QStringLiteral("a")},
        {"hex escape at the end", "{\\rtf1 a\\'", true, QStringLiteral("a")},
        {"bad hex digits", "{\\rtf1 a\\'zzb}", true, QStringLiteral("azzb")},
        {"backslash at the end", "{\\rtf1 a\\", true, QStringLiteral("a")},
        {"binary bytes", binary, true, QStringLiteral("ab\u00FF c")},
        {"bin longer than the file", "{\\rtf1 a\\bin999999999 xyz}", true, QStringLiteral("a")},
        {"negative bin", "{\\rtf1 a\\bin-5 b}", true, QStringLiteral("ab")},
        {"lone surrogate", "{\\rtf1 \\u-10179?x}", true, QStringLiteral("\uFFFDx")},
        {"unicode out of range", "{\\rtf1 \\u99999999?\\u-99999999?.}", true, QString()},
        {"huge uc", "{\\rtf1 \\uc2147483647\\u233 abcdefghijklmnop}", true, QStringLiteral("\u00E9klmnop")},
        {"colour index beyond the table", "{\\rtf1{\\colortbl;\\red999\\green-4\\blue0;}\\cf77 x\\cf1 y}", true,
         QStringLiteral("xy")},
        {"font table without names", "{\\rtf1{\\fonttbl{\\f0}{\\f1 ;}\\f2}\\f1 x\\f9 y}", true, QStringLiteral("xy")},
        {"unterminated font table", "{\\rtf1{\\fonttbl{\\f0 Arial", true, QString()},
        {"characters the document keeps for itself", "{\\rtf1 a\\u64976?\\u64977?\\u65534?\\u65535?\\u8233?b}", true,
         QStringLiteral("a\uFFFD\uFFFD\uFFFD\uFFFD\nb")},
        {"control characters", "{\\rtf1 a\\u0?\\u1?\\'00\\'1f\\u9?b}", true, QStringLiteral("a\tb")},
    };
    // The limit checked is 5000 ms, looser than the second named above.
    QElapsedTimer timer;
    timer.start();
    for (const Case& k : cases) {
        QTextDocument doc;
        const ReadResult r = ReadRtf(k.bytes, doc);
        EXPECT_EQ(r.ok, k.ok) << k.name << ": " << r.error.toStdString();
        // A null expected text, such as "brace inside a word" or "unicode out of range", means
        // only the outcome is checked.
        if (r.ok && !k.text.isNull()) {
            EXPECT_EQ(Text(doc), k.text) << k.name;
        }
        if (!r.ok) {
            EXPECT_FALSE(r.error.isEmpty()) << k.name;
            // A refused input leaves the document empty.
            EXPECT_TRUE(doc.isEmpty()) << k.name;
        }
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

// A font size beyond what a document can show is held at the ends of the
// reader's range, 1 to 400 points (\fs counts half points); \fs without a
// number is the default 12 points.
TEST(Rtf, FontSizesAreHeldWithinTheRange) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1 \\fs2147483647 A\\fs801 B\\fs800 C\\fs799 D\\fs3 E\\fs2 F\\fs1 G\\fs0 H"
                        "\\fs-5 I\\fs J}",
                        doc)
                    .ok);
    ASSERT_EQ(Text(doc), QStringLiteral("ABCDEFGHIJ"));
    // Trace: \fs2147483647, \fs801 and \fs800 all give 400. \fs799 gives 399.5 and \fs3 gives 1.5.
    // \fs2 gives 1, and \fs1 (0.5) is raised to 1, as are \fs0 and \fs-5. A bare \fs gives 12.
    const double expected[] = {400, 400, 400, 399.5, 1.5, 1, 1, 1, 1, 12};
    for (int k = 0; k < 10; ++k) {
        QTextCursor c(&doc);
        // The cursor reports the format of the character before it, so position k+1 reads
        // character k.
        c.setPosition(k + 1);  // the format of the character before the cursor
        EXPECT_EQ(c.charFormat().fontPointSize(), expected[k]) << "character " << k;
    }
}

// Found by fuzzing: a font name with a leading blank was written with it and
// read back without it, so a second save gave other bytes. What is written
// reads back to the same bytes.
TEST(Rtf, FontNamesWithBlanksWriteTheSameBytesEveryTime) {
    // The first input's font 0 keeps one leading blank after the delimiter space, and "Arial " has
    // a trailing one. The second input has an empty font name. Only write, read and write again
    // must agree; the first bytes need not match the input.
    for (const char* input : {"{\\rtf1{\\fonttbl{\\f0\\fnil  een0;}{\\f1 Arial ;}}\\f0 a\\f1 b}",
                              "{\\rtf1{\\fonttbl{\\f0\\fnil ;}{\\f1 Courier New;}}\\f0 a\\f1 b}"}) {
        QTextDocument doc;
        ASSERT_TRUE(ReadRtf(input, doc).ok) << input;
        const QByteArray once = WriteRtf(doc);
        QTextDocument back;
        ASSERT_TRUE(ReadRtf(once, back).ok);
        EXPECT_EQ(WriteRtf(back), once) << input;
        EXPECT_EQ(Text(back), QStringLiteral("ab"));
    }
}

// A report of ten thousand lines in one font: written and read back whole.
TEST(Rtf, LongReport) {
    QString text;
    // Every line ends in "\n", so setPlainText leaves an empty last block, and the block counts
    // include it.
    for (int k = 0; k < 10000; ++k) text += QStringLiteral("Line %1 ........ 21500 (kg)\n").arg(k);
    QTextDocument doc;
    doc.setPlainText(text);
    const QByteArray rtf = WriteRtf(doc);
    QTextDocument back;
    ASSERT_TRUE(ReadRtf(rtf, back).ok);
    EXPECT_EQ(back.blockCount(), doc.blockCount());
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
}

}  // namespace
}  // namespace cv612::rtf
