"""Wet-runway field length chart, weight stage (flaps 8 and 20).

Given: the lines of reference lines 23 and 25 (flaps 20) and 21 and 23
(flaps 8). The other lines have only their structure.

Model (see MODELS.md, "wet_weight"): the weight is linear in the reference
line between and beyond the two given lines a < b:
    W_L(R) = W_a(R) + (L - a) / (b - a) * (W_b(R) - W_a(R)).
The chart's lines meet at a common point, R = 2 (flaps 20) and R = 2.5
(flaps 8), where every line equals its own reference-line number: each fitted
line is held there exactly (the given lines are within 0.0003 of it). Fit
range: RwyRefLine 0.8 to 4.2 every 0.005, equal weights plus the model's
slope at each sample (weight SLOPE_WEIGHT), values continuous at every
breakpoint. Below line 15 the kernel extrapolates with lines 15 and 16; where
the fitted line 16 would make that reading fall with R for a TempAltRefLine
down to 12.5 (the hottest, highest admitted takeoff reads about 13.2), its
slope at the worst point is held at the bound and the line fitted again.
Beyond the chart (the last straight pieces, from where both given lines run
straight) no fitted line rises faster than the nearer given line in
proportion to its weight: the lines fan out instead of crowding upwards, as
the free fit of the flaps-8 lines below line 21 did. There the fitted lines
below the given ones also rise no faster than the dry chart's line of the same
label (field_weight), and the lowest line is held at its last break so far
below the dry one that the readings extrapolated below it (down to EXTRAP_K
line spacings, with the second line as fitted) stay at or below the dry
chart's out to RwyRefLine BEYOND; the lowest line depends on the second and
the second (through its slope bound) on the lowest, so the family is solved
again with the last pass's second line until that holds.

Checks: given lines as printed; the common point within 0.002; over R 0.8 to
4.2 the lines never cross (each above the one before), every line rises with R,
and the assembled reading (lines, then the kernel at TempAltRefLine 12.5 up to
the top line) rises with R and with TempAltRefLine; beyond the chart the
readings below the lowest line are at most the dry chart's.
"""
import numpy as np

import fitlib
from families import _wetmodel as wm
from families import field_weight as dry

OUT = "perf/runway/wet_weight_lines.cpp"
LABELS = {"8": ["15", "16", "17", "19", "21", "23", "25", "27", "28"],
          "20": ["15", "16", "17", "18", "19", "20", "21", "22", "23", "25", "27"]}
GIVEN = {"8": ("21", "23"), "20": ("23", "25")}
COMMON = {"8": 2.5, "20": 2.0}
RANGE = (0.8, 4.2)
EXTRAP_K = 2.5       # line spacings below line 15 the reading must still rise over (to 12.5)
SLOPE_MARGIN = 0.02  # thousands of kg per unit of RwyRefLine
SLOPE_WEIGHT = 0.1    # weight of the model's slope against its value (per unit of RwyRefLine)
TAIL_REACH = 0.1     # a last piece starting this close below the given lines' straight tails
BEYOND = 6.0         # RwyRefLine to which readings beyond the chart are held to the dry chart
DRY_MARGIN = 0.02    # thousands of kg the lowest line keeps below its bound from the dry chart


def slope(line, x, h=1e-5):
    return (line(x + h) - line(x - h)) / (2 * h)


def lines_for(flaps, data):
    """The lowest line's bound from the dry chart takes the second line as fitted: solved
    again with the second line of the last pass until the readings below the lowest line
    stay at or below the dry chart's beyond the chart."""
    dry_lines = dry.lines_for(flaps, fitlib.load_given("field_weight"))
    out = fit_lines(flaps, data, dry_lines, None)
    for _ in range(8):
        if below_dry(flaps, out, dry_lines):
            return out
        out = fit_lines(flaps, data, dry_lines, out[1])
    raise AssertionError(f"F{flaps} readings below the lowest line above the dry chart")


def below_dry(flaps, lines, dry_lines):
    """Beyond the chart (RwyRefLine RANGE[1] to BEYOND), readings from EXTRAP_K line
    spacings below the lowest line up to it are at most the dry chart's."""
    labels = LABELS[flaps]
    rs = np.arange(RANGE[1], BEYOND + 1e-9, 0.01)
    w = np.array([line(rs) for line in lines])
    d = np.array([line(rs) for line in dry_lines])
    for t in np.arange(float(labels[0]) - EXTRAP_K, float(labels[0]) + 1e-9, 0.05):
        if np.any([kernel(labels, w[:, j], t) > kernel(labels, d[:, j], t) for j in range(len(rs))]):
            return False
    return True


def fit_lines(flaps, data, dry_lines, second):
    a, b = GIVEN[flaps]
    dry_of = dict(zip(LABELS[flaps], dry_lines))
    ga = wm.given(data["given"][f"{flaps}|{a}"], f"line {a}")
    gb = wm.given(data["given"][f"{flaps}|{b}"], f"line {b}")
    xs = np.arange(RANGE[0], RANGE[1] + 1e-9, 0.005)
    tail = max(float(ga.bx()[-1]), float(gb.bx()[-1]))  # both given lines straight beyond
    out = []
    for lab in LABELS[flaps]:
        struct = data["structures"][flaps][lab]
        if lab in (a, b):
            line = ga if lab == a else gb
            wm.check(fitlib.same_structure(line, struct), f"F{flaps} line {lab}")
            out.append(line)
            continue
        k = (float(lab) - float(a)) / (float(b) - float(a))
        ys = ga(xs) + k * (gb(xs) - ga(xs))
        dys = slope(ga, xs) + k * (slope(gb, xs) - slope(ga, xs))
        note = f"lines {a} and {b} taken at {k:g} of their spacing"
        args = (f"line {lab}", struct, xs, ys)
        kw = dict(center=2.5, points=[(COMMON[flaps], float(lab))], dys=dys, dweight=SLOPE_WEIGHT)
        breaks, degs = fitlib.parse_structure(struct)
        near = ga if float(lab) < float(a) else gb
        fan = float(slope(near, RANGE[1])) * float(ga(tail) + k * (gb(tail) - ga(tail))) / float(near(tail))
        beyond = degs[-1] == 1 and float(breaks[-1]) >= tail - TAIL_REACH
        if beyond and float(dys[-1]) > fan:
            # beyond the chart the lines fan out: no line rises faster, in proportion to its
            # weight, than the nearer given line
            kw["slope_points"] = [(RANGE[1], fan)]
            note += ", last piece fanned from the nearer given line"
        if beyond and float(lab) < float(a):
            # below the given lines and beyond the chart, no faster than the dry line
            dslope = float(slope(dry_of[lab], RANGE[1]))
            if dslope < float(dys[-1]) and dslope < kw.get("slope_points", [(0, np.inf)])[0][1]:
                kw["slope_points"] = [(RANGE[1], dslope)]
                note += ", last piece no steeper than the dry line"
        if beyond and not out:
            # the lowest line carries the readings below it (with the next line's spacing):
            # there they stay at or below the dry chart's
            x0 = float(breaks[-1])
            k1 = float(LABELS[flaps][1]) - float(a)
            k1 /= float(b) - float(a)
            w1 = float(ga(x0) + k1 * (gb(x0) - ga(x0))) if second is None else float(second(x0))
            d0, d1 = float(dry_of[lab](x0)), float(dry_of[LABELS[flaps][1]](x0))
            cap = d0 + EXTRAP_K / (1 + EXTRAP_K) * (w1 - d1) - DRY_MARGIN
            if float(wm.fit(*args, note=note, **kw)(x0)) > cap:
                kw["points"] = kw["points"] + [(x0, cap)]
                note += ", held below the dry chart at its last break"
        line = wm.fit(*args, note=note, **kw)
        if len(out) == 1:
            line = bound_slope(out[0], line, args, kw, note)
        out.append(line)
    return out


def bound_slope(first, line, args, kw, note):
    """Below the first line the kernel extrapolates with the first two:
    W = W0 - k (W1 - W0), k = (first label - TempAltRefLine) / spacing. It rises
    with RwyRefLine for every k up to EXTRAP_K only when W1' <= (1 + 1/EXTRAP_K) W0'.
    Where the fit breaks that bound, the slope at the worst point is held at the
    bound less SLOPE_MARGIN and the line is solved again."""
    grid = np.arange(RANGE[0], RANGE[1] + 1e-9, 0.002)
    held = []
    for _ in range(40):
        lim = (1 + 1 / EXTRAP_K) * slope(first, grid)
        excess = slope(line, grid) - lim
        i = int(np.argmax(excess))
        if excess[i] <= 0:
            return line
        held.append((float(grid[i]), float(lim[i]) - SLOPE_MARGIN))
        kw2 = dict(kw)
        sp = list(kw2.pop("slope_points", ())) + held
        line = wm.fit(*args, slope_points=sp, note=note + f", slope held at {len(held)} point(s)", **kw2)
    raise AssertionError("slope bound not met: " + line.label)


def kernel(labels, vals, x):
    p = [float(l) for l in labels]
    n = len(p)
    k = n - 1
    for i in range(1, n - 1):
        if x < p[i]:
            k = i
            break
    return vals[k] - (vals[k] - vals[k - 1]) * (p[k] - x) / (p[k] - p[k - 1])


def check_family(flaps, lines):
    labels = LABELS[flaps]
    for lab, line in zip(labels, lines):
        wm.check(abs(float(line(COMMON[flaps])) - float(lab)) <= 0.002, f"F{flaps} line {lab} common point")
    rs = np.arange(RANGE[0], RANGE[1] + 1e-9, 0.002)
    v = np.array([line(rs) for line in lines])
    wm.check(np.all(np.diff(v, axis=0) > 0), f"F{flaps} lines never cross")
    wm.check(np.all(np.diff(v, axis=1) > 0), f"F{flaps} lines rise with RwyRefLine")
    tals = np.arange(15.0 - EXTRAP_K, float(labels[-1]) + 1e-9, 0.25)
    w = np.array([[kernel(labels, v[:, j], t) for j in range(len(rs))] for t in tals])
    wm.check(np.all(np.diff(w, axis=1) > 0), f"F{flaps} reading rises with RwyRefLine")
    wm.check(np.all(np.diff(w, axis=0) > 0), f"F{flaps} reading rises with TempAltRefLine")


def generate():
    data = fitlib.load_given("wet_weight")
    tables = []
    for f in ("8", "20"):
        lines = lines_for(f, data)
        check_family(f, lines)
        tables.append(fitlib.Table(f"kWetFieldWeightF{f}", lines, 0.0015,
                                   "Lines in order of their reference line, readings in thousands of kg."))
    cpp = fitlib.write_cpp(OUT, tables, "Wet-runway field length chart, weight stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
