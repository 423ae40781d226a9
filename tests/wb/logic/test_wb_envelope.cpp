#include <gtest/gtest.h>

#include "tests/wb/logic/wb_example.h"
#include "wb/logic/wb_envelope.h"
#include "wb/logic/wb_go.h"

namespace cv612::wb {
namespace {

constexpr double kW = 5900, kH = 6741;

TEST(WBEnvelope, Scale) {
    const EnvelopeScale sc = ScaleOf(kW, kH);
    EXPECT_NEAR(sc.X(7), 0.3 * kW, 1e-9 * kW);
    EXPECT_NEAR(sc.X(37), 0.9 * kW, 1e-9 * kW);
    EXPECT_NEAR(sc.Y(kMaxRampWeight + 300), 0.1 * kH, 1e-9 * kH);
    EXPECT_NEAR(sc.Y(13750), 0.85 * kH, 1e-9 * kH);
    EXPECT_NEAR(sc.dy, 0.75 * kH / 10704, 1e-12);
    // The maximum takeoff weight line lies 159 kg below the ramp line.
    const auto p = PlaceWeightLines(kW, kH, WBState{}, 0);
    EXPECT_NEAR(p.LineMaxTOW.y1 - p.LineMaxRampW.y1, 159 * sc.dy, 1e-3);
    // Lines run across the frame; an empty BOW box puts the BOW line at
    // y(0), below the frame.
    EXPECT_EQ(p.LineMLW.x1, 0);
    EXPECT_EQ(p.LineMLW.x2, static_cast<float>(kW));
    EXPECT_EQ(p.LineBOW.y1, static_cast<float>(sc.Y(0)));
    EXPECT_GT(p.LineBOW.y1, kH);
    EXPECT_EQ(p.TopMRW, static_cast<float>(sc.Y(kMaxRampWeight) - 270));
    EXPECT_EQ(p.TopMZW, static_cast<float>(sc.Y(kMaxZFWeight) + 50));
}

TEST(WBEnvelope, Outlines) {
    const auto lines = PlaceEnvelope(kW, kH);
    ASSERT_EQ(lines.size(), 16u);
    const EnvelopeScale sc = ScaleOf(kW, kH);
    // Outline A runs from (9, 16329) and ends at (35, 16329), open at the bottom.
    EXPECT_EQ(lines[0].x1, static_cast<float>(sc.X(9)));
    EXPECT_EQ(lines[0].y1, static_cast<float>(sc.Y(16329)));
    EXPECT_EQ(lines[6].x2, static_cast<float>(sc.X(35)));
    EXPECT_EQ(lines[2].y1, static_cast<float>(sc.Y(kMaxTOWeight)));
    // Outline B is closed at (11, 13608) and reaches the ramp maximum.
    EXPECT_EQ(lines[7].x1, lines[15].x2);
    EXPECT_EQ(lines[7].y1, lines[15].y2);
    EXPECT_EQ(lines[10].y1, static_cast<float>(sc.Y(kMaxRampWeight)));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (i == 6) continue;  // between the outlines
        EXPECT_EQ(lines[i].x2, lines[i + 1].x1) << i;
        EXPECT_EQ(lines[i].y2, lines[i + 1].y1) << i;
    }
}

TEST(WBEnvelope, PointsAndLegend) {
    // Parked: 41 %MAC at 0.98 W on the maximum weights.
    WBState parked;
    ParkResults(parked);
    const auto p = PlaceWeightLines(kW, kH, parked, 14000);
    const EnvelopeScale sc = ScaleOf(kW, kH);
    EXPECT_NEAR(p.Image2.left + 220, 0.98 * kW, 1e-2);
    EXPECT_NEAR(p.Shape1.left + 55, 0.98 * kW, 1e-2);
    EXPECT_EQ(p.Image2.top, static_cast<float>(sc.Y(kMaxTOWeight) - 220));
    EXPECT_EQ(p.Shape1.top, static_cast<float>(sc.Y(kMaxLDWeight) - 55));
    EXPECT_EQ(p.Shape2.top, static_cast<float>(sc.Y(kMaxZFWeight) - 55));
    EXPECT_EQ(p.TopLegend1, static_cast<float>(kH - 750 + 120));
    EXPECT_EQ(p.TopLegend2, static_cast<float>(kH - 370 - 60));
    EXPECT_EQ(p.TopLegend3, static_cast<float>(kH - 180 - 50));
    EXPECT_EQ(p.ImageTOWcopy.left, -90);
    // After the worked example's Go the points sit at the rounded CGs and
    // the unrounded weights.
    WBState s = test::ExampleConfig();
    WBBoxes b = test::ExampleBoxes();
    ASSERT_TRUE(Go(s, b).Computed);
    const auto q = PlaceWeightLines(kW, kH, s, 14000);
    EXPECT_DOUBLE_EQ(q.TOWpercMAC, 11.4);
    EXPECT_DOUBLE_EQ(q.LDWpercMAC, 9.8);
    EXPECT_EQ(q.Image2.left, static_cast<float>(sc.X(11.4) - 220));
    EXPECT_EQ(q.Shape1.top, static_cast<float>(sc.Y(15210) - 55));
}

}  // namespace
}  // namespace cv612::wb
