// The help window FormHelp1 ("Help Instructions"): seven rich-text documents
// in the program folder, one per topic, chosen with a row of buttons.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

class QPushButton;

namespace cv612 {

class DocumentBox;

// The window's place on a screen, all in twips: wider than the screen it
// becomes 0.95 of the screen's width at the left edge, higher than the
// screen 0.9 of its height at the top edge.
QRect HelpWindowPlacement(const QRect& window, int screenWidth, int screenHeight);

// How a help document that cannot be read is reported: a message box unless
// replaced (tests).
using HelpMessageFn = std::function<void(QWidget* parent, const QString& text)>;
HelpMessageFn& HelpMessage();

// The largest help document read: the program's own are a few kilobytes.
inline constexpr std::size_t kHelpDocumentMaxBytes = std::size_t{16} << 20;

class FormHelp1 : public QWidget {
    Q_OBJECT
public:
    FormHelp1();

    // Command1..Command7 (index 1..7) and CommandClose.
    std::array<QPushButton*, 8> Command{};
    QPushButton* CommandClose = nullptr;
    DocumentBox* RTBox1 = nullptr;

    // Places RTBox1 at left 30, top 500, the window's width - 200 wide and its
    // height - 930 high (twips).
    void PositionRTBox1();
    // Loads the topic's document (1..7) into RTBox1; false (the box keeps
    // what it showed) when it cannot be read or its lines reach further down
    // than the box lays out.
    bool ShowTopic(int topic);
    // The document file name of a topic ("dvbh01.hlp" ...).
    static QString DocumentName(int topic);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int OuterWidthTw() const;
    int OuterHeightTw() const;
};

// Shows the help window: loaded with "Quick Start" when it is not open,
// otherwise only brought forward with the topic it shows. The window that
// asked for it is `served` (ShowActive).
FormHelp1& ShowHelp(QWidget* served = nullptr);
FormHelp1* HelpIfOpen();

}  // namespace cv612
