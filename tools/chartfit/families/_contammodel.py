"""Shared model of the contaminated-runway takeoff charts (families
contam_clearway, contam_inc, contam_weight_f8, contam_weight_f20).

The given data (given/contam_*.json) holds every line's structure
(breakpoints as printed, one degree per piece, pieces whose factor is off)
and, for the printed lines, the coefficients as printed. Every other line is
fitted (fitlib.fit_line) into exactly its structure: least squares against the targets of
the models described in MODELS.md ("Contaminated-runway takeoff"), values
continuous at every breakpoint and slopes continuous where both pieces have a
slope (except next to an off piece, which is held at 0 and only met in
value), the values the charts state held exactly.

The module also evaluates the chained and direct chart procedures the way the
program does, for the plausibility checks of the families.
"""
from __future__ import annotations

import numpy as np
from scipy.interpolate import PchipInterpolator

import fitlib

LETTERS = "CLQK4"


# ---------------------------------------------------------------- structures

def structure_text(st: dict) -> str:
    out = []
    for i, d in enumerate(st["degs"]):
        if i:
            out.append(st["breaks"][i - 1])
        out.append(LETTERS[d])
    return " ".join(out)


def given(obj: dict, label: str) -> fitlib.Line:
    line = fitlib.given_line_tracked(obj["given"])
    assert fitlib.same_structure(line, structure_text(obj["struct"])), label
    line.label = label
    return line


def fit(label: str, st: dict, xs, ys, *, points=(), center=0.0, scale=1.0, note="",
        weights=None, c1=False) -> fitlib.Line:
    """Fits a line into the structure st by fitlib.fit_line, solved in
    t = (x - center) / scale: off pieces held at 0, values continuous
    everywhere, with c1 slopes continuous as well where both neighbours have
    one (an off piece has none); the points held exactly."""
    degs = list(st["degs"])
    line = fitlib.fit_line(label, bx(st), degs, xs, ys, weights=weights, continuity=1 if c1 else 0,
                           points=points, fixed={i: [0.0] for i, o in enumerate(st["off"]) if o} or None,
                           center=center, scale=scale, note=note)
    line.breaks = list(st["breaks"])
    return line


def fit_rising(label, st, xs, ys, *, lo, hi, **kw):
    """fit() with values continuous only, or, when that line does not rise
    everywhere on [lo, hi], with slopes continuous as well."""
    grid = np.arange(lo, hi + 1, 1.0)
    for c1 in (False, True):
        line = fit(label, st, xs, ys, c1=c1, **kw)
        if np.all(slope_of(line, grid, 0.5) > 0.05):
            return line
    raise AssertionError((label, "no rising fit"))


def fit_below(label, st, xs, ys, upper, wlo, whi, **kw):
    """fit_rising() that also stays below upper() less ORDER_MARGIN on
    [wlo, whi]: the target is held below upper() less a clearance from
    500 kg before wlo on, the clearance doubled from 100 kg until the fitted
    line keeps the margin."""
    grid = np.arange(wlo, whi + 1, 1.0)
    clear = 100.0
    for _ in range(8):
        yb = np.where(xs >= wlo - 500.0, np.minimum(ys, upper(xs) - clear), ys)
        line = fit_rising(label, st, xs, yb, **kw)
        if np.all(line(grid) <= upper(grid) - ORDER_MARGIN):
            line.note += f"; at least {clear:.0f} kg below the shallower water's line from W = {wlo - 500.0:.0f}"
            return line
        clear *= 2
    raise AssertionError((label, "order not met"))


def bx(st: dict) -> list[float]:
    return [float(b) for b in st["breaks"]]


# ---------------------------------------------------------------- targets

def smoothstep(t):
    t = np.clip(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


def envelope(st: dict, xs, ramp: float):
    """1 away from the off pieces, 0 on them, rising smoothly over `ramp`
    from each edge of an off range."""
    xs = np.asarray(xs, float)
    b = [-np.inf] + bx(st) + [np.inf]
    e = np.ones_like(xs)
    for i, o in enumerate(st["off"]):
        if not o:
            continue
        lo, hi = b[i], b[i + 1]
        d = np.where(xs < lo, lo - xs, np.where(xs >= hi, xs - hi, 0.0))
        e = np.minimum(e, smoothstep(d / ramp))
    return e


def knot_curve(xk, yk):
    """Monotone cubic through the knots, continued beyond them at slope 1
    (the line keeps its distance from its input there)."""
    xk = np.asarray(xk, float)
    yk = np.asarray(yk, float)
    p = PchipInterpolator(xk, yk, extrapolate=False)
    s0 = s1 = 1.0

    def f(x):
        x = np.asarray(x, float)
        inner = p(np.clip(x, xk[0], xk[-1]))
        return np.where(x < xk[0], yk[0] + s0 * (x - xk[0]),
                        np.where(x > xk[-1], yk[-1] + s1 * (x - xk[-1]), inner))
    return f


def affine(a0, a1, b0, b1):
    """x in [a0, a1] -> [b0, b1]."""
    return lambda x: b0 + (np.asarray(x, float) - a0) * (b1 - b0) / (a1 - a0)


def grid_over(st: dict, pad: float, step: float):
    b = bx(st)
    lo = (b[0] if b else 0.0) - pad
    hi = (b[-1] if b else 0.0) + pad
    return np.arange(lo, hi + step / 2, step)


# ---------------------------------------------------------------- checks

def slope_of(line, x, h):
    return (line(x + h) - line(x - h)) / (2 * h)


def check_rising(line, xs, name, h=1.0, min_slope=0.0):
    s = slope_of(line, xs, h)
    assert np.all(s > min_slope), (name, "not rising", float(xs[int(np.argmin(s))]), float(s.min()))


def check_le(a, b, xs, name, tol=1e-9):
    d = np.asarray(a(xs)) - np.asarray(b(xs))
    assert np.all(d <= tol), (name, float(xs[int(np.argmax(d))]), float(d.max()))


def check_meets(line, name, rel=1e-7):
    a = line.coef_array()
    for i, b in enumerate(line.bx()):
        lo = float(fitlib.eval_pieces([], a[i:i + 1], b))
        hi = float(fitlib.eval_pieces([], a[i + 1:i + 2], b))
        assert abs(hi - lo) <= rel * max(1.0, abs(hi)), (name, b, lo, hi)


# ---------------------------------------------------------------- weight charts

CHAINED = ["CompSnow", "Water3", "Water6", "Water12"]
WT_ORDER = ["sl1", "sl0", "l5", "l10", "fd", "fu", "ft", "fh", "apr"]
ICE_ORDER = ["sl", "l5", "l10", "fd", "fu", "ft", "fh", "apr"]
WT_LABELS = {"sl1": "sea level, both reversers", "sl0": "sea level, one reverser inoperative",
             "sl": "0 ft", "l5": "5000 ft", "l10": "10000 ft", "fd": "downhill factor",
             "fu": "uphill factor", "ft": "tailwind factor", "fh": "headwind factor",
             "apr": "APR-off mapping"}
# Ice chart worked readings (dry weight 22000 kg, sea level, TrialLengthMode 0).
ICE_W = 22000.0
ICE_LEVEL = 15334.823543750164
ICE_UP = {0.01: 15344.144325324474, 0.001: 15326.755621907596}
ICE_HEAD = {1.0: 15364.658802108645, 0.1: 15319.807069586011}
ICE_SUB = {"8": (10.0, 20.0), "20": (12.0, 12.0)}
RAMP = 1000.0          # kg over which a factor rises from an off range
TR_SHIFT_MIN = 0.25    # smallest reverser shift, as a part of the low-weight shift
D10_RATIO = 1.0        # 5000 -> 10000 ft drop as a part of the 0 -> 5000 ft drop
D10_MIN = 60.0         # kg, smallest 5000 -> 10000 ft drop
ORDER_MARGIN = 2.0     # kg kept between the depths where the printed lines are in order
CROSS_W = 18890.0      # kg: below it the printed 3/6.4/12.7 mm lines cross
CROSS_W_ONE_INOP = 20700.0  # kg: the same for one reverser inoperative (moved by the shift)


def weight_line_eval(line):
    return lambda x: np.asarray(line(np.asarray(x, float)), float)


def ice_level(lines):
    c0 = float(lines["sl"](ICE_W))
    c5 = float(lines["l5"](ICE_W))
    return c5 - (c5 - c0) * (5000 - 0) / 5000


def ice_pins(flaps, lines):
    """Values of the ice chart's uphill and headwind factors at the worked
    reading's weight, from the worked readings (flaps 8)."""
    cv = ice_level(lines)
    assert abs(cv - ICE_LEVEL) <= 1e-9 * ICE_LEVEL, cv
    up_sub, head_sub = ICE_SUB["8"]
    fu = [(v - cv + up_sub) / s for s, v in ICE_UP.items()]
    fh = [(v - cv + head_sub) / w for w, v in ICE_HEAD.items()]
    assert abs(fu[0] - fu[1]) < 1e-6 * fu[0] and abs(fh[0] - fh[1]) < 1e-6 * fh[0], (fu, fh)
    return cv, fu[0], fh[0]


ICE_FALL = 4500.0   # kg over which the ice chart's factors fall to their floor
ICE_FLOOR = 0.15    # the factors' floor, as a part of their value at the worked reading


def ice_factor_shape(cv, cv0):
    """1 up to the worked reading's weight, falling linearly to ICE_FLOOR over
    ICE_FALL kg above it (the heavier, the less room between the ice weight
    and the dry weight), held there."""
    u = np.maximum((np.asarray(cv, float) - cv0) / ICE_FALL, 0.0)
    return np.maximum(1.0 - (1.0 - ICE_FLOOR) * u, ICE_FLOOR)


def factor_shape(cv, cv0, gain, curve=0.02):
    u = (np.asarray(cv, float) - cv0) / 10000.0
    return 1.0 + gain * u + curve * u * u


def reverser_shift(ch):
    """(shift at the low end, shift at the top, weights where they hold) of
    one chained chart: the distance of the first breakpoints of its two
    sea-level lines, and of the last ones (at least TR_SHIFT_MIN of the first)."""
    b1, b0 = bx(ch["sl1"]["struct"]), bx(ch["sl0"]["struct"])
    dlo = b0[0] - b1[0]
    return dlo, max(b0[-1] - b1[-1], TR_SHIFT_MIN * dlo), b0[0], b0[-1]


def weight_tables(flaps: str):
    data = load_weight(flaps)
    snow_apr = given(data["CompSnow"]["apr"], "apr")
    out = {}
    # Ice: printed lines, fitted stages.
    ice = data["Ice"]
    lines = {k: given(ice[k], WT_LABELS[k]) for k in ("sl", "l5", "l10")}
    f8 = load_weight("8")["Ice"]
    f8lines = {k: given(f8[k], k) for k in ("sl", "l5", "l10")}
    cv0, mu, mh = ice_pins("8", f8lines)
    for key, mag in (("fd", mu), ("fu", mu), ("ft", 3.0 * mh), ("fh", mh)):
        st = ice[key]["struct"]
        xs = grid_over(st, 3000.0, 25.0)
        ys = mag * ice_factor_shape(xs, cv0)
        pts = []
        pin_note = "value from the flaps-8 worked readings"
        if flaps == "8" and key in ("fu", "fh"):
            pts = [(cv0, mag)]
            pin_note = "held at CV0 to the worked readings"
        lines[key] = fit(WT_LABELS[key], st, xs, ys, points=pts, center=20000.0, scale=1000.0,
                         note=f"{mag:.6f} x r(CV), r 1 up to CV = {cv0:.6f} falling to {ICE_FLOOR} "
                              f"{ICE_FALL:.0f} kg higher; {pin_note}")
    st = ice["apr"]["struct"]
    xs = grid_over(st, 3000.0, 25.0)
    ys = xs - (xs - snow_apr(xs)) - 1e-8 * (xs - 20000.0) ** 2
    lines["apr"] = fit(WT_LABELS["apr"], st, xs, ys, center=20000.0, scale=1000.0,
                       note="compacted-snow APR-off loss of the same flaps, 1e-8 (CV - 20000)^2 kg more")
    out["Ice"] = [lines[k] for k in ICE_ORDER]

    # Chained charts.
    water12_apr = given(load_weight("8")["Water12"]["apr"], "apr")
    prev = {}  # the lines of the next shallower water depth, for the order of the depths
    for name in CHAINED:
        ch = data[name]
        L = {}
        for k in WT_ORDER:
            if "given" in ch[k]:
                L[k] = given(ch[k], WT_LABELS[k])
        sl1 = L["sl1"]
        # One reverser inoperative: the sea-level line of both reversers at a
        # dry weight lower by the shift the breakpoints show (for the three
        # water depths one shift, their mean, so that the depths keep the
        # order of the printed lines).
        st = ch["sl0"]["struct"]
        group = ["Water3", "Water6", "Water12"] if name.startswith("Water") else [name]
        sh = [reverser_shift(data[g]) for g in group]
        dlo, dhi, wlo, whi = (float(np.mean([x[i] for x in sh])) for i in range(4))

        def shift(w, dlo=dlo, dhi=dhi, wlo=wlo, whi=whi):
            return dlo + (dhi - dlo) * np.clip((np.asarray(w, float) - wlo) / (whi - wlo), 0, 1)
        xs = np.arange(12000.0, 32000.0 + 1, 25.0)
        ys = sl1(xs - shift(xs))
        note = (f"sea level of both reversers at W - shift, shift {dlo:.2f} kg up to W = {wlo:.2f}, "
                f"{dhi:.2f} kg from W = {whi:.2f}, linear between")
        L["sl0"] = fit_rising(WT_LABELS["sl0"], st, xs, ys, lo=14000.0, hi=30000.0, center=20000.0,
                              scale=1000.0, note=note)
        # 5000 ft line: through the knots the breakpoints imply.
        if "l5" not in L:
            st = ch["l5"]["struct"]
            xk, yk = bx(st), bx(ch["l10"]["struct"])
            if len(yk) == len(xk) + 1:
                xk = xk + [xk[-1] + 500.0]  # the knot of the next 500 kg step
            assert len(xk) == len(yk), name
            f = knot_curve(xk, yk)
            xs = np.arange(12000.0, 30000.0 + 1, 20.0)
            L["l5"] = fit(WT_LABELS["l5"], st, xs, f(xs), points=list(zip(xk, yk)), center=20000.0,
                          scale=1000.0, c1=False, note="monotone cubic through the knots (S, 5000 ft value) of the breakpoints")
        g5 = L["l5"]
        # 10000 ft line: below the 5000 ft value by the 0 -> 5000 ft drop.
        st = ch["l10"]["struct"]
        ss = np.arange(10000.0, 32000.0 + 1, 10.0)
        vs = g5(ss)
        assert np.all(np.diff(vs) > 0), name
        xs = np.arange(12000.0, 30000.0 + 1, 20.0)
        s_of_v = np.interp(xs, vs, ss)
        drop = np.maximum(D10_RATIO * (s_of_v - xs), D10_MIN)
        ys = xs - drop
        note = f"5000 ft value less max({D10_RATIO} x (S - 5000 ft value), {D10_MIN} kg)"
        if name.startswith("Water") and "l10" in prev:
            pass
        L["l10"] = fit_rising(WT_LABELS["l10"], st, xs, ys, lo=12000.0, hi=30000.0, center=20000.0,
                              scale=1000.0, note=note)
        # Slope factors.
        ref_up = 227.0 if name.startswith("Water") else 227.0 * 9.8 / 57.0
        for key in ("fd", "fu"):
            if key in L:
                continue
            st = ch[key]["struct"]
            xs = np.arange(12000.0, 30000.0 + 1, 10.0)
            ys = ref_up * factor_shape(xs, 20000.0, -0.05) * envelope(st, xs, RAMP)
            L[key] = fit(WT_LABELS[key], st, xs, ys, center=20000.0, scale=1000.0,
                         note=f"{ref_up:.3f} kg per percent x (1 - 0.05 u + 0.02 u^2), u = (CV - 20000) / 10000,"
                              " rising from 0 over 1000 kg beside an off range")
        if "apr" not in L:
            st = ch["apr"]["struct"]
            xs = np.arange(12000.0, 30000.0 + 1, 10.0)
            tmpl = water12_apr
            ys = xs - (xs - tmpl(xs)) - 1e-8 * (xs - 20000.0) ** 2
            L["apr"] = fit(WT_LABELS["apr"], st, xs, ys, center=20000.0, scale=1000.0,
                           note="12.7 mm APR-off loss (flaps 8), 1e-8 (CV - 20000)^2 kg more")
        prev = L
        out[name] = [L[k] for k in WT_ORDER]
    return out


def load_weight(flaps):
    return fitlib.load_given(f"contam_weight_f{flaps}")["charts"]


def check_weight(flaps, charts):
    """Line-level plausibility of one flap setting's weight charts."""
    for name, lines in charts.items():
        for ln in lines:
            if ln.source == "fitted":
                check_meets(ln, (flaps, name, ln.label))
    ice = dict(zip(ICE_ORDER, charts["Ice"]))
    if flaps == "8":
        # The worked readings, read as the program reads them.
        cv = ice_level({k: ice[k] for k in ("sl", "l5")})
        up_sub, head_sub = ICE_SUB["8"]
        for s, want in ICE_UP.items():
            got = (cv + s * float(ice["fu"](cv))) - up_sub
            assert abs(got - want) <= 1e-9 * want, ("ice uphill", s, got, want)
        for w, want in ICE_HEAD.items():
            got = (cv + w * float(ice["fh"](cv))) - head_sub
            assert abs(got - want) <= 1e-9 * want, ("ice headwind", w, got, want)
    cvs = np.arange(12000.0, 28000.0 + 1, 5.0)
    for k in ("fd", "fu", "ft", "fh"):
        assert np.all(ice[k](cvs) >= 0), (flaps, "ice", k)
    assert np.all(ice["apr"](cvs) < cvs), (flaps, "ice apr")
    check_rising(ice["apr"], cvs, (flaps, "ice apr"))
    ws = np.arange(14000.0, 30000.0 + 1, 5.0)
    for name in CHAINED:
        L = dict(zip(WT_ORDER, charts[name]))
        check_le(L["sl0"], L["sl1"], ws, (flaps, name, "one reverser above both"))
        for k in ("sl0", "sl1", "l5", "l10"):
            if L[k].source == "fitted":
                check_rising(L[k], ws, (flaps, name, k))
        if L["l10"].source == "fitted":
            vs = np.arange(12000.0, 28000.0 + 1, 5.0)
            check_le(L["l10"], lambda v: v, vs, (flaps, name, "10000 ft above 5000 ft"))
        for k in ("fd", "fu", "ft", "fh"):
            assert np.all(L[k](cvs) >= -1e-9), (flaps, name, k)
            for s in (2.0, -2.0) if k in ("fd", "fu") else (10.0, -30.0):
                f = L[k]
                assert np.all(slope_of(lambda x: x + s * f(x), cvs, 1.0) > 0), (flaps, name, k, s)
        if L["apr"].source == "fitted":
            assert np.all(L["apr"](cvs) < cvs), (flaps, name, "apr")
            check_rising(L["apr"], cvs, (flaps, name, "apr"))
    # Depths in order where the printed lines are (one reverser inoperative,
    # and the three lines read at the same dry weight).
    W = {n: dict(zip(WT_ORDER, charts[n])) for n in ("Water3", "Water6", "Water12")}
    for key, frm in (("sl1", CROSS_W), ("sl0", CROSS_W_ONE_INOP)):
        ws = np.arange(frm, 30000.0 + 1, 5.0)
        check_le(W["Water6"][key], W["Water3"][key], ws, (flaps, key, "6.4 above 3"))
        check_le(W["Water12"][key], W["Water6"][key], ws, (flaps, key, "12.7 above 6.4"))


# ---------------------------------------------------------------- increment charts

INC_B_ORDER = ["s1", "s0", "g5", "g10", "fd", "fu", "ft", "fh"]
INC_A_ORDER = ["c0", "c5", "c10", "fd", "fu", "ft", "fh"]
INC_LABELS = {"s1": "sea level, both reversers", "s0": "sea level, one reverser inoperative",
              "g5": "5000 ft (of the sea-level value)", "g10": "10000 ft (of the 5000 ft value)",
              "c0": "0 ft", "c5": "5000 ft", "c10": "10000 ft", "fd": "downhill factor",
              "fu": "uphill factor", "ft": "tailwind factor", "fh": "headwind factor"}
INC_KIND_B = ["ContamIncCompSnowF8", "ContamIncWater3F8", "ContamIncWater6F8",
              "ContamIncCompSnowF20", "ContamIncWater3F20", "ContamIncWater6F20"]
SNOW_ANCHOR_W = 20000.0
SNOW_ANCHOR = {"s1": -0.090336, "s0": -0.117461}
ICE_I_LO, ICE_I_HI = -0.36, -0.12   # the ice chart's factor breakpoints span
INC_WIGGLE = 0.1    # part of the ice factor's departure from its straight trend kept
INC_BOW = 0.1       # factors grow by this part at a range's width from its middle


def inc_tables():
    data = fitlib.load_given("contam_inc")["charts"]
    ice8 = data["ContamIncIceF8"]
    ice = {k: given(ice8[k], INC_LABELS[k]) for k in INC_A_ORDER}
    snow8 = data["ContamIncCompSnowF8"]
    g10_snow = given(snow8["g10"], "g10")
    sb = bx(snow8["g10"]["struct"])
    out = {"ContamIncIceF8": [ice[k] for k in INC_A_ORDER]}

    # Ice, flaps 20: the flaps-8 ice lines and factors in the flaps-20 structure.
    ch = data["ContamIncIceF20"]
    L = {}
    for k in INC_A_ORDER:
        st = ch[k]["struct"]
        if k.startswith("c"):
            xs = np.arange(13000.0, 28000.0 + 1, 10.0)
            L[k] = fit(INC_LABELS[k], st, xs, ice[k](xs), center=20000.0, scale=1000.0,
                       note="the flaps-8 ice line")
        else:
            xs = np.arange(-0.5, 0.05 + 1e-12, 0.0005)
            L[k] = fit(INC_LABELS[k], st, xs, ice[k](xs), center=-0.2, scale=0.1,
                       note="the flaps-8 ice factor")
    out["ContamIncIceF20"] = [L[k] for k in INC_A_ORDER]

    t0 = ice["c0"]
    gap = SNOW_ANCHOR["s1"] - SNOW_ANCHOR["s0"]
    snow_gb = bx(snow8["g5"]["struct"])
    snow_width = snow_gb[-1] - snow_gb[0]
    for name in INC_KIND_B:
        ch = data[name]
        L = {k: given(ch[k], INC_LABELS[k]) for k in INC_B_ORDER if "given" in ch[k]}
        gb = bx(ch["g5"]["struct"])
        lo, hi = gb[0], gb[-1]
        # Sea level, both reversers: the ice 0 ft line's shape mapped from the
        # line's weight range onto the 5000 ft line's input range.
        st = ch["s1"]["struct"]
        wa, wb = bx(st)[0], bx(st)[-1]
        ta, tb = float(t0(wa)), float(t0(wb))
        xs = np.arange(13000.0, 28000.0 + 1, 10.0)
        ys = lo + (hi - lo) * (t0(xs) - ta) / (tb - ta)
        pts = [(SNOW_ANCHOR_W, SNOW_ANCHOR["s1"])] if name == "ContamIncCompSnowF8" else []
        if pts:
            # keep the shape through the anchor: shift the mapped line onto it
            ys = ys + (SNOW_ANCHOR["s1"] - float(np.interp(SNOW_ANCHOR_W, xs, ys)))
        L["s1"] = fit(INC_LABELS["s1"], st, xs, ys, points=pts, center=20000.0, scale=1000.0,
                      note=f"ice 0 ft shape, W {wa}..{wb} onto {lo}..{hi}")
        s1 = L["s1"]
        # One reverser inoperative: the both-reversers value less the distance
        # of the compacted-snow anchors, scaled by the line's input range.
        st = ch["s0"]["struct"]
        pts = [(SNOW_ANCHOR_W, SNOW_ANCHOR["s0"])] if name == "ContamIncCompSnowF8" else []
        delta = gap * (hi - lo) / snow_width
        L["s0"] = fit(INC_LABELS["s0"], st, xs, s1(xs) - delta, points=pts, center=20000.0, scale=1000.0,
                      note=f"the both-reversers line less {delta:.9f}")
        # 5000 ft: through the knots the breakpoints imply.
        if "g5" not in L:
            st = ch["g5"]["struct"]
            xk, yk = bx(st), bx(ch["g10"]["struct"])
            assert len(xk) == len(yk), name
            f = knot_curve(xk, yk)
            xs = np.arange(-0.4, 0.05 + 1e-12, 0.0002)
            L["g5"] = fit(INC_LABELS["g5"], st, xs, f(xs), points=list(zip(xk, yk)), center=-0.1, scale=0.05,
                          note="monotone cubic through the knots (S0, 5000 ft value) of the breakpoints")
        # 10000 ft: the compacted-snow (flaps 8) line mapped onto this line's range.
        if "g10" not in L:
            st = ch["g10"]["struct"]
            b = bx(st)
            to_snow = affine(b[0], b[-1], sb[0], sb[-1])
            back = affine(sb[0], sb[-1], b[0], b[-1])
            xs = np.arange(-0.4, 0.05 + 1e-12, 0.0002)
            L["g10"] = fit(INC_LABELS["g10"], st, xs, back(g10_snow(to_snow(xs))), center=-0.1, scale=0.05,
                           note="compacted-snow flaps-8 10000 ft line, ranges mapped")
        # Factors: the ice chart's, the input range mapped and the value scaled.
        to_ice = affine(lo, hi, ICE_I_LO, ICE_I_HI)
        kappa = (hi - lo) / (ICE_I_HI - ICE_I_LO)
        for k in ("fd", "fu", "ft", "fh"):
            if k in L:
                continue
            st = ch[k]["struct"]
            xs = inc_factor_range(lo, hi)
            m = to_ice(xs)
            trend = np.polyval(np.polyfit(m, ice[k](m), 1), m)
            tmpl = trend + INC_WIGGLE * (ice[k](m) - trend)
            v = (xs - 0.5 * (lo + hi)) / (hi - lo)
            L[k] = fit(INC_LABELS[k], st, xs, kappa * tmpl * (1 + INC_BOW * v * v), center=-0.1, scale=0.05,
                       note=f"ice flaps-8 factor (its straight trend, {INC_WIGGLE} of the rest), "
                            f"{lo}..{hi} onto {ICE_I_LO}..{ICE_I_HI}, x {kappa:.6f} (1 + {INC_BOW} v^2)")
        out[name] = [L[k] for k in INC_B_ORDER]
    return out


def inc_factor_range(lo, hi):
    """The increments a chart's factors are fitted and checked over: its
    5000 ft line's input range and half of it again on either side, not above 0."""
    w = hi - lo
    return np.arange(lo - 0.5 * w, min(hi + 0.5 * w, 0.0) + 1e-12, 0.0002)


def check_inc(charts):
    xs = np.arange(-0.4, 0.05 + 1e-12, 0.0005)
    ws = np.arange(14000.0, 28000.0 + 1, 5.0)
    for name, lines in charts.items():
        for ln in lines:
            if ln.source == "fitted":
                check_meets(ln, (name, ln.label), rel=1e-7)
        order = INC_A_ORDER if "Ice" in name else INC_B_ORDER
        L = dict(zip(order, lines))
        fx = xs
        if "Ice" not in name:
            gb = [float(b) for b in L["g5"].breaks]
            fx = inc_factor_range(gb[0], gb[-1])
        for k in ("fd", "fu", "ft", "fh"):
            assert np.all(L[k](fx) >= 0), (name, k, float(L[k](fx).min()))
        if "Ice" not in name:
            check_le(L["s0"], L["s1"], ws, (name, "one reverser above both"))
            for k in ("g5", "g10"):
                if L[k].source == "fitted":
                    check_rising(L[k], xs, (name, k), h=1e-5)
