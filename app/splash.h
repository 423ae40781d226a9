// The splash window FormSplash, shown at start-up, whose timer opens the main
// window, and the About box FormSplash2.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace cv612 {

// Sets the window's background to "VelquistSplash.jpg" of the program folder
// (a plain background when the picture is missing or unreadable).
void SetSplashBackground(QWidget* w);

class FormSplash : public QWidget {
    Q_OBJECT
public:
    FormSplash();
    QLabel* Label2;
    QLabel* LabelTailNumber;
    QWidget* Picture1;
    QTimer* Timer1;
    // One tick of Timer1 (the timer calls it; tests may too).
    void Timer1_Timer();

protected:
    // Closed by the user before the timer opened a main window, the splash
    // ends the program: nothing is typed yet, and no window would be left.
    void closeEvent(QCloseEvent* event) override;

private:
    bool flag_ = false;
    bool mainWindowShown_ = false;
};

class FormSplash2 : public QWidget {
    Q_OBJECT
public:
    FormSplash2();
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LabelTailNumber;
    QPushButton* CommandOK;

protected:
    // The box has no border and no close box: Enter and Escape press OK,
    // wherever the focus is in it.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace cv612
