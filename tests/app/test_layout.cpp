// Every window and dialog of the program at its shipped fonts: each visible
// button, label and frame caption shows its whole text. The text's size by
// the font metrics must fit the part of the widget the style draws it into,
// and the widget must lie whole inside the widgets around it (a frame or a
// window cuts off what lies outside it).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTcpServer>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <span>

#include "airportdb/frm_arpt_db.h"
#include "airportdb/frm_db_update.h"
#include "app/airport_database.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/formprint.h"
#include "app/splash.h"
#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/hand_over_note.h"
#include "screens/logic/key_filter.h"
#include "screens/logic/runway_choices.h"
#include "wb/form1wb.h"
#include "wb/formwbconfig.h"
#include "tests/gui_test_support.h"
#include "tests/refusal_note_check.h"

namespace cv612 {
namespace {

// The widget's rectangle in its window, cut by every widget around it.
QRect ShownPart(const QWidget* w) {
    QRect shown(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        const QRect parentRect(p->isWindow() ? QPoint(0, 0) : p->mapTo(p->window(), QPoint(0, 0)), p->size());
        shown &= parentRect;
    }
    return shown;
}

// The size a text needs in a font (lines at CR or LF, mnemonics hidden).
QSize TextSize(const QFont& font, const QString& text, int flags = 0) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), flags | Qt::TextShowMnemonic, text).size();
}

QString Describe(const QWidget* w, const QString& text) {
    return w->window()->objectName() + QStringLiteral("/") + w->objectName() + QStringLiteral(" (") +
           QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(") \"") + text + QStringLiteral("\"");
}

// What does not show whole in the visible widgets of `window`.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    // The text of `w` needs `need` and is drawn into `room` with `align`: it
    // must fit there, and where it is drawn must not be cut off by the
    // widgets around `w`.
    auto check = [&cut, window](const QWidget* w, const QString& text, const QRect& room, const QSize& need,
                                Qt::Alignment align) {
        if (need.width() > room.width() || need.height() > room.height()) {
            cut << Describe(w, text) + QStringLiteral(" needs %1x%2 in %3x%4")
                                           .arg(need.width())
                                           .arg(need.height())
                                           .arg(room.width())
                                           .arg(room.height());
            return;
        }
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, align, need, room);
        const QRect inWindow(w->mapTo(window, drawn.topLeft()), drawn.size());
        if (!ShownPart(w).contains(inWindow))
            cut << Describe(w, text) + QStringLiteral(" is cut off by the widget around it");
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        // A frame hides what lies wholly outside it, as a hidden control.
        if (ShownPart(w).isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            const int inset = label->margin() + (label->indent() > 0 ? label->indent() : 0);
            const QRect room = label->contentsRect().adjusted(inset, inset, -inset, -inset);
            const QSize need = label->wordWrap()
                                   ? QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, room.width(), 100000),
                                                       Qt::TextWordWrap | label->alignment(), text)
                                         .size()
                                   : TextSize(label->font(), text);
            check(w, text, room, need, label->alignment());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            const QString text = radio->text();
            if (text.isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(radio);
            opt.text = text;
            const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
            check(w, text, room, TextSize(radio->font(), text), Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            const QString text = box->text();
            if (text.isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(box);
            opt.text = text;
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
            check(w, text, room, TextSize(box->font(), text), Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QString text = button->text();
            if (text.isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = text;
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            QSize need = TextSize(button->font(), text);
            if (!button->icon().isNull()) need.rwidth() += button->iconSize().width() + 4;
            check(w, text, room, need, Qt::AlignCenter);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const QString text = group->title();
            if (text.isEmpty()) continue;
            // The caption on the frame's top line, a few pixels in from each side.
            check(w, text, group->rect().adjusted(6, 0, -6, 0), TextSize(group->font(), text),
                  Qt::AlignLeft | Qt::AlignTop);
        }
    }
    return cut;
}

struct Running : test::StartedProgram {
    Running() {
        delete SplashForm();
        TakeoffForm().show();
    }
};

void ExpectWhole(QWidget* window, const char* state) {
    ASSERT_NE(window, nullptr) << state;
    window->show();
    QApplication::processEvents();
    const QStringList cut = CutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << state << ":\n" << cut.join(QStringLiteral("\n")).toStdString();
}

TEST(Layout, TakeoffAndLandingShowEveryTextWhole) {
    Running prog;
    Form1T& t = TakeoffForm();
    ExpectWhole(&t, "takeoff, neither");
    t.CommandSid->click();
    t.mnuOptionsSIDperc->trigger();
    ExpectWhole(&t, "takeoff, SID in percent");
    t.mnuOptionsSIDftnm->trigger();
    ExpectWhole(&t, "takeoff, SID in ft/NM");
    t.CommandObs->click();
    for (QAction* unit : {t.mnuOptionsObsDistNM, t.mnuOptionsObsDistFT, t.mnuOptionsObsDistM}) {
        unit->trigger();
        ExpectWhole(&t, "takeoff, obstacle");
    }
    t.SelectRunwayCondition(4);
    ExpectWhole(&t, "takeoff, contaminated");

    Form1L& l = LandingForm();
    ExpectWhole(&l, "landing, dry");
    for (int c : {1, 3, 5}) {
        l.SelectRunwayCondition(c);
        ExpectWhole(&l, "landing, contaminated");
    }
}

// The lines of an output box that do not show whole on one line at the box's
// size: wrapped by the document's layout, or wider than the viewport (the box
// never scrolls sideways).
QStringList CutOutputLines(VbOutputBox* box) {
    QStringList cut;
    QTextDocument* doc = box->document();
    doc->documentLayout()->documentSize();  // lays the whole text out
    const int room = box->viewport()->width() - 2 * static_cast<int>(doc->documentMargin());
    const QFontMetrics metrics(box->font());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int lines = b.layout() ? b.layout()->lineCount() : 1;
        const int width = metrics.horizontalAdvance(b.text());
        if (lines > 1 || width > room)
            cut << box->objectName() + QStringLiteral(": \"") + b.text() +
                       QStringLiteral("\" in %1 lines, %2 px in %3 px").arg(lines).arg(width).arg(room);
    }
    return cut;
}

void ExpectOutputLinesWhole(TakeoffLandingWindow& w, const char* state) {
    w.show();
    QApplication::processEvents();
    for (VbOutputBox* box : {w.TextOutputA, w.TextOutputB}) {
        const QStringList cut = CutOutputLines(box);
        EXPECT_TRUE(cut.isEmpty()) << state << " (warning \"" << w.LabelWarning->text().toStdString() << "\"):\n"
                                   << cut.join(QStringLiteral("\n")).toStdString();
    }
}

// Boxes 1, 2, ... take the texts in order.
void TypeBoxes(std::span<VbTextBox*> boxes, std::initializer_list<const char*> texts) {
    std::size_t i = 1;
    for (const char* t : texts) boxes[i++]->setText(QString::fromLatin1(t));
}

// Every line of the output boxes whole on one line at the windows' default
// size, with no warning and with the most that can stand in the warning label
// together (the weight-and-balance note under them), and again once the label
// has given its room back.
TEST(Layout, OutputLinesShowWholeWithAnyNumberOfWarnings) {
    Running prog;
    Form1L& l = LandingForm();
    std::span<VbTextBox*> ld(l.Text1);
    // Compacted snow, 1300 m, 22000 kg: over the maximum landing weight, and
    // the contaminated, factored and plain distances longer than the runway.
    TypeBoxes(ld, {"680", "270", "1300", "0", "29.92", "15", "270", "0", "22000"});
    l.OptionTR1->click();
    l.SelectRunwayCondition(3);
    l.CommandGo1->click();
    ASSERT_EQ(l.LabelWarning->text().split('\n').size(), 4) << l.LabelWarning->text().toStdString();
    ExpectOutputLinesWhole(l, "landing, four warnings");
    HandOverNotes().Leave({});  // no weight handed, none held
    l.ShowWarningLook();
    ExpectOutputLinesWhole(l, "landing, four warnings and the note");
    // The wet runway's own distance warning instead of the contaminated one.
    l.SelectRunwayCondition(1);
    l.CommandGo1->click();
    ASSERT_EQ(l.LabelWarning->text().split('\n').size(), 4) << l.LabelWarning->text().toStdString();
    HandOverNotes().Leave({});  // no weight handed, none held
    l.ShowWarningLook();
    ExpectOutputLinesWhole(l, "landing wet, four warnings and the note");
    // No warning: the label back to one line, the boxes to their place.
    TypeBoxes(ld, {"680", "270", "3000", "0", "29.92", "15", "270", "0", "18000"});
    for (int c : {0, 1, 3, 5}) {
        l.SelectRunwayCondition(c);
        l.CommandGo1->click();
        ASSERT_TRUE(l.LabelWarning->text().isEmpty()) << c << l.LabelWarning->text().toStdString();
        ExpectOutputLinesWhole(l, "landing, no warning");
    }

    Form1T& t = TakeoffForm();
    std::span<VbTextBox*> to(t.Text1);
    TypeBoxes(to, {"680", "270", "1900", "0", "29.92", "15", "270", "0", "0", "0", "0", "0", "23995", "0", "0"});
    t.CheckWeight[1]->setChecked(true);
    for (int c : {0, 1, 2, 5, 6}) {
        t.SelectRunwayCondition(c);
        t.CommandGo1->click();
        ExpectOutputLinesWhole(t, "takeoff, proposed weight");
        HandOverNotes().Leave({});  // no weight handed, none held
        t.ShowWarningLook();
        ExpectOutputLinesWhole(t, "takeoff, proposed weight and the note");
    }
    t.CheckWeight[1]->setChecked(false);
    t.CommandSid->click();
    TypeBoxes(to, {"680", "270", "3000", "0", "29.92", "15", "270", "0", "3.3", "4000"});
    t.CommandGo1->click();
    ExpectOutputLinesWhole(t, "takeoff, SID");
    t.CommandObs->click();
    TypeBoxes(to, {"680", "270", "3000", "0", "29.92", "15", "270", "0", "300", "5000"});
    t.CommandGo1->click();
    ExpectOutputLinesWhole(t, "takeoff, obstacle");
    HandOverNotes().Leave({});  // no weight handed, none held
    t.ShowWarningLook();
    ExpectOutputLinesWhole(t, "takeoff, obstacle and the note");
}

TEST(Layout, WeightAndBalanceAndItsEditorShowEveryTextWhole) {
    Running prog;
    TakeoffForm().mnuWB->trigger();
    Form1WB& w = WBForm();
    ExpectWhole(&w, "weight and balance");
    w.CommandGo1->click();
    ExpectWhole(&w, "weight and balance after a Go");
    w.mnuWBconfig->trigger();
    ExpectWhole(WBConfigFormIfLoaded(), "configuration editor");
}

// The parts a control is made of (a list's arrow, an output box's page and
// scroll bars, a box's clear button) are the control's own, laid out by Qt:
// not looked at.
bool MadeOfParts(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QMenuBar*>(w);
}

// Pairs of visible widgets of `window` with one parent whose parts left
// showing by the widgets around them overlap: one would hide the other's text
// or take its clicks. A widget holding another (a frame its boxes, the
// warning label its note) is no such pair. `placedByTheLoading` are widgets
// the loading places, not the design: they are left out.
QStringList OverlappingWidgets(QWidget* window, const QList<const QWidget*>& placedByTheLoading = {}) {
    QStringList found;
    QList<QWidget*> parents{window};
    parents += window->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (parent->window() != window || (parent != window && !parent->isVisibleTo(window))) continue;
        if (MadeOfParts(parent)) continue;
        std::vector<std::pair<QWidget*, QRect>> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(window) || placedByTheLoading.contains(w)) continue;
            const QRect part = ShownPart(w);
            if (!part.isEmpty()) shown.emplace_back(w, part);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].second.intersects(shown[j].second))
                    found << Describe(shown[i].first, QString()) + QStringLiteral(" over ") +
                                 Describe(shown[j].first, QString()) + QStringLiteral(" in ") + parent->objectName();
    }
    return found;
}

void ExpectApart(QWidget* window, const std::string& state, const QList<const QWidget*>& placedByTheLoading = {}) {
    ASSERT_NE(window, nullptr) << state;
    window->show();
    QApplication::processEvents();
    const QStringList over = OverlappingWidgets(window, placedByTheLoading);
    EXPECT_TRUE(over.isEmpty()) << state << ":\n" << over.join(QStringLiteral("\n")).toStdString();
}

// Weight and balance with the shipped configuration `selection` (1: 8 seats,
// 2: 15 seats), opened from the takeoff window.
Form1WB& OpenWB(const QString& folder, const char* selection) {
    QFile f(QDir(folder).filePath(QStringLiteral("WBconfigNum.txt")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(selection);
    f.close();
    TakeoffForm().mnuWB->trigger();
    return WBForm();
}

// No two widgets of a window's frame lie over one another, in every window
// and the states that move its widgets: the takeoff window in each obstacle
// and SID mode on a dry and a contaminated runway and with the hand-over
// note, the landing window on every runway condition and with four warnings
// and the note, weight and balance with 8 and 15 seats before and after a Go
// (with "Warning!" shown), and the configuration editor. The loading points
// of the diagram (the aircraft at the takeoff CG, the landing and zero-fuel
// points) stand where the loading puts them, over the diagram's lines and
// captions and over one another as the CGs come: they alone are left out.
TEST(Layout, NoTwoWidgetsOfAFrameOverlap) {
    Running prog;
    QStringList messages;
    const test::HookReplaced recorded(Form1WB::MessageBox(),
                                      [&messages](QWidget*, const QString& text) { messages << text; });
    Form1T& t = TakeoffForm();
    for (int condition : {0, 4}) {
        t.SelectRunwayCondition(condition);
        for (QPushButton* mode : {t.CommandNone, t.CommandSid, t.CommandObs}) {
            mode->click();
            ExpectApart(&t, "takeoff, " + mode->text().toStdString() + ", runway " + std::to_string(condition));
        }
    }
    HandOverNotes().Leave({});  // no weight handed, none held
    t.ShowWarningLook();
    ExpectApart(&t, "takeoff with the note");
    ExpectWhole(&t, "takeoff with the note");

    Form1L& l = LandingForm();
    for (int condition = 0; condition < static_cast<int>(std::size(kLandingRunwayChoices)); ++condition) {
        l.SelectRunwayCondition(condition);
        ExpectApart(&l, "landing, runway " + std::to_string(condition));
    }
    TypeBoxes(std::span<VbTextBox*>(l.Text1), {"680", "270", "1300", "0", "29.92", "15", "270", "0", "22000"});
    l.SelectRunwayCondition(3);
    l.CommandGo1->click();
    ASSERT_EQ(l.LabelWarning->text().split('\n').size(), 4) << l.LabelWarning->text().toStdString();
    HandOverNotes().Leave({});
    l.ShowWarningLook();
    ASSERT_FALSE(l.LabelHandOverNote->isHidden());
    ExpectApart(&l, "landing, four warnings and the note");
    ExpectWhole(&l, "landing, four warnings and the note");

    for (const char* selection : {"1\r\n", "2\r\n"}) {
        Form1WB& w = OpenWB(prog.Folder(), selection);
        const std::string seats = std::to_string(WB.NumSeats) + " seats";
        const QList<const QWidget*> points{w.Image2, w.Shape1, w.Shape2};
        ExpectApart(&w, "weight and balance, " + seats, points);
        w.CommandGo1->click();
        ExpectApart(&w, "weight and balance after a Go, " + seats, points);
        // Seats filled and the tanks full at ramp and landing: over the
        // maximum landing weight.
        w.Command170All->click();
        const int full[] = {wb::kMainTankMax, wb::kCenterTankMax, wb::kAftTankMax};
        for (int k = 0; k < 3; ++k) {
            w.TextFuel[k + 1]->setText(QString::number(full[k]));
            w.TextFuel[k + 5]->setText(QString::number(full[k]));
        }
        w.TextFuel[4]->setText(QStringLiteral("0"));
        w.CommandGo1->click();
        EXPECT_FALSE(w.LabelWarning->isHidden()) << seats;
        ExpectApart(&w, "weight and balance with its warning, " + seats, points);
        w.mnuWBconfig->trigger();
        ExpectApart(WBConfigFormIfLoaded(), "configuration editor, " + seats);
        WBConfigFormIfLoaded()->CommandCancel->click();
        w.mnuTakeoff->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("\n")).toStdString();
}

// A key refused by each box of `window` that holds its text to some
// characters: the note names it, covers no control of the window and takes no
// click.
void ExpectRefusalNotesClear(QWidget* window, const std::string& state) {
    ASSERT_NE(window, nullptr) << state;
    window->show();
    QApplication::processEvents();
    int boxes = 0;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const auto* filter = qobject_cast<const KeyFilterValidator*>(box->validator());
        if (!filter || box->window() != window || !box->isVisibleTo(window) || !box->isEnabled() ||
            box->isReadOnly() || ShownPart(box).isEmpty())
            continue;
        QChar refused;
        for (const char c : {',', '+', 'x', '.', '/'}) {
            if (!filter->Accepts(static_cast<char16_t>(c))) {
                refused = QChar::fromLatin1(c);
                break;
            }
        }
        if (refused.isNull()) continue;  // a name takes any character
        ++boxes;
        test::ExpectKeyRefused(box, refused, RefusedInputHint(refused.unicode(), filter->Accepts(u'-')),
                               state + ", " + box->objectName().toStdString());
    }
    EXPECT_GT(boxes, 0) << state;
}

// The refusal note of every box in every window and the states that move the
// boxes covers no control.
TEST(Layout, RefusalNotesCoverNoControl) {
    Running prog;
    const test::HookReplaced quiet(Form1WB::MessageBox(), [](QWidget*, const QString&) {});
    Form1T& t = TakeoffForm();
    for (int condition : {0, 4}) {
        t.SelectRunwayCondition(condition);
        for (QPushButton* mode : {t.CommandNone, t.CommandSid, t.CommandObs}) {
            mode->click();
            ExpectRefusalNotesClear(&t, "takeoff, " + mode->text().toStdString() + ", runway " +
                                            std::to_string(condition));
        }
    }
    Form1L& l = LandingForm();
    for (int condition : {0, 3}) {
        l.SelectRunwayCondition(condition);
        ExpectRefusalNotesClear(&l, "landing, runway " + std::to_string(condition));
    }
    for (const char* selection : {"1\r\n", "2\r\n"}) {
        Form1WB& w = OpenWB(prog.Folder(), selection);
        const std::string seats = std::to_string(WB.NumSeats) + " seats";
        ExpectRefusalNotesClear(&w, "weight and balance, " + seats);
        w.mnuWBconfig->trigger();
        ExpectRefusalNotesClear(WBConfigFormIfLoaded(), "configuration editor, " + seats);
        WBConfigFormIfLoaded()->CommandCancel->click();
        w.mnuTakeoff->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A server that takes the connection and never answers: a check or an update
// asking it waits until it is cancelled.
struct SilentServer {
    QTcpServer server;
    SilentServer() { server.listen(QHostAddress::LocalHost, 0); }
    QByteArray Address() const { return "http://127.0.0.1:" + QByteArray::number(server.serverPort()); }
};

// The update window while `run` (its check or its update) waits for the
// server: looked at from inside the wait, then closed, which ends the
// transfer.
void LookWhileRunning(FrmDbUpdate* u, void (FrmDbUpdate::*run)(), const std::function<void(QWidget*)>& look) {
    ASSERT_NE(u, nullptr);
    QStringList messages;
    u->ShowMessage = [&messages](const QString& text) { messages << text; };
    bool looked = false;
    QTimer inTheWait;  // gone with this call, should the wait end first
    inTheWait.setSingleShot(true);
    QObject::connect(&inTheWait, &QTimer::timeout, u, [u, &look, &looked] {
        looked = true;
        EXPECT_TRUE(u->IsBusy());
        look(u);
        u->close();
    });
    inTheWait.start(0);
    (u->*run)();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("\n")).toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every window but the three main windows and the configuration editor, in
// each state that changes what it shows, opened from the takeoff window:
// `look` is called with the window in each state (and a picture saved).
void LookAtTheOtherWindows(const test::StartedProgram& prog,
                           const std::function<void(QWidget*, const std::string&)>& look) {
    Form1T& t = TakeoffForm();
    SilentServer server;
    QFile servers(QDir(prog.Folder()).filePath(QStringLiteral("UpdateServer.txt")));
    ASSERT_TRUE(servers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    servers.write(server.Address() + "\r\n");
    servers.close();
    // Each state with what brings it about; the steps run in this order.
    using Look = std::function<void(QWidget*)>;
    const std::vector<std::pair<std::string, std::function<void(const Look&)>>> states = {
        {"splash",
         [](const Look& l) {
             ShowSplash();
             SplashForm()->Timer1->stop();  // no main window opened meanwhile
             l(SplashForm());
             delete SplashForm();
         }},
        {"About", [&t](const Look& l) { t.mnuHelpAbout->trigger(); l(&AboutForm()); }},
        {"help", [&t](const Look& l) { t.mnuHelpMainHelp->trigger(); l(HelpIfOpen()); }},
        {"help at its least size",
         [](const Look& l) {
             ASSERT_NE(HelpIfOpen(), nullptr);
             HelpIfOpen()->resize(HelpIfOpen()->minimumSize());
             l(HelpIfOpen());
         }},
        {"print",
         [](const Look& l) {
             FormPrint* print = ShowPrintDialog();
             l(print);
             print->close();
         }},
        {"output editor", [&t](const Look& l) { t.MnuFileSaveOutput->trigger(); l(OutputEditorIfOpen()); }},
        {"output editor after a save",
         [&prog](const Look& l) {
             // The file type of a saved text file in the status bar.
             FormFileSave* editor = OutputEditorIfOpen();
             ASSERT_NE(editor, nullptr);
             const QString file = QDir(prog.Folder()).filePath(QStringLiteral("rep1.txt"));
             {
                 const test::HookReplaced dialog(OutputEditorDialogs().FileName,
                                                 [file](QWidget*, bool) { return file; });
                 ASSERT_TRUE(editor->mnuFileSaveAs_Click());
             }
             EXPECT_EQ(editor->Panel2->text(), QStringLiteral("File Type: ") + FileTypeText);
             l(editor);
         }},
        {"airport database", [&t](const Look& l) { t.mnuAirportsData->trigger(); l(AirportDatabaseForm()); }},
        {"airport database with a report",
         [](const Look& l) {
             FrmArptDB* db = AirportDatabaseForm();
             ASSERT_NE(db, nullptr);
             db->Text1->setText(QStringLiteral("KORD"));
             db->CmndFind->click();
             ASSERT_FALSE(db->Search().AirportNotFound);
             ASSERT_EQ(db->Combo1->count(), 16);
             l(db);
         }},
        {"airport database, airport not found",
         [](const Look& l) {
             FrmArptDB* db = AirportDatabaseForm();
             ASSERT_NE(db, nullptr);
             db->Text1->setText(QStringLiteral("QQQQ"));
             db->CmndFind->click();
             ASSERT_TRUE(db->Search().AirportNotFound);
             l(db);
             db->CmndCancel->click();
         }},
        {"database update", [&t](const Look& l) { t.mnuAirportsUpdate->trigger(); l(DatabaseUpdateForm()); }},
        {"database update while a check runs",
         [](const Look& l) { LookWhileRunning(DatabaseUpdateForm(), &FrmDbUpdate::CheckOnline, l); }},
        {"database update while an update runs",
         [](const Look& l) {
             OpenDatabaseUpdate();
             LookWhileRunning(DatabaseUpdateForm(), &FrmDbUpdate::Update, l);
         }},
    };
    for (const auto& [state, show] : states) {
        SCOPED_TRACE(state);
        show([&look, state = state](QWidget* w) {
            look(w, state);
            if (!w) return;
            QString file = QStringLiteral("layout_") + QString::fromStdString(state) + QStringLiteral(".png");
            for (QChar& c : file)
                if (c == QLatin1Char(' ') || c == QLatin1Char(',')) c = QLatin1Char('_');
            test::GrabWindow(*w, file);
        });
    }
}

// No two widgets of a frame overlap in every other window: the splash, the
// About box, the help window at its design and its least size, the print
// dialog, the output editor, the airport database before a search, with an
// airport's report and with none found, the update window idle and while a
// check or an update waits for the server.
TEST(Layout, NoTwoWidgetsOfADialogOverlap) {
    Running prog;
    LookAtTheOtherWindows(prog, [](QWidget* w, const std::string& state) { ExpectApart(w, state); });
}

// The refusal note stays whole on the screen, covering no control, wherever
// the window stands: partly off each edge of the screen, against each edge,
// inside. Boxes near each side of the takeoff and landing windows and one of
// weight and balance.
TEST(Layout, RefusalNotesStayOnTheScreen) {
    Running prog;
    const test::HookReplaced quiet(Form1WB::MessageBox(), [](QWidget*, const QString&) {});
    struct Place {
        const char* what;
        double across, down;  // the window's place: 0 against the left or top edge, 1 against the other
        int outX, outY;       // and then this far beyond it, in pixels
    };
    const Place places[] = {
        {"off the left edge", 0, 0.5, -200, 0},     {"off the right edge", 1, 0.5, 200, 0},
        {"off the top edge", 0.5, 0, 0, -200},      {"off the bottom edge", 0.5, 1, 0, 200},
        {"off the bottom right corner", 1, 1, 150, 150},
        {"against the left edge", 0, 0.5, 0, 0},    {"against the right edge", 1, 0.5, 0, 0},
        {"against the top edge", 0.5, 0, 0, 0},     {"against the bottom edge", 0.5, 1, 0, 0},
        {"inside", 0.5, 0.5, 0, 0},
    };
    auto refuseAt = [&places](QWidget* window, const std::vector<std::pair<QLineEdit*, QChar>>& boxes,
                              const std::string& which) {
        window->show();
        QApplication::processEvents();
        ASSERT_NE(window->screen(), nullptr);
        const QRect screen = window->screen()->availableGeometry();
        for (const Place& p : places) {
            const QSize frame = window->frameGeometry().size();
            window->move(screen.left() + int(p.across * (screen.width() - frame.width())) + p.outX,
                         screen.top() + int(p.down * (screen.height() - frame.height())) + p.outY);
            QApplication::processEvents();
            for (const auto& [box, key] : boxes) {
                const auto* filter = qobject_cast<const KeyFilterValidator*>(box->validator());
                ASSERT_NE(filter, nullptr) << box->objectName().toStdString();
                test::ExpectKeyRefused(box, key, RefusedInputHint(key.unicode(), filter->Accepts(u'-')),
                                       which + " " + p.what + ", " + box->objectName().toStdString());
            }
        }
    };
    Form1T& t = TakeoffForm();
    refuseAt(&t,
             {{t.Text1[to_box::ProposedWeight], '-'},
              {t.Text1[to_box::Elevation], '.'},
              {t.Text1[to_box::Stopway], 'x'},
              {t.Text1[to_box::RunwayLength], ','}},
             "takeoff");
    Form1L& l = LandingForm();
    refuseAt(&l,
             {{l.Text1[ld_box::LandingWeight], '.'},
              {l.Text1[ld_box::Elevation], 'x'},
              {l.Text1[ld_box::WindSpeed], '+'}},
             "landing");
    Form1WB& w = OpenWB(prog.Folder(), "1\r\n");
    refuseAt(&w, {{w.TextFuel[1], 'x'}}, "weight and balance");
}

TEST(Layout, DialogsShowEveryTextWhole) {
    Running prog;
    LookAtTheOtherWindows(prog, [](QWidget* w, const std::string& state) { ExpectWhole(w, state.c_str()); });
}

}  // namespace
}  // namespace cv612
