// Text of 1 MiB and 4 MiB (the editor's largest file) shown in the output
// editor and the help window: a text of one word beside the same amount of
// text in lines of 80 characters and in one paragraph of words, opened as
// plain text and as rich text, pasted, shown as a help document, and printed
// from the editor. Each run
// ends with the text laid out and its first screen drawn. The one word
// should take about what the paragraph of words takes, a small multiple of
// the lines' time (Qt lays out one long paragraph a few times slower per
// character than many short ones), never minutes.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <deque>
#include <string_view>

#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/printing.h"
#include "base/safe_write.h"
#include "common/data_folder.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"
#include "app/windows.h"
#include "tests/gui_test_support.h"

namespace cv612 {
namespace {

enum Shape { kLines, kOneWord, kOneParagraph };

// `bytes` characters of text: lines of words 80 characters long with their
// line ends, one word, or words without a line end (one paragraph: what Qt
// takes for it beside the lines is what it takes for any long paragraph).
QByteArray Text(Shape shape, qsizetype bytes) {
    if (shape == kOneWord) return QByteArray(bytes, 'c');
    QByteArray line;
    while (line.size() < 79) line += "runway ";
    line.truncate(79);
    line += shape == kOneParagraph ? ' ' : '\n';
    QByteArray text;
    text.reserve(bytes);
    while (text.size() + line.size() <= bytes) text += line;
    return text + QByteArray(bytes - text.size(), 'c');
}

QByteArray Rtf(const QByteArray& text) { return "{\\rtf1 " + QByteArray(text).replace("\n", "\\par ") + "}"; }

// The program, started once, with the editor and the help window open; the
// editor's file dialog answers with `openName`.
struct Program {
    Program() {
        OutputEditorDialogs().FileName = [this](QWidget*, bool) { return openName; };
        OutputEditorDialogs().Message = [](QWidget*, const QString&) {};
        HelpMessage() = [](QWidget*, const QString&) {};
        TakeoffForm().show();
        editor = &ShowOutputEditor();
        help = &ShowHelp();
    }
    QString File(const char* name) const { return QDir(started.Folder()).filePath(QString::fromLatin1(name)); }
    test::StartedProgram started;
    FormFileSave* editor = nullptr;
    FormHelp1* help = nullptr;
    QString openName;
};

Program& Prog() {
    static Program* p = new Program;
    return *p;
}

void Write(const QString& file, const QByteArray& bytes) {
    SafeWriteFile(FsPath(file), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Waits until the box's text is laid out to its end, then draws what shows.
void LaidOutAndDrawn(benchmark::State& state, QTextEdit* box, qsizetype expected) {
    QTextDocument* doc = box->document();
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    benchmark::DoNotOptimize(box->viewport()->grab());
    if (doc->characterCount() < expected) state.SkipWithError("the text was not shown whole");
}

void Report(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The editor's Open of `file` holding `bytes` characters of text.
void EditorOpen(benchmark::State& state, const QString& file, const QByteArray& contents, qsizetype bytes) {
    Program& p = Prog();
    p.openName = file;
    Write(file, contents);
    for (auto _ : state) {
        p.editor->mnuFileOpen_Click();
        LaidOutAndDrawn(state, p.editor->RichTextBox1, bytes);
    }
    Report(state, bytes);
}

void BM_EditorOpenPlain(benchmark::State& state) {
    const qsizetype bytes = state.range(1);
    EditorOpen(state, Prog().File("open.txt"), Text(Shape(state.range(0)), bytes), bytes);
}

void BM_EditorOpenRich(benchmark::State& state) {
    // The file, line ends written as paragraph marks, within the editor's
    // limit.
    const qsizetype bytes = state.range(1) - state.range(1) / 80 * 5 - 16;
    EditorOpen(state, Prog().File("open.rtf"), Rtf(Text(Shape(state.range(0)), bytes)), bytes);
}

void BM_EditorPaste(benchmark::State& state) {
    Program& p = Prog();
    const qsizetype bytes = state.range(1);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Text(Shape(state.range(0)), bytes)));
    for (auto _ : state) {
        state.PauseTiming();
        p.editor->MnuFileNew_Click();
        state.ResumeTiming();
        p.editor->CommandPaste->click();
        LaidOutAndDrawn(state, p.editor->RichTextBox1, bytes);
    }
    Report(state, bytes);
}

void BM_HelpDocument(benchmark::State& state) {
    Program& p = Prog();
    const qsizetype bytes = state.range(1);
    Write(AppFilePath(QStringLiteral("dvbh05.hlp")), Rtf(Text(Shape(state.range(0)), bytes)));
    Write(AppFilePath(QStringLiteral("dvbh06.hlp")), "{\\rtf1 short\\par}");
    for (auto _ : state) {
        state.PauseTiming();
        p.help->ShowTopic(6);
        state.ResumeTiming();
        p.help->ShowTopic(5);
        LaidOutAndDrawn(state, p.help->RTBox1, bytes);
    }
    Report(state, bytes);
}

// The editor's Print into the PDF file, timed; a printing error ends the run.
void TimePrints(Program& p, benchmark::State& state) {
    SetPrintToPdfOverride(p.File("print.pdf"));
    const PrintMessageFn shown = PrintMessage();
    PrintMessage() = [&state](QWidget*, const QString& text) { state.SkipWithError(text.toStdString().c_str()); };
    for (auto _ : state) p.editor->mnuFilePrint_Click();
    PrintMessage() = shown;
    SetPrintToPdfOverride(QString());
}

// The editor's Print of the text it shows, whole and as a selection of all
// of it but its first character (a copy made of the selection), into the PDF
// file.
void EditorPrint(benchmark::State& state, bool selection) {
    Program& p = Prog();
    const qsizetype bytes = state.range(1);
    p.openName = p.File("print.txt");
    Write(p.openName, Text(Shape(state.range(0)), bytes));
    p.editor->mnuFileOpen_Click();
    QTextCursor c(p.editor->RichTextBox1->document());
    if (selection) {
        c.setPosition(1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    p.editor->RichTextBox1->setTextCursor(c);
    TimePrints(p, state);
    Report(state, bytes);
}

void BM_EditorPrint(benchmark::State& state) { EditorPrint(state, false); }
void BM_EditorPrintSelection(benchmark::State& state) { EditorPrint(state, true); }

// The editor's Print of a rich text of one paragraph in 72 pt, 30,000 words
// (199 KB, some 3,100 pages at 1200 dpi): taller than Qt's layout reaches,
// printed in parts split where its lines begin. Beside the 1 MiB of lines.
void BM_EditorPrintTallParagraph(benchmark::State& state) {
    Program& p = Prog();
    QByteArray rtf = "{\\rtf1\\ansi\\fs144 ";
    for (int k = 0; k < 30000; ++k) rtf += 'w' + QByteArray::number(k) + ' ';
    rtf += '}';
    p.openName = p.File("tall.rtf");
    Write(p.openName, rtf);
    p.editor->mnuFileOpen_Click();
    TimePrints(p, state);
    Report(state, rtf.size());
}

// Lines (shape 0) beside one word (1) and one paragraph of words (2), 1 MiB
// and 4 MiB.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"shape", "bytes"});
    for (const int64_t bytes : {int64_t{1} << 20, int64_t{4} << 20}) {
        for (const int64_t shape : {int64_t{kLines}, int64_t{kOneWord}, int64_t{kOneParagraph}}) b->Args({shape, bytes});
    }
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK(BM_EditorOpenPlain)->Apply(Sizes);
BENCHMARK(BM_EditorOpenRich)->Apply(Sizes);
BENCHMARK(BM_EditorPaste)->Apply(Sizes);
BENCHMARK(BM_HelpDocument)->Apply(Sizes);
BENCHMARK(BM_EditorPrint)->Apply(Sizes);
BENCHMARK(BM_EditorPrintSelection)->Apply(Sizes);
BENCHMARK(BM_EditorPrintTallParagraph)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace cv612
