// The output editor FormFileSave: shows the report of the main window that
// opened it, lets the user edit it, save it as plain or rich text, open a
// saved report, delete a report file, copy and paste, and print it.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "screens/logic/report.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace cv612 {

class DocumentBox;
class PathLabel;

// The answer to the question whether to save unsaved edits.
enum class SaveAnswer { Save, Discard, Cancel };

// The dialogs and message boxes of the editor; tests replace them.
struct EditorDialogs {
    // The file chosen in the Open (save = false) or Save As dialog; empty
    // when the user cancelled.
    std::function<QString(QWidget* parent, bool save)> FileName;
    // A modal message with an OK button.
    std::function<void(QWidget* parent, const QString& text)> Message;
    // A modal question with Yes and No; true for Yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> Ask;
    // A modal question with Yes (Save), No (Discard) and Cancel; Escape and
    // closing the box are Cancel.
    std::function<SaveAnswer(QWidget* parent, const QString& title, const QString& text)> AskSave;
};
EditorDialogs& OutputEditorDialogs();

// Where the load sheet of the weight-and-balance window comes from: unset
// (or nullopt) while that window offers none, and the editor then composes
// nothing for it.
using LoadSheetSourceFn = std::function<std::optional<LoadSheetInputs>()>;
LoadSheetSourceFn& LoadSheetSource();

// The largest file the editor opens: a report is a few kilobytes, and a text
// this long is still shown without a wait.
inline constexpr std::size_t kEditorFileMaxBytes = std::size_t{4} << 20;

class FormFileSave : public QMainWindow {
    Q_OBJECT
public:
    FormFileSave();

    DocumentBox* RichTextBox1 = nullptr;
    QLineEdit* Text2 = nullptr;  // hidden: the name of the current file
    PathLabel* Panel1 = nullptr; // status bar: the file in use
    QLabel* Panel2 = nullptr;    // status bar: the file type
    QToolBar* Toolbar1 = nullptr;
    QPushButton* Command9 = nullptr;     // Open
    QPushButton* Command10 = nullptr;    // Save As
    QPushButton* Command5 = nullptr;     // Print
    QPushButton* Command7 = nullptr;     // Select All
    QPushButton* CommandCopy = nullptr;
    QPushButton* CommandPaste = nullptr;
    QPushButton* Command6 = nullptr;     // Exit

    // Composes the report of App.CurrentModule into the text box.
    void PutTextInIt();
    // The load sheet through the file "TempoText.txt" in the program folder.
    void WBspecialPrint();
    // Sets FileTypeText to the file-type description of `path`; false (and
    // FileTypeText unchanged) when the file cannot be looked up.
    bool ShowFileAccessInfo(const QString& path);

    // The actions of the menus, the toolbar and the buttons.
    void MnuFileNew_Click();
    void mnuFileOpen_Click();
    // Returns true when the text was saved.
    bool mnuFileSaveAs_Click();
    void MnuFileDelete_Click(bool fromToolbar = false);
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void SelectAll_Click();
    void Copy_Click();
    void Paste_Click();

    // The text holds edits that are not saved.
    bool HasUnsavedEdits() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    void BuildToolbar();
    // The text box and the status-bar panels follow the window's size.
    void LayOut();
    // The text box's width in a window `windowWidth` pixels wide.
    static int BoxWidthPx(int windowWidth);
    // The file-type panel's text, the panel wide enough for it.
    void SetFileTypePanel(const QString& text);
    void FileFailed(const QString& what, const QString& file, const QString& why);
    QString lastDialogName_;
};

// The file-type description of the file last opened or saved.
extern QString FileTypeText;

// Shows the output editor for App.CurrentModule: creates it (composing the
// report) when it is not open, otherwise only brings it forward; the window
// that asked for it is `served` (ShowActive).
FormFileSave& ShowOutputEditor(QWidget* served = nullptr);
// The open editor, or nullptr.
FormFileSave* OutputEditorIfOpen();
// Before the program ends: while the editor holds unsaved edits, asks
// whether to save them and runs Save As for Yes (again after a cancelled or
// failed save); No discards them. False for Cancel (or Escape): the program
// goes on and the edits stay.
bool OfferToSaveOutput();

}  // namespace cv612
