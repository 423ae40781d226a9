// The output editor, the print dialog and the help window, driven as the
// pilot drives them; prints go to a PDF file whose pages and text are checked.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextDocument>
#include <QTextEdit>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "airportdb/logic/db_update.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "common/data_folder.h"
#include "app/formprint.h"
#include "app/page_layout.h"
#include "app/printing.h"
#include "app/splash.h"
#include "app/switching.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"
#include "wb/form1wb.h"
#include "wb/logic/wb_keys.h"
#include "base/safe_write.h"
#include "tests/file_limits.h"
#include "tests/folder_tree.h"
#include "tests/focus_check.h"
#include "tests/gui_test_support.h"
#include "tests/pipe_watch.h"
#include "tests/watchdog.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace cv612 {
namespace {

using test::StartedProgram;

// Text without its blanks (the PDF's fonts may map a blank to any space).
QString Squeezed(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// ---- A look into a PDF without a PDF library: pages, pictures and text. ----

// The streams of the file, inflated where they are compressed.
QList<QByteArray> PdfStreams(const QByteArray& pdf) {
    QList<QByteArray> out;
    qsizetype from = 0;
    while (true) {
        const qsizetype s = pdf.indexOf("stream", from);
        if (s < 0) break;
        if (s >= 3 && pdf.mid(s - 3, 3) == "end") {
            from = s + 6;
            continue;
        }
        qsizetype begin = s + 6;
        if (pdf.mid(begin, 2) == "\r\n") begin += 2;
        else if (pdf.at(begin) == '\n') begin += 1;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        const QByteArray dict = pdf.mid(pdf.lastIndexOf("<<", s), s - pdf.lastIndexOf("<<", s));
        QByteArray data = pdf.mid(begin, end - begin);
        if (dict.contains("/FlateDecode")) {
            // zlib data; qUncompress wants the expected size in front.
            QByteArray sized(4, '\0');
            const quint32 guess = 64u * 1024u * 1024u;
            sized[0] = char(guess >> 24);
            sized[1] = char(guess >> 16);
            sized[2] = char(guess >> 8);
            sized[3] = char(guess);
            data = qUncompress(sized + data);
        }
        out << data;
        from = end + 9;
    }
    return out;
}

int PdfPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>") + pdf.count("/Type/Page\n") + pdf.count("/Type/Page/"));
}

// The text drawn on the pages: glyph codes mapped through the fonts'
// ToUnicode tables.
QString PdfText(const QByteArray& pdf) {
    const QList<QByteArray> streams = PdfStreams(pdf);
    QHash<quint32, QString> map;
    static const QRegularExpression bfchar(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression bfrange(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
    auto unicode = [](const QString& hex) {
        QString s;
        for (qsizetype k = 0; k + 4 <= hex.size(); k += 4) s += QChar(char16_t(hex.mid(k, 4).toUShort(nullptr, 16)));
        return s;
    };
    for (const QByteArray& st : streams) {
        if (!st.contains("begincmap")) continue;
        const QString cmap = QString::fromLatin1(st);
        qsizetype at = 0;
        while ((at = cmap.indexOf(QStringLiteral("beginbfrange"), at)) >= 0) {
            const qsizetype end = cmap.indexOf(QStringLiteral("endbfrange"), at);
            const QString part = cmap.mid(at, end - at);
            for (auto m = bfrange.globalMatch(part); m.hasNext();) {
                const auto r = m.next();
                quint32 code = r.captured(1).toUInt(nullptr, 16);
                static const QRegularExpression hexes(QStringLiteral("<([0-9A-Fa-f]+)>"));
                for (auto h = hexes.globalMatch(r.captured(3)); h.hasNext();) map.insert(code++, unicode(h.next().captured(1)));
            }
            at = end;
        }
        at = 0;
        while ((at = cmap.indexOf(QStringLiteral("beginbfchar"), at)) >= 0) {
            const qsizetype end = cmap.indexOf(QStringLiteral("endbfchar"), at);
            const QString part = cmap.mid(at, end - at);
            for (auto m = bfchar.globalMatch(part); m.hasNext();) {
                const auto r = m.next();
                map.insert(r.captured(1).toUInt(nullptr, 16), unicode(r.captured(2)));
            }
            at = end;
        }
    }
    QString text;
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]*)>\\s*Tj|\\[([^\\]]*)\\]\\s*TJ"));
    static const QRegularExpression hexes(QStringLiteral("<([0-9A-Fa-f]*)>"));
    for (const QByteArray& st : streams) {
        if (st.contains("begincmap")) continue;
        const QString content = QString::fromLatin1(st);
        for (auto m = shown.globalMatch(content); m.hasNext();) {
            const auto r = m.next();
            QStringList parts;
            if (!r.captured(1).isNull()) {
                parts << r.captured(1);
            } else {
                for (auto h = hexes.globalMatch(r.captured(2)); h.hasNext();) parts << h.next().captured(1);
            }
            for (const QString& hex : parts) {
                for (qsizetype k = 0; k + 4 <= hex.size(); k += 4) text += map.value(hex.mid(k, 4).toUInt(nullptr, 16));
            }
        }
        text += u'\n';
    }
    return text;
}

using test::PutFile;
using test::FileBytes;

// ---- The program, its dialogs replaced. ----

struct Running : StartedProgram {
    Running() {
        delete SplashForm();
        TakeoffForm().show();
        auto& d = OutputEditorDialogs();
        saved_ = d;
        d.FileName = [this](QWidget*, bool save) {
            fileDialogs.push_back(save);
            if (names.empty()) return QString();
            const QString n = names.front();
            names.pop_front();
            return n;
        };
        d.Message = [this](QWidget*, const QString& text) { messages << text; };
        d.Ask = [this](QWidget*, const QString& title, const QString& text) {
            questions << title + QStringLiteral("|") + text;
            return answerYes;
        };
        d.AskSave = [this](QWidget*, const QString& title, const QString& text) {
            questions << title + QStringLiteral("|") + text;
            return saveAnswer;
        };
        savedPrint_ = PrintMessage();
        PrintMessage() = [this](QWidget*, const QString& text) { messages << text; };
        savedHelp_ = HelpMessage();
        HelpMessage() = [this](QWidget*, const QString& text) { messages << text; };
        savedBox_ = DocumentBoxMessage();
        DocumentBoxMessage() = [this](QWidget*, const QString& text) { messages << text; };
        pdf = QDir(Folder()).filePath(QStringLiteral("print.pdf"));
        SetPrintToPdfOverride(pdf);
    }
    ~Running() {
        OutputEditorDialogs() = saved_;
        PrintMessage() = savedPrint_;
        HelpMessage() = savedHelp_;
        DocumentBoxMessage() = savedBox_;
        SetPrintToPdfOverride(QString());
        ResetSwitchingForTests();
    }
    QString In(const char* name) const { return QDir(Folder()).filePath(QString::fromLatin1(name)); }
    void UseTheShippedSaveQuestion() { OutputEditorDialogs().AskSave = saved_.AskSave; }
    void UseTheShippedFileDialog() { OutputEditorDialogs().FileName = saved_.FileName; }

    // A takeoff computation with the given entries (box, text).
    void TakeoffGo() {
        Form1T& t = TakeoffForm();
        const char* entries[16] = {nullptr, "1500", "273", "2500", "0", "2992", "15", "250", "12",
                                   nullptr, nullptr, nullptr, nullptr, "20000", "0", "0"};
        for (int i = 1; i <= 15; ++i) {
            if (entries[i]) t.Text1[i]->setText(QString::fromLatin1(entries[i]));
        }
        QTest::mouseClick(t.CommandGo1, Qt::LeftButton);
    }

    std::deque<QString> names;
    QList<bool> fileDialogs;
    QStringList messages;
    QStringList questions;
    bool answerYes = true;
    SaveAnswer saveAnswer = SaveAnswer::Save;
    QString pdf;

private:
    EditorDialogs saved_;
    PrintMessageFn savedPrint_;
    HelpMessageFn savedHelp_;
    DocumentBoxMessageFn savedBox_;
};

QString EditorText() { return OutputEditorIfOpen()->RichTextBox1->toPlainText(); }

// The report of the last Go, not of what the window shows afterwards; shown
// again the editor only comes forward with its text as it is.
TEST(OutputEditor, ShowsTheReportOfTheLastGoAndOpensOnce) {
    Running prog;
    Form1T& t = TakeoffForm();
    prog.TakeoffGo();
    const QString warning = t.LabelWarning->text();
    // After the Go: another anti-ice button and another distance unit.
    t.OptionEAI2->click();
    t.mnuOptionsObsDistNM->trigger();
    t.MnuFileSaveOutput->trigger();
    ASSERT_NE(OutputEditorIfOpen(), nullptr);
    FormFileSave& ed = *OutputEditorIfOpen();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(ed.windowTitle(), "Velquist Save and Print Form");
    EXPECT_EQ(App.CurrentModule, "Takeoff");
    const QString text = EditorText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("TAKEOFF, For  N612CV   CV 612\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nAnti-Ice Off\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cowl")));
    EXPECT_TRUE(text.contains(QStringLiteral("--- ") + warning + QStringLiteral(" ----")));
    EXPECT_TRUE(text.contains(QString::fromStdString(App.TOOutputB).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    EXPECT_EQ(ed.RichTextBox1->font().family(), "Courier New");
    EXPECT_EQ(ed.Panel1->text(), "File in Use: ");
    EXPECT_EQ(ed.Panel2->text(), "File Type: ");
    EXPECT_FALSE(ed.HasUnsavedEdits());
    test::GrabWindow(ed, "FormFileSave.png");

    // Edited, then shown again from either window: the same editor and text.
    ed.RichTextBox1->textCursor().insertText(QStringLiteral("Remark. "));
    t.MnuFileSaveOutput->trigger();
    EXPECT_EQ(OutputEditorIfOpen(), &ed);
    EXPECT_TRUE(EditorText().startsWith(QStringLiteral("Remark. TAKEOFF")));
    EXPECT_TRUE(ed.HasUnsavedEdits());

    // The window keeps its minimum size of 8000 x 5000 twips.
    ed.resize(50, 50);
    EXPECT_GE(ed.width(), Tw(8000) - 8);
    EXPECT_GE(ed.height(), Tw(5000) - 30);
    EXPECT_LE(ed.RichTextBox1->width(), ed.width());

    // Closed, it is gone with its text; opened from the landing window it
    // shows the landing report.
    ed.close();
    test::WaitFor([] { return OutputEditorIfOpen() == nullptr; });
    LandingForm().MnuFileSaveOutput->trigger();
    ASSERT_NE(OutputEditorIfOpen(), nullptr);
    EXPECT_TRUE(EditorText().startsWith(QStringLiteral("Landing - 1, For  N612CV   CV 612\n"))) << EditorText().toStdString();
    EXPECT_EQ(App.CurrentModule, "Landing");
}

// Save as plain and rich text, open both again, delete one; cancelled
// dialogs change nothing, nothing is appended on a round, and a capital
// ".RTF" is rich text.
// Save As through the shipped dialog: a name typed without an ending gets
// the ending of the chosen filter; a name with one keeps it.
TEST(OutputEditor, SaveAsAddsTheEndingOfTheChosenFilter) {
    Running prog;
    prog.UseTheShippedFileDialog();
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    struct Case { const char* typed; int filter; const char* saved; };
    for (const Case& c : {Case{"rep1", 0, "rep1.txt"}, Case{"rep2", 1, "rep2.rtf"}, Case{"rep3.log", 0, "rep3.log"}}) {
        bool seen = false;
        QTimer::singleShot(0, qApp, [&prog, &seen, c] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            // As a choice in the dialog's list does.
            const QString filter = dialog->nameFilters().at(c.filter);
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter);
            dialog->selectFile(prog.In(c.typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ed.mnuFileSaveAs_Click();
        ASSERT_TRUE(seen) << c.typed;
        EXPECT_TRUE(QFileInfo::exists(prog.In(c.saved))) << c.saved;
        EXPECT_FALSE(QString::fromLatin1(c.typed) != QString::fromLatin1(c.saved) && QFileInfo::exists(prog.In(c.typed)))
            << c.typed;
        EXPECT_EQ(ed.Text2->text(), prog.In(c.saved));
    }
    EXPECT_TRUE(FileBytes(prog.In("rep2.rtf")).startsWith("{\\rtf"));
}

// A plain text in the form the editor writes (UTF-8, CR LF line ends, one at
// the end) opened and saved untouched under another name comes back byte for
// byte, whatever characters it holds, but for a line separator, which is saved
// as a line end; saved as rich text and opened again, it holds the same
// characters. A line break typed with Shift+Enter is a line end in the file
// and "\\line" in a rich text.
TEST(OutputEditor, ATextIsSavedWithEveryCharacterItHolds) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    const struct {
        const char* what;
        QByteArray bytes;
        QByteArray saved;  // empty: the bytes read
    } files[] = {
        {"non-breaking spaces", "Max TOW\xc2\xa0\x31\x32\xc2\xa0\x35\x30\x30 kg\r\n\xc2\xa0\xc2\xa0indented\r\n", {}},
        {"letters outside ASCII",
         "Fl\xc3\xbcgelklappen \xce\xb4\xce\xb5\xce\xbb\xcf\x84\xce\xb1 \xe6\xbb\x91\xe8\xb5\xb0\xe8\xb7\xaf "
         "\xf0\x9f\x9b\xab \xe2\x80\x93 \xe2\x82\xac\r\n",
         {}},
        // Read, U+2028 is a line break within the paragraph (as Shift+Enter
        // makes); other programs show it as no line end at all, so it is saved
        // as one, and such a file does not come back byte for byte.
        {"a line separator", "first\xe2\x80\xa8second\r\nthird\r\n", "first\r\nsecond\r\nthird\r\n"},
        {"a byte order mark", "\xef\xbb\xbfRunway 27\r\n", {}},
        {"blanks, tabs and empty lines", "  lead\ttab  \r\n\r\n\r\ntrail   \r\n", {}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        PutFile(prog.In("in.txt"), f.bytes);
        prog.names = {prog.In("in.txt")};
        ed.mnuFileOpen_Click();
        const QString shown = ed.RichTextBox1->document()->toRawText();
        prog.names = {prog.In("out.txt")};
        ASSERT_TRUE(ed.mnuFileSaveAs_Click());
        EXPECT_EQ(FileBytes(prog.In("out.txt")), f.saved.isEmpty() ? f.bytes : f.saved);
        prog.names = {prog.In("out.rtf")};
        ASSERT_TRUE(ed.mnuFileSaveAs_Click());
        prog.names = {prog.In("out.rtf")};
        ed.mnuFileOpen_Click();
        EXPECT_EQ(ed.RichTextBox1->document()->toRawText(), shown);
    }

    // Typed: first, Shift+Enter, second.
    ed.RichTextBox1->clear();
    QTest::keyClicks(ed.RichTextBox1, QStringLiteral("first"));
    QTest::keyClick(ed.RichTextBox1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(ed.RichTextBox1, QStringLiteral("second"));
    const QString typed = ed.RichTextBox1->document()->toRawText();
    ASSERT_EQ(typed, QStringLiteral("first\u2028second"));
    prog.names = {prog.In("typed.txt")};
    ASSERT_TRUE(ed.mnuFileSaveAs_Click());
    EXPECT_EQ(FileBytes(prog.In("typed.txt")), QByteArray("first\r\nsecond\r\n"));
    prog.names = {prog.In("typed.rtf")};
    ASSERT_TRUE(ed.mnuFileSaveAs_Click());
    EXPECT_TRUE(FileBytes(prog.In("typed.rtf")).contains("first\\line second")) << FileBytes(prog.In("typed.rtf")).toStdString();
    prog.names = {prog.In("typed.rtf")};
    ed.mnuFileOpen_Click();
    EXPECT_EQ(ed.RichTextBox1->document()->toRawText(), typed);
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

TEST(OutputEditor, SaveOpenAndDelete) {
    Running prog;
    prog.TakeoffGo();
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    const QString report = EditorText();

    // Save As cancelled: no file, nothing changed.
    EXPECT_FALSE(ed.mnuFileSaveAs_Click());
    EXPECT_EQ(prog.fileDialogs.size(), 1);
    EXPECT_EQ(ed.Panel1->text(), "File in Use: ");
    EXPECT_TRUE(QDir(prog.Folder()).entryList({"*.rtf", "*.RTF", "report*"}).isEmpty());

    const QString txt = prog.In("report.txt");
    prog.names = {txt};
    ASSERT_TRUE(ed.mnuFileSaveAs_Click());
    QByteArray expected = report.toUtf8();
    expected.replace("\n", "\r\n");
    if (!expected.endsWith("\r\n")) expected += "\r\n";
    EXPECT_EQ(FileBytes(txt), expected);
    EXPECT_EQ(ed.Panel1->text(), "File in Use: " + txt);
    EXPECT_TRUE(ed.Panel2->text().startsWith("File Type: ")) << ed.Panel2->text().toStdString();
    EXPECT_GT(ed.Panel2->text().size(), QStringLiteral("File Type: ").size());
    EXPECT_EQ(ed.Text2->text(), txt);

    // A bold word, then rich text under a capital ending.
    QTextCursor c(ed.RichTextBox1->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Checked"), bold);
    const QString rtfName = prog.In("REPORT.RTF");
    prog.names = {rtfName};
    ASSERT_TRUE(ed.mnuFileSaveAs_Click());
    EXPECT_TRUE(FileBytes(rtfName).startsWith("{\\rtf1")) << FileBytes(rtfName).left(40).toStdString();

    // Open cancelled: nothing changes.
    const QString before = EditorText();
    ed.mnuFileOpen_Click();
    EXPECT_EQ(EditorText(), before);
    EXPECT_EQ(ed.Text2->text(), rtfName);

    // Open the plain text again and save it again: the same bytes.
    prog.names = {txt};
    ed.mnuFileOpen_Click();
    EXPECT_EQ(EditorText(), report);
    EXPECT_EQ(ed.Panel1->text(), "File in Use: " + txt);
    prog.names = {txt};
    ASSERT_TRUE(ed.mnuFileSaveAs_Click());
    EXPECT_EQ(FileBytes(txt), expected);

    // Open the rich text: formatting kept, text as saved.
    prog.names = {rtfName};
    ed.mnuFileOpen_Click();
    EXPECT_EQ(EditorText(), before);
    const QTextCharFormat first = ed.RichTextBox1->document()->begin().begin().fragment().charFormat();
    EXPECT_GE(first.fontWeight(), QFont::Bold);

    // Delete: asked first; No keeps the file, Yes deletes it.
    prog.answerYes = false;
    ed.MnuFileDelete_Click();
    ASSERT_EQ(prog.questions.size(), 1);
    EXPECT_EQ(prog.questions[0], "Delete File|Are You Sure You Want to Delete this file?");
    EXPECT_TRUE(QFileInfo::exists(rtfName));
    prog.answerYes = true;
    ed.MnuFileDelete_Click();
    EXPECT_FALSE(QFileInfo::exists(rtfName));
    EXPECT_TRUE(QFileInfo::exists(txt));
    EXPECT_EQ(ed.Panel1->text(), "File " + rtfName + " Deleted");
    EXPECT_EQ(ed.Panel2->text(), "Type: ");
    EXPECT_TRUE(ed.Text2->text().isEmpty());
    EXPECT_TRUE(EditorText().isEmpty());
    // Nothing more to delete.
    ed.MnuFileDelete_Click();
    EXPECT_EQ(prog.questions.size(), 2);

    // New.
    prog.names = {txt};
    ed.mnuFileOpen_Click();
    ed.MnuFileNew_Click();
    EXPECT_TRUE(EditorText().isEmpty());
    EXPECT_EQ(ed.Panel1->text(), "File in Use: ");
    EXPECT_EQ(ed.Panel2->text(), "Type: ");
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

// The file panel names a file in a long folder within its own width: the
// file's name whole, the folder shortened with "…" where the whole path does
// not fit, at any window size, and the whole path in its tool tip. A name so
// long that the words do not fit beside it shows without them.
TEST(OutputEditor, TheFilePanelShowsTheFileNameWhole) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    ed.show();
    const QFontMetrics fm(ed.Panel1->font());
    const QString dots(QChar(0x2026));
    const QString folder = prog.In("a folder whose name is far longer than the panel at the foot of the editor") +
                           "/and another one below it, just as long as the first, or even a little longer";
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const bool longName : {false, true}) {
        ed.RichTextBox1->setPlainText(QStringLiteral("Checked"));
        ed.resize(ed.minimumSize());
        QString name = QStringLiteral("report.txt");
        prog.names = {folder + "/" + name};
        ASSERT_TRUE(ed.mnuFileSaveAs_Click());
        if (longName) {
            // As wide as the narrow window's panel leaves beside "…/".
            QApplication::processEvents();
            name = QStringLiteral("report");
            while (fm.horizontalAdvance(dots + "/" + name + "n.txt") < ed.Panel1->contentsRect().width() - 8)
                name += "n";
            name += ".txt";
            prog.names = {folder + "/" + name};
            ASSERT_TRUE(ed.mnuFileSaveAs_Click());
        }
        const QString file = folder + "/" + name;
        for (const bool deleted : {false, true}) {
            const QString before = deleted ? QStringLiteral("File ") : QStringLiteral("File in Use: ");
            const QString after = deleted ? QStringLiteral(" Deleted") : QString();
            if (deleted) ed.MnuFileDelete_Click();
            for (const int width : {ed.minimumWidth(), ed.minimumWidth() + 150, 3000}) {
                SCOPED_TRACE(testing::Message() << (longName ? "long name, " : "") << (deleted ? "deleted, " : "")
                                                << "window " << width << " px wide");
                ed.resize(width, ed.height());
                // Until the status bar has laid out its panels anew.
                EXPECT_TRUE(test::WaitFor([&] {
                    return ed.Panel2->geometry().right() < ed.statusBar()->width() &&
                           ed.Panel2->geometry().right() >= ed.statusBar()->width() - 30;
                }));
                const QString shown = ed.Panel1->text();
                const QString whole = before + file + after;
                const int room = ed.Panel1->contentsRect().width();
                EXPECT_LE(fm.horizontalAdvance(shown), room) << shown.toStdString();
                EXPECT_TRUE(shown.contains("/" + name)) << shown.toStdString();
                EXPECT_EQ(ed.Panel1->toolTip(), whole);
                if (fm.horizontalAdvance(whole) <= room) {
                    EXPECT_EQ(shown, whole);
                } else {
                    EXPECT_TRUE(shown.contains(dots)) << shown.toStdString();
                }
                // The words stay while there is room for them.
                if (fm.horizontalAdvance(before + dots + "/" + name + after) < room - 4) {
                    EXPECT_TRUE(shown.startsWith(before) && shown.endsWith("/" + name + after)) << shown.toStdString();
                }
                // The text makes neither the panel nor the window wider.
                EXPECT_EQ(ed.width(), width);
                EXPECT_LE(ed.Panel1->geometry().right(), ed.Panel2->geometry().left());
            }
        }
    }
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

// A file that cannot be written or read is named in a message and nothing
// is lost: the editor keeps its text, the old file stays whole.
TEST(OutputEditor, FailuresNameTheFileAndLoseNothing) {
    Running prog;
    prog.TakeoffGo();
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    const QString text = EditorText();

    const QString nowhere = prog.In("no such folder/report.txt");
    prog.names = {nowhere};
    EXPECT_FALSE(ed.mnuFileSaveAs_Click());
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_TRUE(prog.messages[0].contains(nowhere)) << prog.messages[0].toStdString();
    EXPECT_EQ(EditorText(), text);
    EXPECT_EQ(ed.Panel1->text(), "File in Use: ");

    // The old file whole when the new one cannot take its place (a folder
    // of that name stands where the temporary file would be renamed to).
    const QString old = prog.In("old.txt");
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old report\r\n");
    }
    const QString folder = prog.In("taken.txt");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    prog.names = {folder};
    EXPECT_FALSE(ed.mnuFileSaveAs_Click());
    EXPECT_EQ(prog.messages.size(), 2);
    EXPECT_TRUE(prog.messages[1].contains(folder));
    EXPECT_EQ(FileBytes(old), "old report\r\n");
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());

    // Unreadable: a missing file, one far larger than memory (refused before
    // it is read) and a damaged rich text file. The unsaved edit stays.
    QTextCursor end(ed.RichTextBox1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("unsaved edit"));
    const QString edited = EditorText();
    ASSERT_TRUE(test::MakeSparseFile(prog.In("huge.txt").toStdString()));
    QByteArray deep = "{\\rtf1 ";
    deep += QByteArray(5000, '{');
    {
        QFile f(prog.In("deep.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(deep);
    }
    const std::pair<const char*, const char*> unreadable[] = {
        {"missing.txt", "No such file or directory"},
        {"huge.txt", "too large for a file of its kind"},
        {"deep.rtf", ""},
    };
    for (const auto& [name, why] : unreadable) {
        SCOPED_TRACE(name);
        prog.messages.clear();
        prog.names = {prog.In(name)};
        ed.mnuFileOpen_Click();
        ASSERT_EQ(prog.messages.size(), 1);
        EXPECT_TRUE(prog.messages[0].contains(prog.In(name))) << prog.messages[0].toStdString();
        EXPECT_TRUE(prog.messages[0].endsWith(QString::fromLatin1(why))) << prog.messages[0].toStdString();
        EXPECT_EQ(EditorText(), edited);
        EXPECT_TRUE(ed.RichTextBox1->document()->isModified());
    }

    // A file the user made read-only is not replaced.
    prog.messages.clear();
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
    prog.names = {old};
    EXPECT_FALSE(ed.mnuFileSaveAs_Click());
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_TRUE(prog.messages[0].contains(old)) << prog.messages[0].toStdString();
    EXPECT_EQ(FileBytes(old), "old report\r\n");
}

// The load sheet goes through "TempoText.txt" once the weight-and-balance
// window offers one; until then, and for a landing report of another
// aircraft, the editor stays empty.
TEST(OutputEditor, LoadSheetThroughItsFileAndEmptyCases) {
    Running prog;
    App.CurrentModule = QStringLiteral("WB");
    ShowOutputEditor();
    EXPECT_TRUE(EditorText().isEmpty());
    OutputEditorIfOpen()->close();
    test::WaitFor([] { return OutputEditorIfOpen() == nullptr; });

    App.CurrentModule = QStringLiteral("Landing");
    App.AircraftNo = 2;
    ShowOutputEditor();
    EXPECT_TRUE(EditorText().isEmpty());
    OutputEditorIfOpen()->close();
    test::WaitFor([] { return OutputEditorIfOpen() == nullptr; });

    const test::HookReplaced sheet(LoadSheetSource(), [] {
        LoadSheetInputs in;
        in.Date = "14/12/2026";
        in.RampWeight = 20000.4;
        return std::optional<LoadSheetInputs>(in);
    });
    App.CurrentModule = QStringLiteral("WB");
    ShowOutputEditor();
    const QString tempo = AppFilePath(QStringLiteral("TempoText.txt"));
    const QByteArray file = FileBytes(tempo);
    EXPECT_TRUE(file.startsWith("Weight & Balance, For  N612CV   ")) << file.left(60).toStdString();
    EXPECT_TRUE(file.contains("\r\nRamp           20000 "));
    QString shown = QString::fromUtf8(file);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(EditorText(), shown);
    EXPECT_TRUE(prog.messages.isEmpty());

    // The file cannot be kept (a folder stands in its place): named in a
    // message, and the sheet is shown all the same.
    OutputEditorIfOpen()->close();
    test::WaitFor([] { return OutputEditorIfOpen() == nullptr; });
    ASSERT_TRUE(QFile::remove(tempo));
    ASSERT_TRUE(QDir().mkpath(tempo + "/inside"));
    ShowOutputEditor();
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_TRUE(prog.messages[0].contains(tempo)) << prog.messages[0].toStdString();
    EXPECT_EQ(EditorText(), shown);
}

// The load sheet's CG table, its "(Aft CG Lim.)" heading and value
// included, shows every line whole in the editor (no line wraps).
TEST(OutputEditor, LoadSheetLinesFitTheEditor) {
    Running prog;
    const test::HookReplaced sheet(LoadSheetSource(), [] {
        LoadSheetInputs in;
        in.Date = "14/12/2026";
        in.RampWeight = 24154.4;
        in.RampCG = in.TOCG = in.LDCG = in.ZFCG = -12.34;
        in.RampCGFwd = in.TOCGFwd = in.LDCGFwd = in.ZFCGFwd = -10.04;
        in.RampCGAft = in.TOCGAft = in.LDCGAft = in.ZFCGAft = -35.04;
        in.Exceeded = true;
        return std::optional<LoadSheetInputs>(in);
    });
    App.CurrentModule = QStringLiteral("WB");
    ShowOutputEditor();
    QTextEdit* box = OutputEditorIfOpen()->RichTextBox1;
    ASSERT_TRUE(EditorText().contains("(Aft CG Lim.)"));
    box->document()->setTextWidth(box->viewport()->width());
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        box->document()->documentLayout()->blockBoundingRect(b);  // laid out now
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    test::GrabWindow(*OutputEditorIfOpen(), "load_sheet.png");

    // On the printed page: the page's width less the print's 2 cm margins
    // and the report's indents, in characters of the report font, on A4 and
    // on Letter paper, holds the longest line.
    int longest = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, static_cast<int>(b.text().size()));
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(prog.In("page.pdf"));
        printer.setPageSize(QPageSize(paper));
        const double dpi = printer.logicalDpiX();
        const double body = printer.width() - 2 * (2 / 2.54) * dpi - 2 * Tw(200) * dpi / 96;
        const QFontMetricsF fm(box->document()->defaultFont(), &printer);
        EXPECT_LE(longest, static_cast<int>(body / fm.horizontalAdvance(QLatin1Char('M')))) << paper;
    }
}

// Select All, Copy, Paste: the text through the clipboard, a line end after
// the pasted text and one at the end.
TEST(OutputEditor, CopyAndPaste) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    ed.RichTextBox1->setPlainText(QStringLiteral("first\nsecond"));
    QTest::mouseClick(ed.Command7, Qt::LeftButton);
    QTest::mouseClick(ed.CommandCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\nsecond");
    QTextCursor c = ed.RichTextBox1->textCursor();
    c.setPosition(6);  // before "second"
    c.setPosition(9, QTextCursor::KeepAnchor);
    ed.RichTextBox1->setTextCursor(c);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::mouseClick(ed.CommandPaste, Qt::LeftButton);
    EXPECT_EQ(EditorText(), "first\npasted\nsecond\n");
}

// Words "w1 w2 ..." of a font size and indents (`head`) as a rich text.
QString Words(int words) {
    QString text;
    for (int k = 1; k <= words; ++k) text += QStringLiteral("w%1 ").arg(k);
    return text;
}
QByteArray WordsRtf(const char* head, int words) {
    return QByteArray("{\\rtf1\\ansi") + head + ' ' + Words(words).toLatin1() + '}';
}

// A text whose lines reach further down than Qt lays out (one paragraph of
// 400 points; one of 72 points between wide indents) is refused at the
// Open, the file named, and so is one pasted: the editor's text and the file
// stay as they were. An ordinary long text and a paragraph of 72 points
// some million pixels tall open as before.
TEST(OutputEditor, ATextTooTallToLayOutIsRefused) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    const QString report = EditorText();
    // Opens `bytes` saved as `name` in the program's folder (held to a
    // minute); the file's path.
    const auto open = [&](const char* name, const QByteArray& bytes) {
        const QString file = prog.In(name);
        PutFile(file, bytes);
        prog.messages.clear();
        prog.names.push_back(file);
        test::Watchdog watch(name, 60);
        ed.mnuFileOpen_Click();
        return file;
    };
    const struct {
        const char* file;
        QByteArray bytes;
    } refused[] = {{"large.rtf", WordsRtf("\\fs800", 6000)}, {"indented.rtf", WordsRtf("\\li6000\\ri2000\\fs144", 15000)}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        const QString file = open(r.file, r.bytes);
        ASSERT_EQ(prog.messages.size(), 1);
        EXPECT_EQ(prog.messages[0], QStringLiteral("The file \"%1\" could not be shown:\r\n%2; the editor's text is unchanged.")
                                        .arg(file, TooTallReason(TooTall::Paragraph)));
        EXPECT_EQ(EditorText(), report);
        EXPECT_EQ(FileBytes(file), r.bytes);
        EXPECT_TRUE(ed.Text2->text().isEmpty());
    }

    // Pasted with Ctrl+V as HTML, and with the Paste button as plain text
    // into a paragraph of 400 points.
    prog.messages.clear();
    {
        test::Watchdog watch("Ctrl+V", 60);
        auto* mime = new QMimeData;
        mime->setHtml(QStringLiteral("<p style=\"font-size:400pt\">") + Words(6000) + QStringLiteral("</p>"));
        QGuiApplication::clipboard()->setMimeData(mime);
        ed.RichTextBox1->setFocus();
        QTest::keyClick(ed.RichTextBox1, Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_EQ(prog.messages[0],
              QStringLiteral("The text pasted or dropped could not be inserted:\r\n%1; the text is unchanged.").arg(TooTallReason(TooTall::Paragraph)));
    EXPECT_EQ(EditorText(), report);

    open("heading.rtf", "{\\rtf1\\ansi\\fs800 Heading}");
    const QString heading = EditorText();
    ASSERT_TRUE(heading.startsWith(QStringLiteral("Heading")));
    prog.messages.clear();
    {
        test::Watchdog watch("Paste", 60);
        QGuiApplication::clipboard()->setText(Words(6000));
        ed.RichTextBox1->moveCursor(QTextCursor::Start);
        QTest::mouseClick(ed.CommandPaste, Qt::LeftButton);
    }
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_EQ(prog.messages[0],
              QStringLiteral("The text pasted could not be inserted:\r\n%1; the text is unchanged.").arg(TooTallReason(TooTall::Paragraph)));
    EXPECT_EQ(EditorText(), heading);

    QByteArray lines;
    for (int k = 0; k < 20000; ++k) lines += "runway " + QByteArray::number(k).rightJustified(72, '0') + "\r\n";
    const struct {
        const char* file;
        QByteArray bytes;
        QString starts;
    } shown[] = {{"lines.txt", lines, QStringLiteral("runway 0000")}, {"tall.rtf", WordsRtf("\\fs144", 20000), QStringLiteral("w1 w2 w3")}};
    for (const auto& r : shown) {
        SCOPED_TRACE(r.file);
        const QString file = open(r.file, r.bytes);
        EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join(u'|').toStdString();
        EXPECT_TRUE(EditorText().startsWith(r.starts));
        EXPECT_EQ(ed.Text2->text(), file);
        EXPECT_GT(ed.RichTextBox1->document()->documentLayout()->documentSize().height(), 3e5);
    }
}

// ---- The text boxes of the editor and the help window. ----

// Every Open of the editor and every topic of the help window gives its text
// box a new document: the one it replaces is freed (Qt's own first one by Qt,
// the others by the box), so the box holds the document it shows and no other.
TEST(TextBoxes, KeepOnlyTheDocumentTheyShow) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    // The first Open changes the wrap (a long word) while the box still holds
    // Qt's own document; the next ones change it back and forth.
    PutFile(prog.In("one.txt"), "first file\r\n" + QByteArray(2000, 'c'));
    PutFile(prog.In("two.rtf"), "{\\rtf1 second {\\b file}\\par}");
    TakeoffForm().mnuHelpMainHelp->trigger();
    FormHelp1& help = *HelpIfOpen();

    struct Row {
        const char* box;
        QTextEdit* edit;
        std::function<void(int)> show;  // the k-th document
        std::function<QString(int)> text;
    };
    const Row rows[] = {
        {"editor", ed.RichTextBox1,
         [&](int k) {
             prog.names = {prog.In(k % 2 ? "two.rtf" : "one.txt")};
             ed.mnuFileOpen_Click();
         },
         [](int k) { return QString::fromLatin1(k % 2 ? "second file" : "first file"); }},
        {"help", help.RTBox1, [&](int k) { QTest::mouseClick(help.Command[k % 2 ? 2 : 3], Qt::LeftButton); },
         [](int k) { return QString::fromLatin1(k % 2 ? "TAKEOFF" : "LANDING"); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        QList<QPointer<QTextDocument>> shown{r.edit->document()};
        for (int k = 0; k < 4; ++k) {
            r.show(k);
            ASSERT_NE(r.edit->document(), shown.back().data());
            shown << r.edit->document();
            EXPECT_TRUE(r.edit->toPlainText().startsWith(r.text(k))) << r.edit->toPlainText().left(40).toStdString();
            for (qsizetype i = 0; i + 1 < shown.size(); ++i) EXPECT_TRUE(shown[i].isNull()) << "document " << i;
            EXPECT_EQ(r.edit->findChildren<QTextDocument*>(), QList<QTextDocument*>{r.edit->document()});
        }
        // Still a working box: typing goes into the document shown.
        r.edit->moveCursor(QTextCursor::End);
        r.edit->textCursor().insertText(QStringLiteral("!"));
        EXPECT_TRUE(r.edit->toPlainText().endsWith(u'!'));
    }
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

// Where the lines of a box's document break: the text before each break,
// block by block (block | text of line 1 | text of line 2 ...).
QStringList LineBreaks(QTextEdit* box) {
    QStringList out;
    QTextDocument* doc = box->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        doc->documentLayout()->blockBoundingRect(b);  // laid out now
        const QTextLayout* layout = b.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out << b.text().mid(line.textStart(), line.textLength());
        }
    }
    return out;
}

// Text wraps as before in the editor and the help window, however it comes
// in: at blanks, never inside a word, and a word wider than the line wherever
// the line ends. Only a document that holds a word of thousands of letters
// wraps anywhere (laid out in its usual wrap, one such word of 1 MiB would
// hold up the program for minutes).
TEST(TextBoxes, WrapAtBlanksAndAWordWiderThanTheLineAnywhere) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    TakeoffForm().mnuHelpMainHelp->trigger();
    FormHelp1& help = *HelpIfOpen();

    QString words;
    for (int k = 0; k < 120; ++k) words += QStringLiteral("runway%1 ").arg(k % 7 ? QString() : QString(k % 5, u'x'));
    const QString wide = QString(200, u'w');
    const QString paragraph = words + wide + u' ' + words;
    const QString longWord = QString(20000, u'c');

    struct Entry {
        const char* how;
        QTextEdit* box;
        std::function<void(const QString&)> bring;
    };
    const Entry entries[] = {
        {"Open, plain text", ed.RichTextBox1,
         [&](const QString& text) {
             PutFile(prog.In("text.txt"), text.toLatin1());
             prog.names = {prog.In("text.txt")};
             ed.mnuFileOpen_Click();
         }},
        {"Open, rich text", ed.RichTextBox1,
         [&](const QString& text) {
             PutFile(prog.In("text.rtf"), "{\\rtf1 " + text.toLatin1().replace("\n", "\\par ") + "}");
             prog.names = {prog.In("text.rtf")};
             ed.mnuFileOpen_Click();
         }},
        {"Paste", ed.RichTextBox1,
         [&](const QString& text) {
             ed.MnuFileNew_Click();
             QGuiApplication::clipboard()->setText(text);
             QTest::mouseClick(ed.CommandPaste, Qt::LeftButton);
         }},
        {"Ctrl+V", ed.RichTextBox1,
         [&](const QString& text) {
             ed.MnuFileNew_Click();
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(ed.RichTextBox1, Qt::Key_V, Qt::ControlModifier);
         }},
        {"help document", help.RTBox1,
         [&](const QString& text) {
             PutFile(AppFilePath("dvbh05.hlp"), "{\\rtf1 " + text.toLatin1().replace("\n", "\\par ") + "}");
             QTest::mouseClick(help.Command[5], Qt::LeftButton);
         }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.how);
        e.bring(paragraph);
        ASSERT_TRUE(e.box->toPlainText().startsWith(paragraph)) << e.box->toPlainText().left(40).toStdString();
        const QStringList lines = LineBreaks(e.box);
        ASSERT_GT(lines.size(), 5);
        int inTheWideWord = 0;
        for (const QString& line : lines) {
            // Each line ends at a blank, or inside the word wider than the line.
            if (line.endsWith(u'w') && line.contains(QString(20, u'w'))) {
                ++inTheWideWord;
            } else {
                EXPECT_TRUE(line.endsWith(u' ')) << line.toStdString();
            }
        }
        EXPECT_GE(inTheWideWord, 1);

        // A word of thousands of letters, then the same words: all of it
        // wraps anywhere, each line as full as the box is wide.
        e.bring(longWord + u'\n' + paragraph);
        ASSERT_TRUE(e.box->toPlainText().startsWith(longWord));
        EXPECT_EQ(e.box->wordWrapMode(), QTextOption::WrapAnywhere);
        EXPECT_EQ(e.box->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
        const QTextLayout* first = e.box->document()->begin().layout();
        ASSERT_GT(first->lineCount(), 10);
        EXPECT_EQ(first->lineAt(1).textLength(), first->lineAt(0).textLength());

        // Back to ordinary text: its usual wrap again. Changing the wrap on
        // the way keeps one document in the box all the same.
        e.bring(paragraph);
        EXPECT_EQ(e.box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        EXPECT_EQ(e.box->document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        EXPECT_EQ(e.box->findChildren<QTextDocument*>(), QList<QTextDocument*>{e.box->document()});
    }
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

// Ending the program with unsaved edits asks to save them.
TEST(OutputEditor, UnsavedEditsAreOfferedAtTheEnd) {
    {
        Running prog;
        TakeoffForm().MnuFileSaveOutput->trigger();
        OutputEditorIfOpen()->RichTextBox1->textCursor().insertText(QStringLiteral("Note"));
        const QString file = prog.In("kept.txt");
        prog.names = {file};
        prog.saveAnswer = SaveAnswer::Save;
        SaveSettingsAndEnd();
        EXPECT_TRUE(ProgramEnded());
        ASSERT_EQ(prog.questions.size(), 1);
        EXPECT_TRUE(prog.questions[0].contains("not saved"));
        EXPECT_TRUE(FileBytes(file).startsWith("Note")) << FileBytes(file).left(20).toStdString();
    }
    {
        // No edits: no question.
        Running prog;
        TakeoffForm().MnuFileSaveOutput->trigger();
        prog.saveAnswer = SaveAnswer::Discard;
        SaveSettingsAndEnd();
        EXPECT_TRUE(ProgramEnded());
        EXPECT_TRUE(prog.questions.isEmpty());
    }
}

// The question at the end offers Cancel; Cancel and Escape keep the program
// running with the edits, from Exit and from closing the last main window.
TEST(OutputEditor, CancelAtTheEndKeepsTheProgramAndTheEdits) {
    {
        Running prog;
        TakeoffForm().MnuFileSaveOutput->trigger();
        OutputEditorIfOpen()->RichTextBox1->textCursor().insertText(QStringLiteral("Note"));
        prog.saveAnswer = SaveAnswer::Cancel;
        TakeoffForm().mnuFileExit->trigger();
        EXPECT_FALSE(ProgramEnded());
        EXPECT_EQ(prog.questions.size(), 1);
        EXPECT_TRUE(OutputEditorIfOpen()->HasUnsavedEdits());
        // Closing the last main window: the window stays.
        EXPECT_FALSE(TakeoffForm().close());
        EXPECT_TRUE(TakeoffForm().isVisible());
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(EditorText().startsWith(QStringLiteral("Note")));
        prog.saveAnswer = SaveAnswer::Discard;
        TakeoffForm().mnuFileExit->trigger();
        EXPECT_TRUE(ProgramEnded());
    }
    {
        // The shipped question box: Escape is Cancel. (An earlier end of the
        // program in this test run stopped every event loop; a short run of
        // the main loop lets a dialog's own loop run again.)
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        Running prog;
        prog.UseTheShippedSaveQuestion();
        TakeoffForm().MnuFileSaveOutput->trigger();
        OutputEditorIfOpen()->RichTextBox1->textCursor().insertText(QStringLiteral("Note"));
        QStringList buttons;
        QTimer::singleShot(0, [&buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(u'&');
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_FALSE(SaveSettingsAndEnd());
        EXPECT_FALSE(ProgramEnded());
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(QStringLiteral(",")).toStdString();
        EXPECT_TRUE(OutputEditorIfOpen()->HasUnsavedEdits());
    }
}

// Printing from the editor: the whole report, or the selection, into the PDF.
TEST(Printing, EditorPrintsToThePdfFile) {
    Running prog;
    prog.TakeoffGo();
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    QTest::mouseClick(ed.Command5, Qt::LeftButton);
    const QByteArray pdf = FileBytes(prog.pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << prog.messages.join("; ").toStdString();
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = Squeezed(PdfText(pdf));
    EXPECT_TRUE(text.startsWith(QStringLiteral("TAKEOFF,ForN612CVCV612"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RunwayCondition:Dry")));

    // A long text takes more pages; a selection prints only itself.
    QString lines;
    for (int k = 0; k < 300; ++k) lines += QStringLiteral("Line %1\n").arg(k);
    ed.RichTextBox1->setPlainText(lines);
    ed.mnuFilePrint_Click();
    EXPECT_GT(PdfPages(FileBytes(prog.pdf)), 3);
    QTextCursor sel(ed.RichTextBox1->document());
    sel.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    ed.RichTextBox1->setTextCursor(sel);
    ed.mnuFilePrint_Click();
    const QByteArray part = FileBytes(prog.pdf);
    EXPECT_EQ(PdfPages(part), 1);
    EXPECT_TRUE(Squeezed(PdfText(part)).startsWith(QStringLiteral("Line0Line1"))) << PdfText(part).toStdString();
    EXPECT_FALSE(Squeezed(PdfText(part)).contains(QStringLiteral("Line2")));
    EXPECT_TRUE(prog.messages.isEmpty());

    // A PDF file that cannot be written: the printing error names it.
    SetPrintToPdfOverride(prog.In("no such folder/print.pdf"));
    ed.mnuFilePrint_Click();
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_TRUE(prog.messages[0].startsWith(
        "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected"));
    EXPECT_TRUE(prog.messages[0].contains(prog.In("no such folder/print.pdf")));
}

// Whether the pages of a PDF show `text` (blanks aside), every character in
// its place. Qt draws a paragraph's line just above a page again at the top of
// the next one, outside the page's clip: a page may begin with (at most a
// line of) the text before it.
::testing::AssertionResult PagesShow(const QByteArray& pdf, const QString& text) {
    const QString expected = Squeezed(text);
    qsizetype at = 0;
    int page = 0;
    for (const QString& drawn : PdfText(pdf).split(u'\n')) {
        QString shown = Squeezed(drawn);
        if (shown.isEmpty()) continue;
        ++page;
        // The page number, drawn last.
        if (!shown.endsWith(QString::number(page))) return ::testing::AssertionFailure() << "page " << page << " has no number";
        shown.chop(QString::number(page).size());
        const QStringView before = QStringView(expected).left(at), after = QStringView(expected).mid(at);
        qsizetype again = 0;
        while (again <= std::min<qsizetype>(at, 200) &&
               !(before.endsWith(QStringView(shown).left(again)) && after.startsWith(QStringView(shown).mid(again))))
            ++again;
        if (again > std::min<qsizetype>(at, 200))
            return ::testing::AssertionFailure() << "page " << page << " shows \"" << shown.left(60).toStdString()
                                                 << "\" where the text goes on \"" << expected.mid(at, 60).toStdString() << '"';
        at += shown.size() - again;
    }
    if (at != expected.size())
        return ::testing::AssertionFailure() << "the pages end before \"" << expected.mid(at, 60).toStdString() << '"';
    return ::testing::AssertionSuccess();
}

// A text with a word of tens of thousands of letters (a line of data without
// blanks) prints from the shown editor, whole and as a selection, every
// letter of it on the pages. The copy that goes to the printer has no page of
// its own (Qt would lay it out in the box's width at the printer's
// resolution, where such a word takes minutes) and the box's wrap: anywhere
// with a long word, at blanks without one.
TEST(Printing, ALongWordPrintsWhole) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    // Letters in no order that repeats, so that a letter lost or shown twice
    // stands out.
    QString word;
    for (quint32 x = 12345; word.size() < 64 * 1024;) {
        x = x * 1103515245u + 12345u;
        word += QChar(u'a' + (x >> 16) % 26);
    }
    const QString text = QStringLiteral("Data follows\n") + word + QStringLiteral("\nEnd of data\n");
    PutFile(prog.In("data.txt"), text.toLatin1());
    prog.names = {prog.In("data.txt")};
    ed.mnuFileOpen_Click();
    ASSERT_EQ(EditorText(), text);

    // The copy that goes to the printer, checked before anything is printed:
    // of the editor's document with the long word, and of ordinary text.
    const std::unique_ptr<QTextDocument> copy = PrintedCopy(*ed.RichTextBox1->document());
    EXPECT_EQ(copy->toRawText(), ed.RichTextBox1->document()->toRawText());
    ASSERT_TRUE(copy->pageSize().isNull());
    ASSERT_EQ(copy->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    QTextDocument words;
    words.setPlainText(QStringLiteral("Max TOW Allowed 21500 kg\n").repeated(500));
    const std::unique_ptr<QTextDocument> ordinary = PrintedCopy(words);
    EXPECT_EQ(ordinary->toRawText(), words.toRawText());
    EXPECT_TRUE(ordinary->pageSize().isNull());
    EXPECT_EQ(ordinary->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    struct Row {
        const char* how;
        std::function<void()> select;
        QString printed;
    };
    const Row rows[] = {
        {"whole", [&] { ed.RichTextBox1->moveCursor(QTextCursor::Start); }, text},
        {"selection",
         [&] {
             QTextCursor c(ed.RichTextBox1->document());
             c.setPosition(5);
             c.setPosition(text.size() - 8, QTextCursor::KeepAnchor);
             ed.RichTextBox1->setTextCursor(c);
         },
         text.mid(5, text.size() - 13)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        r.select();
        ed.mnuFilePrint_Click();
        const QByteArray pdf = FileBytes(prog.pdf);
        ASSERT_TRUE(pdf.startsWith("%PDF")) << prog.messages.join("; ").toStdString();
        EXPECT_GT(PdfPages(pdf), 10);
        EXPECT_TRUE(PagesShow(pdf, r.printed));
    }
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();

}

// A long text prints from the editor into the PDF whole, every page
// numbered, also where it is laid out a stretch at a time (here a stretch
// of some 40 pages; the program's own, some 600 pages, and a text past the
// 2,400 pages where Qt's layout ends, are held on a printer that records the
// pages: PrintedPages).
TEST(Printing, ALongTextPrintsWholeAStretchAtATime) {
    Running prog;
    TakeoffForm().MnuFileSaveOutput->trigger();
    FormFileSave& ed = *OutputEditorIfOpen();
    const int lines = 12001;
    PutFile(prog.In("long.txt"), QByteArray("a\r\n").repeated(lines));
    prog.names = {prog.In("long.txt")};
    ed.mnuFileOpen_Click();
    ASSERT_EQ(ed.RichTextBox1->document()->blockCount(), lines + 1);
    QPrinter pdfPage(QPrinter::HighResolution);
    pdfPage.setOutputFormat(QPrinter::PdfFormat);
    SetPrintStretchForTest(40 * pdfPage.height());
    ed.mnuFilePrint_Click();
    SetPrintStretchForTest(0);
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
    const QByteArray pdf = FileBytes(prog.pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const int pages = PdfPages(pdf);
    EXPECT_GT(pages, 150);
    // Every page: its lines of "a" and its number.
    const QStringList drawn = PdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(drawn.size(), pages);
    qsizetype letters = 0;
    for (int k = 0; k < pages; ++k) {
        const QString page = Squeezed(drawn[k]);
        ASSERT_TRUE(page.endsWith(QString::number(k + 1))) << "page " << k + 1 << ": " << page.left(80).toStdString();
        letters += page.count(u'a');
    }
    // Qt draws the line just above a page again, outside its clip, except
    // where a stretch begins: at most one letter a page more.
    EXPECT_GE(letters, lines);
    EXPECT_LE(letters, lines + pages);
}

// The PDF file is written as every other file of the program: the job is
// drawn into a temporary file beside it that is renamed over it. Only a
// regular file or a new name is written, through links as the system follows
// them; anything else is refused with the printing error naming the file and
// the reason, and nothing changes anywhere (no wait on a pipe). A write that
// fails half way leaves the old PDF whole and no temporary file. The same
// for the editor's text and the print dialog's window picture.
TEST(Printing, ThePdfFileIsWrittenAsEveryOtherFile) {
    using namespace test;
    namespace fs = std::filesystem;
    Running prog;
    const mode_t oldMask = ::umask(022);
    struct Restore {
        mode_t mask;
        ~Restore() {
            ::umask(mask);
            FailTemporaryStepForTests(TemporaryStep::Write, 0);
        }
    } restore{oldMask};
    const fs::path dir = FsPath(prog.In("print"));
    struct Case {
        const char* what;
        Tree before;
        const char* print;    // the PDF file named, below the folder
        const char* written;  // the file that gets the PDF; "" when the print is refused
        std::string why = {};  // the reason the refusal names
        std::optional<TemporaryStep> failing = {};
        int errnum = 0;
    };
    const std::string strangers = "a link in a shared folder that belongs to another user";
    const std::string notRegular = "not a regular file";
    const Entry secret = F("secret", 0600);
    const Entry oldPdf = F("%PDF old and whole", 0640);
    const Case cases[] = {
        {"another user's link in a shared folder",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", D(01777)},
          {"shared/print.pdf", Theirs(L("../home/secret.conf"))}},
         "shared/print.pdf", "", strangers},
        {"another user's link in a shared folder that points nowhere",
         {{"home", D(0700)}, {"shared", D(01777)}, {"shared/print.pdf", Theirs(L("../home/print.pdf"))}},
         "shared/print.pdf", "", strangers},
        {"a pipe", {{"print.pdf", Node(Entry::Pipe)}}, "print.pdf", "", notRegular},
        {"a folder", {{"print.pdf", D()}, {"print.pdf/kept", F("kept")}}, "print.pdf", "", notRegular},
        {"a link to /dev/null", {{"print.pdf", L("/dev/null")}}, "print.pdf", "", notRegular},
        {"a device", {{"print.pdf", Node(Entry::Device, 0666)}}, "print.pdf", "", notRegular},
        {"a socket", {{"print.pdf", Node(Entry::Socket, 0755)}}, "print.pdf", "", notRegular},
        {"a new file", {}, "print.pdf", "print.pdf"},
        {"an old PDF replaced, its mode kept", {{"print.pdf", oldPdf}}, "print.pdf", "print.pdf"},
        {"the user's own link in another user's shared folder is written through",
         {{"home", D(0700)}, {"home/report.pdf", oldPdf}, {"shared", Theirs(D(01777))},
          {"shared/print.pdf", L("../home/report.pdf")}},
         "shared/print.pdf", "home/report.pdf"},
        {"the write fails", {{"print.pdf", oldPdf}}, "print.pdf", "", std::strerror(ENOSPC), TemporaryStep::Write,
         ENOSPC},
        {"the flush fails", {{"print.pdf", oldPdf}}, "print.pdf", "", std::strerror(EIO), TemporaryStep::Flush, EIO},
        {"the close fails", {{"print.pdf", oldPdf}}, "print.pdf", "", std::strerror(EDQUOT), TemporaryStep::Close,
         EDQUOT},
    };
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Printed report"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const struct {
        const char* what;
        std::function<bool()> print;
    } jobs[] = {
        {"text", [&doc] { return PrintTextDocument(doc, nullptr); }},
        {"picture", [&picture] { return PrintImage(picture, nullptr); }},
    };
    const char* const pdfMark = "(a PDF)";
    for (const Case& c : cases) {
        for (const auto& job : jobs) {
            SCOPED_TRACE(std::string(c.what) + ", " + job.what);
            fs::remove_all(dir);
            fs::create_directories(dir);
            if (!Make(dir, c.before)) {
                std::cout << "not made here, skipped: " << c.what << "\n";
                continue;
            }
            prog.messages.clear();
            const fs::path named = dir / c.print;
            SetPrintToPdfOverride(QString::fromStdString(named.string()));
            std::vector<std::unique_ptr<PipeWatch>> watches;
            for (const auto& [name, e] : c.before) {
                if (e.kind == Entry::Pipe)
                    watches.push_back(std::make_unique<PipeWatch>(dir / name, std::chrono::seconds(3), PipeWatch::Over::Write));
            }
            if (c.failing) FailTemporaryStepForTests(*c.failing, c.errnum);
            const bool printed = job.print();
            FailTemporaryStepForTests(TemporaryStep::Write, 0);
            for (auto& w : watches) EXPECT_FALSE(w->Stop()) << "the print waited on the pipe";
            Tree after = Read(dir);
            Tree expected = c.before;
            if (*c.written) {
                EXPECT_TRUE(printed);
                EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
                const QByteArray pdf = FileBytes(QString::fromStdString((dir / c.written).string()));
                EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
                EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
                EXPECT_EQ(PdfPages(pdf), 1);
                const auto old = c.before.find(c.written);
                expected[c.written] = F(pdfMark, old != c.before.end() ? old->second.mode : 0644);
                if (after.count(c.written) && after[c.written].text.starts_with("%PDF-"))
                    after[c.written].text = pdfMark;
            } else {
                EXPECT_FALSE(printed);
                EXPECT_EQ(prog.messages.size(), 1);
                const QString m = prog.messages.value(0);
                EXPECT_TRUE(m.startsWith("Printing Error\r\nMake sure your printer is\r\nturned on and properly "
                                         "connected\r\n\r\n"))
                    << m.toStdString();
                EXPECT_TRUE(m.endsWith(QString::fromStdString("cannot write " + named.string() + ": " + c.why)))
                    << m.toStdString();
            }
            EXPECT_EQ(after, expected);
        }
    }
}

// No printer and no PDF file: the printing error, and nothing else happens.
TEST(Printing, WithoutAPrinterThePrintingError) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this computer has a printer";
    Running prog;
    SetPrintToPdfOverride(QString());
    const QByteArray env = qgetenv("CV612_PRINT_PDF");
    qunsetenv("CV612_PRINT_PDF");
    TakeoffForm().MnuFileSaveOutput->trigger();
    OutputEditorIfOpen()->mnuFilePrint_Click();
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_EQ(prog.messages[0], "Printing Error\r\nMake sure your printer is\r\nturned on and properly "
                                "connected\r\n\r\nNo printer is set up on this computer.");
    if (!env.isEmpty()) qputenv("CV612_PRINT_PDF", env);
}

// The print dialog: the window that opened it is disabled until it closes,
// however it closes; "Print Screen" prints the window's picture.
TEST(Printing, PrintDialogPrintsTheWindowAsItLooks) {
    Running prog;
    Form1T& t = TakeoffForm();
    t.mnuFilePrint->trigger();
    auto dialogs = [] {
        QList<FormPrint*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<FormPrint*>(w); d && d->isVisible()) out << d;
        }
        return out;
    };
    ASSERT_EQ(dialogs().size(), 1);
    FormPrint* d = dialogs()[0];
    EXPECT_EQ(d->windowTitle(), "Printing Options");
    EXPECT_EQ(d->Label1->text(), "Print Form As Is.........");
    EXPECT_EQ(d->CommandPrnGraph->text(), "Print Screen");
    EXPECT_EQ(d->size(), QSize(Tw(3375) - 8, Tw(2805) - 30));
    test::GrabWindow(*d, "FormPrint.png");
    EXPECT_FALSE(t.isEnabled());
    QTest::mouseClick(d->CommandCancel, Qt::LeftButton);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_FALSE(QFileInfo::exists(prog.pdf));
    QApplication::processEvents();

    // The close box.
    t.mnuFilePrint->trigger();
    ASSERT_EQ(dialogs().size(), 1);
    EXPECT_FALSE(t.isEnabled());
    dialogs()[0]->close();
    EXPECT_TRUE(t.isEnabled());

    // Print Screen.
    prog.TakeoffGo();
    t.mnuFilePrint->trigger();
    ASSERT_EQ(dialogs().size(), 1);
    QTest::mouseClick(dialogs()[0]->CommandPrnGraph, Qt::LeftButton);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_TRUE(dialogs().isEmpty());
    const QByteArray pdf = FileBytes(prog.pdf);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << prog.messages.join("; ").toStdString();
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(pdf.contains("/Subtype /Image") || pdf.contains("/Subtype/Image"));
    EXPECT_TRUE(prog.messages.isEmpty());

    // From the landing window, Cancel.
    LandingForm().show();
    LandingForm().mnuFilePrint->trigger();
    EXPECT_EQ(App.CurrentModule, "Landing");
    EXPECT_FALSE(LandingForm().isEnabled());
    ASSERT_EQ(dialogs().size(), 1);
    QTest::mouseClick(dialogs()[0]->CommandCancel, Qt::LeftButton);
    EXPECT_TRUE(LandingForm().isEnabled());

    // Without a printer target the error, and the window usable again.
    SetPrintToPdfOverride(prog.In("no such folder/x.pdf"));
    t.mnuFilePrint->trigger();
    App.CurrentModule = QStringLiteral("Takeoff");
    ASSERT_EQ(dialogs().size(), 1);
    QTest::mouseClick(dialogs()[0]->CommandPrnGraph, Qt::LeftButton);
    EXPECT_EQ(prog.messages.size(), 1);
    EXPECT_TRUE(t.isEnabled());
}

// However the print dialog closes, the window that opened it gets the
// keyboard back on the box that held it, not on the first control of its
// tab order (Clear Form, which the next Enter would press).
TEST(Printing, ThePrintDialogGivesTheFocusBackToTheBoxThatHeldIt) {
    Running prog;
    enum class Way { Cancel, Escape, CloseBox, PrintScreen };
    struct Case {
        const char* name;
        bool landing;
        Way way;
    };
    const Case cases[] = {{"takeoff, Cancel", false, Way::Cancel},
                          {"takeoff, Escape", false, Way::Escape},
                          {"takeoff, close box", false, Way::CloseBox},
                          {"takeoff, Print Screen", false, Way::PrintScreen},
                          {"landing, Escape", true, Way::Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffLandingWindow& win = test::ShownTakeoffOrLanding(c.landing);
        ASSERT_TRUE(win.isVisible());
        auto box = [&c](int i) { return test::TakeoffOrLandingBox(c.landing, i); };
        const char* entries[] = {"1500", "273", "2500", "0", "2992", "15", "250", "12"};
        for (int i = 1; i <= 8; ++i) box(i)->setText(QString::fromLatin1(entries[i - 1]));
        QLineEdit* held = box(6);
        ASSERT_NO_FATAL_FAILURE(test::PutFocus(win, held));

        win.mnuFilePrint->trigger();
        QPointer<FormPrint> d;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<FormPrint*>(w); p && p->isVisible()) d = p;
        ASSERT_TRUE(d);
        ASSERT_FALSE(win.isEnabled());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        switch (c.way) {
            case Way::Cancel: QTest::mouseClick(d->CommandCancel, Qt::LeftButton); break;
            case Way::Escape: QTest::keyClick(d->windowHandle(), Qt::Key_Escape); break;
            case Way::CloseBox: d->close(); break;
            case Way::PrintScreen: QTest::mouseClick(d->CommandPrnGraph, Qt::LeftButton); break;
        }
        ASSERT_TRUE(test::WaitFor([&] { return d.isNull() || !d->isVisible(); }));
        test::ExpectFocusBack(win, held);
        QTest::keyClick(win.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box(7)) << test::Named(QApplication::focusWidget());
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(box(i)->text(), QString::fromLatin1(entries[i - 1])) << i;
    }
    EXPECT_TRUE(QFileInfo::exists(prog.pdf));
    EXPECT_TRUE(prog.messages.isEmpty()) << prog.messages.join("; ").toStdString();
}

// A help document whose lines reach further down than Qt lays out is not
// shown: a message names it, and the box keeps the topic it showed.
TEST(Help, ATopicTooTallToLayOutIsRefused) {
    Running prog;
    const QString tall = AppFilePath(FormHelp1::DocumentName(3));
    PutFile(tall, WordsRtf("\\fs800", 6000));
    TakeoffForm().mnuHelpMainHelp->trigger();
    FormHelp1& h = *HelpIfOpen();
    const QString quickStart = h.RTBox1->toPlainText();
    ASSERT_TRUE(quickStart.startsWith(QStringLiteral("Quick Start")));
    prog.messages.clear();
    {
        test::Watchdog watch("the help topic", 60);
        QTest::mouseClick(h.Command[3], Qt::LeftButton);
    }
    ASSERT_EQ(prog.messages.size(), 1);
    EXPECT_EQ(prog.messages[0], QStringLiteral("The help document \"%1\" could not be shown:\r\n%2.").arg(tall, TooTallReason(TooTall::Paragraph)));
    EXPECT_EQ(h.RTBox1->toPlainText(), quickStart);
}

TEST(Help, OpensOnQuickStartAndSwitchesTopics) {
    Running prog;
    Form1T& t = TakeoffForm();
    t.mnuHelpMainHelp->trigger();
    FormHelp1* h = HelpIfOpen();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(h->windowTitle(), "Help Instructions");
    auto shown = [h] { return h->RTBox1->toPlainText(); };
    EXPECT_TRUE(shown().startsWith("Quick Start")) << shown().left(40).toStdString();
    test::GrabWindow(*h, "FormHelp1.png");
    const char* captions[] = {"", "Quick Start", "TAKEOFF", "LANDING", "W & B", "PRINTING", "File Saving",
                              "Airport Database"};
    for (int k = 1; k <= 7; ++k) {
        QTest::mouseClick(h->Command[k], Qt::LeftButton);
        EXPECT_TRUE(shown().startsWith(QString::fromLatin1(captions[k]))) << k << shown().left(40).toStdString();
        EXPECT_EQ(h->Command[k]->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
                  QString::fromLatin1(captions[k]));
    }
    EXPECT_EQ(h->Command[4]->text(), "W && B");
    EXPECT_EQ(h->Command[7]->geometry(), QRect(Tw(6065), 0, Tw(1350), Tw(330)));
    EXPECT_EQ(h->CommandClose->geometry(), QRect(Tw(7500), 0, Tw(750), Tw(400)));

    // TAKEOFF, then shown again from the landing window: the same window and topic.
    QTest::mouseClick(h->Command[2], Qt::LeftButton);
    LandingForm().mnuHelpMainHelp->trigger();
    EXPECT_EQ(HelpIfOpen(), h);
    EXPECT_TRUE(shown().startsWith("TAKEOFF"));

    // Resized small, it springs back; the text box follows the window.
    h->resize(100, 100);
    EXPECT_GE(h->width(), Tw(8450) - 8);
    EXPECT_GE(h->height(), Tw(4000) - 30);
    EXPECT_EQ(h->RTBox1->width(), Tw((h->width() + 8) * 15 - 200));

    // A missing document and one far larger than memory: named in a message
    // with the reason; the box keeps what it showed.
    ASSERT_TRUE(QFile::remove(AppFilePath("dvbh03.hlp")));
    ASSERT_TRUE(test::MakeSparseFile(AppFilePath("dvbh04.hlp").toStdString()));
    for (const auto& [k, why] : {std::pair{3, "No such file or directory"}, {4, "too large for a file of its kind"}}) {
        SCOPED_TRACE(k);
        prog.messages.clear();
        QTest::mouseClick(h->Command[k], Qt::LeftButton);
        EXPECT_TRUE(shown().startsWith("TAKEOFF"));
        ASSERT_EQ(prog.messages.size(), 1);
        EXPECT_TRUE(prog.messages[0].contains(QStringLiteral("dvbh0%1.hlp").arg(k)));
        EXPECT_TRUE(prog.messages[0].endsWith(QString::fromLatin1(why))) << prog.messages[0].toStdString();
    }

    // Close, then Main Help: Quick Start again.
    QTest::mouseClick(h->CommandClose, Qt::LeftButton);
    test::WaitFor([] { return HelpIfOpen() == nullptr; });
    EXPECT_EQ(HelpIfOpen(), nullptr);
    t.mnuHelpMainHelp->trigger();
    ASSERT_NE(HelpIfOpen(), nullptr);
    EXPECT_TRUE(HelpIfOpen()->RTBox1->toPlainText().startsWith("Quick Start"));
}

// The help documents say what the program does: statements checked against
// the program as built, and the untrue ones of earlier documents gone.
TEST(Help, DocumentsSayWhatTheProgramDoes) {
    Running prog;
    Form1T& t = TakeoffForm();
    t.mnuHelpMainHelp->trigger();
    FormHelp1* h = HelpIfOpen();
    ASSERT_NE(h, nullptr);
    auto topic = [h](int k) {
        EXPECT_TRUE(h->ShowTopic(k)) << k;
        return h->RTBox1->toPlainText().simplified();
    };
    // The weight-and-balance seat boxes refuse the point, and the shipped
    // menu offers only the user-defined configuration.
    ASSERT_FALSE(wb::IsKeyAccepted(wb::KeyBox::Seat, 1, U'.'));
    t.mnuWB->trigger();
    ASSERT_FALSE(WBForm().mnuSelectConfigurationOriginal->isEnabled());
    ASSERT_TRUE(WBForm().mnuSelectConfigurationUserDefined->isEnabled());
    struct Case { int topic; const char* text; bool said; };
    const Case cases[] = {
        {1, "may not be part of this build", false},
        {1, "a box holding only a sign or a point", true},
        {1, "passing over the boxes that are hidden", true},
        {1, "the note goes after 6 seconds", true},
        {2, "Four digits without a point", false},
        {2, "2992 is 29.92", true},
        {2, "\"Clear Form\" sets every entry to 0", true},
        {3, "13608 to 23995 kg", true},
        {4, "Only digits and the decimal point are taken", false},
        {4, "typing 85.5 gives 855", true},
        {4, "a weight above its structural limit is named in a message, and nothing is computed", false},
        {4, "is still computed: the results are shown in full", true},
        {4, "Choose one in the Select Configuration menu", false},
        {4, "in this build it cannot be chosen", true},
        {4, "its warning label says \"Weight not handed over: press Go in Weight and Balance\"", true},
        {4, "A look at Weight and Balance that changes nothing raises no such note", true},
        {4, "Cancel (or Escape, from any of its boxes or buttons) changes nothing", true},
        {4, "the legend with its symbols and the loading points are greyed", true},
        {5, "a print that fails or is cut off leaves the old PDF whole", true},
        {5, "whose last line says \"cannot write\", the file and the reason", true},
        {6, "Cancel (or Escape) keeps the program running", true},
        {6, "gets the ending of the chosen file type", true},
        {6, "The file's name always shows whole", true},
        {7, "File, \"Airport Database\"", false},
        {7, "Any failure, including a sign-in page", false},
        {7, "\"File Not Found!\" when the installed date file \"DBdatumc.txt\" or the data folder itself is missing", true},
        {7, "a last line says which and why: \"cannot write\", the file and the reason", true},
        {7, "The message names the file, and a pipe or a device is never waited on", true},
        {7, "Either way no server is asked, at the check or at the update", true},
        {7, "Cancel (or Escape) puts back what the boxes held", true},
        {7, "With the runway list open, Escape only closes the list and the runway chosen stays", true},
        {7, "Cancel (or Escape), or closing the window, stops it at once", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(topic(c.topic).contains(QString::fromLatin1(c.text)), c.said) << c.topic << ": " << c.text;
    }
    // The update's reasons, in the program's own words.
    for (const std::string& words :
         {FileErrorText(kNotRegularFile), FileErrorText(kStrangersLink), std::string(dbupdate::kNotAnAddress)}) {
        EXPECT_TRUE(topic(7).contains(QString::fromStdString("\"" + words + "\""))) << words;
    }
}

// On a screen smaller than the window it fits the screen, at its edge.
TEST(Help, ScreenRule) {
    EXPECT_EQ(HelpWindowPlacement(QRect(300, 450, 8880, 8100), 9600, 7200), QRect(300, 0, 8880, 6480));
    EXPECT_EQ(HelpWindowPlacement(QRect(300, 450, 8880, 8100), 8000, 9000), QRect(0, 450, 7600, 8100));
    EXPECT_EQ(HelpWindowPlacement(QRect(300, 450, 8880, 8100), 8880, 8100), QRect(300, 450, 8880, 8100));
}

}  // namespace
}  // namespace cv612
