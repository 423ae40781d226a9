"""Wet-runway field length chart, runway stage (flaps 8 and 20): the slope and
wind corrections of the go and stop lengths, the V1/VR lines and the runway
reference lines.

Given in full: the clearway credit limits, the stop-length slope lines, the
reverser curves, the go caps, V1/VR lines 1 and 5 (line 5 with its two
coefficient sets), the ratio polynomials of the four intervals, the 2400 m go
slope, go wind and stop wind lines, and runway reference line 2.3 (flaps 20)
or 2.4 (flaps 8). The other lines have only their structure.

Model (see MODELS.md, "wet_rwyref"):
- Slope and wind lines. The correction D(x) = line(x) - nominal of the dry
  chart's line of the same nominal length (same flap setting; the dry go-slope
  lines as the dry model blends them from its first and last line) is scaled
  to the wet chart by the least-squares ratio of the wet and the dry 2400 m
  corrections, one ratio for negative and one for positive inputs:
  line_k(x) = value_k(0) + c_side * D_dry,k(x). A fitted line gives no more
  credit and no less penalty than the dry line of the same length: where the
  dry correction lengthens (downhill, headwind) c_side is at most 1, where it
  shortens (uphill, tailwind) at least 1. The wind lines' tailwind piece
  passes through the nominal length at 0 kt (held exactly), the headwind side
  starts from the printed value at 0 (held exactly; the values may jump at 0),
  the slope lines pass through their printed value at 0. Fit range: slope
  -2.5 to 2.5 % every 0.01 %, wind -15 to 35 kt every 0.1 kt.
- V1/VR lines 2 to 4 lie between the given lines 1 and 5 at the fraction of
  their scale positions: line_j = line_1 + f_j (line_5 - line_1),
  f_j = (X_j - X_1) / (X_5 - X_1). Fit range: go length 700 to 5000 m every 5 m.
- Runway reference lines: the given line g moved along the diagonal S = G by
  1000 m per unit of reference value: T_v(G) = S_g(G - d) + d,
  d = 1000 (v - g), so that line v crosses the diagonal 1000 (v - g) m from
  where line g does, as the printed breakpoints of the lines are spaced. Fit
  range: go length within 1500 m of the line's diagonal crossing, every 5 m,
  the moved line's slope followed as well (weight SLOPE_WEIGHT m per unit of
  slope), so that no fitted line rises with the go length where its few
  pieces cannot follow the moved shape exactly.
- Every fit: the exact structure, equal weights, values continuous at every
  breakpoint (except the wind lines at 0), in a centred and scaled input.

Checks (over the read range: slope -2 to 2 %, wind -10 to 30 kt, go length
700 to 5000 m): given lines as printed; slope lines fall and wind lines rise
with their input and every line stays above the line of the next shorter
nominal length; V1/VR lines and runway reference lines are ordered and at
least MIN_GAP m apart (so the interpolation between two adjacent lines never
divides by zero), and each reference line falls with the go length.
"""
import numpy as np

import fitlib
from families import _wetmodel as wm

OUT = "perf/runway/wet_rwyref_lines.cpp"
NOMINAL = {"8": [1400 + 200 * k for k in range(13)], "20": [1000 + 200 * k for k in range(13)]}
SLOPES = np.arange(-2.5, 2.5 + 1e-9, 0.01)
WINDS = np.arange(-15.0, 35.0 + 1e-9, 0.1)
GO = np.arange(700.0, 5000.0 + 1e-9, 5.0)
MIN_GAP = 1.0  # m
SLOPE_WEIGHT = 300.0  # m per unit of slope: weight of the model's slope against its value


def dry_lines(flaps, dry):
    """Dry correction lines by kind, as callables of the input."""
    gs = dry["go_slope"]["given"]
    noms = NOMINAL[flaps]
    first = fitlib.given_line(gs[f"{flaps}|{noms[0]}"])
    last = fitlib.given_line(gs[f"{flaps}|{noms[-1]}"])

    def slope_model(k):
        return lambda s: noms[k] + (first(s) - noms[0]) + (k / 12.0) * ((last(s) - noms[-1]) - (first(s) - noms[0]))

    return {"go_slope": [slope_model(k) for k in range(13)],
            "go_wind": [fitlib.given_line(l) for l in dry["go_wind"][flaps]],
            "stop_wind": [fitlib.given_line(l) for l in dry["stop_wind"][flaps]]}


def ratio(wet, dry, xs):
    return float(np.dot(wet, dry) / np.dot(dry, dry))


def grid_lines(flaps, kind, data, dry):
    d = data[flaps][kind]
    noms = NOMINAL[flaps]
    k24 = noms.index(2400)
    g24 = wm.given(d["given_2400"], "2400 m")
    dl = dry_lines(flaps, dry)[kind]
    wind = kind.endswith("wind")
    xs = WINDS if wind else SLOPES
    neg, pos = xs < 0, xs >= 0
    # dry correction of a line: from its nominal length (tailwind/negative side) or from
    # its own value at 0 (headwind side of the wind lines)
    def dcorr(k, x, side_pos):
        base = float(dl[k](0.0)) if (wind and side_pos) else float(noms[k])
        return dl[k](x) - base
    w24 = g24(xs) - np.where(pos & wind, float(g24(0.0)), 2400.0)
    c_neg = ratio(w24[neg], dcorr(k24, xs[neg], False), xs[neg])
    c_pos = ratio(w24[pos], dcorr(k24, xs[pos], True), xs[pos])
    # A fitted line gives no more credit and no less penalty than the dry line of the
    # same length: where the dry correction lengthens (credit) the ratio is at most 1,
    # where it shortens (penalty) at least 1.
    def no_better(c, side, side_pos):
        credit = float(np.mean(dcorr(k24, xs[side], side_pos))) > 0
        return min(c, 1.0) if credit else max(c, 1.0)
    c_neg = no_better(c_neg, neg, False)
    c_pos = no_better(c_pos, pos, True)
    out = []
    for k, nom in enumerate(noms):
        struct = d["structures"][str(nom)]
        if nom == 2400:
            wm.check(fitlib.same_structure(g24, struct), f"F{flaps} {kind} 2400")
            out.append(g24)
            continue
        v0 = float(d["value_at_0"][str(nom)])
        ys = np.where(neg, (float(nom) if wind else v0) + c_neg * dcorr(k, xs, False),
                      v0 + c_pos * dcorr(k, xs, True))
        note = f"dry {nom} m correction scaled by {c_neg:.6f} (below 0) and {c_pos:.6f} (from 0)"
        if wind:
            line = wm.fit(f"{nom} m", struct, xs, ys, center=10.0, scale=10.0, jumps=(0,),
                          piece_points=[(0, 0.0, float(nom))], points=[(0.0, v0)], note=note)
        else:
            line = wm.fit(f"{nom} m", struct, xs, ys, points=[(0.0, v0)], note=note)
        line.label = f"{nom} m"
        out.append(line)
    # checks over the read range
    x = np.arange(-10.0, 30.0 + 1e-9, 0.05) if wind else np.arange(-2.0, 2.0 + 1e-9, 0.005)
    v = np.array([l(x) for l in out])
    wm.check(np.all(np.diff(v, axis=0) > 0), f"F{flaps} {kind}: lines in order of length")
    dv = np.diff(v, axis=1)
    wm.check(np.all(dv >= -1e-9) if wind else np.all(dv <= 1e-9), f"F{flaps} {kind}: monotone")
    return out


def ratio_lines(flaps, data):
    d = data[flaps]
    l1 = wm.given(d["ratio1"], "line 1")
    l5 = wm.given(d["ratio5_interval"], "line 5")
    pos = [float(d["intervals"][0]["lower"])] + [float(i["upper"]) for i in d["intervals"]]
    out = [l1]
    for j in (2, 3, 4):
        f = (pos[j - 1] - pos[0]) / (pos[4] - pos[0])
        ys = l1(GO) + f * (l5(GO) - l1(GO))
        out.append(wm.fit(f"line {j}", d["ratio_structures"][str(j)], GO, ys, center=2500.0, scale=1000.0,
                          note=f"lines 1 and 5 taken at {f:.6f} of their spacing"))
    wm.check(fitlib.same_structure(l1, d["ratio_structures"]["1"]), f"F{flaps} ratio line 1")
    wm.check(fitlib.same_structure(l5, d["ratio_structures"]["5"]), f"F{flaps} ratio line 5")
    out.append(l5)
    v = np.array([l(GO) for l in out])
    wm.check(np.all(np.diff(v, axis=0) >= MIN_GAP), f"F{flaps} V1/VR lines apart")
    return out


def crossing(line):
    lo, hi = 0.0, 10000.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if float(line(mid)) - mid > 0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def ref_lines(flaps, data):
    d = data[flaps]
    (gv, gobj), = d["ref_given"].items()
    g = wm.given(gobj, f"line {gv}")
    xg = crossing(g)
    out = []
    for v in d["ref_values"]:
        struct = d["ref_structures"][v]
        if v == gv:
            wm.check(fitlib.same_structure(g, struct), f"F{flaps} ref line {v}")
            out.append(g)
            continue
        dd = 1000.0 * (float(v) - float(gv))
        xs = np.arange(round(xg + dd - 1500.0), round(xg + dd + 1500.0) + 1e-9, 5.0)
        ys = g(xs - dd) + dd
        dys = (g(xs - dd + 0.01) - g(xs - dd - 0.01)) / 0.02
        out.append(wm.fit(f"line {v}", struct, xs, ys, center=2500.0, scale=1000.0, dys=dys, dweight=SLOPE_WEIGHT,
                          note=f"line {gv} moved {dd:.0f} m along the diagonal"))
    v = np.array([l(GO) for l in out])
    wm.check(np.all(np.diff(v, axis=0) >= MIN_GAP), f"F{flaps} runway reference lines apart")
    wm.check(np.all(np.diff(v, axis=1) < 0), f"F{flaps} runway reference lines fall with the go length")
    return out


def generate():
    data = fitlib.load_given("wet_rwyref")
    dry = fitlib.load_given("field_grids")
    tables = []
    for f in ("8", "20"):
        d = data[f]
        T = lambda name, lines, jump, what: tables.append(fitlib.Table(f"kWet{name}F{f}", lines, jump, what))
        T("ClearwayLimit", [wm.given(d["clearway"])], 0.01, "Clearway credit limit (m) over ChartRwyLength.")
        T("GoSlope", grid_lines(f, "go_slope", data, dry), 0.2,
          "Go-length slope lines: corrected length (m) over RwySlope, by nominal length.")
        T("GoWind", grid_lines(f, "go_wind", data, dry), 0.5,
          "Go-length wind lines: corrected length (m) over WindComp, by nominal length.")
        T("StopSlope", [wm.given(l) for l in d["stop_slope"]], 0.01,
          "Stop-length slope lines: corrected length (m) over RwySlope, by nominal length.")
        T("StopWind", grid_lines(f, "stop_wind", data, dry), 0.5,
          "Stop-length wind lines: corrected length (m) over WindComp, by nominal length.")
        T("Reverser", [wm.given(d["reverser"])], 0.01, "Stop length (m) with one reverser inoperative.")
        T("GoCap", [wm.given(d["gocap"])], 0.01, "Go cap (m) over the stop length.")
        T("RatioLines", ratio_lines(f, data), 0.2,
          "V1/VR lines 1 to 5: stop length (m) over the go length (line 5 as read between lines).")
        T("RatioLine5Cap", [wm.given(d["ratio5_cap"])], 0.2, "V1/VR line 5 as read for the stop cap.")
        T("RatioIntervals", [wm.given(i["line"]) for i in d["intervals"]], 0.0,
          "V1/VR ratio over the scale position, intervals 1 to 4.")
        T("RwyRefLines", ref_lines(f, data), 0.2,
          "Runway reference lines in ascending order: stop length (m) over the go length.")
    cpp = fitlib.write_cpp(OUT, tables, "Wet-runway field length chart, runway stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
