// How a window asks for another window: the switches between the main
// windows, the Exit menus and the dialogs. The windows know only this small
// interface; the program (app/) implements it and installs it at start-up, so
// app/ depends on screens/ and never the reverse. A window joins by adding its
// identifier here and its handling to the program's implementation.
#pragma once

class QWidget;

namespace cv612 {

class TakeoffLandingWindow;

// The main windows, of which exactly one is shown at a time.
enum class MainWindowId { Takeoff, Landing, WB };

// The windows opened from a main window.
enum class DialogId { About, Help, OutputEditor, Print, AirportDatabase, DatabaseUpdate };

class Navigation {
public:
    virtual ~Navigation() = default;
    // The top-level menus "&Takeoff", "&Landing" and "&Weight && Bal." of
    // window `from` (its own entry does nothing).
    virtual void SwitchTo(MainWindowId from, MainWindowId to) = 0;
    // "E&xit" of window `from`.
    virtual void Exit(MainWindowId from) = 0;
    // Opens a dialog for window `from`; `parent` is that window.
    virtual void Open(DialogId dialog, MainWindowId from, QWidget* parent) = 0;
    // The takeoff or landing window, built (hidden) when it does not exist:
    // the copy buttons read the other window's airport and weather boxes.
    virtual TakeoffLandingWindow& TakeoffOrLanding(MainWindowId which) = 0;
};

// The navigation installed by the program; before that (window tests of
// screens/ alone) one that does nothing, except building a window asked for.
Navigation& Nav();
// Installs `nav` (not owned; nullptr puts the do-nothing one back).
void SetNavigation(Navigation* nav);

}  // namespace cv612
