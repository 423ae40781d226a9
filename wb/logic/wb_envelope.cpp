/*
 * Turns the envelope's fixed limits and a computed loading into frame coordinates. ScaleOf fixes
 * one linear mapping from %MAC and kg to twips; PlaceEnvelope and PlaceWeightLines each build
 * their own scale from W and H, so the two share no state and may be called in any order.
 */
#include "wb/logic/wb_envelope.h"

#include "base/rounding.h"

namespace cv612::wb {

// Example: W = 6000 gives dx = 6000 × 0.6 / 30 = 120 and x0 = 5400 − 37 × 120 = 960, so X(7) =
// 1800 (0.3 W) and X(37) = 5400 (0.9 W).
EnvelopeScale ScaleOf(double W, double H) {
    EnvelopeScale s;
    s.W = W;
    s.H = H;
    s.dx = W * 0.6 / 30;
    s.x0 = W * 0.9 - 37 * s.dx;
    s.dy = H * 0.75 / (kMaxRampWeight - 13450);
    s.y0 = (kMaxRampWeight + 300) * s.dy + H * 0.1;
    return s;
}

// The first vertex is not repeated at the end, so the bottom of this outline stays open.
std::vector<CgWeight> OutlineA() {
    return {{9, 16329}, {7, 17237}, {7, kMaxTOWeight}, {26, kMaxTOWeight},
            {35, 23519}, {37, 23315}, {37, 16933}, {35, 16329}};
}

std::vector<CgWeight> OutlineB() {
    return {{11, 13608}, {11, 15422}, {9, 16329}, {9, kMaxRampWeight}, {24, kMaxRampWeight},
            {35, 23519}, {35, 16329}, {32, 15422}, {32, 13608}, {11, 13608}};
}

std::vector<PlacedLine> PlaceEnvelope(double W, double H) {
    const EnvelopeScale sc = ScaleOf(W, H);
    std::vector<PlacedLine> lines;
    // Only consecutive vertices are joined, never the last back to the first: the eight vertices
    // of A give seven lines, the ten of B nine.
    for (const auto& outline : {OutlineA(), OutlineB()}) {
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            lines.push_back({static_cast<float>(sc.X(outline[i].cg)), static_cast<float>(sc.Y(outline[i].kg)),
                             static_cast<float>(sc.X(outline[i + 1].cg)),
                             static_cast<float>(sc.Y(outline[i + 1].kg))});
        }
    }
    return lines;
}

WeightLinesPlacement PlaceWeightLines(double W, double H, const WBState& s, double bow) {
    const EnvelopeScale sc = ScaleOf(W, H);
    WeightLinesPlacement p{};
    // The points are placed at these rounded CGs, so each marker sits at the %MAC the legend
    // shows.
    p.TOWpercMAC = RoundHalfUpTenths(s.TOCG);
    p.LDWpercMAC = RoundHalfUpTenths(s.LDCG);
    p.ZFWpercMAC = RoundHalfUpTenths(s.ZFCG);
    auto across = [&](double kg) {
        const float y = static_cast<float>(sc.Y(kg));
        return PlacedLine{0, y, static_cast<float>(W), y};
    };
    p.LineMaxRampW = across(kMaxRampWeight);
    p.LineMaxTOW = across(kMaxTOWeight);
    p.LineMLW = across(kMaxLDWeight);
    p.LineMZW = across(kMaxZFWeight);
    p.LineBOW = across(bow);
    // Y grows downwards: the ramp label sits 270 twips above its line, the other labels 50 below
    // theirs.
    p.TopMRW = static_cast<float>(sc.Y(kMaxRampWeight) - 270);
    p.TopMTW = static_cast<float>(sc.Y(kMaxTOWeight) + 50);
    p.TopMLW = static_cast<float>(sc.Y(kMaxLDWeight) + 50);
    p.TopMZW = static_cast<float>(sc.Y(kMaxZFWeight) + 50);
    p.TopBOWline = static_cast<float>(sc.Y(bow) + 50);
    p.Image2 = {static_cast<float>(sc.X(p.TOWpercMAC) - 220), static_cast<float>(sc.Y(s.WBTOWeight) - 220)};
    // The 55 offset is half the 110 square, so the landing and zero-fuel marks are centred on
    // their points.
    p.Shape1 = {static_cast<float>(sc.X(p.LDWpercMAC) - 55), static_cast<float>(sc.Y(s.WBLDWeight) - 55)};
    p.Shape2 = {static_cast<float>(sc.X(p.ZFWpercMAC) - 55), static_cast<float>(sc.Y(s.WBZFWeight) - 55)};
    // The legend symbols keep fixed distances from the frame's bottom edge, whatever the scale.
    p.ImageTOWcopy = {-90, static_cast<float>(H - 750)};
    p.ShapeLDWcopy = {90, static_cast<float>(H - 370)};
    p.ShapeZFWcopy = {90, static_cast<float>(H - 180)};
    p.TopLegend1 = p.ImageTOWcopy.top + 120;
    p.TopLegend2 = p.ShapeLDWcopy.top - 60;
    p.TopLegend3 = p.ShapeZFWcopy.top - 50;
    return p;
}

}  // namespace cv612::wb
