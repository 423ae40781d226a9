"""Shared helpers of the landing chart families (landing_contam, landing_apprwt,
landing_climbgrad): a constrained least-squares fit of one line into its
prescribed structure, and the reading of a flat-rated chart through its whole
procedure (corner temperature, line set, altitude interpolation) for the
plausibility checks.

The fit is fitlib.fit_line in an input centred and scaled by the family
(t = (x - center) / scale): equality constraints (pieces meet at every
breakpoint, pinned values, fixed pieces) and, for a line held falling, slope
inequalities.
"""
from __future__ import annotations

import numpy as np

import fitlib

ALTS = ["0 ft", "2000 ft", "4000 ft", "6000 ft", "8000 ft", "10000 ft"]
VARIANTS = ["Cowl, Closed", "Cowl+Wing, Closed", "OFF, Open", "OFF, Closed"]
SETS = ["below", "above"]


def fit(label, structure, xs, ys, *, center, scale, points=(), fixed=None, note="", falling=None):
    """The line of exactly `structure` (chart notation, e.g. 'L 1800 Q 2200 L')
    nearest to (xs, ys) in the least-squares sense (fitlib.fit_line, solved in
    t = (x - center) / scale), its pieces meeting at every breakpoint, through
    every (x, y) of `points`, and with the pieces of `fixed` ({piece index:
    [c0, c1, ...] in x}) as given. With `falling` (lo, hi), where the plain fit
    rises anywhere in [lo, hi] the line is held to a slope of at most zero
    there (every 0.05 and both sides of every breakpoint)."""
    breaks, degs = fitlib.parse_structure(structure)
    slope_max = None
    if falling is not None:
        lo, hi = float(falling[0]), float(falling[1])
        grid = list(np.arange(lo, hi + 1e-12 * scale, 0.05))
        for b in breaks:
            if lo < b < hi:
                grid += [b - 1e-9 * scale, b + 1e-9 * scale]
        slope_max = (np.array(sorted(grid)), 0.0)
    line = fitlib.fit_line(label, breaks, degs, xs, ys, points=points, fixed=fixed, slope_max=slope_max,
                           center=center, scale=scale, note=note)
    line.breaks = structure.split()[1::2]
    return line


def given(obj, label=None, structure=None):
    """A given line as printed; asserts its prescribed structure."""
    line = fitlib.given_line_tracked(obj)
    if label:
        line.label = label
    if structure is not None:
        assert fitlib.same_structure(line, structure), (line.label, structure, fitlib.structure_text(line))
    return line


def falling_envelope(f, lo=-60.0, hi=60.0, step=0.01):
    """t -> the least value of f over [lo, t] (read on a grid every `step`):
    the nearest function to f that never rises."""
    g = np.arange(lo, hi + step / 2, step)
    cm = np.minimum.accumulate(np.asarray(f(g), float))

    def env(t):
        t = np.asarray(t, float)
        i = np.clip(np.floor((t - lo) / step + 1e-9).astype(int), 0, len(g) - 1)
        return np.minimum(cm[i], f(t))
    return env


def switch_balanced(model, corners, given_lines):
    """Targets for build_corner_lines from model(v, s, k), balanced at the
    switch of line sets. Between the line altitudes h_k and h_k+1 the
    procedure switches at Tc(P), which lies between the two lines' own corner
    temperatures: it reads the above-corner line of h_k colder than its corner
    and the below-corner line of h_k+1 hotter than its corner. Only there are
    those lines read at those temperatures, so there their model is moved so
    that the two sets, interpolated at P, meet at Tc(P): the model's jump R(P)
    (below less above; a rise when negative) is shared out by least squares
    between the two, all of it to the fitted one where the other is given."""
    cache = {}

    def line(v, s, k):
        key = (v, s, k)
        if key not in cache:
            cache[key] = given_lines.get(key) or model(v, s, k)
        return cache[key]

    def delta(v, s, k):
        tc = corners[v]
        # the altitude interval in which this line is read beyond its corner
        j = k if s == "above" else k - 1
        if j < 0 or j > 4:
            return None
        ps = np.linspace(2000.0 * j, 2000.0 * (j + 1), 401)
        tcs = np.asarray([float(tc(p)) for p in ps])
        w = (ps - 2000.0 * j) / 2000.0
        R = ((1 - w) * (np.asarray(line(v, "below", j)(tcs), float) - np.asarray(line(v, "above", j)(tcs), float))
             + w * (np.asarray(line(v, "below", j + 1)(tcs), float)
                    - np.asarray(line(v, "above", j + 1)(tcs), float)))
        a = 0.0 if (v, "above", j) in given_lines else 1.0
        b = 0.0 if (v, "below", j + 1) in given_lines else 1.0
        den = np.maximum(a * (1 - w) ** 2 + b * w ** 2, 0.05)
        d = a * (1 - w) * R / den if s == "above" else -b * w * R / den
        order = np.argsort(tcs)
        ts, ds = tcs[order], d[order]
        assert np.all(np.diff(ts) > 0), (v, j, "corner temperature must fall with altitude")
        return lambda t: np.interp(np.asarray(t, float), ts, ds, left=0.0, right=0.0)

    def target(v, s, k):
        base = model(v, s, k)
        dl = delta(v, s, k)
        if dl is None:
            return base
        return lambda t: base(t) + dl(t)
    return target


def worst_jump(line):
    return fitlib.max_jump(line)


class CornerChart:
    """A flat-rated chart of one member: per variant the corner temperature
    over pressure altitude and twelve lines (below set 0..10000 ft, then above
    set), read as the landing procedures read them."""

    def __init__(self, corner, lines):
        self.corner = corner    # {variant: Line over P}
        self.lines = lines      # {variant: [12 Lines]}

    def reading(self, v, p, t):
        tc = float(self.corner[v](p))
        s = 0 if t < tc else 1
        vals = [float(self.lines[v][6 * s + k](t)) for k in range(6)]
        return interp_alt(vals, p)

    def switch_jump(self, v, p):
        """Difference of the two line sets read at P at the corner temperature."""
        tc = float(self.corner[v](p))
        below = interp_alt([float(self.lines[v][k](tc)) for k in range(6)], p)
        above = interp_alt([float(self.lines[v][6 + k](tc)) for k in range(6)], p)
        return below - above


def interp_alt(vals, p):
    """Linear interpolation between the lines of 0, 2000 ... 10000 ft (the end
    segments extend; a value on a line's altitude takes the segment above)."""
    k = min(int(np.floor(p / 2000.0)), 4) if p >= 0 else 0
    return vals[k + 1] - (vals[k + 1] - vals[k]) * (2000.0 * (k + 1) - p) / 2000.0


def read_range(v, s, k, tc, anti_max=12.0, hot_max=52.0, cold_min=-45.0):
    """Temperatures at which the procedure reads line k of set s of variant v:
    the below set up to the corner temperature of the altitude beneath it (the
    altitude interpolation reads a line between its neighbours), the above set
    from the corner temperature of the altitude above it; anti-ice variants
    only up to anti_max (the landing window refuses anti-ice above 10 deg C).
    A range left empty by that limit becomes the six degrees from two below
    the line's own corner temperature, so that the line still joins its
    corner."""
    anti = v.startswith("Cowl")
    top = anti_max if anti else hot_max
    h = 2000.0 * k
    if s == "below":
        hi = min(float(tc(max(h - 2000.0, 0.0))) + 2.0, top)
        lo = cold_min
        if hi < lo + 6:
            hi = lo + 6
    else:
        lo = float(tc(min(h + 2000.0, 10000.0))) - 2.0
        hi = top
        if hi < lo + 6:
            lo = float(tc(h)) - 2.0
            hi = lo + 6.0
    return np.arange(np.floor(lo * 4) / 4, hi + 1e-9, 0.25)


def build_corner_lines(structs, corners, target, given_lines, note, unit=lambda v: 1.0, scale=20.0, falling=False,
                       drop=lambda v: 0.0, hold_switch=lambda v: None):
    """Lines of every variant of one member. structs[(v, s)] the six
    structures, corners[v] the corner temperature line, target(v, s, k) the
    model (a function of OAT, in the unit of the chart), given_lines[(v, s, k)]
    the given lines. The above line of each altitude is made first: a fitted
    one passes at the altitude's corner temperature through the mean of the
    two sets' model values there; a fitted below line is held to meet the
    above line there. With `falling`, no fitted line rises with temperature
    where the procedure reads it; drop(v): how much higher than the above
    line a fitted below line meets it (never lower). With hold_switch(v), a
    fitted above line whose first piece is linear through its corner and too
    steep for the switch of line sets between its altitude and the next is
    refitted with the steepest slope there that keeps that switch from
    rising by more than hold_switch(v) (held_slope)."""
    out = {}
    for v in VARIANTS:
        tc = corners[v]
        above, below = [], []
        for k in range(6):
            key = (v, "above", k)
            if key in given_lines:
                ab = given_lines[key]
            else:
                xs = read_range(v, "above", k, tc)
                t0 = float(tc(2000.0 * k))
                meet = 0.5 * (float(target(v, "above", k)(t0)) + float(target(v, "below", k)(t0)))
                ab = fit(f"{v} above {ALTS[k]}", structs[(v, "above")][k], xs, target(v, "above", k)(xs),
                         center=0, scale=scale, points=[(t0, meet)], note=note(v, "above", k),
                         falling=(xs[0], xs[-1]) if falling else None)
            above.append(ab)
            key = (v, "below", k)
            if key in given_lines:
                be = given_lines[key]
            else:
                xs = read_range(v, "below", k, tc)
                t0 = float(tc(2000.0 * k))
                be = fit(f"{v} below {ALTS[k]}", structs[(v, "below")][k], xs, target(v, "below", k)(xs),
                         center=0, scale=scale, points=[(t0, float(ab(t0)) + drop(v))], note=note(v, "below", k),
                         falling=(xs[0], xs[-1]) if falling else None)
            below.append(be)
        if hold_switch(v) is not None:
            # from the top, so that the next line up is final when its
            # switch is balanced
            for k in range(4, -1, -1):
                if (v, "above", k) in given_lines:
                    continue
                t0 = float(tc(2000.0 * k))
                breaks, degs = fitlib.parse_structure(structs[(v, "above")][k])
                if degs[0] != 1 or not (breaks and breaks[0] > t0 + 1.0):
                    continue
                m = float(above[k](t0))
                s_max = held_slope(tc, k, below[k], m, below[k + 1], above[k + 1], hold_switch(v))
                if s_max is None or float(above[k](t0 - 1.0)) - m <= s_max:
                    continue
                xs = read_range(v, "above", k, tc)
                above[k] = fit(f"{v} above {ALTS[k]}", structs[(v, "above")][k], xs, target(v, "above", k)(xs),
                               center=0, scale=scale, points=[(t0, m), (t0 - 1.0, m + s_max)],
                               note=note(v, "above", k) + ", held at the switch",
                               falling=(xs[0], xs[-1]) if falling else None)
        out[v] = below + above
    return out


def held_slope(tc, k, below_k, meet, below_k1, above_k1, rise):
    """The steepest fall with temperature (weight per deg C, at least 0) of the
    above line of altitude k colder than its corner temperature, passing
    through `meet` there, for which the procedure's switch of line sets
    between the altitudes k and k+1 rises by at most `rise`: at P between
    them the switch reads (1 - w) (below_k - above_k) + w (below_k1 -
    above_k1) at Tc(P), which must stay at least -rise. Where the corner
    temperature bends beyond the next line's corner no slope can hold it;
    those P are left out. None where nothing bounds it."""
    t0 = float(tc(2000.0 * k))
    ps = np.linspace(2000.0 * k, 2000.0 * (k + 1), 801)[1:-1]
    best = None
    for p in ps:
        t = float(tc(p))
        w = (p - 2000.0 * k) / 2000.0
        if t0 - t <= 1e-9:
            continue
        num = (1 - w) * (float(below_k(t)) - meet) + w * (float(below_k1(t)) - float(above_k1(t))) + rise
        if num <= 0.0:
            continue
        s = num / ((1 - w) * (t0 - t))
        best = s if best is None else min(best, s)
    return None if best is None else max(best, 0.0)


def procedure_checks(name, chart, tol, anti_max=10.0, top=50.0, order=True):
    """Plausibility on the assembled procedure (corner temperature, line set,
    altitude interpolation), every 250 ft from 0 to 10000 ft and every 0.5 deg C
    from -40 deg C up (anti-ice variants to anti_max): the reading falls with
    temperature and with altitude, and the variants keep the order OFF/Closed,
    OFF/Open, Cowl, Cowl+Wing; each within tol[...] (what the given lines of the
    reference chart themselves allow), and the jump where the procedure
    switches line sets (where it is read) within tol['switch']. Returns the worst figures found (for MODELS.md)."""
    ps = np.arange(0.0, 10000.0 + 1e-9, 250.0)
    ts = np.arange(-40.0, top + 1e-9, 0.5)
    worst = {"temp": 0.0, "alt": 0.0, "order": 0.0, "switch": 0.0}
    vals = {}
    for v in chart.lines:
        tmax = anti_max if v.startswith("Cowl") else top
        tv = ts[ts <= tmax + 1e-9]
        grid = np.array([[chart.reading(v, p, t) for t in tv] for p in ps])
        vals[v] = grid
        assert np.all(np.isfinite(grid)), (name, v)
        worst["temp"] = max(worst["temp"], float(np.max(np.diff(grid, axis=1))))
        worst["alt"] = max(worst["alt"], float(np.max(np.diff(grid, axis=0))))
        read = [p for p in ps if float(chart.corner[v](p)) <= tmax]
        worst["switch"] = max([worst["switch"]] + [abs(chart.switch_jump(v, p)) for p in read])
    if order:
        n = len(ts[ts <= anti_max + 1e-9])
        seq = ["OFF, Closed", "OFF, Open", "Cowl, Closed", "Cowl+Wing, Closed"]
        for a, b in zip(seq, seq[1:]):
            worst["order"] = max(worst["order"], float(np.max(vals[b][:, :n] - vals[a][:, :n])))
    assert worst["temp"] <= tol["temp"], (name, "falls with temperature", worst)
    assert worst["alt"] <= tol["alt"], (name, "falls with altitude", worst)
    assert worst["order"] <= tol["order"], (name, "variant order", worst)
    assert worst["switch"] <= tol["switch"], (name, "switch of line sets", worst)
    return worst
