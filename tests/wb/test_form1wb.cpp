// The weight-and-balance window and its configuration editor, offscreen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <QFile>
#include <QPointer>
#include <QTest>

#include "app/formfilesave.h"
#include "app/splash.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/result_freshness.h"
#include "wb/form1wb.h"
#include "wb/formwbconfig.h"
#include "tests/focus_check.h"
#include "tests/gui_test_support.h"
#include "tests/pipe_watch.h"
#include "wb/logic/wb_envelope.h"

namespace cv612 {
namespace {

using test::StartedProgram;

void Type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

QByteArray FileBytes(const QString& folder, const char* name) {
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A started program showing the weight-and-balance window; message boxes are
// recorded instead of shown.
struct WBWindow : ::testing::Test {
    StartedProgram prog;
    QStringList messages;
    test::HookReplaced<std::function<void(QWidget*, const QString&)>> recorded{
        Form1WB::MessageBox(), [this](QWidget*, const QString& m) { messages << m; }};

    void SetUp() override {
        delete SplashForm();
        TakeoffForm().show();
    }
    Form1WB& Open() {
        TakeoffForm().mnuWB->trigger();
        EXPECT_TRUE(WBFormLoaded());
        return WBForm();
    }
};

TEST_F(WBWindow, WorkedExampleTypedAndComputed) {
    Form1WB& w = Open();
    // Configuration 1 as shipped: 8 seats, 2 baggage stations.
    EXPECT_EQ(WB.WBconfigSel, 1);
    EXPECT_EQ(WB.NumSeats, 8);
    EXPECT_TRUE(w.TextSeat1[8]->isVisible());
    EXPECT_FALSE(w.TextSeat1[9]->isVisible());
    EXPECT_FALSE(w.Image4->isVisible());
    EXPECT_EQ(w.FrameCGenv1->title(), "CG-Envelope N612CV User-Defined Configuration");
    EXPECT_EQ(w.LabelLegend1->text(), "Takoff Weight           -  %MAC");
    // The tank captions give the capacities.
    EXPECT_EQ(w.LabelFuel[1]->text(), "Main (4255 kg)");
    EXPECT_EQ(w.LabelFuel[2]->text(), "Center (2234 kg)");
    EXPECT_EQ(w.LabelFuel[3]->text(), "Aft (1798 kg)");
    EXPECT_EQ(w.LabelFuel[4]->text(), "Taxi Fuel");

    // The worked example's BOW arm (12.9 m) and stations: seats 3 and 4 at
    // 5.0 m, the first baggage station at 18.0 m, through the editor.
    w.mnuWBconfig->trigger();
    FormWBconfig* ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(w.isEnabled());
    ed->TextBOWarm->setText("12.9");
    ed->TextSeat1[1]->setText("5.0");
    ed->TextSeat1[2]->setText("5.0");
    ed->TextBagg1[1]->setText("18.0");
    ed->Text2->setText("2");
    ed->Text1->setText("1");
    QTest::mouseClick(ed->CommandDone, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(WB.NumSeats, 2);
    EXPECT_EQ(WB.NumBaggStations, 1);
    EXPECT_FALSE(w.TextSeat1[3]->isVisible());
    EXPECT_EQ(WB.SeatArm[1], 5.0);

    Type(w.TextSeat1[1], "80");
    Type(w.TextSeat1[2], "80");
    Type(w.TextBagg1[1], "50");
    const char* fuel[] = {nullptr, "2000", "1000", "500", "100", "1000", "0", "0"};
    for (int k = 1; k <= 7; ++k) Type(w.TextFuel[k], fuel[k]);
    QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w.TextRmpW->text(), "17710");
    EXPECT_EQ(w.TextTOW->text(), "17610");
    EXPECT_EQ(w.TextLndW->text(), "15210");
    EXPECT_EQ(w.TextZFW->text(), "14210");
    EXPECT_EQ(w.TextTrim20->text(), "7.8");
    EXPECT_EQ(w.TextTrim12->text(), "8");
    EXPECT_FALSE(w.LabelWarning->isHidden());
    EXPECT_EQ(w.LabelLegend2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_NE(w.LabelLegend1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.LabelLegend2->text(), "Landing Weight      9.8 %MAC        (11 , 32)");
    EXPECT_EQ(w.TOWpercMAC, 11.4);

    // The load sheet of this Go, through its file, in the output editor.
    w.MnuFileSaveOutput->trigger();
    ASSERT_NE(OutputEditorIfOpen(), nullptr);
    const QByteArray sheet = FileBytes(prog.Folder(), "TempoText.txt");
    EXPECT_TRUE(sheet.startsWith("Weight & Balance, For  N612CV")) << sheet.left(60).toStdString();
    EXPECT_TRUE(sheet.contains("\r\nRamp           17710 ")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("\r\nTakeoff        17610 ")) << sheet.toStdString();
    for (const char* limit : {"24154", "23995", "21319", "19958"}) EXPECT_TRUE(sheet.contains(limit)) << limit;
    EXPECT_TRUE(OutputEditorIfOpen()->RichTextBox1->toPlainText().contains(QStringLiteral("17710")));
    delete OutputEditorIfOpen();
}

TEST_F(WBWindow, DiagramControlsSitOnTheScale) {
    Form1WB& w = Open();
    const double W = w.FrameCGenv1->WidthTw, H = w.FrameCGenv1->HeightTw;
    ASSERT_GT(W, 0);
    const wb::EnvelopeScale sc = wb::ScaleOf(W, H);
    const VbLine* l1 = w.FrameCGenv1->Find("Line1");
    EXPECT_EQ(l1->X1, static_cast<float>(sc.X(9)));
    EXPECT_EQ(l1->Y1, static_cast<float>(sc.Y(16329)));
    const VbLine* l11 = w.FrameCGenv1->Find("Line11");
    EXPECT_EQ(l11->Y1, static_cast<float>(sc.Y(24154)));
    EXPECT_FALSE(w.FrameCGenv1->Find("Line17")->visible);
    EXPECT_FALSE(w.FrameCGenv1->Find("LineMaxRampW")->visible);
    EXPECT_EQ(w.FrameCGenv1->Find("LineMaxTOW")->Y1, static_cast<float>(sc.Y(23995)));
    EXPECT_EQ(w.FrameCGenv1->Find("LineBOW")->Y1, static_cast<float>(sc.Y(14000)));
    // Parked points at 41 %MAC on the maximum weights.
    EXPECT_FLOAT_EQ(w.Image2->LeftTw, static_cast<float>(sc.X(41) - 220));
    EXPECT_FLOAT_EQ(w.Shape1->TopTw, static_cast<float>(sc.Y(21319) - 55));

    // A loading inside the envelope: the three points inside the frame,
    // left of the aft limit.
    Type(w.TextSeat1[1], "80");
    Type(w.TextSeat1[2], "80");
    Type(w.TextSeat1[3], "80");
    Type(w.TextSeat1[4], "80");
    Type(w.TextBagg1[1], "100");
    Type(w.TextBagg1[2], "300");
    const char* fuel[] = {nullptr, "2500", "800", "1000", "100", "1000", "0", "600"};
    for (int k = 1; k <= 7; ++k) Type(w.TextFuel[k], fuel[k]);
    QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(w.LabelWarning->isHidden());
    EXPECT_FLOAT_EQ(w.Image2->LeftTw, static_cast<float>(sc.X(WB.TOCG) - 220));
    EXPECT_FLOAT_EQ(w.Image2->TopTw, static_cast<float>(sc.Y(WB.WBTOWeight) - 220));
    EXPECT_FLOAT_EQ(w.Shape2->LeftTw, static_cast<float>(sc.X(WB.ZFCG) - 55));
    for (float x : {w.Image2->LeftTw + 220, w.Shape1->LeftTw + 55, w.Shape2->LeftTw + 55}) {
        EXPECT_GT(x, sc.X(9));
        EXPECT_LT(x, sc.X(32));
    }
    w.show();
    test::GrabWindow(w, "wb_window.png");
}

TEST_F(WBWindow, UnreadableBoxesAreReportedNotCrashed) {
    Form1WB& w = Open();
    w.TextSeat1[2]->setText(":");
    QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Please Correct Seat 2 weight! (a number in kg)");
    EXPECT_TRUE(w.TextSeat1[2]->hasFocus() || !w.isActiveWindow());
    EXPECT_TRUE(w.TextTOW->text().isEmpty());
    // BOW 0 and nothing loaded: refused, no NaN on screen.
    messages.clear();
    w.TextBOW->setText("0");
    for (int i = 1; i <= 8; ++i) w.TextSeat1[i]->setText("0");
    for (int j = 1; j <= 2; ++j) w.TextBagg1[j]->setText("0");
    QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(), wb::kMsgZeroWeight);
    EXPECT_TRUE(w.TextZFW->text().isEmpty());
    EXPECT_FALSE(w.LabelLegend1->text().contains("nan", Qt::CaseInsensitive));
}

TEST_F(WBWindow, KeysAndClearCommands) {
    Form1WB& w = Open();
    w.show();
    QApplication::setActiveWindow(&w);
    Type(w.TextSeat1[1], "85.5");
    EXPECT_EQ(w.TextSeat1[1]->text(), "855");
    Type(w.TextFuel[1], "-1,5");
    EXPECT_EQ(w.TextFuel[1]->text(), "15");
    QTest::keyClick(w.TextSeat1[8], Qt::Key_Return);
    EXPECT_TRUE(w.TextBagg1[1]->hasFocus());
    QTest::keyClick(w.TextBagg1[1], Qt::Key_Up);
    EXPECT_TRUE(w.TextSeat1[8]->hasFocus());
    QTest::keyClick(w.TextFuel[7], Qt::Key_Return);
    EXPECT_TRUE(w.CommandGo1->hasFocus());
    w.Command170All->click();
    EXPECT_EQ(w.TextSeat1[8]->text(), "80");
    EXPECT_EQ(w.TextSeat1[9]->text(), "0");
    w.CommandClear1->click();
    EXPECT_EQ(w.TextSeat1[1]->text(), "0");
    EXPECT_EQ(w.LabelLegend3->text(), "Zero Fuel Weight     -  %MAC");
    w.MnuTotalWeight->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "    Ramp Weight:     14000 kg\r\n    Takeoff Weight:     14000 kg\r\n"
                           "    Landing Weight:     14000 kg\r\n    Zero Fuel Weight:     14000 kg\r\n");
}

TEST_F(WBWindow, SelectionFileMissingOrBadTakesTheUserConfiguration) {
    for (const char* content : {"", "3\r\n", "x"}) {
        if (*content) WriteFile(prog.Folder(), "WBconfigNum.txt", content);
        else QFile::remove(QDir(prog.Folder()).filePath("WBconfigNum.txt"));
        Form1WB& w = Open();
        EXPECT_EQ(WB.WBconfigSel, 1) << content;
        EXPECT_EQ(FileBytes(prog.Folder(), "WBconfigNum.txt"), "1\r\n");
        EXPECT_TRUE(w.mnuSelectConfigurationUserDefined->isChecked());
        w.mnuTakeoff->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Configuration 2 selected survives a restart: the file decides.
    WriteFile(prog.Folder(), "WBconfigNum.txt", "2\r\n");
    Form1WB& w = Open();
    EXPECT_EQ(WB.WBconfigSel, 2);
    EXPECT_EQ(WB.NumSeats, 15);
    EXPECT_FALSE(w.Image4->isHidden());
    EXPECT_TRUE(w.Image4->HasPicture());
    EXPECT_TRUE(w.mnuSelectConfigurationOriginal->isChecked());
    EXPECT_FALSE(w.mnuSelectConfigurationOriginal->isEnabled());
    EXPECT_EQ(w.FrameCGenv1->title(), "CG-Envelope N612CV Original Configuration");
    // Back to the user-defined one: stored, results emptied.
    w.TextTOW->setText("1");
    w.mnuSelectConfigurationUserDefined->trigger();
    EXPECT_EQ(WB.WBconfigSel, 1);
    EXPECT_EQ(FileBytes(prog.Folder(), "WBconfigNum.txt"), "1\r\n");
    EXPECT_TRUE(w.TextTOW->text().isEmpty());
    EXPECT_EQ(WB.NumSeats, 8);
}

// A pipe (anyone may make one where a file is missing) or a file far larger
// than memory in place of the configuration, its number file and the
// pictures is not read: the window opens at once as for files that are
// missing (an empty configuration). The selection's save that follows
// replaces a huge file and is refused on a pipe, naming the file.
TEST_F(WBWindow, APipeOrAHugeFileInPlaceOfItsFilesIsNotRead) {
    for (const auto kind : {test::UnreadableFiles::Pipe, test::UnreadableFiles::HugeFile}) {
        SCOPED_TRACE(test::UnreadableFiles::Name(kind));
        const bool pipe = kind == test::UnreadableFiles::Pipe;
        messages.clear();
        test::UnreadableFiles files(kind);
        for (const char* name : {"WBconfig01.txt", "WBconfigNum.txt", "WBCabin.png", "GoButton.png"})
            ASSERT_TRUE(files.Put(QFile::encodeName(QDir(prog.Folder()).filePath(QString::fromLatin1(name))).toStdString()));
        QElapsedTimer t;
        t.start();
        Form1WB& w = Open();
        QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
        EXPECT_FALSE(files.Waited()) << "a read waited on a pipe";
        // The pipes have their own watch. This takes well under a second, some
        // 4 s on a starved core under the sanitizers; a read of the 1 TiB
        // file would fill the memory long before its end.
        EXPECT_LT(t.elapsed(), 60000);
        EXPECT_EQ(WB.WBconfigSel, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.Image4->HasPicture());
        if (pipe) {
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages[0].contains("WBconfigNum.txt: not a regular file")) << messages[0].toStdString();
        } else {
            EXPECT_FALSE(messages.join("\n").contains("WBconfig")) << messages.join("\n").toStdString();
            EXPECT_EQ(FileBytes(prog.Folder(), "WBconfigNum.txt"), "1\r\n");
        }
        w.mnuTakeoff->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WBWindow, MissingPictureLeavesItsPlaceEmpty) {
    QFile::remove(QDir(prog.Folder()).filePath("WBCabin.png"));
    QFile::remove(QDir(prog.Folder()).filePath("WBTakeoffPoint.png"));
    WriteFile(prog.Folder(), "WBconfigNum.txt", "2\r\n");
    Form1WB& w = Open();
    EXPECT_FALSE(w.Image4->HasPicture());
    EXPECT_FALSE(w.Image2->HasPicture());
    QTest::mouseClick(w.CommandGo1, Qt::LeftButton);
    EXPECT_FALSE(w.TextZFW->text().isEmpty());
}

TEST_F(WBWindow, LoadingKeptAcrossASwitchAndFailedSavesReported) {
    Form1WB& w = Open();
    Type(w.TextSeat1[3], "77");
    w.mnuLanding->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FileBytes(prog.Folder(), "WBconfig01.txt").contains("\"77\"\r\n"));
    LandingForm().mnuWB->trigger();
    Form1WB& w2 = WBForm();
    EXPECT_EQ(w2.TextSeat1[3]->text(), "77");

    // The editor's Save into a file that cannot be written (a folder stands
    // in its place): reported, the counts and the window stay as they were,
    // the editor stays open.
    w2.mnuWBconfig->trigger();
    FormWBconfig* ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    const QString file = QDir(prog.Folder()).filePath("WBconfig01.txt");
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file + "/blocker"));
    ed->Text2->setText("3");
    ed->CommandDone->click();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("could not be saved")) << messages.last().toStdString();
    EXPECT_EQ(WB.NumSeats, 8);
    EXPECT_TRUE(w2.TextSeat1[8]->isVisible());
    EXPECT_FALSE(w2.isEnabled());
    EXPECT_TRUE(WBConfigFormIfLoaded() != nullptr);
    ed->CommandCancel->click();
    EXPECT_TRUE(w2.isEnabled());
}

}  // namespace
}  // namespace cv612

namespace cv612 {
namespace {

TEST_F(WBWindow, EditorCountsLayTheWindowOut) {
    Form1WB& w = Open();
    w.mnuWBconfig->trigger();
    FormWBconfig* ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    QStringList maxima;  // the counts' captions
    for (const QLabel* l : ed->findChildren<QLabel*>()) {
        if (l->text().startsWith("(Max. ")) maxima << l->text();
    }
    maxima.sort();
    EXPECT_EQ(maxima, QStringList({"(Max. 10)", "(Max. 24)"}));
    ed->Text2->setText("30");
    ed->Text1->setText("12");
    ed->NameSeat1[24]->setText("Aft \"jump\" seat, left");
    ed->TextSeat1[24]->clear();
    ed->CommandDone->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(WBConfigFormIfLoaded(), nullptr);
    EXPECT_EQ(WB.NumSeats, 24);
    EXPECT_EQ(WB.NumBaggStations, 10);
    EXPECT_EQ(w.LabelSeat1[24]->text(), "Aft \"jump\" seat, left");
    EXPECT_EQ(WB.SeatArm[24], 0);
    // The panel is taller than the window: the scroll bar brings the last
    // seat and the last baggage station whole into view.
    EXPECT_FALSE(w.VScroll1->isHidden());
    auto wholeInView = [&w](const QWidget* box) {
        const QRect inClient(box->mapTo(w.centralWidget(), QPoint(0, 0)), box->size());
        return w.centralWidget()->rect().contains(inClient);
    };
    EXPECT_FALSE(wholeInView(w.TextBagg1[10]));
    bool seatSeen = wholeInView(w.TextSeat1[24]);
    // Dragged to the end until the end stays where it is.
    for (int moves = 0; moves < 5 && w.VScroll1->value() != w.VScroll1->maximum(); ++moves) {
        w.VScroll1->setValue(w.VScroll1->maximum());
        seatSeen = seatSeen || wholeInView(w.TextSeat1[24]);
    }
    EXPECT_EQ(w.VScroll1->value(), w.VScroll1->maximum());
    EXPECT_TRUE(wholeInView(w.TextBagg1[10]));
    EXPECT_TRUE(seatSeen);
    // Back at the top, the first seat is in view again.
    w.VScroll1->setValue(0);
    EXPECT_TRUE(wholeInView(w.TextSeat1[1]));
    // Enter in the baggage count holds it to 1..10 and applies nothing yet.
    w.mnuWBconfig->trigger();
    ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->Text2->text(), "24");
    ed->Text1->setText("30");
    ed->Text1->setFocus();
    QTest::keyClick(ed->Text1, Qt::Key_Return);
    EXPECT_EQ(ed->Text1->text(), "10");
    ed->Text1->setText("0");
    QTest::keyClick(ed->Text1, Qt::Key_Return);
    EXPECT_EQ(ed->Text1->text(), "1");
    EXPECT_EQ(WB.NumBaggStations, 10);
    ed->CommandCancel->click();
    EXPECT_EQ(WB.NumBaggStations, 10);
    EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace cv612

namespace cv612 {
namespace {

TEST_F(WBWindow, EditorKeysAndTheMenuRefill) {
    Form1WB& w = Open();
    w.show();
    Type(w.TextSeat1[1], "95");  // typed, not saved
    w.mnuWBconfig->trigger();
    EXPECT_EQ(w.TextSeat1[1]->text(), "95");  // the window keeps what it holds
    FormWBconfig* ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    ed->show();
    QApplication::setActiveWindow(ed);
    ed->NameSeat1[24]->setFocus();
    QTest::keyClick(ed->NameSeat1[24], Qt::Key_Down);
    EXPECT_TRUE(ed->NameSeat1[24]->hasFocus());
    QTest::keyClick(ed->NameSeat1[24], Qt::Key_Return);
    EXPECT_TRUE(ed->NameSeat1[1]->hasFocus());
    ed->TextBagg1[1]->setFocus();
    QTest::keyClick(ed->TextBagg1[1], Qt::Key_Up);
    EXPECT_TRUE(ed->TextBagg1[1]->hasFocus());
    QTest::keyClicks(ed->TextBagg1[1], "a+/,");
    EXPECT_EQ(ed->TextBagg1[1]->text(), "16.2");
    // Enter in the BOW box takes the value at once; Cancel gives the old one
    // back.
    ed->TextBOW->setFocus();
    ed->TextBOW->setText("14250");
    QTest::keyClick(ed->TextBOW, Qt::Key_Return);
    EXPECT_EQ(WB.BOW, 14250);
    EXPECT_TRUE(ed->TextBOWarm->hasFocus());
    QTest::keyClicks(ed->TextBOWarm, "-");
    EXPECT_FALSE(ed->TextBOWarm->text().contains('-'));
    ed->CommandCancel->click();
    EXPECT_EQ(WB.BOW, 14000);

    // One seat in use: Enter and Down from it go to the first baggage box,
    // Up from there comes back.
    w.mnuWBconfig->trigger();
    ed = WBConfigFormIfLoaded();
    ed->Text2->setText("1");
    ed->Text1->setText("1");
    ed->CommandDone->click();
    ASSERT_EQ(WB.NumSeats, 1);
    QApplication::setActiveWindow(&w);
    w.TextSeat1[1]->setFocus();
    QTest::keyClick(w.TextSeat1[1], Qt::Key_Down);
    EXPECT_TRUE(w.TextBagg1[1]->hasFocus());
    QTest::keyClick(w.TextBagg1[1], Qt::Key_Up);
    EXPECT_TRUE(w.TextSeat1[1]->hasFocus());
    QTest::keyClick(w.TextSeat1[1], Qt::Key_Return);
    QTest::keyClick(w.TextBagg1[1], Qt::Key_Return);
    EXPECT_TRUE(w.TextFuel[1]->hasFocus());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// Pixels of strong colour a loading point of the diagram draws (the red
// aircraft symbol, the blue landing and yellow zero-fuel points): none when
// the point is hidden or greyed.
int ColouredPixels(const Form1WB& w, QWidget* point) {
    if (!point->isVisibleTo(&w)) return 0;
    const QImage img = point->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60) ++n;
        }
    }
    return n;
}

// The shipped 8-seat cabin's example loading: two pilots and six passengers
// at 85 kg, 120 / 60 kg baggage, 3800 / 1500 / 600 kg fuel, 150 kg taxi fuel
// and a 1000 kg landing reserve.
void TypeExampleLoading(Form1WB& w) {
    for (int i = 1; i <= 8; ++i) Type(w.TextSeat1[i], "85");
    Type(w.TextBagg1[1], "120");
    Type(w.TextBagg1[2], "60");
    const char* fuel[] = {nullptr, "3800", "1500", "600", "150", "1000", "0", "0"};
    for (int k = 1; k <= 7; ++k) Type(w.TextFuel[k], fuel[k]);
}

// The diagram shows a loading point in its colour only for the current
// results of a Go: greyed while they are out of date, gone after a failed Go
// and after Clear All Data, which also empties the trims.
TEST_F(WBWindow, NoLoadingPointInColourButForTheCurrentGo) {
    Form1WB& w = Open();
    w.show();
    auto load = [&] { TypeExampleLoading(w); };
    QWidget* const points[] = {w.Image2, w.Shape1, w.Shape2};
    auto expectNoneInColour = [&](const char* state) {
        for (QWidget* p : points)
            EXPECT_EQ(ColouredPixels(w, p), 0) << state << ": " << p->objectName().toStdString();
    };
    expectNoneInColour("before a Go");

    load();
    w.CommandGo1->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    for (QWidget* p : points) EXPECT_GT(ColouredPixels(w, p), 10) << "current: " << p->objectName().toStdString();

    Type(w.TextSeat1[3], "90");
    ASSERT_TRUE(w.ResultsOutOfDate());
    test::GrabWindow(w, "wb_points_out_of_date.png");
    expectNoneInColour("out of date");
    for (QLineEdit* trim : {w.TextTrim20, w.TextTrim12})
        EXPECT_EQ(trim->palette().color(QPalette::Text), VbColor(kOutOfDateColour));
    Type(w.TextSeat1[3], "85");
    for (QWidget* p : points) EXPECT_GT(ColouredPixels(w, p), 10) << "current again: " << p->objectName().toStdString();

    Type(w.TextFuel[1], "5000");
    w.CommandGo1->click();
    expectNoneInColour("after a failed Go");

    load();
    w.CommandGo1->click();
    ASSERT_FALSE(w.TextTrim20->text().isEmpty());
    w.CommandClear1->click();
    expectNoneInColour("after Clear All Data");
    EXPECT_TRUE(w.TextTrim20->text().isEmpty());
    EXPECT_TRUE(w.TextTrim12->text().isEmpty());
    test::GrabWindow(w, "wb_cleared.png");
}

// The legend's keys (the aircraft symbol, the landing and zero-fuel points
// under the diagram) are greyed with the loading points while the results
// are out of date, and in their colours again after the next Go; with no
// results they stay in colour, as the legend without CGs does.
TEST_F(WBWindow, LegendKeysGreyedWithThePointsWhileOutOfDate) {
    Form1WB& w = Open();
    w.show();
    QWidget* const keys[] = {w.ImageTOWcopy, w.ShapeLDWcopy, w.ShapeZFWcopy};
    auto expectKeys = [&](bool coloured, const char* state) {
        for (QWidget* k : keys) {
            const int n = ColouredPixels(w, k);
            if (coloured) EXPECT_GT(n, 10) << state << ": " << k->objectName().toStdString();
            else EXPECT_EQ(n, 0) << state << ": " << k->objectName().toStdString();
        }
    };
    expectKeys(true, "before a Go");
    TypeExampleLoading(w);
    w.CommandGo1->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    expectKeys(true, "current");

    Type(w.TextSeat1[3], "90");
    ASSERT_TRUE(w.ResultsOutOfDate());
    expectKeys(false, "out of date");
    test::GrabWindow(w, "wb_legend_out_of_date.png");

    w.CommandGo1->click();
    ASSERT_FALSE(w.ResultsOutOfDate());
    expectKeys(true, "after the next Go");

    Type(w.TextSeat1[3], "85");
    ASSERT_TRUE(w.ResultsOutOfDate());
    w.CommandClear1->click();
    expectKeys(true, "after Clear All Data");
}

// The shipped 8-seat cabin with two pilots and six passengers at 85 kg,
// 120 / 60 kg baggage, 3800 / 1500 / 600 kg fuel, 150 kg taxi fuel and a
// 1000 kg landing reserve: a first Go within every limit. From then on no
// result stays on show for inputs the window no longer holds, and the load
// sheet is one whole Go or says there is none.
TEST_F(WBWindow, NoResultOnShowForOtherInputsAndTheLoadSheetIsOneWholeGo) {
    Form1WB& w = Open();
    ASSERT_EQ(WB.NumSeats, 8);
    ASSERT_EQ(WB.NumBaggStations, 2);
    auto load = [&] { TypeExampleLoading(w); };
    load();
    w.CommandGo1->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(w.LabelWarning->isHidden());
    EXPECT_FALSE(w.ResultsOutOfDate());
    const QString tow = w.TextTOW->text();
    ASSERT_FALSE(tow.isEmpty());
    const LoadSheetInputs atGo = w.LoadSheet();
    EXPECT_FALSE(atGo.NoGo);
    EXPECT_EQ(atGo.TOWeight, WB.WBTOWeight);
    EXPECT_EQ(atGo.RampCG, WB.RampCG);

    // A changed input: the results greyed with the notice, not handed over;
    // the load sheet stays that of the Go. The Go's entry again: current.
    Type(w.TextSeat1[3], "90");
    EXPECT_TRUE(w.ResultsOutOfDate());
    EXPECT_TRUE(w.LabelInputsChanged->isVisible());
    EXPECT_EQ(w.LabelInputsChanged->text(), kInputsChangedNotice);
    EXPECT_EQ(w.TextTOW->palette().color(QPalette::Text), VbColor(kOutOfDateColour));
    EXPECT_EQ(w.LabelLegend1->palette().color(QPalette::WindowText), VbColor(kOutOfDateColour));
    EXPECT_FALSE(w.HandOver().TakeoffShown);
    EXPECT_EQ(w.LoadSheet().Seats[2].Weight, "85");
    test::GrabWindow(w, "wb_out_of_date.png");
    Type(w.TextSeat1[3], "85");
    EXPECT_FALSE(w.ResultsOutOfDate());
    EXPECT_FALSE(w.LabelInputsChanged->isVisible());
    EXPECT_TRUE(w.HandOver().TakeoffShown);

    // The configuration saved in the editor (no new Go): the load sheet is
    // still the whole Go, never parked figures beside it.
    w.mnuWBconfig->trigger();
    ASSERT_NE(WBConfigFormIfLoaded(), nullptr);
    QTest::mouseClick(WBConfigFormIfLoaded()->CommandDone, Qt::LeftButton);
    const LoadSheetInputs afterSave = w.LoadSheet();
    EXPECT_FALSE(afterSave.NoGo);
    EXPECT_EQ(afterSave.TOWeight, atGo.TOWeight);
    EXPECT_EQ(afterSave.TOCG, atGo.TOCG);
    EXPECT_EQ(afterSave.LDCG, atGo.LDCG);
    EXPECT_EQ(afterSave.RampWeight, atGo.RampWeight);

    // A Go that fails its checks after a good one: weights, trims and CGs
    // cleared, the points parked, and no load sheet.
    w.CommandGo1->click();
    Type(w.TextFuel[1], "5000");
    w.CommandGo1->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(), wb::kMsgMainFuel);
    for (QLineEdit* b : {w.TextRmpW, w.TextTOW, w.TextLndW, w.TextZFW, w.TextTrim20, w.TextTrim12})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(w.LabelLegend1->text(), "Takoff Weight           -  %MAC");
    EXPECT_TRUE(w.LabelWarning->isHidden());
    EXPECT_FALSE(w.ResultsOutOfDate());
    EXPECT_FALSE(w.HandOver().TakeoffShown);
    EXPECT_TRUE(w.LoadSheet().NoGo);

    // Clear All Data after a good Go: no load sheet either.
    load();
    w.CommandGo1->click();
    EXPECT_FALSE(w.LoadSheet().NoGo);
    w.CommandClear1->click();
    EXPECT_TRUE(w.LoadSheet().NoGo);
    EXPECT_FALSE(w.ResultsOutOfDate());
}

}  // namespace
}  // namespace cv612

namespace cv612 {
namespace {

// The part of the window picture Print Screen prints (the client area) that
// `frame` covers.
QImage PrintedPart(Form1WB& w, const QWidget* frame) {
    QWidget* area = w.centralWidget();
    return area->grab().toImage().copy(QRect(frame->mapTo(area, QPoint(0, 0)), frame->size()));
}

// What a Go leaves on show beside the loading: the weights and trims, the
// legend's CG lines, the diagram with its points, in the window and in its
// printed picture.
struct ResultsOnShow {
    QStringList texts;
    QList<QImage> pictures;
    bool operator==(const ResultsOnShow&) const = default;
};
ResultsOnShow ResultsOf(Form1WB& w) {
    ResultsOnShow r;
    for (const QLineEdit* b : {w.TextRmpW, w.TextTOW, w.TextLndW, w.TextZFW, w.TextTrim20, w.TextTrim12})
        r.texts << b->text();
    for (const QLabel* l : {w.LabelLegend1, w.LabelLegend2, w.LabelLegend3}) r.texts << l->text();
    for (const QWidget* f : std::initializer_list<const QWidget*>{w.FrameWeights1, w.FrameTrim, w.FrameCGenv1})
        r.pictures << PrintedPart(w, f);
    return r;
}

// Choosing a configuration after a Go leaves nothing of that Go on show:
// the window and its printed picture show what Clear All Data leaves (the
// shipped file's loading is all 0, as Clear All Data's), the load sheet has
// no Go, no weight is handed over. A loading inside every limit and one with
// its zero-fuel CG out of limits (red marks, "Warning!").
TEST_F(WBWindow, ChoosingAConfigurationClearsWhatClearAllDataClears) {
    Form1WB& w = Open();
    w.show();
    const char* aftBaggage[] = {"60", "1500"};
    for (const char* bagg2 : aftBaggage) {
        SCOPED_TRACE(bagg2);
        auto goWithLoading = [&] {
            TypeExampleLoading(w);
            Type(w.TextBagg1[2], bagg2);
            w.CommandGo1->click();
            ASSERT_FALSE(w.TextTrim20->text().isEmpty());
            ASSERT_FALSE(w.LabelLegend1->text().contains(" - "));
        };
        goWithLoading();
        messages.clear();
        w.CommandClear1->click();
        const ResultsOnShow cleared = ResultsOf(w);
        EXPECT_TRUE(cleared.texts.mid(0, 6).join("").isEmpty());
        EXPECT_EQ(cleared.texts[6], "Takoff Weight           -  %MAC");

        goWithLoading();
        messages.clear();
        const bool outOfLimits = std::string(bagg2) != "60";
        EXPECT_EQ(w.LabelWarning->isHidden(), !outOfLimits);
        EXPECT_EQ(w.LabelLegend3->palette().color(QPalette::WindowText) == QColor(255, 0, 0), outOfLimits);
        w.mnuSelectConfigurationUserDefined->trigger();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_EQ(w.TextSeat1[1]->text(), "0");
        const ResultsOnShow chosen = ResultsOf(w);
        EXPECT_EQ(chosen.texts, cleared.texts);
        for (int n = 0; n < chosen.pictures.size(); ++n) EXPECT_EQ(chosen.pictures[n], cleared.pictures[n]) << n;
        EXPECT_TRUE(w.LabelWarning->isHidden());
        EXPECT_FALSE(w.ResultsOutOfDate());
        EXPECT_FALSE(w.Image2->isVisibleTo(&w));
        EXPECT_TRUE(w.LoadSheet().NoGo);
        EXPECT_FALSE(w.HandOver().TakeoffShown);
        EXPECT_FALSE(w.HandOver().LandingShown);
        test::GrabWindow(w, "wb_configuration_chosen.png");
    }
}

// What the window shows and holds that the editor's Cancel gives back as it
// was when the editor opened: the loading typed, the results on show and
// whether they are out of date, the state the next Go starts from, the load
// sheet.
struct WindowBeforeEditor {
    wb::WBBoxes boxes;
    ResultsOnShow shown;
    wb::WBState state;
    bool outOfDate = false;

    explicit WindowBeforeEditor(Form1WB& w)
        : boxes(w.Boxes()), shown(ResultsOf(w)), state(WB), outOfDate(w.ResultsOutOfDate()) {}

    void ExpectSameIn(Form1WB& w) const {
        EXPECT_EQ(WBConfigFormIfLoaded(), nullptr);
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(w.ResultsOutOfDate(), outOfDate);
        EXPECT_EQ(w.LabelInputsChanged->isVisible(), outOfDate);
        const wb::WBBoxes after = w.Boxes();
        EXPECT_EQ(after.TextSeat, boxes.TextSeat);
        EXPECT_EQ(after.LabelSeat, boxes.LabelSeat);
        EXPECT_EQ(after.TextBagg, boxes.TextBagg);
        EXPECT_EQ(after.TextFuel, boxes.TextFuel);
        EXPECT_EQ(after.TextBOW, boxes.TextBOW);
        EXPECT_EQ(after.TextBOWarm, boxes.TextBOWarm);
        EXPECT_TRUE(ResultsOf(w) == shown);
        EXPECT_EQ(WB.BOW, state.BOW);
        EXPECT_EQ(WB.BOWarm, state.BOWarm);
        EXPECT_EQ(WB.NumSeats, state.NumSeats);
        EXPECT_EQ(WB.SeatArm, state.SeatArm);
        EXPECT_FALSE(w.LoadSheet().NoGo);
    }
};

// Changes in the open editor a Cancel must take back: a basic operating
// weight and arm taken with Enter, a seat count and an arm typed.
void ChangeInTheEditor(FormWBconfig* ed) {
    ed->TextBOW->setText("15000");
    ed->TextBOW->setFocus();
    QTest::keyClick(ed->TextBOW, Qt::Key_Return);
    ed->TextBOWarm->setText("12");
    QTest::keyClick(ed->TextBOWarm, Qt::Key_Return);
    ed->Text2->setText("4");
    ed->TextSeat1[1]->setText("9");
}

// Opens the editor on the window (its results current or out of date as
// asked), changes what ChangeInTheEditor changes, closes it with `close` and
// expects the window as it was before the editor opened.
void ExpectClosingTheEditorChangesNothing(Form1WB& w, bool outOfDate,
                                          const std::function<void(FormWBconfig*)>& close) {
    Type(w.TextSeat1[3], outOfDate ? "90" : "85");
    ASSERT_EQ(w.ResultsOutOfDate(), outOfDate);
    const WindowBeforeEditor before(w);

    w.mnuWBconfig->trigger();
    FormWBconfig* ed = WBConfigFormIfLoaded();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(w.Boxes().TextSeat, before.boxes.TextSeat);
    ChangeInTheEditor(ed);
    close(ed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    before.ExpectSameIn(w);
}

// Opening the configuration editor and cancelling it (its Cancel, or the
// window system closing it) changes nothing: the typed loading, the results
// and whether they are out of date stay, and so does the state the next Go
// starts from, whatever was typed or entered in the editor.
TEST_F(WBWindow, CancelInTheEditorChangesNothing) {
    Form1WB& w = Open();
    w.show();
    TypeExampleLoading(w);
    w.CommandGo1->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    const QString towAtGo = w.TextTOW->text();
    for (bool outOfDate : {false, true}) {
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << "out of date " << outOfDate << ", close box " << closeBox);
            ExpectClosingTheEditorChangesNothing(w, outOfDate, [closeBox](FormWBconfig* ed) {
                if (closeBox) ed->close();
                else ed->CommandCancel->click();
            });
        }
    }
    // Total Weight and the next Go work on the loading shown.
    Type(w.TextSeat1[3], "85");
    messages.clear();
    w.MnuTotalWeight->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Takeoff Weight:     " + towAtGo + " kg")) << messages[0].toStdString();
    w.CommandGo1->click();
    EXPECT_EQ(w.TextTOW->text(), towAtGo);
    EXPECT_NE(towAtGo, "14000");
}

// The first and the last control the Tab key reaches in `window`.
std::pair<QWidget*, QWidget*> TabOrderEnds(QWidget* window) {
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (QWidget* c = window->nextInFocusChain(); c != window; c = c->nextInFocusChain()) {
        if (c->window() != window || !(c->focusPolicy() & Qt::TabFocus) || !c->isEnabled() ||
            !c->isVisibleTo(window))
            continue;
        if (!first) first = c;
        last = c;
    }
    return {first, last};
}

// Escape in the editor is its Cancel, from whatever box or button has the
// focus: the editor closes and the window is as it was before the editor
// opened, its results current or out of date, in their colours or red.
TEST_F(WBWindow, EscapeInTheEditorIsCancel) {
    Form1WB& w = Open();
    w.show();
    TypeExampleLoading(w);
    Type(w.TextBagg1[2], "1500");  // zero-fuel CG out of limits: red marks, "Warning!"
    w.CommandGo1->click();
    ASSERT_FALSE(w.LabelWarning->isHidden());
    messages.clear();
    using Place = std::function<QWidget*(FormWBconfig*)>;
    const std::pair<const char*, Place> places[] = {
        {"an input box", [](FormWBconfig* ed) { return ed->TextSeat1[3]; }},
        {"the count box", [](FormWBconfig* ed) { return ed->Text2; }},
        {"Save", [](FormWBconfig* ed) { return ed->CommandDone; }},
        {"first of the tab order", [](FormWBconfig* ed) { return TabOrderEnds(ed).first; }},
        {"last of the tab order", [](FormWBconfig* ed) { return TabOrderEnds(ed).second; }},
    };
    for (bool outOfDate : {false, true}) {
        for (const auto& [where, place] : places) {
            SCOPED_TRACE(testing::Message() << where << ", out of date " << outOfDate);
            ExpectClosingTheEditorChangesNothing(w, outOfDate, [&place = place](FormWBconfig* ed) {
                ed->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
                QWidget* focus = place(ed);
                ASSERT_NE(focus, nullptr);
                focus->setFocus();
                ASSERT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
                QTest::keyClick(focus, Qt::Key_Escape);
            });
            EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        }
    }
}

// A Save in the editor keeps the typed weights in the stations that stay in
// use (a station that leaves and comes back starts at 0) and shows the
// results of the Go before it out of date; a Save that changes nothing the
// results depend on leaves them current. Before any Go, a Save puts no CG
// into the legend.
TEST_F(WBWindow, SaveInTheEditorKeepsTheLoadingAndMarksTheResultsOutOfDate) {
    Form1WB& w = Open();
    w.show();
    auto save = [&](const char* seats, const char* arm1) {
        w.mnuWBconfig->trigger();
        FormWBconfig* ed = WBConfigFormIfLoaded();
        ASSERT_NE(ed, nullptr);
        if (seats) ed->Text2->setText(seats);
        if (arm1) ed->TextSeat1[1]->setText(arm1);
        ed->CommandDone->click();
        ASSERT_EQ(WBConfigFormIfLoaded(), nullptr);
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    };
    save(nullptr, nullptr);
    save(nullptr, nullptr);
    EXPECT_EQ(w.LabelLegend1->text(), "Takoff Weight           -  %MAC");
    EXPECT_EQ(w.LabelLegend3->text(), "Zero Fuel Weight     -  %MAC");
    EXPECT_FALSE(w.Image2->isVisibleTo(&w));

    TypeExampleLoading(w);
    w.CommandGo1->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    const QString tow = w.TextTOW->text(), legend = w.LabelLegend1->text();
    save(nullptr, nullptr);
    EXPECT_FALSE(w.ResultsOutOfDate());
    EXPECT_EQ(w.TextSeat1[8]->text(), "85");
    EXPECT_EQ(w.LabelLegend1->text(), legend);

    // Six seats: the first six keep their 85 kg, baggage and fuel stay; the
    // Go's weights, trims and CGs stay on show, greyed, and go nowhere.
    save("6", nullptr);
    EXPECT_EQ(WB.NumSeats, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.TextSeat1[i]->text(), "85") << i;
    EXPECT_FALSE(w.TextSeat1[7]->isVisible());
    EXPECT_EQ(w.TextBagg1[1]->text(), "120");
    EXPECT_EQ(w.TextFuel[1]->text(), "3800");
    EXPECT_TRUE(w.ResultsOutOfDate());
    EXPECT_TRUE(w.LabelInputsChanged->isVisible());
    EXPECT_EQ(w.TextTOW->text(), tow);
    EXPECT_EQ(w.LabelLegend1->text(), legend);
    for (const QWidget* r : std::initializer_list<const QWidget*>{w.TextTOW, w.TextTrim20, w.LabelLegend1})
        EXPECT_EQ(r->palette().color(r->foregroundRole()), VbColor(kOutOfDateColour)) << r->objectName().toStdString();
    EXPECT_FALSE(w.HandOver().TakeoffShown);
    EXPECT_FALSE(w.LoadSheet().NoGo);

    // Eight again: seats 7 and 8 come back empty.
    save("8", nullptr);
    EXPECT_EQ(w.TextSeat1[6]->text(), "85");
    EXPECT_EQ(w.TextSeat1[7]->text(), "0");
    EXPECT_EQ(w.TextSeat1[8]->text(), "0");
    EXPECT_TRUE(w.ResultsOutOfDate());

    // The Go's loading again, then a moved seat: out of date once more.
    Type(w.TextSeat1[7], "85");
    Type(w.TextSeat1[8], "85");
    EXPECT_FALSE(w.ResultsOutOfDate());
    save(nullptr, "2.5");
    EXPECT_TRUE(w.ResultsOutOfDate());
    EXPECT_EQ(WB.SeatArm[1], 2.5);
    w.CommandGo1->click();
    EXPECT_FALSE(w.ResultsOutOfDate());
    EXPECT_NE(w.LabelLegend1->text(), legend);
}

}  // namespace
}  // namespace cv612

namespace cv612 {
namespace {

// The configuration editor takes the keyboard as it opens: what the pilot
// types goes into its boxes, Escape at once is its Cancel. However it closes,
// the weight-and-balance window is the active one again, the seat box that
// held the focus when the editor opened holding it again (not the first seat
// box): what the pilot types next goes into it.
TEST_F(WBWindow, TheEditorGivesTheFocusBackToTheBoxThatHeldIt) {
    Form1WB& w = Open();
    enum class Way { Save, Cancel, Escape };
    const std::pair<const char*, Way> ways[] = {{"Save", Way::Save}, {"Cancel", Way::Cancel}, {"Escape", Way::Escape}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        for (int i = 1; i <= 4; ++i) w.TextSeat1[i]->setText(QStringLiteral("8%1").arg(i));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        VbTextBox* held = w.TextSeat1[3];
        held->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), held);

        test::ActivationsSeen activated;
        w.mnuWBconfig->trigger();
        QPointer<FormWBconfig> ed = WBConfigFormIfLoaded();
        ASSERT_TRUE(ed);
        ASSERT_FALSE(w.isEnabled());
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{ed.data()}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), ed);
        if (way == Way::Save) {
            // Tab to the first box; what it holds, typed again.
            for (int k = 0; k < 4 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++k)
                QTest::keyClick(ed->windowHandle(), Qt::Key_Tab);
            auto* typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(typedInto, nullptr) << test::Named(QApplication::focusWidget());
            ASSERT_EQ(typedInto->window(), ed);
            const QString text = typedInto->text();
            typedInto->selectAll();
            for (const QChar ch : text) QTest::keyClick(ed->windowHandle(), ch.toLatin1());
            EXPECT_EQ(typedInto->text(), text);
            EXPECT_TRUE(typedInto->isModified());
        }
        activated.Clear();
        switch (way) {
            case Way::Save: QTest::mouseClick(ed->CommandDone, Qt::LeftButton); break;
            case Way::Cancel: QTest::mouseClick(ed->CommandCancel, Qt::LeftButton); break;
            case Way::Escape: QTest::keyClick(ed->windowHandle(), Qt::Key_Escape); break;
        }
        ASSERT_TRUE(test::WaitFor([&] { return WBConfigFormIfLoaded() == nullptr; }));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        EXPECT_EQ(activated.windows, (std::vector<QPointer<QWidget>>{&w}));
        test::ExpectFocusBack(w, held);
        for (const char key : {'7', '5'}) QTest::keyClick(w.windowHandle(), key);
        EXPECT_EQ(w.TextSeat1[3]->text(), "75");
        EXPECT_EQ(w.TextSeat1[1]->text(), "81");
    }
}

}  // namespace
}  // namespace cv612
