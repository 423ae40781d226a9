// The checks that a window enabled again after another served it has its
// focus back on the control that held it, also once the window system
// activates it again; and the windows the program activates.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"
#include "tests/gui_test_support.h"

namespace cv612::test {

// While it lives, the windows the program activates, in order; each is
// activated as the program would. (The offscreen platform activates a window
// it shows by itself: only this tells that the program asked for it.)
struct ActivationsSeen {
    std::vector<QPointer<QWidget>> windows;
    HookReplaced<std::function<void(QWidget*)>> hook{WindowActivation(), [this](QWidget* w) {
                                                         windows.emplace_back(w);
                                                         w->activateWindow();
                                                     }};
    // The window activated last, nullptr when none was since the last Clear.
    QWidget* Last() const { return windows.empty() ? nullptr : windows.back().data(); }
    void Clear() { windows.clear(); }
};

// The takeoff window, or the landing window switched to from it, shown; and
// its input box Text1(i).
inline TakeoffLandingWindow& ShownTakeoffOrLanding(bool landing) {
    if (landing && !LandingForm().isVisible()) TakeoffForm().mnuLanding->trigger();
    return landing ? static_cast<TakeoffLandingWindow&>(LandingForm()) : TakeoffForm();
}
inline QLineEdit* TakeoffOrLandingBox(bool landing, int i) {
    return landing ? LandingForm().Text1[i] : TakeoffForm().Text1[i];
}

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
