// Support for the window tests: one QApplication for the test program, a
// fresh temporary program folder, and a wait for the event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/data_folder.h"
#include "app/module1.h"
#include "app/switching.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"

namespace cv612::test {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "cv612_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                         : qgetenv("QT_QPA_PLATFORM"));
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// While it lives, a program hook (a message box, a dialog) is replaced by
// another; the one before comes back at the end of the scope, also when a
// fatal assertion ends the test early.
template <class Fn>
class HookReplaced {
public:
    template <class With>
    HookReplaced(Fn& hook, With&& with) : hook_(hook), saved_(std::exchange(hook, Fn(std::forward<With>(with)))) {}
    ~HookReplaced() { hook_ = std::move(saved_); }
    HookReplaced(const HookReplaced&) = delete;
    HookReplaced& operator=(const HookReplaced&) = delete;

private:
    Fn& hook_;
    Fn saved_;
};
template <class Fn, class With>
HookReplaced(Fn&, With&&) -> HookReplaced<Fn>;

// The bytes of a file; empty when it cannot be read.
inline QByteArray FileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes `file` hold `bytes` and nothing else (a test's own file).
inline void PutFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << file.toStdString();
}

// Runs the event loop until `done` holds or `ms` milliseconds have passed.
inline bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A widget's object name for a failure message ("none" for no widget).
inline std::string Named(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("none"); }

// Saves a picture of a window as `name` (a PNG file) for a look at its layout
// when CV612_GRAB_DIR is set.
inline void GrabWindow(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("CV612_GRAB_DIR");
    if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(name));
}

// A started program on a temporary program folder: Main has run, the splash
// is up; the destructor destroys every window and resets the state.
class StartedProgram {
public:
    StartedProgram() {
        EnsureApp();
        UnloadAllForms();
        ResetAppState();
        ResetPerfState();
        ResetSwitchingForTests();
        SetAppFolderOverride(dir_.path());
        Main();
    }
    ~StartedProgram() {
        UnloadAllForms();
        QApplication::processEvents();
        SetAppFolderOverride(QString());
        ResetAppState();
        ResetPerfState();
    }
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

}  // namespace cv612::test
