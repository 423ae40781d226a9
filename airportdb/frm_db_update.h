// The database update window "Database Update": checks the update server
// for a newer airport database and installs it, or imports one from a CD or
// other removable medium. The installed database stays whole whatever fails.
#pragma once

#include <functional>

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cv612 {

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

    void CheckOnline();
    void Update();
    void ImportFromCD();

private:
    void Busy(bool on, bool label);
    QString appFolder_;
};

}  // namespace cv612
