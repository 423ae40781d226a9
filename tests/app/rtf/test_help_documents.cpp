/*
 * Each of the seven shipped help files, dvbh01.hlp to dvbh07.hlp, is read from the source tree's
 * defaults folder with ReadRtf. The test checks that it parses and holds over 500 characters of
 * text. It needs at least two bold paragraphs, the first naming the topic listed at the same
 * position in topics. The document's first paragraph must also be larger than the first non-bold
 * paragraph.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "app/rtf/rtf.h"

namespace cv612::rtf {
namespace {

// The shipped help documents: each reads as rich text, says something, and
// is organised under headings (bold lines larger than the body text), the
// first of which is its topic.
TEST(HelpDocuments, EachRendersWithHeadings) {
    const char* const topics[] = {"Quick Start", "TAKEOFF",     "LANDING",         "W & B",
                                  "PRINTING",    "File Saving", "Airport Database"};
    for (int k = 1; k <= 7; ++k) {
        // The number is padded to two digits with '0', so k = 3 gives dvbh03.hlp.
        const QString name = QStringLiteral("dvbh%1.hlp").arg(k, 2, 10, QLatin1Char('0'));
        QFile file(QStringLiteral(CV612_SOURCE_DIR "/app/defaults/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QTextDocument doc;
        const ReadResult r = ReadRtf(file.readAll(), doc);
        ASSERT_TRUE(r.ok) << name.toStdString() << ": " << r.error.toStdString();
        EXPECT_GT(doc.toPlainText().size(), 500) << name.toStdString();

        double bodyPoints = 0;
        QStringList headings;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            // Blank paragraphs and paragraphs with no fragment are skipped, so the first fragment
            // read below exists; only that first fragment's format decides heading or body.
            if (b.text().trimmed().isEmpty() || b.begin().atEnd()) continue;
            const QTextCharFormat f = b.begin().fragment().charFormat();
            if (f.fontWeight() >= QFont::Bold) {
                headings << b.text();
            } else if (bodyPoints == 0) {
                // Only the first body paragraph's size is kept, as the yardstick for the title.
                bodyPoints = f.fontPointSize();
            }
        }
        ASSERT_GE(headings.size(), 2) << name.toStdString();
        EXPECT_EQ(headings.first(), QString::fromLatin1(topics[k - 1])) << name.toStdString();
        // The title is the document's very first block, taken whatever its weight.
        const QTextCharFormat title = doc.begin().begin().fragment().charFormat();
        EXPECT_GT(title.fontPointSize(), bodyPoints) << name.toStdString();
    }
}

}  // namespace
}  // namespace cv612::rtf
