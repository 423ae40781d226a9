#include "app/splash.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPixmap>

#include "common/data_folder.h"
#include "app/module1.h"
#include "app/switching.h"
#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "screens/vb_widgets.h"

namespace cv612 {

void SetSplashBackground(QWidget* w) {
    QPalette p = w->palette();
    const QPixmap pic = LoadPicture(AppFilePath(QStringLiteral("VelquistSplash.jpg")));
    if (!pic.isNull()) {
        p.setBrush(QPalette::Window, QBrush(pic.scaled(w->size())));
    } else {
        p.setColor(QPalette::Window, QColor(200, 214, 232));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

namespace {
// The version and the identification stand one line apart, 300 twips: each
// label as high as that, so that neither lies over the other (the line of
// text needs less).
constexpr int kLineHeightTw = 300;

QLabel* SplashLabel(QWidget* parent, const char* name, const QString& text, double pt) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(SansFont(pt, true));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    return l;
}
}  // namespace

FormSplash::FormSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // 1. Size.
    setFixedSize(Tw(7200), Tw(7200));
    // 2-3. Version and identification.
    Label2 = SplashLabel(this, "Label2", QStringLiteral("Ver.  ") + App.VersionText, 9.75);
    PlaceTw(Label2, 300, 750, 3000, kLineHeightTw);
    LabelTailNumber = SplashLabel(this, "LabelTailNumber", App.TailNumber, 9.75);
    SetForeColor(LabelTailNumber, 0x000000FF);
    PlaceTw(LabelTailNumber, 300, 750 + 300, 3000, kLineHeightTw);
    // 4. Hidden picture box.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTw(Picture1, 0, 0, 7200, 7200);
    Picture1->hide();
    // 5. Background picture.
    SetSplashBackground(this);
    // 6. Timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &FormSplash::Timer1_Timer);
    Timer1->start();
}

void FormSplash::Timer1_Timer() {
    Timer1->setInterval(133);
    flag_ = !flag_;
    if (flag_) return;
    if (App.CurrentModule == QLatin1String("Takeoff")) {
        ShowActive(&TakeoffForm());
    } else if (App.CurrentModule == QLatin1String("Landing")) {
        ShowActive(&LandingForm());
    } else {
        ShowActive(&WBForm());
    }
    mainWindowShown_ = true;
    Timer1->stop();
    close();
    flag_ = !flag_;
}

void FormSplash::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!mainWindowShown_) {
        Timer1->stop();
        EndProgram();
    }
}

FormSplash2::FormSplash2() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSplash2"));
    setFixedSize(Tw(7200), Tw(7200));
    SetSplashBackground(this);
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    PlaceTw(CommandOK, 5550, 6000, 1215, 375);
    CommandOK->setDefault(true);
    connect(CommandOK, &QPushButton::clicked, this, &QWidget::close);
    Label1 = SplashLabel(this, "Label1", QString::fromLatin1(kNoticeText), 12);
    PlaceTw(Label1, 1520, 280, 7200 - 1520 - 150, 450);
    Label2 = SplashLabel(this, "Label2", QStringLiteral("Ver.  ") + App.VersionText, 9.75);
    PlaceTw(Label2, 300, 750, 3000, kLineHeightTw);
    LabelTailNumber = SplashLabel(this, "LabelTailNumber", App.TailNumber, 9.75);
    SetForeColor(LabelTailNumber, 0x000000FF);
    PlaceTw(LabelTailNumber, 300, 750 + 300, 3000, kLineHeightTw);
}

void FormSplash2::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            event->accept();
            CommandOK->click();
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace cv612
