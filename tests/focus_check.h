// The check that a window enabled again after another served it has its
// focus back on the control that held it, also once the window system
// activates it again.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "tests/gui_test_support.h"

namespace cv612::test {

// The window active, the focus on `held` (a control that is not the first
// of the window's tab order).
inline void PutFocus(QWidget& window, QWidget* held) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    held->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), held);
}

inline void ExpectFocusBack(QWidget& window, QWidget* held) {
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.focusWidget(), held) << Named(window.focusWidget());
    // The window system activates the window again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), held) << Named(QApplication::focusWidget());
}

}  // namespace cv612::test
