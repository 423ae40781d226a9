// The rich text reader on any bytes: it ends, and what it reads, written as
// rich text and read again, is the same text.
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "app/rtf/rtf.h"

namespace {

QString Text(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join(u'\n');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612::rtf;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    const ReadResult r = ReadRtf(bytes, doc);
    if (!r.ok) {
        if (r.error.isEmpty() || !doc.isEmpty()) std::abort();
        return 0;
    }
    const QByteArray written = WriteRtf(doc);
    QTextDocument back;
    if (!ReadRtf(written, back).ok) std::abort();
    if (Text(back) != Text(doc)) std::abort();
    if (WriteRtf(back) != written) std::abort();
    return 0;
}
