#include "app/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/safe_write.h"
#include "common/data_folder.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

QString& PdfOverride() {
    static QString file;
    return file;
}

// Where one job is drawn, or the reason there is nowhere: the default
// printer, or, for the PDF file, a PDF writer drawing into memory. The PDF
// file is then written as every other file of the program (SafeWriteFile):
// the drawn job goes to a temporary file beside it that is renamed over it,
// so that a failed or cut-off print leaves the old file whole, and only a
// regular file or a new name is written, through links as the system
// follows them.
struct Target {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QBuffer> pdfBytes;  // what the PDF writer has drawn
    std::unique_ptr<QPdfWriter> pdf;
    QString pdfFile;  // absolute
    QString name;     // the printer's name or the PDF file, for messages
    QString error;    // non-empty when there is no printer

    QPagedPaintDevice* Device() const {
        if (pdf) return pdf.get();
        return printer.get();
    }
};

Target OpenTarget() {
    Target t;
    const QString pdf = PrintToPdfFile();
    if (!pdf.isEmpty()) {
        t.pdfFile = QFileInfo(pdf).absoluteFilePath();
        t.name = QStringLiteral("PDF file ") + t.pdfFile;
        // The page and the resolution of a high-resolution printer's PDF
        // output, which the print jobs are laid out for.
        QPrinter layout(QPrinter::HighResolution);
        layout.setOutputFormat(QPrinter::PdfFormat);
        t.pdfBytes = std::make_unique<QBuffer>();
        t.pdfBytes->open(QIODevice::WriteOnly);
        t.pdf = std::make_unique<QPdfWriter>(t.pdfBytes.get());
        t.pdf->setResolution(layout.resolution());
        t.pdf->setPageLayout(layout.pageLayout());
        return t;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        t.error = QStringLiteral("No printer is set up on this computer.");
        return t;
    }
    t.name = QStringLiteral("Printer ") + info.printerName();
    t.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!t.printer->isValid()) {
        t.error = t.name + QStringLiteral(" cannot be used.");
        t.printer.reset();
    }
    return t;
}

// Writes the PDF drawn for the target to its file. Empty when it was
// written, else what failed.
QString WritePdf(Target& t) {
    t.pdf.reset();  // everything drawn is in the bytes
    const QByteArray& bytes = t.pdfBytes->data();
    if (bytes.isEmpty()) return t.name + QStringLiteral(" did not take the job.");
    const SafeWriteResult r = SafeWriteFile(FsPath(t.pdfFile), std::string_view(bytes.constData(), bytes.size()));
    return r.ok ? QString() : QString::fromStdString(r.error);
}

bool Fail(QWidget* parent, const QString& detail) {
    PrintMessage()(parent, PrintingErrorText(detail));
    return false;
}

}  // namespace

QString PrintToPdfFile() {
    if (!PdfOverride().isEmpty()) return PdfOverride();
    return qEnvironmentVariable("CV612_PRINT_PDF");
}

void SetPrintToPdfOverride(const QString& file) { PdfOverride() = file; }

QString PrintingErrorText(const QString& detail) {
    QString text = QStringLiteral("Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    if (!detail.isEmpty()) text += QStringLiteral("\r\n\r\n") + detail;
    return text;
}

PrintMessageFn& PrintMessage() {
    static PrintMessageFn fn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QStringLiteral("CV612"), text, QMessageBox::Ok);
    };
    return fn;
}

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

// Qt's text layout counts in fixed point, 26.6 bits: towards 2^25 of the
// printer's pixels (some 2,400 pages at 1200 dpi) its places wrap round and
// the pages come out blank. A long text is therefore laid out a stretch at a
// time, each no taller than this from its first page (some 600 pages at
// 1200 dpi); the stretch ends at a page whose first line would stand in the
// same place as the first line of a new document, so the pages are those of
// one layout of the whole text.
constexpr qreal kStretchPixels = 1 << 23;
qreal& StretchPixels() {
    static qreal pixels = kStretchPixels;
    return pixels;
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

// Where the first line of a document like `doc` whose first paragraph has
// `format` stands below the page's top.
qreal FirstLineTop(const QTextDocument& doc, QTextBlockFormat format, QPagedPaintDevice& device) {
    const std::unique_ptr<QTextDocument> probe = EmptyLike(doc);
    probe->documentLayout()->setPaintDevice(&device);
    format.clearProperty(QTextFormat::ObjectIndex);  // a list of `doc`'s own
    QTextCursor(probe.get()).setBlockFormat(format);
    probe->setPageSize(doc.pageSize());
    const QTextBlock first = probe->begin();
    probe->documentLayout()->blockBoundingRect(first);
    return first.layout()->position().y() + (first.layout()->lineCount() > 0 ? first.layout()->lineAt(0).y() : 0);
}

bool IsNumbered(const QTextList* list) {
    return list && list->format().style() <= QTextListFormat::ListDecimal;
}

// Splits a paragraph where lines begin, into parts that each fit a stretch
// well, so that the parts lay out as the paragraph did: the same lines, no
// space between the parts, the first line's indent and list mark only on
// the first. False when it has no line to split at.
bool SplitTallParagraph(QTextDocument& doc, const QTextBlock& b) {
    const QTextLayout* lines = b.layout();
    std::vector<int> starts;
    qreal height = 0;
    for (int k = 1; k < lines->lineCount(); ++k) {
        height += lines->lineAt(k - 1).height();
        if (height > StretchPixels() / 2) {
            starts.push_back(lines->lineAt(k).textStart());
            height = 0;
        }
    }
    if (starts.empty()) return false;
    const int at = b.position();
    const QTextCharFormat charFormat = b.charFormat();
    QTextBlockFormat head = b.blockFormat();
    head.setBottomMargin(0);
    QTextBlockFormat rest = b.blockFormat();
    rest.setTopMargin(0);
    rest.setTextIndent(0);
    if (const QTextList* list = b.textList()) {
        rest.clearProperty(QTextFormat::ObjectIndex);
        rest.setIndent(rest.indent() + list->format().indent());
    }
    doc.setPageSize(QSizeF(0, 0));
    QTextCursor c(&doc);
    for (auto k = starts.rbegin(); k != starts.rend(); ++k) {
        c.setPosition(at + *k);
        QTextBlockFormat part = rest;
        if (k != starts.rbegin()) part.setBottomMargin(0);
        c.insertBlock(part, charFormat);
    }
    c.setPosition(at);
    c.setBlockFormat(head);
    QTextBlock part = doc.findBlock(at);
    for (std::size_t k = 0; k <= starts.size() && part.isValid(); ++k, part = part.next()) KeepShaped(part);
    return true;
}

// The stretch of `doc` laid out from its start: its pages up to the last
// whose first line may begin the rest (the cut), or all of them when the
// text ends within the stretch. A paragraph too tall for a stretch is first
// split at the start of a line (`split` true; the caller lays out again).
struct Stretch {
    int pages = 0;  // pages of the stretch to draw
    std::optional<Cut> cut;
    bool split = false;
};

Stretch LayOutStretch(QTextDocument& doc, QPagedPaintDevice& device) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const qreal pageHeight = doc.pageSize().height();
    const int stretchPages = std::max(2, int(StretchPixels() / pageHeight));
    const qreal end = stretchPages * pageHeight;
    QTextFrame* root = doc.rootFrame();

    // The first line of each page, when it begins a line of the top level.
    struct First {
        QTextBlock block;
        int line = -1;  // -1: the page begins with something else
        qreal top = 0;
    };
    std::vector<First> first;
    QSet<const QTextList*> numbered;  // numbered lists with items seen so far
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
    bool whole = true;  // the text ends within the stretch
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible()) continue;
        const QRectF r = layout->blockBoundingRect(b);  // lays the text out up to here
        const QTextLayout* lines = b.layout();
        const bool topLevel = doc.frameAt(b.position()) == root;
        if (r.top() >= end) {
            whole = false;
            break;
        }
        if (topLevel && r.height() > 4 * StretchPixels() && SplitTallParagraph(doc, b)) {
            Stretch s;
            s.split = true;
            return s;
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
        if (IsNumbered(b.textList())) numbered.insert(b.textList());
    }

    Stretch s;
    if (whole && first.size() <= std::size_t(stretchPages)) {
        s.pages = doc.pageCount();
        if (s.pages <= stretchPages) return s;
    }
    // The last page with a line that may begin the rest.
    for (int page = std::min<int>(int(first.size()), stretchPages) - 1; page >= 1; --page) {
        const First& f = first[page];
        if (f.line < 0) continue;
        const int position = f.block.position() + f.block.layout()->lineAt(f.line).textStart();
        // A numbered list that goes on past the line would count again
        // from one in the rest.
        bool split = false;
        for (const QTextList* list : numbered) {
            const QTextBlock last = list->item(list->count() - 1);
            if (list->item(0).position() < position && last.position() + last.length() > position) split = true;
        }
        if (split) continue;
        QTextBlockFormat format = f.block.blockFormat();
        if (f.line > 0) {
            // The rest of a paragraph: no space above it, no indent of its
            // first line, no list mark.
            format.setTopMargin(0);
            format.setTextIndent(0);
            if (f.block.textList()) continue;
        }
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
        s.cut = Cut{position, format, f.block.charFormat()};
        return s;
    }
    s.pages = 0;  // no page may begin the rest
    return s;
}

// Removes what is before the cut: the rest is a document of its own whose
// first line begins with the cut's format.
void DropBefore(QTextDocument& doc, const Cut& cut) {
    doc.setPageSize(QSizeF(0, 0));
    QTextCursor c(&doc);
    c.setPosition(cut.position, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(0);
    c.setBlockFormat(cut.format);
    c.setBlockCharFormat(cut.charFormat);
    KeepShaped(doc.begin());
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

    int done = 0;  // pages printed
    for (;;) {
        copy->setPageSize(page);  // laid out from here as far as it is read
        const Stretch s = LayOutStretch(*copy, device);
        if (s.split) continue;
        if (s.pages == 0)
            return refuse(QStringLiteral("A table or frame of the text runs over more pages than can be laid out at "
                                         "once; print it in parts, a selection at a time."));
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
        DropBefore(*copy, *s.cut);
    }
    return p.end();
}

void SetPrintStretchForTest(qreal pixels) { StretchPixels() = pixels > 0 ? pixels : kStretchPixels; }

bool PrintTextDocument(const QTextDocument& doc, QWidget* parent) {
    Target t = OpenTarget();
    if (!t.Device()) return Fail(parent, t.error);
    QString why;
    if (!PrintDocumentOn(doc, *t.Device(), &why))
        return Fail(parent, why.isEmpty() ? t.name + QStringLiteral(" did not take the job.") : why);
    if (t.pdf) {
        const QString failed = WritePdf(t);
        return failed.isEmpty() || Fail(parent, failed);
    }
    if (t.printer->printerState() == QPrinter::Error || t.printer->printerState() == QPrinter::Aborted)
        return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    return true;
}

bool PrintImage(const QImage& image, QWidget* parent) {
    if (image.isNull()) return Fail(parent, QStringLiteral("The window has no picture to print."));
    Target t = OpenTarget();
    if (!t.Device()) return Fail(parent, t.error);
    QPainter p;
    if (!p.begin(t.Device())) return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    const QRect page = p.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(page.topLeft(), size), image);
    const bool ok = p.end();
    if (!ok || (t.printer && t.printer->printerState() == QPrinter::Error))
        return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    if (t.pdf) {
        const QString failed = WritePdf(t);
        return failed.isEmpty() || Fail(parent, failed);
    }
    return true;
}

}  // namespace cv612
