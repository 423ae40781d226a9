// The airport database window FrmArptDB: the identifier box, Search, the
// airport report, the runway-end list, Done and Cancel. The search, the
// report and the hand-over values are the plain functions of airportdb/logic;
// this window shows them and writes the chosen runway end into the window
// that opened it.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "airportdb/logic/airport_report.h"
#include "airportdb/logic/airport_search.h"

namespace cv612 {

// The five boxes a runway end fills (airport elevation, magnetic heading,
// runway length, slope, airport name), as UTF-8 texts.
using RunwayBoxTexts = RunwayHandOver;

// What the airport window needs of the window that opened it.
class RunwayBoxOwner {
public:
    virtual ~RunwayBoxOwner() = default;
    // The window: the airport window opens beside it, and it stays disabled
    // until Done or Cancel.
    virtual QWidget* OwnerWindow() = 0;
    virtual RunwayBoxTexts RunwayBoxes() const = 0;
    virtual void SetRunwayBoxes(const RunwayBoxTexts& texts) = 0;
};

// How the window reaches the rest of the program.
struct AirportDbHost {
    std::shared_ptr<RunwayBoxOwner> owner;  // none: the window serves no window
    bool restoreOnCancel = true;       // Cancel puts the owner's boxes back
    QString lastAirportId;             // the identifier box's first text
    std::function<void(const QString&)> setLastAirportId;  // each search stores its identifier
    std::function<QString(const QString&)> dataFile;       // a program file's path (any case)
    QString titleNotice;               // after " Airport Data     " in the title
};

// The window's message boxes (modal, OK only); tests replace it.
using AirportDbMessageFn = std::function<void(QWidget* parent, const QString& text)>;
AirportDbMessageFn& AirportDbMessage();

class IdentifierBox : public QLineEdit {
    Q_OBJECT
public:
    explicit IdentifierBox(QWidget* parent);
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

class FrmArptDB : public QWidget {
    Q_OBJECT
public:
    explicit FrmArptDB(AirportDbHost host);
    ~FrmArptDB() override;

    QLabel* Label1 = nullptr;
    IdentifierBox* Text1 = nullptr;
    QPushButton* CmndFind = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CmndDone = nullptr;
    QPushButton* CmndCancel = nullptr;
    QTextEdit* RTBox1 = nullptr;

    void CmndFind_Click();
    void Combo1_Click(int index);
    void CmndDone_Click();
    void CmndCancel_Click();
    void UpdateCombo1();
    void DoThisRunway(int k);
    void RecalcHeight(int runways);

    // The last search and its report (tests read them).
    const AirportSearch& Search() const { return search_; }
    const AirportReport& Report() const { return report_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Finish(bool restore);

    AirportDbHost host_;
    RunwayBoxTexts saved_;
    AirportSearch search_;
    AirportReport report_;
    bool finished_ = false;
};

}  // namespace cv612
