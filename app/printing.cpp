#include "app/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <memory>
#include <string_view>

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

std::unique_ptr<QTextDocument> PrintedCopy(const QTextDocument& doc) {
    std::unique_ptr<QTextDocument> copy(doc.clone());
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

// Draws the copy on the device's pages: 2 cm margins, the page number at the
// bottom right below the text. False when the device takes no drawing.
bool DrawPages(QTextDocument& copy, QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    // The document's lengths are in screen pixels; the layout scales them to
    // the device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 100;
    const qreal screenDpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    const int marginX = int(2 / 2.54 * screenDpiX);
    const int marginY = int(2 / 2.54 * screenDpiY);
    QAbstractTextDocumentLayout* layout = copy.documentLayout();
    layout->setPaintDevice(&device);
    QTextFrameFormat frame = copy.rootFrame()->frameFormat();
    frame.setLeftMargin(marginX);
    frame.setRightMargin(marginX);
    frame.setTopMargin(marginY);
    frame.setBottomMargin(marginY);
    copy.rootFrame()->setFrameFormat(frame);
    for (QTextBlock b = copy.begin(); b.isValid(); b = b.next()) {
        if (b.length() > kParagraphKeptChars) b.layout()->setCacheEnabled(true);
    }
    // The page: the device's whole page in its own pixels; laid out now.
    const QSizeF page(device.width(), device.height());
    copy.setPageSize(page);

    const QFont numberFont = copy.defaultFont();
    const qreal numberRight = page.width() - marginX * device.logicalDpiX() / screenDpiX;
    const qreal numberBase = page.height() - marginY * device.logicalDpiY() / screenDpiY +
                             QFontMetricsF(numberFont, &device).ascent() + 5.0 * device.logicalDpiY() / 72;
    const int pages = copy.pageCount();
    for (int k = 0; k < pages; ++k) {
        if (k > 0 && !device.newPage()) {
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
        const QString number = QString::number(k + 1);
        p.drawText(QPointF(qRound(numberRight - p.fontMetrics().horizontalAdvance(number)),
                           qRound(numberBase + shown.top())),
                   number);
        p.restore();
    }
    return p.end();
}

}  // namespace

bool PrintTextDocument(const QTextDocument& doc, QWidget* parent) {
    Target t = OpenTarget();
    if (!t.Device()) return Fail(parent, t.error);
    if (!DrawPages(*PrintedCopy(doc), *t.Device())) return Fail(parent, t.name + QStringLiteral(" did not take the job."));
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
