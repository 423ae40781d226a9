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
breakpoint, the anchors held exactly.
"""
import numpy as np

import fitlib

OUT = "perf/core/field_weight_lines.cpp"
LABELS = {"8": ["15", "16", "17", "19", "21", "23", "25", "27", "28"],
          "20": ["15", "16", "17", "18", "19", "20", "21", "22", "23", "25", "27"]}


def correction(data):
    g15 = fitlib.given_line(data["given"]["8|15"])
    g28 = fitlib.given_line(data["given"]["8|28"])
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
    g15 = fitlib.given_line(data["given"][f"{flaps}|15"])
    gt = fitlib.given_line(data["given"][f"{flaps}|{top}"])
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
        out.append(fitlib.fit_structure(f"line {lab}", struct, xs, ys, points=pts,
                                        note=f"lines 15 and {top} blended at {t:.9f}"))
    return out


def generate():
    data = fitlib.load_given("field_weight")
    tables = [fitlib.Table(f"kFieldWeightF{f}", lines_for(f, data), 0.0015,
                           "Guide lines in order of their label, readings in thousands of kg.")
              for f in ("8", "20")]
    return OUT, fitlib.write_cpp(OUT, tables, "Dry takeoff field length chart, weight stage, flaps 8 and 20.")
