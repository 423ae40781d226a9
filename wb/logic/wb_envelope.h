// The CG envelope diagram: where its lines, points and legend go in a frame
// of width W and height H (twips, origin top left, y downwards). Weight runs
// upwards, CG in %MAC to the right: 7 %MAC at 0.3 W, 37 %MAC at 0.9 W; the
// maximum ramp weight + 300 kg at 0.1 H, 13750 kg at 0.85 H.
#pragma once

#include <array>
#include <vector>

#include "wb/logic/wb_calc.h"

namespace cv612::wb {

struct EnvelopeScale {
    double W = 0, H = 0;
    double dx = 0;  // twips per %MAC
    double x0 = 0;  // x of 0 %MAC
    double dy = 0;  // twips per kg
    double y0 = 0;  // y of 0 kg

    double X(double percMAC) const { return x0 + percMAC * dx; }
    double Y(double kg) const { return y0 - kg * dy; }
};
EnvelopeScale ScaleOf(double W, double H);

// A point of an outline: CG %MAC, weight kg.
struct CgWeight {
    double cg, kg;
};
// Outline A (open at the bottom, seven lines) and outline B (closed, nine
// lines): the vertices in drawing order, each line joining one to the next.
std::vector<CgWeight> OutlineA();
std::vector<CgWeight> OutlineB();

struct PlacedLine {
    float x1, y1, x2, y2;
};
struct PlacedBox {
    float left, top;
};

// Everything the drawing of the weights places, in the frame's twips.
struct WeightLinesPlacement {
    PlacedLine LineMaxRampW, LineMaxTOW, LineMLW, LineMZW, LineBOW;
    // Label tops (lefts are all 50).
    float TopMRW, TopMTW, TopMLW, TopMZW, TopBOWline;
    // Loading points: Image2 (takeoff, 480 square), Shape1 (landing) and
    // Shape2 (zero fuel), 110 square.
    PlacedBox Image2, Shape1, Shape2;
    // Legend symbols and texts.
    PlacedBox ImageTOWcopy, ShapeLDWcopy, ShapeZFWcopy;
    float TopLegend1, TopLegend2, TopLegend3;  // lefts 250
    // The points' CGs, rounded half up to 0.1 %MAC.
    double TOWpercMAC, LDWpercMAC, ZFWpercMAC;
};
// `bow`: the basic operating weight as the BOW box reads (leading number).
WeightLinesPlacement PlaceWeightLines(double W, double H, const WBState& s, double bow);

// The envelope's lines placed: outline A then B (sixteen lines).
std::vector<PlacedLine> PlaceEnvelope(double W, double H);

}  // namespace cv612::wb
