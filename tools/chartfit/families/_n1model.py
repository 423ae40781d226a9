"""The model behind the engine thrust (N1) chart families (n1_takeoff_apr, n1_mct).

Not a family itself (the leading underscore keeps chartfit.py from running it):
the two N1 family modules share this model and nothing else.

Every N1 chart is a flat-rated engine chart: a break temperature Tb(h), piecewise
in pressure altitude (given in full), a cold family of eight altitude lines
(h = -1000, 0, 2000 ... 12000 ft) read below the break and a hot family read at
or above it. The chart data gives, per line, the number of pieces and the first
and last breakpoint, and in full only a few lines (a 0 ft line per thrust
rating, the anti-ice constants of the low altitudes, a few pieces). The model:

Reference. The thrust rating's fully given 0 ft line (cold Cr, hot Hr, break
Tr = Tb_ref(0), meeting value Nr = Cr(Tr)).

Altitude gradient a (% N1 per 1000 ft at one temperature): measured at 15 degC
between the given 2000 ft piece and the given 0 ft line of the reference
(about 0.5).

Cold lines. cold(h, T) = Cc(T) + off(h): the chart's cold reference Cc (the
chart's own given 0 ft cold line where it has one, else Cr) moved up or down.
off(h) comes from an anchor where the chart pins the line's value at its break
(the anti-ice hot constants of the low altitudes, which the cold line must meet
at Tb(h); a stated meeting value); otherwise off(h) = delta + a*h/1000 with
delta the mean of (off - a*h/1000) over the chart's anchors, or the sibling
chart's delta (named per chart) when the chart has no anchor, else 0.
Nb(h) = cold(h, Tb(h)) is where the two families meet.

Hot lines, engines without anti-ice (Off charts). The reference hot shape moved
to the chart's own break: Hc(T) = Hr(T - (Tb(0) - Tr)) + (Nb(0) - Nr). Each
altitude's line meets its cold line at Tb(h) and runs into Hc at its last
breakpoint: hot(h, T) = Hc(T) + (Nb(h) - Hc(Tb(h))) * (1 - (T - Tb(h)) / (last - Tb(h)))
up to the last breakpoint, Hc beyond (the chart's lines run together when hot).

Hot lines, anti-ice charts. From Nb(h) on with the slope s1 of the chart's given
6000 ft hot line (capped at level), and, where the given 6000 ft line bends
down (maximum continuous thrust), bending down at the line's last breakpoint
with the slope of that given line's second piece.

Structure. Piece counts and the first and last breakpoints are the chart data's.
The inner breakpoints are spread as in the spreading line (the chart's own given
0 ft line of that family, else the rating's reference 0 ft line): the
reference's breakpoints, as fractions of its first-to-last span and in order,
are interpolated at evenly spaced positions. A breakpoint the chart data names
replaces the nearest spread one, and the others are spread again on each side
of it. Breakpoints are rounded to 4 decimals, as printed in the chart data.

Degrees (0 to 2). Every piece starts linear; a piece whose fit misses its
targets by more than 0.005 % N1 becomes quadratic, except the first and the
last piece (they extend beyond the drawn chart and stay straight); a piece
whose targets are all one value is constant. Lines that the chart data calls
linear stay linear.

Fit. Constrained least squares (fitlib.fit_line) on targets every 0.25 degC
over the range the kernel can read the line in (a cold line up to the break of
the altitude below it, a hot line down to the break of the altitude above it),
values meeting at every breakpoint, the meeting point (Tb(h), Nb(h)) pinned on
both families, pieces the chart data gives fixed, and the shape enforced: where a
cold piece would fall or a hot piece rise within the read range, its slope at
that end is pinned (to the target's slope for cold lines, to level for hot
lines) and the line fitted again.
"""
from __future__ import annotations

import math

import numpy as np

import fitlib

ALTS = [-1000, 0, 2000, 4000, 6000, 8000, 10000, 12000]
TOL_Q = 0.005      # % N1: a linear piece missing its targets by more than this becomes quadratic
STEP = 0.25        # degC between target points
T_LOW = -45.0      # coldest target
T_HIGH = 55.0      # hottest target
ORDER_MARGIN = 0.001  # % N1 a pinned line is held above the line beneath it
T_ORDER_TOP = 50.0  # hottest temperature at which the altitude order of the hot lines is held


def label(alt):
    return f"{alt} ft"


def given(pieces, lab, note=""):
    ln = fitlib.given_line({"label": lab, "pieces": pieces})
    return ln


def spread(ref_breaks, first, last, n, keep=()):
    """n ascending breakpoints from first to last, spread as ref_breaks are."""
    if n == 1:
        assert abs(first - last) < 1e-12
        return [first]
    r = np.asarray(ref_breaks, float)
    u = (r - r[0]) / (r[-1] - r[0])
    m = len(u)

    def frac(t):
        s = t * (m - 1)
        j = min(int(math.floor(s)), m - 2)
        return u[j] + (u[j + 1] - u[j]) * (s - j)

    def between(a, b, k, t0, t1):
        # k breakpoints strictly between a and b, at reference fractions t0..t1
        out = []
        for i in range(1, k + 1):
            t = t0 + (t1 - t0) * i / (k + 1)
            fa, fb = frac(t0), frac(t1)
            f = (frac(t) - fa) / (fb - fa) if fb > fa else i / (k + 1)
            out.append(a + f * (b - a))
        return out

    bs = [first] + between(first, last, n - 2, 0.0, 1.0) + [last]
    for kv in keep:
        kv = float(kv)
        inner = list(range(1, n - 1))
        j = min(inner, key=lambda i: abs(bs[i] - kv))
        t = j / (n - 1)
        left = [first] + between(first, kv, j - 1, 0.0, t) + [kv]
        right = between(kv, last, n - 2 - j, t, 1.0) + [last]
        bs = left + right
    return [round(b, 4) for b in bs]


def slope_at(coefs, deg, x):
    return (coefs[1] if deg >= 1 else 0.0) + (2 * coefs[2] * x if deg >= 2 else 0.0)


def fit_structured(lab, breaks, xs, ys, *, linear=False, points=(), fixed=None, rising=True,
                   lo=None, hi=None, force_q=(), slopes=(), note=""):
    """Fit into the given breakpoints, choosing degrees 0..2 and keeping the shape."""
    n = len(breaks) + 1
    fixed_text = dict(fixed or {})
    fixed = {p: [float(c) for c in cs] for p, cs in fixed_text.items()}
    xs = np.asarray(xs, float)
    ys = np.asarray(ys, float)
    idx = fitlib.piece_index(breaks, xs)
    degs = []
    for p in range(n):
        if p in fixed:
            degs.append(len(fixed[p]) - 1)
            continue
        sel = ys[idx == p]
        degs.append(0 if len(sel) and np.ptp(sel) < 1e-12 else 1)
    for p in force_q:
        degs[p] = 2
    extra_slopes = list(slopes)
    for _round in range(12):
        ln = fitlib.fit_line(lab, breaks, degs, xs, ys, points=points, slopes=extra_slopes, continuity=1,
                             slope_free=[i for i in range(n - 1) if i in fixed or i + 1 in fixed],
                             fixed=fixed, note=note)
        changed = False
        if not linear:
            res = np.abs(ln(xs) - ys)
            for p in range(1, n - 1):
                if p in fixed or degs[p] != 1:
                    continue
                if np.any(idx == p) and res[idx == p].max() > TOL_Q:
                    degs[p] = 2
                    changed = True
        if changed:
            continue
        # shape: cold rises, hot is level or falls, within the read range [lo, hi]
        bx = ln.bx()
        for p in range(n):
            if p in fixed:
                continue
            a = bx[p - 1] if p > 0 else lo
            b = bx[p] if p < n - 1 else hi
            a, b = max(a, lo), min(b, hi)
            if a >= b:
                continue
            for x in (a, b):
                s = slope_at(ln.coefs[p], degs[p], x)
                bad = (s < 0.14) if rising else (s > 1e-9)
                xp = x if x < b else x - 1e-9
                if bad and not any(abs(sx - xp) < 1e-6 for sx, _ in extra_slopes):
                    if rising:
                        k = int(np.argmin(np.abs(xs - x)))
                        lo_i, hi_i = max(0, k - 2), min(len(xs) - 1, k + 2)
                        tgt = (ys[hi_i] - ys[lo_i]) / (xs[hi_i] - xs[lo_i])
                        extra_slopes.append((xp, max(0.15, tgt)))
                    else:
                        extra_slopes.append((xp, 0.0))
                    changed = True
        if not changed:
            for p, cs in fixed_text.items():
                ln.coefs[p] = list(cs)   # exactly as given (text) or as shared
            return ln
    raise AssertionError(f"{lab}: shape not reached")


def spreading(own, ref):
    """The chart's own given 0 ft line when it has inner breakpoints to copy, else the reference."""
    return own if own is not None and len(own.breaks) >= 2 else ref


def line_breaks(entry, ref_line, keep=()):
    first, last, n = float(entry["first"]), float(entry["last"]), entry["pieces"] - 1
    ref = ref_line.bx()
    return spread(ref, first, last, n, keep)


def max_jump_of(lines):
    return max(fitlib.max_jump(ln) for ln in lines)


def eval_given(pieces, x):
    return fitlib.given_line({"label": "", "pieces": pieces})(x)


class Chart:
    """One N1 chart: break table, cold and hot families, as data and as fitted lines."""

    def __init__(self, name, data):
        self.name = name
        self.data = data
        self.brk = given(data["break"]["pieces"], "break temperature")

    def tb(self, h):
        return float(self.brk(float(h)))

    def entry(self, fam, k):
        return self.data[fam][k]

    def given_line(self, fam, k):
        s = self.entry(fam, k)
        if "given" in s:
            return given(s["given"], s["label"])
        return None


def build_chart(chart: Chart, *, a, cold_ref, hot_ref, tr, nr, spread_cold, spread_hot,
                sibling_delta=None, anti_ice=None):
    """Fits the missing lines of one chart. Returns (cold lines, hot lines, delta, meeting values).

    cold_ref, hot_ref: callables (reference 0 ft lines); tr, nr: reference break and
    meeting value; spread_cold, spread_hot: Line whose breakpoints are spread;
    anti_ice: None, or dict(s1=..., s2=... or None) for the anti-ice hot model.
    The steps: cold offsets, cold family (which fixes the meeting values), the hot
    family's target shape, each hot line fitted (lines sharing pieces after their
    partner) and held above the line beneath it, the -1000 ft lines copied.
    """
    tb = [chart.tb(h) for h in ALTS]
    off, delta, anchors = cold_offsets(chart, tb, a, cold_ref, sibling_delta)
    cold_lines, nb = fit_cold_family(chart, tb, off, delta, anchors, a, cold_ref, spread_cold)
    shape = HotShape(chart, tb, nb, hot_ref, tr, nr)
    hot_lines = [None] * 8
    for k in hot_fit_order(chart):
        hot_lines[k] = fit_hot_line(chart, k, tb, nb, shape, hot_lines, spread_hot, anti_ice)
    copy_0ft_line(hot_lines)
    return cold_lines, hot_lines, delta, nb


def cold_offsets(chart, tb, a, cold_ref, sibling_delta):
    """Offsets of the cold lines from the cold reference: the anchored ones (a
    given hot constant or a stated point at the break), the others from the
    chart offset (mean over the anchors, else the sibling's) plus a per 1000 ft."""
    anchors = {}
    for k, h in enumerate(ALTS):
        hs = chart.entry("hot", k)
        cs = chart.entry("cold", k)
        if "given" in cs or "same_as_0ft" in cs:
            continue
        if "given" in hs:
            anchors[k] = float(given(hs["given"], "")(tb[k]))
        for x, y in cs.get("points", []):
            if abs(float(x) - tb[k]) < 1e-9:
                anchors[k] = float(y)
    offs = {k: anchors[k] - float(cold_ref(tb[k])) for k in anchors}
    if offs:
        delta = float(np.mean([offs[k] - a * ALTS[k] / 1000 for k in offs]))
    elif sibling_delta is not None:
        delta = sibling_delta
    else:
        delta = 0.0
    off = [offs.get(k, delta + a * h / 1000) for k, h in enumerate(ALTS)]
    return off, delta, anchors


def fixed_pieces(entry):
    """Pieces the chart data states for a line: {piece index: coefficients}."""
    fixed = {}
    for f in entry.get("fixed", []):
        fixed[f["piece"] % entry["pieces"]] = list(f["c"])
    return fixed


def copy_0ft_line(lines):
    """The 0 ft line serves as the -1000 ft line where the chart says so."""
    for k in range(8):
        if lines[k] is None:
            src = lines[1]
            lines[k] = fitlib.Line(label(ALTS[k]), src.source, list(src.breaks), list(src.degs),
                                   [list(c) for c in src.coefs], "the 0 ft line")


def fit_cold_family(chart, tb, off, delta, anchors, a, cold_ref, spread_cold):
    """Every cold line (given ones kept) and the meeting values Nb(h) it fixes."""
    cold_lines = [None] * 8
    for k, h in enumerate(ALTS):
        s = chart.entry("cold", k)
        g = chart.given_line("cold", k)
        if g is not None:
            cold_lines[k] = g
            continue
        if "same_as_0ft" in s:
            continue
        fixed = fixed_pieces(s)
        brks = line_breaks(s, spread_cold, s.get("inner", ()))
        lo = T_LOW
        hi = max(tb[k], tb[k - 1] if k > 0 else tb[k], float(s["last"])) + 2.0
        xs = np.arange(lo, hi + 1e-9, STEP)
        ys = np.array([float(cold_ref(x)) + off[k] for x in xs])
        pts = [(float(x), float(y)) for x, y in s.get("points", [])]
        if not fixed:
            # without a given piece the line meets the reference moved at the break
            target_nb = float(cold_ref(tb[k])) + off[k]
            if not any(abs(x - tb[k]) < 1e-9 for x, _ in pts):
                pts.append((tb[k], target_nb))
        note = (f"fitted: the cold reference moved by {off[k]:+.4f} % N1"
                + (" (anchored at the break)" if k in anchors else f" (chart offset {delta:+.4f}, {a:.4f} per 1000 ft)"))
        cold_lines[k] = fit_structured(label(h), brks, xs, ys, linear=s.get("linear", False), points=pts,
                                       fixed=fixed or None, rising=True, lo=lo, hi=hi, note=note)
    copy_0ft_line(cold_lines)
    nb = [float(cold_lines[k](tb[k])) for k in range(8)]
    return cold_lines, nb


class HotShape:
    """The hot family's target: the reference hot line shifted to the chart's
    0 ft break and meeting value; each altitude's line starts at its own
    meeting value Nb(h) and fades linearly into that shape at the last
    breakpoint of the chart's 0 ft hot line (one end for all altitudes keeps
    them in order)."""

    def __init__(self, chart, tb, nb, hot_ref, tr, nr):
        self.tb, self.nb, self.hot_ref, self.tr, self.nr = tb, nb, hot_ref, tr, nr
        g0 = chart.given_line("hot", 1)
        self.t_end = float(chart.entry("hot", 1)["last"]) if g0 is None else (g0.bx() or [T_HIGH])[-1]

    def base(self, x):
        return float(self.hot_ref(x - (self.tb[1] - self.tr))) + (self.nb[1] - self.nr)

    def decay(self, k, x):
        d0 = self.nb[k] - self.base(self.tb[k])
        return d0 * (self.t_end - x) / (self.t_end - self.tb[k]) if x <= self.t_end else 0.0

    def __call__(self, k, x):
        return self.base(x) + self.decay(k, x)


def hot_fit_order(chart):
    """Altitude order, except that a line sharing pieces with a line above it
    is fitted after that line."""
    order = list(range(8))
    order.sort(key=lambda k: 1 if "shared_with" in chart.entry("hot", k) and
               not any(chart.entry("hot", j)["label"] == chart.entry("hot", k)["shared_with"]["label"]
                       for j in range(k)) else 0)
    return order


def hot_breaks_and_pieces(chart, k, hot_lines, spread_hot, fixed):
    """Breakpoints of hot line k; pieces shared with its partner line join fixed."""
    s = chart.entry("hot", k)
    keep = list(s.get("inner", ()))
    for j in range(8):
        sj = chart.entry("hot", j)
        if sj.get("shared_with", {}).get("label") == s["label"]:
            keep.append(sj["shared_with"]["from"])
    sw = s.get("shared_with")
    if not sw:
        return line_breaks(s, spread_hot, keep)
    other = [j for j in range(8) if chart.entry("hot", j)["label"] == sw["label"]][0]
    oline = hot_lines[other]
    ob = oline.bx()
    start = ob.index(float(sw["from"]))
    top = ob[start:]
    nlow = s["pieces"] - 1 - len(top)
    low = spread(spread_hot.bx(), float(s["first"]), float(sw["from"]), nlow + 1)[:-1]
    for j in range(start + 1, len(oline.degs)):
        fixed[len(low) + (j - start)] = list(oline.coefs[j])
    return low + top


def hot_targets(chart, k, xs, tb, nb, shape, anti_ice, last):
    """Target values of hot line k at xs."""
    if anti_ice is None:
        ys = np.array([shape(k, x) for x in xs])
    else:
        s1 = min(0.0, anti_ice["s1"])
        s2 = anti_ice.get("s2")

        def tgt(x):
            v = nb[k] + s1 * (x - tb[k])
            if s2 is not None and x > last:
                v += (s2 - s1) * (x - last)
            return v
        ys = np.array([tgt(x) for x in xs])
    # a line that another one shares pieces with is fitted to the mean of both above the split
    s = chart.entry("hot", k)
    for j in range(8):
        sj = chart.entry("hot", j)
        if sj.get("shared_with", {}).get("label") == s["label"]:
            split = float(sj["shared_with"]["from"])
            for i, x in enumerate(xs):
                if x >= split:
                    ys[i] = 0.5 * (ys[i] + shape(j, x))
    return ys


def fit_hot_line(chart, k, tb, nb, shape, hot_lines, spread_hot, anti_ice):
    """Hot line k (a given one kept; None where the 0 ft line serves)."""
    h = ALTS[k]
    s = chart.entry("hot", k)
    g = chart.given_line("hot", k)
    if g is not None:
        return g
    if "same_as_0ft" in s:
        return None
    last = float(s["last"])
    lo = min(tb[k], tb[k + 1] if k < 7 else tb[k], float(s["first"])) - 2.0
    hi = max(last, T_HIGH) + 5.0
    xs = np.arange(math.floor(lo / STEP) * STEP, hi + 1e-9, STEP)
    fixed = fixed_pieces(s)
    brks = hot_breaks_and_pieces(chart, k, hot_lines, spread_hot, fixed)
    if fixed.get(0) is not None:
        xs = xs[xs >= brks[0]]
    ys = hot_targets(chart, k, xs, tb, nb, shape, anti_ice, last)
    pts = [(float(x), float(y)) for x, y in s.get("points", [])]
    if not fixed.get(0):
        if not any(abs(x - tb[k]) < 1e-9 for x, _ in pts):
            pts.append((tb[k], nb[k]))
    force_q, slopes = [], []
    rising_from = s.get("rising_from")
    if rising_from is not None:
        p = brks.index(float(rising_from)) + 1
        force_q.append(p)
        slopes.append((float(rising_from), 0.005))
    note = ("fitted: the reference hot shape at this chart's break, meeting the cold line"
            if anti_ice is None else "fitted: level from the break (anti-ice)"
            + (", bending down at the last breakpoint" if anti_ice.get("s2") is not None else ""))

    def fit(ys, note):
        return fit_structured(label(h), brks, xs, ys, linear=s.get("linear", False), points=pts,
                              fixed=fixed, rising=False, lo=lo, hi=hi, force_q=force_q, slopes=slopes,
                              note=note)
    ln = fit(ys, note)
    below = hot_lines[k - 1] if k >= 2 and anti_ice is None else None
    if below is not None:
        ln = hold_above(chart, k, ln, below, tb, xs, ys, lambda y: fit(y, note + "; held above the line beneath it"))
    return ln


def hold_above(chart, k, ln, below, tb, xs, ys, refit):
    """At one temperature N1 does not fall with altitude: where the fit of line k
    (0 ft and up) runs below the line of the altitude beneath it, its targets
    there are raised by what it misses (plus a margin) and it is fitted again."""
    t0 = max(tb[k - 1], tb[k])
    ts = np.arange(t0, T_ORDER_TOP + 1e-9, STEP / 5)
    held = (xs >= t0 - STEP) & (xs <= T_ORDER_TOP + STEP)
    ys = ys.copy()
    for _round in range(60):
        gap = ln(ts) - below(ts)
        if float(np.min(gap)) >= -1e-9:
            return ln
        short = np.maximum(0.0, below(xs) + ORDER_MARGIN - ln(xs))
        ys[held] += short[held] * (1 + _round)   # pushed harder each round
        ln = refit(ys)
    raise AssertionError(f"{chart.name} {label(ALTS[k])}: hot line below the line beneath it")


def check_structure(chart: Chart, cold, hot):
    """The lines have exactly the chart data's piece counts, first and last breakpoints."""
    for fam, lines in (("cold", cold), ("hot", hot)):
        for k, ln in enumerate(lines):
            s = chart.entry(fam, k)
            if "given" in s:
                assert ln.source == "given", (chart.name, fam, k)
                exp = fitlib.given_line({"label": "", "pieces": s["given"]})
                assert ln.coefs == exp.coefs and ln.breaks == exp.breaks, (chart.name, fam, k)
                continue
            if "same_as_0ft" in s:
                assert ln.coefs == lines[1].coefs and ln.breaks == lines[1].breaks
                continue
            assert len(ln.degs) == s["pieces"], (chart.name, fam, k)
            assert abs(ln.bx()[0] - float(s["first"])) < 1e-12, (chart.name, fam, k)
            assert abs(ln.bx()[-1] - float(s["last"])) < 1e-12, (chart.name, fam, k)
            assert all(b > a for a, b in zip(ln.bx(), ln.bx()[1:])), (chart.name, fam, k)
            assert all(d <= 2 for d in ln.degs)
            if s.get("linear"):
                assert all(d <= 1 for d in ln.degs), (chart.name, fam, k)
            for f in s.get("fixed", []):
                p = f["piece"] % s["pieces"]
                assert [float(c) for c in f["c"]] == [float(c) for c in ln.coefs[p]], (chart.name, fam, k)


def tables(prefix, chart: Chart, cold, hot):
    brk = chart.brk
    jb = max(0.01, math.ceil(fitlib.max_jump(brk) * 1000 + 1) / 1000)
    jl = max(0.01, math.ceil(max(max_jump_of(cold), max_jump_of(hot)) * 1000 + 1) / 1000)
    return [
        fitlib.Table(f"k{chart.name}Break", [brk], jb, f"{chart.name}: break temperature (degC) in pressure altitude (ft)"),
        fitlib.Table(f"k{chart.name}Cold", cold, jl, f"{chart.name}: lines below the break, -1000 ... 12000 ft, in degC"),
        fitlib.Table(f"k{chart.name}Hot", hot, jl, f"{chart.name}: lines at or above the break, -1000 ... 12000 ft, in degC"),
    ]


def emit_charts(out, order, results, a, title):
    """The C++ table of one N1 family: every chart's break temperatures and
    its two line families, in the given order."""
    out_tables = []
    for n in order:
        ch, cold, hot = results[n]
        out_tables += tables("", ch, cold, hot)
    head = (f"{title}: break temperatures and the two line families.\n"
            f"Lines marked Fitted are the chart generator's (model: tools/chartfit/MODELS.md, N1 charts);\n"
            f"altitude gradient {a:.6f} % N1 per 1000 ft.")
    return out, fitlib.write_cpp(out, out_tables, head)
