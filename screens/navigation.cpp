#include "screens/navigation.h"

#include <QPointer>

#include "screens/form1l.h"
#include "screens/form1t.h"

namespace cv612 {

namespace {

// Without the program around the windows, switches and dialogs do nothing;
// a window asked for is built once and kept.
class NoNavigation : public Navigation {
public:
    void SwitchTo(MainWindowId, MainWindowId) override {}
    void Exit(MainWindowId) override {}
    void Open(DialogId, MainWindowId, QWidget*) override {}
    TakeoffLandingWindow& TakeoffOrLanding(MainWindowId which) override {
        if (which == MainWindowId::Landing) {
            if (!landing_) landing_ = new Form1L();
            return *landing_;
        }
        if (!takeoff_) takeoff_ = new Form1T();
        return *takeoff_;
    }

private:
    QPointer<Form1T> takeoff_;
    QPointer<Form1L> landing_;
};

Navigation*& Installed() {
    static Navigation* nav = nullptr;
    return nav;
}

}  // namespace

Navigation& Nav() {
    static NoNavigation none;
    Navigation* nav = Installed();
    return nav ? *nav : none;
}

void SetNavigation(Navigation* nav) { Installed() = nav; }

}  // namespace cv612
