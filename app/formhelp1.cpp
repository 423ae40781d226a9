#include "app/formhelp1.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include "common/data_folder.h"
#include "app/rtf/rtf.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

QPointer<FormHelp1> gHelp;

// Frame and title bar of a window, pixels (as the other windows count them).
constexpr int kFrameWidthPx = 8;
constexpr int kFrameHeightPx = 30;

struct Topic {
    const char* caption;
    int left;
    int width;
};
constexpr Topic kTopics[8] = {{"", 0, 0},
                              {"Quick Start", 45, 1000},
                              {"TAKEOFF", 1050, 1000},
                              {"LANDING", 2055, 1000},
                              {"W && B", 3060, 1000},
                              {"PRINTING", 4065, 1000},
                              {"File Saving", 5065, 1000},
                              {"Airport Database", 6065, 1350}};

constexpr int kCloseLeft = 7500;
constexpr int kCloseWidth = 750;
constexpr int kMinWidthTw = kCloseLeft + kCloseWidth + 200;  // 8450
constexpr int kMinHeightTw = 4000;
constexpr int kWrapTw = 7660;

}  // namespace

QRect HelpWindowPlacement(const QRect& window, int screenWidth, int screenHeight) {
    QRect r = window;
    if (r.width() > screenWidth) {
        r.setWidth(static_cast<int>(0.95 * screenWidth));
        r.moveLeft(0);
    }
    if (r.height() > screenHeight) {
        r.setHeight(static_cast<int>(0.9 * screenHeight));
        r.moveTop(0);
    }
    return r;
}

HelpMessageFn& HelpMessage() {
    static HelpMessageFn fn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QStringLiteral("Help Instructions"), text, QMessageBox::Ok);
    };
    return fn;
}

QString FormHelp1::DocumentName(int topic) { return QStringLiteral("dvbh%1.hlp").arg(topic, 2, 10, QLatin1Char('0')); }

FormHelp1::FormHelp1() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("FormHelp1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help Instructions"));

    for (int k = 1; k <= 7; ++k) {
        const QByteArray name = "Command" + QByteArray::number(k);
        Command[k] = MakeButton(this, name.constData(), kTopics[k].caption);
        Command[k]->setFont(SansFont(8.25, false));
        // Each edge rounded to pixels on its own: "File Saving" ends where
        // "Airport Database" begins, and a width rounded apart from its left
        // edge would lay the one a pixel over the other.
        const int left = Tw(kTopics[k].left);
        Command[k]->setGeometry(left, 0, Tw(kTopics[k].left + kTopics[k].width) - left, Tw(330));
        connect(Command[k], &QPushButton::clicked, this, [this, k] { ShowTopic(k); });
    }
    CommandClose = MakeButton(this, "CommandClose", "Close");
    CommandClose->setFont(SansFont(8.25, false));
    PlaceTw(CommandClose, kCloseLeft, 0, kCloseWidth, 400);
    CommandClose->setStyleSheet(QStringLiteral("QPushButton { background-color: white; }"));
    connect(CommandClose, &QPushButton::clicked, this, [this] { close(); });

    RTBox1 = new DocumentBox(this);
    RTBox1->setObjectName(QStringLiteral("RTBox1"));
    RTBox1->setReadOnly(true);
    RTBox1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    RTBox1->setLineWrapColumnOrWidth(Tw(kWrapTw));

    // The design size, frame and title bar included.
    resize(Tw(8880) - kFrameWidthPx, Tw(8100) - kFrameHeightPx);
    setMinimumSize(Tw(kMinWidthTw) - kFrameWidthPx, Tw(kMinHeightTw) - kFrameHeightPx);

    // Load.
    // 1. Never larger than the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect tw(pos().x() * 15, pos().y() * 15, OuterWidthTw(), OuterHeightTw());
        const QRect placed = HelpWindowPlacement(tw, screen->geometry().width() * 15, screen->geometry().height() * 15);
        if (placed != tw) {
            resize(std::max(minimumWidth(), Tw(placed.width()) - kFrameWidthPx),
                   std::max(minimumHeight(), Tw(placed.height()) - kFrameHeightPx));
            move(placed.left() / 15, placed.top() / 15);
        }
    }
    // 2. Until a document is shown.
    RTBox1->setPlainText(QStringLiteral(" Help will be available soon."));
    // 3. Its place.
    PositionRTBox1();
    // 4. "Quick Start".
    ShowTopic(1);
}

int FormHelp1::OuterWidthTw() const { return (width() + kFrameWidthPx) * 15; }
int FormHelp1::OuterHeightTw() const { return (height() + kFrameHeightPx) * 15; }

void FormHelp1::PositionRTBox1() {
    PlaceTw(RTBox1, 30, 500, std::max(15, OuterWidthTw() - 200), std::max(15, OuterHeightTw() - 930));
}

bool FormHelp1::ShowTopic(int topic) {
    if (topic < 1 || topic > 7) return false;
    const QString path = AppFilePath(DocumentName(topic));
    QString why;
    auto* doc = new QTextDocument(RTBox1);
    if (const std::optional<QByteArray> bytes = ReadFileBytes(path, kHelpDocumentMaxBytes, &why)) {
        const rtf::ReadResult r = rtf::ReadRtf(*bytes, *doc);
        if (!r.ok) why = r.error;
    }
    if (!why.isEmpty()) {
        // The box keeps what it showed; the window stays usable.
        delete doc;
        HelpMessage()(this, QStringLiteral("The help document \"%1\" could not be read:\r\n%2").arg(path, why));
        return false;
    }
    // A text whose lines reach further down than the box lays out is
    // refused; the box keeps what it showed.
    if (QString why; !RTBox1->SetDocument(doc, &why)) {
        HelpMessage()(this, QStringLiteral("The help document \"%1\" could not be shown:\r\n%2.").arg(path, why));
        return false;
    }
    RTBox1->setLineWrapColumnOrWidth(Tw(kWrapTw));
    return true;
}

void FormHelp1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isMinimized()) return;
    PositionRTBox1();
    // The minimum size (the "Close" button's right edge plus 200, and 4000
    // twips) is held by the window's minimum size.
    RTBox1->setLineWrapColumnOrWidth(Tw(kWrapTw));
}

FormHelp1& ShowHelp(QWidget* served) {
    if (!gHelp) gHelp = new FormHelp1();
    ShowActive(gHelp, served);
    return *gHelp;
}

FormHelp1* HelpIfOpen() { return gHelp.data(); }

}  // namespace cv612
