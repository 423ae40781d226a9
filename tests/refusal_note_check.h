// Checks of the note a box shows when it refuses a key or a paste: what it
// says, that it covers no control of its window and takes no click, and a
// click routed as the window system routes a real one.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <utility>
#include <vector>

#include "screens/vb_widgets.h"

namespace cv612::test {

// A click where the pilot aims it on the screen: the window on top at that
// point takes it, and in it the widget under the point. Returns that widget.
inline QWidget* ClickAt(QPoint global) {
    QWidget* target = QApplication::widgetAt(global);
    if (target) QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    return target;
}

inline QPoint CentreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// The controls of `window` a click or a key goes to (buttons, option buttons
// and check boxes, boxes, lists, output boxes, scroll bars, the menu bar),
// where the screen shows them: each cut by the widgets around it.
inline std::vector<std::pair<QWidget*, QRect>> ControlsOnScreen(QWidget* window) {
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !w->isVisibleTo(window)) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QTextEdit*>(w) && !qobject_cast<QScrollBar*>(w) && !qobject_cast<QMenuBar*>(w))
            continue;
        QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
            shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (!shown.isEmpty()) out.emplace_back(w, shown);
    }
    return out;
}

// The window's refusal note stands for `box` with `hint`, lies whole inside
// the part of the window's screen windows may take, covers no control of the
// window and lets clicks through.
inline void ExpectRefusalNote(QLineEdit* box, const std::string& hint, const std::string& what) {
    QWidget* window = box->window();
    const RefusalNote* note = RefusalNote::Of(window);
    ASSERT_NE(note, nullptr) << what;
    ASSERT_TRUE(note->isVisible()) << what;
    EXPECT_EQ(note->Box(), box) << what;
    EXPECT_EQ(note->text().toStdString(), hint) << what;
    EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents)) << what;
    EXPECT_TRUE(note->windowFlags().testFlag(Qt::WindowTransparentForInput)) << what;
    const QRect at = note->frameGeometry();
    ASSERT_NE(window->screen(), nullptr) << what;
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(at)) << what << ": the note at " << at.x() << "," << at.y() << " " << at.width()
                                     << "x" << at.height() << " leaves the screen " << screen.width() << "x"
                                     << screen.height() << " at " << screen.x() << "," << screen.y();
    for (const auto& [w, place] : ControlsOnScreen(window))
        EXPECT_FALSE(place.intersects(at)) << what << ": the note covers " << w->objectName().toStdString();
}

// Clicks into `box` and types `key`, which the box must refuse with `hint`.
inline void ExpectKeyRefused(QLineEdit* box, QChar key, const std::string& hint, const std::string& what) {
    QTest::mouseClick(box, Qt::LeftButton);
    const QString before = box->text();
    QTest::keyClick(box, key.toLatin1());
    EXPECT_EQ(box->text(), before) << what;
    ExpectRefusalNote(box, hint, what);
}

// Clicks into `box` and pastes `text` with Ctrl+V, which the box must refuse
// with `hint`.
inline void ExpectPasteRefused(QLineEdit* box, const QString& text, const std::string& hint, const std::string& what) {
    QTest::mouseClick(box, Qt::LeftButton);
    const QString before = box->text();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), before) << what;
    ExpectRefusalNote(box, hint, what);
}

}  // namespace cv612::test
