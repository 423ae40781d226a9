#include "app/printing.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <string_view>

#include "app/page_layout.h"
#include "base/safe_write.h"
#include "common/data_folder.h"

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
