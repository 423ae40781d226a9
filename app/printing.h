// Where the program's print jobs go: the default printer, or a PDF file when
// the environment variable CV612_PRINT_PDF names one (or a test sets one).
// The PDF file is written as every other file of the program (the safe
// write: only a regular file or a new name, through links as the system
// follows them, renamed into place whole). Every failure ends in the
// "Printing Error" message, naming the printer or the file ("cannot write
// <file>: <reason>" as every failed save), and changes nothing else.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QImage;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace cv612 {

// The PDF file print jobs go to instead of a printer: the override when set,
// else CV612_PRINT_PDF, else empty (the default printer).
QString PrintToPdfFile();
// Tests: send print jobs to this file (empty = no override).
void SetPrintToPdfOverride(const QString& file);

// The message of a failed print: the fixed three lines, then what failed.
QString PrintingErrorText(const QString& detail);

// How messages of the printing are shown: a modal box with OK unless
// replaced (tests).
using PrintMessageFn = std::function<void(QWidget* parent, const QString& text)>;
PrintMessageFn& PrintMessage();

// Prints the document on the print target, paginated (2 cm margins, page
// numbers), as PrintedCopy gives it. False (after the message) when nothing
// could be printed.
bool PrintTextDocument(const QTextDocument& doc, QWidget* parent);

// Draws the document's pages on the device as Qt prints a document of no
// page size: PrintedCopy laid out on the device's page (a device without
// margins gets 2 mm) with 2 cm margins, the page number at the bottom right.
// A text of any length: it is laid out a stretch at a time, the pages those
// of one layout of the whole. False when the device took no drawing, or
// (with `why` set) when a table or frame is too long to lay out at once.
bool PrintDocumentOn(const QTextDocument& doc, QPagedPaintDevice& device, QString* why = nullptr);
// Tests: the height in device pixels of a stretch laid out at once (0 puts
// back the program's own).
void SetPrintStretchForTest(qreal pixels);

// The copy of a document that goes to the printer: its text and formats,
// wrapped as a text box wraps the same text (a long word anywhere), and
// without a page of its own, so that it is laid out only once it has the
// printer's page.
std::unique_ptr<QTextDocument> PrintedCopy(const QTextDocument& doc);

// Prints the picture on one page, scaled to fit it and keeping its shape.
bool PrintImage(const QImage& image, QWidget* parent);

}  // namespace cv612
