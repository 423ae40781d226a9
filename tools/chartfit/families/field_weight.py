"""Dry takeoff field length chart, weight stage (flaps 8 and 20).

Given: the lines 15 and 28 (flaps 8) and 15 and 27 (flaps 20). Pinned: the
flaps-8 lines 21 and 23 give 18.8262493 and 20.6612992 at RwyRefLine 2.0.

Model (see MODELS.md, "field_weight"): with s = (L - 15) / (Ltop - 15) the
line labelled L is W15 + t(s) (Wtop - W15), t(s) = s + s (1 - s)(a + b s).
The correction s (1 - s)(a + b s) vanishes on the given lines; a and b are
solved from the two flaps-8 anchors. The flaps-20 chart has no anchor of its
own and takes the same t(s). t rises with s for the solved a, b, so the lines
rise with their label and never cross wherever W15 < Wtop. Fit range:
RwyRefLine 0.9 to 4.3 every 0.005, equal weights, values continuous at every
breakpoint, the anchors held exactly. Line 16 is also kept within the slope
bound that keeps readings extrapolated below line 15 rising (_bound_slope).
"""
import numpy as np

import fitlib

OUT = "perf/core/field_weight_lines.cpp"
EXTRAP_K = 5.0        # guide-line spacings below line 15 the weight must still rise over
SLOPE_MARGIN = 0.02   # thousands of kg per unit of RwyRefLine
LABELS = {"8": ["15", "16", "17", "19", "21", "23", "25", "27", "28"],
          "20": ["15", "16", "17", "18", "19", "20", "21", "22", "23", "25", "27"]}


def correction(data):
    g15 = fitlib.given_line_tracked(data["given"]["8|15"])
    g28 = fitlib.given_line_tracked(data["given"]["8|28"])
    rows, rhs = [], []
    for a in data["anchors"]:
        x, y = float(a["x"]), float(a["y"])
        s = (float(a["line"]) - 15.0) / 13.0
        t = (y - float(g15(x))) / float(g28(x) - g15(x))
        rows.append([s * (1 - s), s * s * (1 - s)])
        rhs.append(t - s)
    a, b = np.linalg.solve(np.array(rows), np.array(rhs))
    return float(a), float(b)


def lines_for(flaps, data):
    a, b = correction(data)
    top = LABELS[flaps][-1]
    g15 = fitlib.given_line_tracked(data["given"][f"{flaps}|15"])
    gt = fitlib.given_line_tracked(data["given"][f"{flaps}|{top}"])
    xs = np.arange(0.9, 4.3 + 1e-9, 0.005)
    out = []
    for lab in LABELS[flaps]:
        struct = data["structures"][flaps][lab]
        if lab in ("15", top):
            line = g15 if lab == "15" else gt
            assert fitlib.same_structure(line, struct), (flaps, lab)
            line.label = f"line {lab}"
            out.append(line)
            continue
        s = (float(lab) - 15.0) / (float(top) - 15.0)
        t = s + s * (1 - s) * (a + b * s)
        ys = g15(xs) + t * (gt(xs) - g15(xs))
        pts = [(float(p["x"]), float(p["y"])) for p in data["anchors"] if p["flaps"] == flaps and p["line"] == lab]
        note = f"lines 15 and {top} blended at {t:.9f}"
        line = fitlib.fit_structure(f"line {lab}", struct, xs, ys, points=pts, note=note)
        if lab == "16":
            line = _bound_slope(line, g15, struct, xs, ys, pts, note)
        out.append(line)
    return out


def _slope(f, x, h=1e-6):
    return (f(x + h) - f(x - h)) / (2 * h)


def _bound_slope(line, g15, struct, xs, ys, pts, note):
    """Below line 15 the weight stage extrapolates with lines 15 and 16:
    W = W15 - k (W16 - W15), k = 15 - TempAltRefLine. It rises with RwyRefLine
    for every k up to EXTRAP_K only when W16' <= (1 + 1/EXTRAP_K) W15'. Where
    the fit breaks that bound (its pieces cannot follow every kink of the given
    line 15), the slope at the worst point is held at the bound less a margin
    and the line is solved again, until no sample breaks it."""
    grid = np.arange(0.5, 5.0 + 1e-9, 0.001)
    slopes = []
    for _ in range(40):
        lim = (1 + 1 / EXTRAP_K) * _slope(g15, grid)
        excess = _slope(line, grid) - lim
        i = int(np.argmax(excess))
        if excess[i] <= 0:
            return line
        slopes.append((float(grid[i]), float(lim[i]) - SLOPE_MARGIN))
        line = fitlib.fit_structure(line.label, struct, xs, ys, points=pts, slopes=slopes,
                                    note=note + f", slope held at {len(slopes)} point(s)")
    raise AssertionError("slope bound not met: " + line.label)


def generate():
    data = fitlib.load_given("field_weight")
    tables = [fitlib.Table(f"kFieldWeightF{f}", lines_for(f, data), 0.0015,
                           "Guide lines in order of their label, readings in thousands of kg.")
              for f in ("8", "20")]
    cpp = fitlib.write_cpp(OUT, tables, "Dry takeoff field length chart, weight stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
