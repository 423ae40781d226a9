// The database update window "Database Update": checks the update server
// for a newer airport database and installs it, or imports one from a CD or
// other removable medium. The installed database stays whole whatever fails.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace cv612 {

class UpdateSession;

class FrmDbUpdate : public QWidget {
    Q_OBJECT
public:
    // `appFolder` holds the installed database.
    explicit FrmDbUpdate(const QString& appFolder, QWidget* parent = nullptr);

    // Every message goes here; by default a modal box with OK and the
    // program's title. Tests replace it.
    std::function<void(const QString&)> ShowMessage;
    QString NewDBDate;  // the date of the database found on the server or the medium

    QPushButton* CmndCheck = nullptr;
    QPushButton* CmndUpdate = nullptr;
    QPushButton* CmndFromCD = nullptr;
    QPushButton* CmndCancel = nullptr;
    QLabel* Label1 = nullptr;

    // The online check and update wait for the server while the program goes
    // on; the window's other buttons are disabled meanwhile, and Cancel or
    // closing the window ends the transfer at once (nothing is installed and
    // no message is shown). Each returns when it has ended.
    void CheckOnline();
    void Update();
    void ImportFromCD();

    // True while a check, an update or an import runs.
    bool IsBusy() const { return busy_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Busy(bool on, bool label);
    // After a check or update: true when the window was closed meanwhile
    // (it is then deleted, and nothing more is done).
    bool EndIfClosed();
    QString appFolder_;
    bool busy_ = false;
    bool updateWasEnabled_ = false;
    bool closedWhileBusy_ = false;
    UpdateSession* session_ = nullptr;  // the running check's or update's transfers
    QByteArray dateReply_;              // the date file the last check read
    QString checkedServer_;             // the server address the last check asked; "" before
};

}  // namespace cv612
