// Chart lines as data.
//
// Every line of every flight-manual chart is a chain of polynomial pieces in
// one input, with ascending breakpoints. A piece holds from its breakpoint
// (inclusive) up to the next one; the first piece also holds below the first
// breakpoint and the last one above the last. Coefficients are stored exactly
// as printed in the chart data; a piece is c0 + c1*x + c2*x*x + ... (powers are
// plain products).
//
// Each line says whether it is given in full by the chart data or was fitted
// by our chart generator (tools/chartfit) into its prescribed structure.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace cv612 {

enum class LineSource : std::uint8_t { Given, Fitted };

// Breakpoint of a line's first piece: it holds for every input below the next.
inline constexpr double kBelow = -std::numeric_limits<double>::infinity();

struct Piece {
    double from;   // breakpoint from which the piece holds (kBelow for the first)
    int deg;       // 0..4
    double c[5];   // c0..c4
};

struct ChartLine {
    const char* label;
    LineSource source;
    std::span<const Piece> pieces;
};

// c0 + c1*x + c2*x*x + c3*x*x*x + c4*x*x*x*x, up to the piece's degree.
inline double PieceValue(const Piece& p, double x) {
    double v = p.c[0];
    if (p.deg >= 1) v += p.c[1] * x;
    if (p.deg >= 2) v += p.c[2] * (x * x);
    if (p.deg >= 3) v += p.c[3] * (x * x * x);
    if (p.deg >= 4) v += p.c[4] * (x * x * x * x);
    return v;
}

// The piece that holds at x: a value on a breakpoint takes the upper piece.
inline const Piece& PieceAt(const ChartLine& line, double x) {
    std::size_t i = 0;
    while (i + 1 < line.pieces.size() && x >= line.pieces[i + 1].from) ++i;
    return line.pieces[i];
}

// The same with a strict comparison: a value on a breakpoint takes the lower
// piece (the few charts that read their breakpoints this way say so).
inline const Piece& PieceAtStrict(const ChartLine& line, double x) {
    std::size_t i = 0;
    while (i + 1 < line.pieces.size() && x > line.pieces[i + 1].from) ++i;
    return line.pieces[i];
}

inline double EvalLine(const ChartLine& line, double x) { return PieceValue(PieceAt(line, x), x); }
inline double EvalLineStrict(const ChartLine& line, double x) {
    return PieceValue(PieceAtStrict(line, x), x);
}

// A family of lines registered with the table check.
struct ChartTable {
    const char* name;
    std::span<const ChartLine> lines;
    // Largest jump allowed between the two pieces that meet at a breakpoint,
    // in the unit of the line's value.
    double maxJump;
};

// Largest |jump| of a line at its breakpoints (0 for a single piece).
double MaxBreakpointJump(const ChartLine& line);

// The line's structure in the chart data's notation: a letter per piece
// (C, L, Q, K, and 4 for a quartic) and between two letters the breakpoint
// from which the next piece holds, e.g. "L 42.6277 L".
std::string LineStructure(const ChartLine& line);

// Every chart table of the program. Each subsystem adds its own.
std::vector<ChartTable> AllChartTables();
void AppendCoreTables(std::vector<ChartTable>& out);
void AppendClimbTables(std::vector<ChartTable>& out);
void AppendRunwayTables(std::vector<ChartTable>& out);
void AppendLandingTables(std::vector<ChartTable>& out);

}  // namespace cv612
