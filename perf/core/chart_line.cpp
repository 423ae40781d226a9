/*
 * Checks and describes chart lines and gathers every registered table: the largest jump at
 * breakpoints, a compact structure string per line, and the combined table list from each
 * subsystem.
 */
#include "perf/core/chart_line.h"

#include <cmath>
#include <cstdio>

namespace cv612 {

double MaxBreakpointJump(const ChartLine& line) {
    double worst = 0;
    for (std::size_t i = 1; i < line.pieces.size(); ++i) {
        const double b = line.pieces[i].from;
        // Both neighbouring pieces are evaluated at the upper piece's breakpoint, so a continuous
        // line gives 0.
        const double jump = std::fabs(PieceValue(line.pieces[i], b) - PieceValue(line.pieces[i - 1], b));
        if (jump > worst) worst = jump;
    }
    return worst;
}

std::string LineStructure(const ChartLine& line) {
    static const char kLetter[] = {'C', 'L', 'Q', 'K', '4'};
    std::string s;
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
        const Piece& p = line.pieces[i];
        if (i > 0) {
            char buf[40];
            std::snprintf(buf, sizeof buf, " %.15g ", p.from);
            s += buf;
        }
        // A degree outside 0..4 shows as '?' instead of indexing past kLetter.
        s += (p.deg >= 0 && p.deg <= 4) ? kLetter[p.deg] : '?';
    }
    return s;
}

std::vector<ChartTable> AllChartTables() {
    std::vector<ChartTable> t;
    AppendCoreTables(t);
    AppendClimbTables(t);
    AppendRunwayTables(t);
    AppendLandingTables(t);
    return t;
}

}  // namespace cv612
