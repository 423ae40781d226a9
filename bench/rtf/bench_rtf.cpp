// Saving and opening a long report in the output editor: a report of 10,000
// lines written as rich text (and to its file through the one safe write),
// and read back. Saving must stay under 100 ms. Reading one paragraph of many
// runs of formatting takes time in proportion to it, as one run does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextCharFormat>

#include "base/safe_write.h"
#include "app/rtf/rtf.h"

namespace {

// A report of `lines` lines in the editor's fixed-pitch font, a bold heading
// every 50 lines.
QTextDocument* Report(int lines) {
    auto* doc = new QTextDocument;
    QTextCursor c(doc);
    QTextCharFormat plain;
    plain.setFontFamilies(QStringList{QStringLiteral("Courier New")});
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    for (int k = 0; k < lines; ++k) {
        if (k > 0) c.insertBlock();
        if (k % 50 == 0) {
            c.insertText(QStringLiteral("TAKEOFF, For  N612CV   CV 612"), bold);
        } else {
            c.insertText(QStringLiteral("Max TOW Allowed ............ %1 (kg)").arg(21500 + k), plain);
        }
    }
    return doc;
}

void BM_WriteRtf10000(benchmark::State& state) {
    std::unique_ptr<QTextDocument> doc(Report(10000));
    for (auto _ : state) benchmark::DoNotOptimize(cv612::rtf::WriteRtf(*doc));
}
BENCHMARK(BM_WriteRtf10000)->Unit(benchmark::kMillisecond);

// The whole save: rich text written, then the file replaced safely.
void BM_SaveRtfFile10000(benchmark::State& state) {
    std::unique_ptr<QTextDocument> doc(Report(10000));
    QTemporaryDir dir;
    const std::filesystem::path file = QDir(dir.path()).filePath(QStringLiteral("report.rtf")).toStdString();
    for (auto _ : state) {
        const QByteArray rtf = cv612::rtf::WriteRtf(*doc);
        const auto r = cv612::SafeWriteFile(file, std::string_view(rtf.constData(), rtf.size()));
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
}
BENCHMARK(BM_SaveRtfFile10000)->Unit(benchmark::kMillisecond);

void BM_ReadRtf10000(benchmark::State& state) {
    std::unique_ptr<QTextDocument> doc(Report(10000));
    const QByteArray rtf = cv612::rtf::WriteRtf(*doc);
    for (auto _ : state) {
        QTextDocument back;
        benchmark::DoNotOptimize(cv612::rtf::ReadRtf(rtf, back));
    }
}
BENCHMARK(BM_ReadRtf10000)->Unit(benchmark::kMillisecond);

// One paragraph of `bytes` bytes of rich text: bold and plain letters in
// turn (a run of formatting per letter), beside the same paragraph in one
// run. Reading takes time in proportion to the file either way.
QByteArray Paragraph(bool runs, qsizetype bytes) {
    const QByteArray piece = runs ? QByteArray("\\b x\\b0 y") : QByteArray("xyxyxyxyxy");
    QByteArray rtf = "{\\rtf1 ";
    rtf.reserve(bytes + piece.size());
    while (rtf.size() + piece.size() < bytes) rtf += piece;
    return rtf + "}";
}

void BM_ReadRtfParagraph(benchmark::State& state) {
    const QByteArray rtf = Paragraph(state.range(0) != 0, state.range(1));
    for (auto _ : state) {
        QTextDocument back;
        if (!cv612::rtf::ReadRtf(rtf, back).ok) state.SkipWithError("not read");
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtfParagraph)
    ->ArgNames({"runs", "bytes"})
    ->ArgsProduct({{0, 1}, {256 << 10, 4 << 20}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
