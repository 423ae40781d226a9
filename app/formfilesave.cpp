#include "app/formfilesave.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>

#include <filesystem>

#include "common/data_folder.h"
#include "base/safe_write.h"
#include "app/module1.h"
#include "app/printing.h"
#include "app/rtf/rtf.h"
#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"

namespace cv612 {

QString FileTypeText;

namespace {

const char* const kTitle = "Velquist Save and Print Form";

QPointer<FormFileSave> gEditor;

// The filter of both file dialogs: text files, rich text files.
QString QtFilter() {
    return QStringLiteral("Text Files (*.txt);;Rich Text Files (*.rtf)");
}

QString InitialFolder() {
    const QString docs = QDir::homePath() + QStringLiteral("/Documents");
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

// The report font of every report.
QFont ReportFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(10);
    return f;
}

// A text file's bytes as text: UTF-8 when they are, else Latin-1; line ends
// of any kind become paragraph ends.
QString DecodeText(const QByteArray& bytes) {
    // A byte order mark stays in the text (it shows as nothing), so that the
    // file saved again keeps it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The plain text of a document as the file holds it: its characters as they
// are (non-breaking spaces, a byte order mark and all), CR LF between its
// paragraphs and at its line breaks, and one at the end unless the text
// already ends with one.
QByteArray PlainFileBytes(const QTextDocument& doc) {
    QString text = doc.toRawText();
    for (QChar& c : text) {
        // A paragraph's end, a line break (Shift+Enter, or "\\line" in a rich
        // text; other programs do not show U+2028 as a line end), and the
        // marks a table or frame keeps at its start and end, are line ends.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) ||
            c == QChar(0xFDD1))
            c = u'\n';
    }
    if (!text.endsWith(u'\n')) text += u'\n';
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toUtf8();
}

// The ending a name without one gets from the chosen filter of the Save As
// dialog: "txt" for text files, "rtf" for rich text files.
QString EndingOfFilter(const QString& filter) {
    return filter.contains(QLatin1String("*.rtf")) ? QStringLiteral("rtf") : QStringLiteral("txt");
}

// The Save As dialog: a name typed without an ending gets the ending of the
// chosen filter, so "rep1" under the text filter is saved as "rep1.txt".
QString SaveAsName(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Save As"), InitialFolder(), QtFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(EndingOfFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(EndingOfFilter(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    QString name = dialog.selectedFiles().constFirst();
    // A dialog of the platform may leave the ending off.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) {
        if (!name.endsWith(u'.')) name += u'.';
        name += EndingOfFilter(dialog.selectedNameFilter());
    }
    return name;
}

ReportFrame Frame() { return {ToStd(App.TailNumber), ToStd(App.TypeIdent), kNoticeText}; }

}  // namespace

EditorDialogs& OutputEditorDialogs() {
    static EditorDialogs d{
        [](QWidget* parent, bool save) {
            return save ? SaveAsName(parent)
                        : QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), InitialFolder(), QtFilter());
        },
        [](QWidget* parent, const QString& text) {
            QMessageBox::warning(parent, QString::fromLatin1(kTitle), text, QMessageBox::Ok);
        },
        [](QWidget* parent, const QString& title, const QString& text) {
            return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [](QWidget* parent, const QString& title, const QString& text) {
            const auto answer = QMessageBox::question(parent, title, text,
                                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                      QMessageBox::Yes);
            if (answer == QMessageBox::Yes) return SaveAnswer::Save;
            if (answer == QMessageBox::No) return SaveAnswer::Discard;
            return SaveAnswer::Cancel;
        }};
    return d;
}

LoadSheetSourceFn& LoadSheetSource() {
    static LoadSheetSourceFn fn;
    return fn;
}

FormFileSave::FormFileSave() {
    setObjectName(QStringLiteral("FormFileSave"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kTitle));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    RichTextBox1 = new DocumentBox(central);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Text2 = new QLineEdit(central);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    Panel1 = new PathLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The file panel takes what the file-type panel leaves.
    bar->addWidget(Panel1, 1);
    bar->addWidget(Panel2);
    setStatusBar(bar);

    BuildMenus();
    BuildToolbar();

    // Loading.
    // 1. Size and place of the design.
    resize(std::max(1, Tw(9200) - 8), std::max(1, Tw(10000) - 30));
    move(Tw(200), 0);
    SetVbMinimumSize(this, 8000, 5000);
    // Its paragraphs are judged at the box's width in the narrowest window.
    RichTextBox1->SetNarrowestWidth(BoxWidthPx(minimumWidth()));
    // 2.-4. The text box, its indents and the panels.
    LayOut();
    Panel1->SetPath(QStringLiteral("File in Use: "), QString());
    SetFileTypePanel(QStringLiteral("File Type: "));
    // 5. The report.
    PutTextInIt();
}

void FormFileSave::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = MakeItem(file, "mnuFileOpen", "&Open");
    QAction* saveAs = MakeItem(file, "mnuFileSaveAs", "&Save As");
    QAction* fresh = MakeItem(file, "MnuFileNew", "&New");
    file->addSeparator();
    QAction* del = MakeItem(file, "MnuFileDelete", "&Delete");
    file->addSeparator();
    QAction* print = MakeItem(file, "mnuFilePrint", "&Print");
    file->addSeparator();
    QAction* exit = MakeItem(file, "mnuFileExit", "&Exit");
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    QAction* all = MakeItem(edit, "mnuEditSelectAll", "Select All");
    QAction* copy = MakeItem(edit, "mnuEditCopy", "Copy Selected Text");
    QAction* paste = MakeItem(edit, "mnuEditPaste", "Paste");
    connect(open, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(saveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
    connect(fresh, &QAction::triggered, this, [this] { MnuFileNew_Click(); });
    connect(del, &QAction::triggered, this, [this] { MnuFileDelete_Click(false); });
    connect(print, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    connect(exit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(all, &QAction::triggered, this, [this] { SelectAll_Click(); });
    connect(copy, &QAction::triggered, this, [this] { Copy_Click(); });
    connect(paste, &QAction::triggered, this, [this] { Paste_Click(); });
}

void FormFileSave::BuildToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    struct Key {
        const char* key;
        QStyle::StandardPixmap icon;
        const char* tip;
    };
    for (const Key& k : {Key{"New", QStyle::SP_FileIcon, "New"}, Key{"Open", QStyle::SP_DialogOpenButton, "Open"},
                         Key{"Print", QStyle::SP_FileDialogDetailedView, "Print"},
                         Key{"Delete", QStyle::SP_TrashIcon, "Delete"}}) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(k.icon), QString::fromLatin1(k.tip));
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(k.key));
        const QString key = QString::fromLatin1(k.key);
        connect(a, &QAction::triggered, this, [this, key] {
            if (key == QLatin1String("New")) MnuFileNew_Click();
            if (key == QLatin1String("Open")) mnuFileOpen_Click();
            if (key == QLatin1String("Print")) mnuFilePrint_Click();
            if (key == QLatin1String("Delete")) MnuFileDelete_Click(true);
        });
    }
    Toolbar1->addSeparator();
    auto button = [this](const char* name, const char* caption) {
        QPushButton* b = MakeButton(Toolbar1, name, caption);
        Toolbar1->addWidget(b);
        return b;
    };
    Command9 = button("Command9", "Open");
    Command10 = button("Command10", "Save As");
    Command5 = button("Command5", "Print");
    Command7 = button("Command7", "Select All");
    CommandCopy = button("CommandCopy", "Copy");
    CommandPaste = button("CommandPaste", "Paste");
    Command6 = button("Command6", "Exit");
    for (QPushButton* b : {Command9, Command10, Command5}) b->setFont(SansFont(9.75, true));
    Command6->setFont(SansFont(11.25, true));
    // A button's face is its Button colour (pale yellow &H00C0FFFF).
    Command6->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(VbColor(0x00C0FFFF).name()));
    // As narrow as their captions, so that the whole strip fits the window.
    for (QPushButton* b : {Command9, Command10, Command5, Command7, CommandCopy, CommandPaste, Command6})
        b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 18);
    connect(Command9, &QPushButton::clicked, this, [this] { mnuFileOpen_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { mnuFileSaveAs_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { mnuFilePrint_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { SelectAll_Click(); });
    connect(CommandCopy, &QPushButton::clicked, this, [this] { Copy_Click(); });
    connect(CommandPaste, &QPushButton::clicked, this, [this] { Paste_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { mnuFileExit_Click(); });
}

int FormFileSave::BoxWidthPx(int windowWidth) { return std::max(1, Tw((windowWidth + 8) * 15 - 150)); }

void FormFileSave::LayOut() {
    // The window's outer size in twips, as the design counts it.
    const int widthTw = (width() + 8) * 15;
    const int heightTw = (height() + 30) * 15;
    const int boxWidthTw = widthTw - 150;
    RichTextBox1->setGeometry(0, 0, BoxWidthPx(width()), std::max(1, Tw(heightTw - 1600)));
    // The file-type panel takes three tenths, or what its text needs; the
    // file panel the rest.
    const int typeNeed = QFontMetrics(Panel2->font()).horizontalAdvance(Panel2->text()) +
                         2 * (Panel2->frameWidth() + Panel2->margin()) + 8;
    Panel2->setFixedWidth(std::max({1, Tw(boxWidthTw * 3 / 10), typeNeed}));
}

void FormFileSave::SetFileTypePanel(const QString& text) {
    Panel2->setText(text);
    LayOut();
}

void FormFileSave::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) return;
    LayOut();
}

void FormFileSave::closeEvent(QCloseEvent* e) {
    RichTextBox1->clear();
    QMainWindow::closeEvent(e);
}

void FormFileSave::PutTextInIt() {
    QTextDocument* doc = RichTextBox1->document();
    doc->setDefaultFont(ReportFont());
    RichTextBox1->setFont(ReportFont());
    std::string report;
    if (App.CurrentModule == QLatin1String("Takeoff")) {
        const auto& last = LastReports().Takeoff;
        report = ComposeTakeoffReport(Frame(), last ? *last : TakeoffForm().ReportSnapshot());
    } else if (App.CurrentModule == QLatin1String("Landing") && App.AircraftNo == 1) {
        const auto& last = LastReports().Landing;
        report = ComposeLandingReport(Frame(), last ? *last : LandingForm().ReportSnapshot());
    } else if (App.CurrentModule == QLatin1String("WB")) {
        WBspecialPrint();
        return;
    } else {
        return;
    }
    RichTextBox1->setPlainText(DecodeText(QByteArray::fromStdString(report)));
    // The report's left and right indents.
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat indent;
    indent.setLeftMargin(Tw(200));
    indent.setRightMargin(Tw(200));
    all.mergeBlockFormat(indent);
    doc->setModified(false);
}

void FormFileSave::WBspecialPrint() {
    if (!LoadSheetSource()) return;
    const std::optional<LoadSheetInputs> in = LoadSheetSource()();
    if (!in) return;
    const std::string sheet = ComposeLoadSheet(Frame(), *in);
    const QString file = AppFilePath(QString::fromLatin1(kLoadSheetFileName));
    const SafeWriteResult r = SafeWriteFile(FsPath(file), sheet);
    // The sheet is shown whether or not its file could be kept.
    if (!r.ok) FileFailed(QStringLiteral("written"), file, QString::fromStdString(r.error));
    RichTextBox1->setPlainText(DecodeText(QByteArray::fromStdString(sheet)));
    RichTextBox1->document()->setModified(false);
}

bool FormFileSave::ShowFileAccessInfo(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    static const QMimeDatabase mime;
    FileTypeText = mime.mimeTypeForFile(info).comment();
    return true;
}

void FormFileSave::FileFailed(const QString& what, const QString& file, const QString& why) {
    OutputEditorDialogs().Message(this, QStringLiteral("The file \"%1\" could not be %2:\r\n%3").arg(file, what, why));
}

void FormFileSave::MnuFileNew_Click() {
    RichTextBox1->show();
    RichTextBox1->clear();
    RichTextBox1->document()->setModified(false);
    Text2->clear();
    Panel1->SetPath(QStringLiteral("File in Use: "), QString());
    SetFileTypePanel(QStringLiteral("Type: "));
}

void FormFileSave::mnuFileOpen_Click() {
    const QString name = OutputEditorDialogs().FileName(this, false);
    // A cancelled dialog changes nothing.
    if (name.isEmpty()) return;
    lastDialogName_ = name;
    QString why;
    const std::optional<QByteArray> read = ReadFileBytes(name, kEditorFileMaxBytes, &why);
    if (!read) {
        FileFailed(QStringLiteral("read"), name, why);
        return;
    }
    const QByteArray& bytes = *read;
    // The text as the file holds it: rich text as rich text, anything else
    // as plain text; the editor's text is replaced only once it is read.
    auto* doc = new QTextDocument(RichTextBox1);
    doc->setDefaultFont(ReportFont());
    if (rtf::LooksLikeRtf(bytes)) {
        const rtf::ReadResult r = rtf::ReadRtf(bytes, *doc);
        if (!r.ok) {
            delete doc;
            FileFailed(QStringLiteral("read"), name, r.error);
            return;
        }
    } else {
        doc->setPlainText(DecodeText(bytes));
    }
    doc->setModified(false);
    // A text whose lines reach further down than the box lays out is
    // refused, the text shown kept.
    if (QString why; !RichTextBox1->SetDocument(doc, &why)) {
        FileFailed(QStringLiteral("shown"), name, why + QStringLiteral("; the editor's text is unchanged."));
        return;
    }
    Text2->setText(name);
    LayOut();
    Panel1->SetPath(QStringLiteral("File in Use: "), name);
    if (ShowFileAccessInfo(name)) SetFileTypePanel(QStringLiteral("File Type: ") + FileTypeText);
}

bool FormFileSave::mnuFileSaveAs_Click() {
    const QString name = OutputEditorDialogs().FileName(this, true);
    if (name.isEmpty()) return false;
    lastDialogName_ = name;
    if (name.size() < 3) {
        FileFailed(QStringLiteral("written"), name, QStringLiteral("the name is too short"));
        return false;
    }
    // A name ending in "rtf", whatever its case, is saved as rich text.
    const bool rich = name.right(3).compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
    const QTextDocument& doc = *RichTextBox1->document();
    const QByteArray bytes = rich ? rtf::WriteRtf(doc) : PlainFileBytes(doc);
    const SafeWriteResult r = SafeWriteFile(FsPath(name), std::string_view(bytes.constData(), bytes.size()));
    if (!r.ok) {
        FileFailed(QStringLiteral("written"), name,
                   QString::fromStdString(r.error) + QStringLiteral("\r\nThe file as it was before is unchanged."));
        return false;
    }
    Text2->setText(name);
    Panel1->SetPath(QStringLiteral("File in Use: "), name);
    if (ShowFileAccessInfo(name)) SetFileTypePanel(QStringLiteral("File Type: ") + FileTypeText);
    RichTextBox1->document()->setModified(false);
    return true;
}

void FormFileSave::MnuFileDelete_Click(bool fromToolbar) {
    const QString text = RichTextBox1->toPlainText();
    const QString name = Text2->text();
    if (text.isEmpty() || name.isEmpty()) return;
    if (fromToolbar && text == QStringLiteral("File ") + lastDialogName_ + QStringLiteral(" Deleted")) return;
    if (!OutputEditorDialogs().Ask(this, QStringLiteral("Delete File"),
                                   QStringLiteral("Are You Sure You Want to Delete this file?")))
        return;
    QFile file(name);
    if (!file.remove()) {
        FileFailed(QStringLiteral("deleted"), name, file.errorString());
        return;
    }
    SetFileTypePanel(QStringLiteral("Type: "));
    Panel1->SetPath(QStringLiteral("File "), name, QStringLiteral(" Deleted"));
    Text2->clear();
    RichTextBox1->clear();
    RichTextBox1->document()->setModified(false);
}

void FormFileSave::mnuFilePrint_Click() {
    const QTextCursor c = RichTextBox1->textCursor();
    if (c.hasSelection()) {
        QTextDocument part;
        part.setDefaultFont(RichTextBox1->document()->defaultFont());
        QTextCursor(&part).insertFragment(c.selection());
        PrintTextDocument(part, this);
    } else {
        PrintTextDocument(*RichTextBox1->document(), this);
    }
}

void FormFileSave::mnuFileExit_Click() { close(); }

void FormFileSave::SelectAll_Click() { RichTextBox1->selectAll(); }

void FormFileSave::Copy_Click() {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    QString text = RichTextBox1->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    clip->setText(text);
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void FormFileSave::Paste_Click() {
    RichTextBox1->setFocus(Qt::OtherFocusReason);
    // One step of the undo history, refused whole when it makes the text
    // reach further down than the box lays out.
    RichTextBox1->GuardedInsert(QStringLiteral("The text pasted"), [this] {
        QTextCursor c = RichTextBox1->textCursor();
        c.beginEditBlock();
        c.setPosition(c.selectionStart());
        c.insertText(QGuiApplication::clipboard()->text() + u'\n');
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("\n"));
        c.endEditBlock();
    });
}

bool FormFileSave::HasUnsavedEdits() const {
    return RichTextBox1->document()->isModified() && !RichTextBox1->document()->isEmpty();
}

FormFileSave& ShowOutputEditor(QWidget* served) {
    if (!gEditor) gEditor = new FormFileSave();
    ShowActive(gEditor, served);
    return *gEditor;
}

FormFileSave* OutputEditorIfOpen() { return gEditor.data(); }

bool OfferToSaveOutput() {
    FormFileSave* e = gEditor.data();
    while (e && e->HasUnsavedEdits()) {
        const SaveAnswer a =
            OutputEditorDialogs().AskSave(e, QString::fromLatin1(kTitle),
                                          QStringLiteral("The output editor holds changes that are not saved.\r\n"
                                                         "Do you want to save them?"));
        if (a == SaveAnswer::Cancel) return false;
        if (a == SaveAnswer::Discard) return true;
        e->mnuFileSaveAs_Click();
    }
    return true;
}

}  // namespace cv612
