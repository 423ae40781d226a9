// The print dialog FormPrint ("Printing Options"): prints a picture of the
// main window named by App.CurrentModule as it shows itself. The main window
// disables itself after showing the dialog; the dialog enables it again
// however it closes, the focus back on the control that held it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace cv612 {

class FormPrint : public QDialog {
    Q_OBJECT
public:
    FormPrint();

    QLabel* Label1 = nullptr;
    QPushButton* CommandPrnGraph = nullptr;  // "Print Screen"
    QPushButton* CommandCancel = nullptr;

    void CommandPrnGraph_Click();
    void CommandCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void EnableServedWindow();
};

// The main window named by App.CurrentModule, or nullptr when it does not exist.
QWidget* CurrentMainWindow();

// Shows a new print dialog without blocking for window `served` (ShowActive),
// which then disables itself.
FormPrint* ShowPrintDialog(QWidget* served = nullptr);

}  // namespace cv612
