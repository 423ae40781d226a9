// The printed pages of a text: the copy that goes to the printer, laid out
// on the printer's page a stretch at a time and drawn page by page, as Qt's
// own print lays the whole text out.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace cv612 {

// Draws the document's pages on the device as Qt prints a document of no
// page size: PrintedCopy laid out on the device's page (a device without
// margins gets 2 mm) with 2 cm margins, the page number at the bottom right.
// A text of any length: it is laid out a stretch at a time, the pages those
// of one layout of the whole, and nothing is drawn that Qt could not lay out
// soundly. False when the device took no drawing, or (with `why` set) when
// the text holds what cannot be laid out at once: a table or frame, a line
// or a paragraph's space above taller than Qt's layout reaches, or a run of
// that many pages of which none begins as the rest would on its own. A
// refused job is aborted: nothing of it goes to paper.
bool PrintDocumentOn(const QTextDocument& doc, QPagedPaintDevice& device, QString* why = nullptr);
// Tests: the height in device pixels of a stretch laid out at once (0 puts
// back the program's own).
void SetPrintStretchForTest(qreal pixels);

// The copy of a document that goes to the printer: its text and formats,
// wrapped as a text box wraps the same text (a long word anywhere), and
// without a page of its own, so that it is laid out only once it has the
// printer's page.
std::unique_ptr<QTextDocument> PrintedCopy(const QTextDocument& doc);

}  // namespace cv612
