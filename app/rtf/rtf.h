// Rich text files (RTF) to and from QTextDocument: the subset the output
// editor and the help documents use. Character formatting only: groups, the
// font and colour tables, bold, italic, underline, font size and colour,
// paragraphs, line breaks, tabs, 8-bit characters (\'hh, code page 1252) and
// Unicode characters (\uN with their fallback). Control words outside the
// subset are skipped, and so are the groups of ignorable destinations
// ({\*\...}, document information, style sheets, pictures, headers, fields'
// instructions).
//
// The reader takes any bytes: it never reads outside them, keeps no more
// than a bounded nesting of groups and always ends, with the text it found
// or a clear reason why it found none.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace cv612::rtf {

// Groups nested deeper than this make the text unreadable (a failure, not a crash).
inline constexpr int kMaxGroupDepth = 200;

struct ReadResult {
    bool ok = false;
    QString error;  // why the text could not be read (empty when ok)
};

// True when the bytes start as a rich text file does ("{\rtf").
bool LooksLikeRtf(QByteArrayView bytes);

// Replaces the content of `doc` by the rich text in `bytes`. On failure the
// document is left empty. Unbalanced braces are tolerated: a missing closing
// brace ends the text, a surplus one is ignored.
ReadResult ReadRtf(QByteArrayView bytes, QTextDocument& doc);

// The document as rich text (ASCII bytes; every other character as \uN with
// a "?" fallback). Paragraphs are separated by \par.
QByteArray WriteRtf(const QTextDocument& doc);

}  // namespace cv612::rtf
