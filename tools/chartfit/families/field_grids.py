"""Dry takeoff field length chart, slope and wind corrections of the runway
lengths (flaps 8 and 20).

Given in full: the go-length wind grids, the stop-length slope and wind grids,
and the first and last lines of the go-length slope grids. The other
go-length slope lines have only their structure.

Model (see MODELS.md, "field_grids"): the correction D(s) = line(s) - nominal
is interpolated linearly in the nominal length between the given first and
last lines: D_k = D_first + (k / 12)(D_last - D_first). Pinned: every line
gives its nominal length at s = 0; the worked readings of the chart (flaps 8:
the 2000 m line 1871.105407 at 1 %; 1250.071561 for 1300 m at 2 %, read
through the 1400 m and 1600 m lines, pins the 1600 m line at 1465.856878;
2225.521742 for 2100 m at -1 % pins the mean of the 2000 m and 2200 m lines,
split by the smallest change of their model values). Fit range: slope -2.5 to
2.5 % every 0.01 %, equal weights, values continuous at every breakpoint.
"""
import numpy as np

import fitlib

OUT = "perf/core/field_grids_lines.cpp"
NOMINAL = {"8": [1400 + 200 * k for k in range(13)], "20": [1000 + 200 * k for k in range(13)]}


def go_slope(flaps, data):
    gs = data["go_slope"]
    noms = NOMINAL[flaps]
    first = fitlib.given_line_tracked(gs["given"][f"{flaps}|{noms[0]}"])
    last = fitlib.given_line_tracked(gs["given"][f"{flaps}|{noms[-1]}"])

    def model(k):
        return lambda s: noms[k] + (first(s) - noms[0]) + (k / 12.0) * ((last(s) - noms[-1]) - (first(s) - noms[0]))

    pins = {k: [(0.0, float(noms[k]))] for k in range(1, 12)}
    for a in gs["anchors"]:
        if a["flaps"] != flaps:
            continue
        x, y = float(a["x"]), float(a["y"])
        if a["kind"] == "point":
            pins[noms.index(int(a["line"]))].append((x, y))
        elif a["kind"] == "extrap":
            lo, hi, L = int(a["lo"]), int(a["hi"]), float(a["length"])
            r = (hi - L) / (hi - lo)           # value = c_hi - (c_hi - c_lo) r
            klo, khi = noms.index(lo), noms.index(hi)
            c_lo = float(first(x)) if klo == 0 else float(model(klo)(x))
            assert klo == 0
            pins[khi].append((x, (y - r * c_lo) / (1 - r)))
        else:
            lo, hi, L = int(a["lo"]), int(a["hi"]), float(a["length"])
            f = (L - lo) / (hi - lo)
            klo, khi = noms.index(lo), noms.index(hi)
            n = np.array([1 - f, f])
            p = np.array([float(model(klo)(x)), float(model(khi)(x))])
            c = p + n * (y - n @ p) / (n @ n)
            pins[klo].append((x, float(c[0])))
            pins[khi].append((x, float(c[1])))
    xs = np.arange(-2.5, 2.5 + 1e-9, 0.01)
    out = []
    for k, nom in enumerate(noms):
        struct = gs["structures"][flaps][str(nom)]
        if k in (0, 12):
            line = first if k == 0 else last
            assert fitlib.same_structure(line, struct), (flaps, nom)
            line.label = f"{nom} m"
            out.append(line)
            continue
        out.append(fitlib.fit_structure(f"{nom} m", struct, xs, model(k)(xs), points=pins[k],
                                        note=f"correction of the {noms[0]} m and {noms[-1]} m lines blended at {k}/12"))
    return out


def generate():
    data = fitlib.load_given("field_grids")
    tables = []
    for f in ("8", "20"):
        tables.append(fitlib.Table(f"kGoSlopeF{f}", go_slope(f, data), 0.6,
                                   "Go-length slope grid: corrected length (m) over RwySlope, lines by nominal length."))
        for key, name, what in (("go_wind", "GoWind", "Go-length wind grid: over WindComp"),
                                ("stop_slope", "StopSlope", "Stop-length slope grid: over RwySlope"),
                                ("stop_wind", "StopWind", "Stop-length wind grid: over WindComp")):
            tables.append(fitlib.Table(f"k{name}F{f}", [fitlib.given_line_tracked(l) for l in data[key][f]], 0.6,
                                       what + ", lines by nominal length (given as printed)."))
    cpp = fitlib.write_cpp(OUT, tables, "Dry takeoff field length chart, slope and wind corrections, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
