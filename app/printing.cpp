#include "app/printing.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

namespace cv612 {

namespace {

QString& PdfOverride() {
    static QString file;
    return file;
}

// A printer ready for one job, or the reason there is none.
struct Target {
    std::unique_ptr<QPrinter> printer;
    QString name;   // the printer's name or the PDF file, for messages
    QString error;  // non-empty when there is no printer
};

Target OpenTarget() {
    Target t;
    const QString pdf = PrintToPdfFile();
    if (!pdf.isEmpty()) {
        t.name = QStringLiteral("PDF file ") + QFileInfo(pdf).absoluteFilePath();
        // The file must be writable before anything is drawn: the print
        // engine would otherwise fail without a word. Only a regular file
        // (a pipe would be waited on, a device written to).
        const QFileInfo info(pdf);
        if (info.exists() && !info.isFile()) {
            t.error = t.name + QStringLiteral(": not a regular file");
            return t;
        }
        QFile probe(pdf);
        if (!probe.open(QIODevice::WriteOnly)) {
            t.error = t.name + QStringLiteral(": ") + probe.errorString();
            return t;
        }
        probe.close();
        t.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        t.printer->setOutputFormat(QPrinter::PdfFormat);
        t.printer->setOutputFileName(pdf);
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
    if (!t.printer) return Fail(parent, t.error);
    doc.print(t.printer.get());
    if (t.printer->printerState() == QPrinter::Error || t.printer->printerState() == QPrinter::Aborted)
        return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    return true;
}

bool PrintImage(const QImage& image, QWidget* parent) {
    if (image.isNull()) return Fail(parent, QStringLiteral("The window has no picture to print."));
    Target t = OpenTarget();
    if (!t.printer) return Fail(parent, t.error);
    QPainter p;
    if (!p.begin(t.printer.get())) return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    const QRect page = p.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(page.topLeft(), size), image);
    const bool ok = p.end();
    if (!ok || t.printer->printerState() == QPrinter::Error)
        return Fail(parent, t.name + QStringLiteral(" did not take the job."));
    return true;
}

}  // namespace cv612
