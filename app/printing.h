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

class QImage;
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
// numbers), as PrintDocumentOn lays it out. False (after the message) when
// nothing could be printed.
bool PrintTextDocument(const QTextDocument& doc, QWidget* parent);

// Prints the picture on one page, scaled to fit it and keeping its shape.
bool PrintImage(const QImage& image, QWidget* parent);

}  // namespace cv612
