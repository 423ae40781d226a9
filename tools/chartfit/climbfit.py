"""Shared model of the flight-path (climb) chart families.

The climb families (first segment, second segment flaps 8 and 20,
acceleration segment, final segment, maximum level-off height) all read a
first stage of temperature lines: per configuration variant a cold and a hot
line set, one line per pressure altitude, split at the variant's break
temperature Tb(h). The chart data prints only the lines of a reference variant
at the lowest and the highest altitude (and a few ties and plateaus); the rest
is built here by one model, described in MODELS.md ("Flight-path charts"):

* aligned blend: an intermediate altitude line of the reference variant is the
  blend, by altitude, of the given lowest and highest lines, each moved so
  that its break temperature falls on Tb(h): with u = OAT - Tb(h),
  f_h(OAT) = (1 - a) f_lo(u + Tb(lo)) + a f_hi(u + Tb(hi)), a = h / top;
* moved and scaled variants: a variant without given lines takes the
  reference shape of the same altitude moved to its own break temperature and
  multiplied by the variant's plateau ratio r (pinned by a value the chart
  data states; 1 where nothing pins the variant);
* every line is then fitted into exactly its prescribed structure (value
  continuity at every breakpoint), with the cold and the hot line of one
  altitude pinned to the same value at Tb(h).

Family modules import this module; it depends on fitlib only.
"""
from __future__ import annotations

import math

import numpy as np

import assembled
import fitlib
import jointfit

T_LOW = -45.0    # coldest temperature the cold lines are fitted over (deg C)
T_HIGH = 52.0    # hottest temperature the reference hot lines cover


class Data:
    """The given JSON of one family: given lines and structures by key."""

    def __init__(self, family: str):
        raw = fitlib.load_given(family)
        self.raw = raw["given"]
        self.given = {k: fitlib.given_line(v) for k, v in raw["given"].items()}
        self.structure = raw["structure"]

    def has(self, key):
        return key in self.given

    def line(self, key) -> fitlib.Line:
        return self.given[key]

    def struct(self, key):
        toks = self.structure[key].split()
        degs = [fitlib.LETTERS[t] for t in toks[0::2]]
        return [float(b) for b in toks[1::2]], degs


def ev(line, x) -> float:
    return float(line(np.asarray(float(x))))


def ev_strict(line, x) -> float:
    """A line read with the strict rule: a value on a breakpoint takes the lower piece."""
    b = np.asarray(line.bx(), float)
    i = int(np.searchsorted(b, float(x), side="left"))
    c = line.coef_array()[i]
    return float(c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x + c[4] * x * x * x * x)


def const_line(label, breaks, degs, value_pieces, source="given", note="") -> fitlib.Line:
    """A line written out from stated pieces (text coefficients for given ones)."""
    return fitlib.Line(label, source, [str(b) for b in breaks], degs, value_pieces, note)


def fit_struct(label, breaks, degs, f, lo, hi, *, points=(), fixed=None, note="", n=400,
               weight_range=None, margin=3.0, continuity=0):
    """Fits f, sampled over [lo, hi] widened to every breakpoint, into the structure.

    The fit runs in a centred and scaled variable (well conditioned for weights
    in kg as for readings near zero); the pieces are expanded back into plain
    powers of the input and pinned pieces are written as stated.
    """
    bx = [float(b) for b in breaks]
    a = min([lo] + [b - margin for b in bx])
    z = max([hi] + [b + margin for b in bx])
    xs = np.linspace(a, z, n)
    ys = np.array([f(x) for x in xs])
    w = None
    if weight_range is not None:
        w = np.where((xs >= weight_range[0]) & (xs <= weight_range[1]), 1.0, 0.2)
    x0, sc = 0.5 * (a + z), 0.5 * (z - a)
    tfixed = {}
    for p, cs in (fixed or {}).items():
        cs = [float(c) for c in cs] + [0.0] * (degs[p] + 1 - len(cs))
        tfixed[p] = [sum(cs[i] * math.comb(i, j) * x0 ** (i - j) for i in range(j, len(cs))) * sc ** j
                     for j in range(len(cs))]
    tl = fitlib.fit_line(label, [(b - x0) / sc for b in bx], degs, (xs - x0) / sc, ys, weights=w,
                         continuity=continuity, points=[((x - x0) / sc, y) for x, y in points],
                         fixed=tfixed or None, note=note)
    coefs = []
    for p, cs in enumerate(tl.coefs):
        if fixed and p in fixed:
            coefs.append([float(c) for c in fixed[p]] + [0.0] * (degs[p] + 1 - len(fixed[p])))
            continue
        raw = [0.0] * len(cs)
        for j, aj in enumerate(cs):
            for i in range(j + 1):
                raw[i] += float(aj) * math.comb(j, i) * (-x0) ** (j - i) / sc ** j
        coefs.append(raw)
    return fitlib.Line(label, "fitted", bx, list(degs), coefs, note)


def plateau_mean(f, lo, hi, n=60):
    xs = np.linspace(lo, hi, n)
    return float(np.mean([f(x) for x in xs]))


class FirstStage:
    """The first stage of one chart and one flap setting.

    key(set, variant, alt) -> structure / given key, e.g. 'F8/cold/OffClosed/0'.
    tb(variant, alt) -> break temperature at that altitude (the chart's own table).
    """

    def __init__(self, data: Data, prefix: str, alts, ref: str, variants, *, t_high=T_HIGH):
        self.d = data
        self.p = prefix
        self.alts = list(alts)
        self.ref = ref
        self.variants = list(variants)
        self.t_high = t_high
        self.top = self.alts[-1]
        self.corr = {}  # (set, alt) -> function of OAT added to the reference

    def key(self, s, v, h):
        return f"{self.p}/{s}/{v}/{h}"

    def tb(self, v, h):
        return ev(self.d.line(f"{self.p}/break/{v}"), h)

    # ---- reference shape
    def ref_line(self, s, h):
        """The reference variant's line of set s at altitude h, as a function."""
        lo = self.d.line(self.key(s, self.ref, self.alts[0]))
        hi = self.d.line(self.key(s, self.ref, self.top))
        tb_lo, tb_hi, tb_h = self.tb(self.ref, self.alts[0]), self.tb(self.ref, self.top), self.tb(self.ref, h)
        a = (h - self.alts[0]) / (self.top - self.alts[0])
        corr = self.corr.get((s, h))

        def f(t):
            u = t - tb_h
            v = (1 - a) * ev(lo, u + tb_lo) + a * ev(hi, u + tb_hi)
            if corr is not None:
                v += corr(t)
            return v
        if self.d.has(self.key(s, self.ref, h)):
            g = self.d.line(self.key(s, self.ref, h))
            return lambda t: ev(g, t)
        return f

    def variant_line(self, s, v, h, r=1.0):
        """The reference shape moved to variant v's break temperature, times r."""
        base = self.ref_line(s, h)
        dt = self.tb(v, h) - self.tb(self.ref, h)
        return lambda t: r * base(t - dt)

    # ---- fitting
    def fit_pair(self, v, h, r=1.0, *, cold_fixed=None, hot_fixed=None, hot_copy_cold_top=False,
                 hot_first_is_cold_top=False, points_hot=(), points_cold=(), note="", max_t=None):
        """Cold and hot line of variant v at altitude h (given ones kept)."""
        out = {}
        tb = self.tb(v, h)
        fc = self.variant_line("cold", v, h, r)
        fh = self.variant_line("hot", v, h, r)
        meet = 0.5 * (fc(tb) + fh(tb))
        kc, kh = self.key("cold", v, h), self.key("hot", v, h)
        hot_hi = tb + (self.t_high - self.tb(self.ref, h))
        if max_t is not None:
            hot_hi = min(hot_hi, max_t + 10.0)
        # cold
        if self.d.has(kc):
            cold = self.d.line(kc)
        else:
            br, dg = self.d.struct(kc)
            pts = list(points_cold)
            fixed = dict(cold_fixed or {})
            last = len(dg) - 1
            hi_c = tb + 3.0
            if not hot_copy_cold_top and not any(p == last for p in fixed):
                pts.append((tb, meet))
            cold = fit_struct(f"{self.p} {v} cold {h} ft", br, dg, fc, T_LOW, hi_c, points=pts,
                              fixed=fixed or None, note=note)
        out["cold"] = cold
        # hot
        if self.d.has(kh):
            hot = self.d.line(kh)
        elif hot_copy_cold_top:
            br, dg = self.d.struct(kh)
            assert len(dg) == 1
            top = cold.coefs[-1]
            assert cold.degs[-1] == dg[0]
            src = cold.source
            hot = fitlib.Line(f"{self.p} {v} hot {h} ft", src, [], dg, [list(top)],
                              "the top piece of the cold line" if src == "fitted" else "")
        else:
            br, dg = self.d.struct(kh)
            fixed = dict(hot_fixed or {})
            pts = list(points_hot)
            if hot_first_is_cold_top:
                assert dg[0] == cold.degs[-1]
                fixed[0] = [float(c) for c in cold.coefs[-1]]
            else:
                pts.append((tb, ev(cold, tb)))
            hot = None
            for cont in (0, 1):
                # a hot line must fall over the temperatures it is read at; where the
                # plain fit bends up at a breakpoint, slopes are made to meet as well
                hot = fit_struct(f"{self.p} {v} hot {h} ft", br, dg, fh, tb - 3.0, hot_hi, points=pts,
                                 fixed=fixed or None, note=note if cont == 0 else note + " (slopes meet)",
                                 weight_range=(tb, hot_hi), continuity=cont)
                t0 = tb if not fixed else max(tb, hot.bx()[0] if hot.bx() else tb)
                top_t = min(hot_hi, max_t if max_t is not None else hot_hi)
                ts = np.arange(t0, top_t + 1e-9, 0.05)
                if len(ts) < 2 or float(np.max(np.diff([ev(hot, t) for t in ts]))) <= 1e-12:
                    break
        out["hot"] = hot
        return out


def fmt_ratio(r):
    return f"{r:.6f}"


def round_up(x, sig=2):
    """x rounded up to two significant digits (for the table check's bounds)."""
    if x <= 0:
        return 1e-9
    e = math.floor(math.log10(x)) - (sig - 1)
    return math.ceil(x / 10 ** e * (1 + 1e-12)) * 10 ** e


def registration(func: str, tables, bounds: dict) -> str:
    """C++ function that adds the family's tables to the table check."""
    out = [f"void {func}(std::vector<ChartTable>& out) {{"]
    for t in tables:
        out.append(f'    out.push_back({{"{t.name}", {t.name}, {bounds[t.name]:.2g}}});')
    out.append("}")
    return "\n".join(out) + "\n"


def table_bound(lines, floor):
    j = max(fitlib.max_jump(l) for l in lines)
    return round_up(max(j, floor))


def assert_given_exact(data: Data, tables):
    """Every given line is written with the breakpoint and coefficient text as printed."""
    by_id = {id(l): k for k, l in data.given.items()}
    for t in tables:
        for line in t.lines:
            if line.source != "given":
                continue
            assert all(isinstance(b, str) for b in line.breaks), line.label
            assert all(isinstance(c, str) for cs in line.coefs for c in cs), line.label
            key = by_id.get(id(line))
            if key is None:
                continue  # a stated tie (written from its stated text)
            raw = data.raw[key]["pieces"]
            assert [p["c"] for p in raw] == line.coefs, key
            assert [p["from"] for p in raw[1:]] == line.breaks, key
            assert [p["deg"] for p in raw] == line.degs, key


def emit(path, tables, comment, func, floors, data=None):
    """C++ text of the family: the tables and their registration."""
    if data is not None:
        assert_given_exact(data, tables)
    cpp = fitlib.write_cpp(path, tables, comment)
    bounds = {t.name: table_bound(t.lines, floors.get(t.name, 1e-9)) for t in tables}
    reg = registration(func, tables, bounds)
    ns_end = "}  // namespace cv612::charts\n"
    assert cpp.rstrip().endswith(ns_end.strip())
    cpp = cpp.rstrip()[: -len(ns_end.strip())]
    cpp = cpp.replace('#include "perf/core/chart_line.h"',
                      '#include <vector>\n\n#include "perf/core/chart_line.h"', 1)
    cpp += "}  // namespace cv612::charts\n\nnamespace cv612 {\n\nusing namespace charts;\n\n"
    cpp += reg + "\n}  // namespace cv612\n"
    return cpp


# better variant of each variant (more bleed or anti-ice never helps)
BETTER = {"OffOpen": "OffClosed", "CowlClosed": "OffClosed", "CowlWingClosed": "CowlClosed",
          "Cowl": "Off", "CowlWing": "Cowl"}


def build_first_stage(fs: FirstStage, config: dict, *, hold=True):
    """Every cold and hot line of every variant, by (set, variant) in altitude order.

    config[variant] = {"r": ratio or function of altitude, "copy": altitudes whose hot line
    is the cold line's top piece, "hot_first": altitudes whose hot line starts with the cold
    line's top piece, "lines": {key: Line} stated lines, "points": {key: [(x, y)]},
    "cold_fixed": {alt: {piece: coefs}}, "max_t": highest temperature read, "note": text}.

    The reference variant's lines are fitted one altitude at a time. With hold
    (the default) every other variant is fitted after the variant it must not
    beat (BETTER), all its lines at once (fit_variant), so that the assembled
    reading keeps the order of the variants and jumps at the cold/hot switch
    no more than the reference variant's does.
    """
    out = {}
    # a variant with no known better neighbour is fitted one altitude at a time
    todo = [v for v in fs.variants if v == fs.ref or not hold or v not in BETTER or BETTER[v] not in fs.variants]
    for v in todo:
        out[("cold", v)], out[("hot", v)] = _fit_by_altitude(fs, v, config.get(v, {}))
    if not hold:
        return out
    bound = reference_jump(fs, out)
    fs.jump_bound = bound
    fs.ratios = {}
    left = [v for v in fs.variants if v not in todo]
    while left:
        v = next(v for v in left if ("cold", BETTER[v]) in out)
        left.remove(v)
        out[("cold", v)], out[("hot", v)] = fit_variant(fs, v, config.get(v, {}), out, bound)
    return out


def _fit_by_altitude(fs, v, c):
    cold, hot = [], []
    for h in fs.alts:
        r = c.get("r", 1.0)
        r = r(h) if callable(r) else r
        stated = c.get("lines", {})
        kc, kh = fs.key("cold", v, h), fs.key("hot", v, h)
        pts = c.get("points", {})
        note = c.get("note", "")
        if kc in stated and kh in stated:
            cold.append(stated[kc]); hot.append(stated[kh]); continue
        if kc in stated:
            fs.d.given[kc] = stated[kc]
        copy = h in c.get("copy", ()) or kh in stated
        pair = fs.fit_pair(v, h, r, hot_copy_cold_top=copy,
                           hot_first_is_cold_top=h in c.get("hot_first", ()),
                           cold_fixed=c.get("cold_fixed", {}).get(h),
                           points_hot=pts.get(kh, ()), points_cold=pts.get(kc, ()),
                           note=note, max_t=c.get("max_t"))
        if kc in stated:
            del fs.d.given[kc]
            pair["cold"] = stated[kc]
        if kh in stated:
            pair["hot"] = stated[kh]
        cold.append(pair["cold"]); hot.append(pair["hot"])
    return cold, hot


def _variant(fs, v, lines):
    return assembled.Variant(v, fs.d.line(f"{fs.p}/break/{v}"), lines[("cold", v)], lines[("hot", v)], fs.alts)


def top_temp(v, t_high=54.0):
    """Highest temperature a variant is read at (anti-ice only up to 10 deg C)."""
    return 10.0 if "Cowl" in v else t_high


def reference_jump(fs, lines):
    """The bound of the switch jumps: the reference variant's largest jump."""
    j, _ = assembled.max_switch_jump(_variant(fs, fs.ref, lines), step=25.0, top_t=top_temp(fs.ref))
    return j


def order_grid(fs, v):
    temps = np.arange(-40.0, top_temp(v) + 1e-9, 0.5)
    alts = np.arange(fs.alts[0], fs.alts[-1] + 1e-9, 50.0)
    return temps, alts


DEBUG = bool(__import__("os").environ.get("CHARTFIT_DEBUG"))
COLD_WEIGHT = 10.0     # a cold line keeps its shape below the break before a hot line does above it
JUMP_WEIGHT = 30.0     # weight of a switch-jump row against one target sample
ORDER_WEIGHT = 30.0    # weight of a row that holds the order at one grid point
ROUNDS = 120          # rounds of the fit before it gives up
MAX_WEIGHT = 1e4       # no row weighs more (the solve stays well conditioned)


def fit_variant(fs, v, c, lines, bound):
    """All lines of variant v fitted together (jointfit): the moved and scaled
    reference shape as targets, the meeting points and ties of fit_pair, rows
    that make the switch jump vanish between every two altitude lines, and rows
    that hold the assembled reading at or below the better variant's wherever
    it would rise above it."""
    better = BETTER[v]
    top = top_temp(v)
    bv = _variant(fs, better, lines)
    # a constant the procedure adds to a variant's reading counts in the order
    offsets = getattr(fs, "offsets", {})
    bv.offset = offsets.get(better, 0.0) - offsets.get(v, 0.0)
    t_low = getattr(fs, "t_low", T_LOW)
    stated = c.get("lines", {})
    pts = c.get("points", {})
    note = c.get("note", "")
    max_t = c.get("max_t")
    # scale: the pinned ratio where the chart data pins one, else the better
    # variant's; then no larger than what keeps each altitude line at or below
    # the better variant over the temperatures read
    r_of = c.get("r")
    ratios = []
    for h in fs.alts:
        if r_of is not None:
            r = r_of(h) if callable(r_of) else r_of
        else:
            r = fs.ratios.get((better, h), 1.0)
            rmax = 1.0
            for t in np.arange(t_low, top + 1e-9, 0.5):
                s = "cold" if t < fs.tb(v, h) else "hot"
                m = fs.variant_line(s, v, h, 1.0)(t)
                b = bv.read(t, h)
                if m > 0 and b > 0:
                    rmax = min(rmax, b / m)
            r = min(r, rmax)
        fs.ratios[(v, h)] = r
        ratios.append(r)
    jt = jointfit.Joint()
    ids, models, ties = {}, {}, []
    cont = {}
    for k, h in enumerate(fs.alts):
        r = ratios[k]
        tb = fs.tb(v, h)
        kc, kh = fs.key("cold", v, h), fs.key("hot", v, h)
        fc = fs.variant_line("cold", v, h, r)
        fh = fs.variant_line("hot", v, h, r)
        meet = 0.5 * (fc(tb) + fh(tb))
        lnote = note if r_of is not None or abs(r - 1.0) < 1e-12 else f"{note}, x{r:.6f}"
        copy = h in c.get("copy", ()) or kh in stated
        # cold
        if kc in stated or fs.d.has(kc):
            ic = jt.known(stated[kc] if kc in stated else fs.d.line(kc))
            cold_known = True
        else:
            br, dg = fs.d.struct(kc)
            fixed = c.get("cold_fixed", {}).get(h) or {}
            a = min([t_low] + [b - 3.0 for b in br])
            z = max([tb + 3.0] + [b + 3.0 for b in br])
            ic = jt.fitted(f"{fs.p} {v} cold {h} ft", br, dg, a, z, note=lnote, fixed=fixed)
            xs = np.linspace(a, z, 400)
            jt.target(ic, xs, [fc(x) for x in xs], np.where(xs <= tb, COLD_WEIGHT, 0.2))
            for x, y in pts.get(kc, ()):
                jt.point(ic, x, y)
            cold_known = False
        # hot
        if kh in stated or fs.d.has(kh):
            ih = jt.known(stated[kh] if kh in stated else fs.d.line(kh))
            if not cold_known:
                jt.eq([(ic, 1.0, tb, 0), (ih, -1.0, tb, 0)], 0.0)
        else:
            br, dg = fs.d.struct(kh)
            hot_hi = tb + (fs.t_high - fs.tb(fs.ref, h))
            if max_t is not None:
                hot_hi = min(hot_hi, max_t + 10.0)
            a = min([tb - 3.0] + [b - 3.0 for b in br])
            z = max([hot_hi] + [b + 3.0 for b in br])
            if copy and cold_known:
                cl = jt.items[ic]
                assert len(dg) == 1 and cl.degs[-1] == dg[0]
                ih = jt.known(fitlib.Line(f"{fs.p} {v} hot {h} ft", cl.source, [], dg, [list(cl.coefs[-1])],
                                          "the top piece of the cold line" if cl.source == "fitted" else ""))
            else:
                ih = jt.fitted(f"{fs.p} {v} hot {h} ft", br, dg, a, z,
                               note="the top piece of the cold line" if copy else lnote)
                if copy:
                    assert len(dg) == 1
                    jt.tie_piece(ih, 0, ic, len(jt.items[ic].degs) - 1)
                    ties.append((ih, ic))
                else:
                    cont[ih] = 0
                    xs = np.linspace(a, z, 400)
                    w = np.where((xs >= tb) & (xs <= hot_hi), 1.0, 0.2)
                    jt.target(ih, xs, [fh(x) for x in xs], w)
                    for x, y in pts.get(kh, ()):
                        jt.point(ih, x, y)
                    if h in c.get("hot_first", ()):
                        jt.tie_piece(ih, 0, ic, len(jt.items[ic].degs) - 1)
                        ties.append((ih, ic))
                    else:
                        jt.eq([(ih, 1.0, tb, 0), (ic, -1.0, tb, 0)], 0.0)
        ids[("cold", k)], ids[("hot", k)] = ic, ih
        near = [fs.tb(v, fs.alts[j]) for j in range(max(0, k - 1), min(len(fs.alts), k + 2))]
        if jt.is_fitted(ic):
            models[ic] = (fc, max(-40.0, t_low), min(top, max(near)))
        if jt.is_fitted(ih) and not copy:
            models[ih] = (fh, max(-40.0, min(near)), min(top, max_t if max_t is not None else top))
    colds = [ids[("cold", k)] for k in range(len(fs.alts))]
    hots = [ids[("hot", k)] for k in range(len(fs.alts))]
    # switch rows: hot minus cold reading at T = Tb(H) between the altitude lines
    jump_at = {}
    for H in np.arange(fs.alts[0], fs.alts[-1] + 1e-9, 50.0):
        if any(abs(H - h) < 1e-9 for h in fs.alts) or fs.tb(v, H) > top:
            continue
        t = fs.tb(v, H)
        jump_at[float(H)] = (jointfit.value_terms(fs.alts, hots, H, t)
                             + jointfit.value_terms(fs.alts, colds, H, t, -1.0), JUMP_WEIGHT)
    temps, alts = order_grid(fs, v)
    base_rows = list(jt.rows)
    held, slope_rows = {}, {}
    n = len(fs.alts)
    # the model's values over each line's read range, for the slope rule below
    mvals = {}
    for i, (f, lo, hi) in models.items():
        ts = np.arange(lo, hi + 1e-9, 0.1)
        mvals[i] = (ts, np.array([f(t) for t in ts])) if len(ts) > 2 else None
    viol, big = [], []
    alt_rows, alt_temps = {}, np.arange(-40.0, top + 1e-9, 0.5)
    for rnd in range(ROUNDS):
        jt.rows = (base_rows + [(terms, 0.0, w) for terms, w in jump_at.values()]
                   + [(jointfit.value_terms(fs.alts, colds if s == "cold" else hots, H, t), y, w)
                      for (t, H, s), (y, w) in held.items()]
                   + [([(i, 1.0, t, 1)], y, w) for (i, t), (y, w) in slope_rows.items()]
                   + list(alt_rows.values()))
        for i, cv in cont.items():
            jt.items[i].continuity = cv
        sol = jt.solve()
        for ih, ic in ties:   # a tied piece is written as the very same coefficients
            top_c = (sol[ic] if ic in sol else jt.items[ic]).coefs[-1]
            sol[ih].coefs[0] = [float(x) for x in top_c] + [0.0] * (sol[ih].degs[0] + 1 - len(top_c))
        res = [sol.get(ids[(s, k)], jt.items[ids[(s, k)]]) for s in ("cold", "hot") for k in range(n)]
        cold, hot = res[:n], res[n:]
        nslope = 0
        # a hot line must fall over the temperatures it is read at; where it
        # bends up, its slopes are made to meet at the breakpoints as well
        for k, h in enumerate(fs.alts):
            ih = hots[k]
            if ih not in cont or cont[ih] == 1:
                continue
            tb = fs.tb(v, h)
            line = sol[ih]
            t0 = tb if h not in c.get("hot_first", ()) else max(tb, line.bx()[0] if line.bx() else tb)
            top_t = min(tb + (fs.t_high - fs.tb(fs.ref, h)), max_t if max_t is not None else 1e9)
            ts = np.arange(t0, top_t + 1e-9, 0.05)
            if len(ts) >= 2 and float(np.max(np.diff(assembled.line_values(line, ts)))) > 1e-12:
                cont[ih] = 1
                jt.items[ih].note += " (slopes meet)"
                nslope += 1
        # hotter never helps: over the temperatures the procedure reads a line
        # at (its own side of the break and across it, as far as the break
        # temperatures of the altitudes beside it reach), a line rises no more
        # than its model does, and not at all where the model does not rise;
        # where it does, a row holds its slope there, pushed harder each round
        for i, mv in mvals.items():
            if mv is None or i not in sol:
                continue
            ts, m = mv
            dv = np.diff(assembled.line_values(sol[i], ts)) / 0.1
            allow = np.maximum(np.diff(m) / 0.1, 0.0)
            bad = dv > allow + 1e-6 * max(1.0, float(np.max(np.abs(m))))
            for t, a, e in zip(ts[:-1][bad], allow[bad], (dv - allow)[bad]):
                key = (i, round(float(t) + 0.05, 4))
                if key in slope_rows:
                    y, w = slope_rows[key]
                    slope_rows[key] = (y - e - 1e-6 * max(1.0, a), min(w * 1.5, MAX_WEIGHT))
                else:
                    slope_rows[key] = (a - 1e-6 * max(1.0, a), ORDER_WEIGHT)
            nslope += int(np.sum(bad))
            if DEBUG and np.any(bad):
                print("  slope", jt.items[i].label, [(round(float(t), 2), float(e)) for t, e in
                                                     zip(ts[:-1][bad], (dv - allow)[bad])][:4])
        # the order of the variants on the assembled reading: where the worse
        # variant reads more, a row pulls its reading down to the better one's;
        # where that is not enough, the row's target is lowered by what is still
        # missing (and a little more) each round
        me = assembled.Variant(v, fs.d.line(f"{fs.p}/break/{v}"), cold, hot, fs.alts)
        viol = assembled.order_violations(bv, me, temps, alts, tol=0.0)
        for e, t, H in viol:
            s = "cold" if t < fs.tb(v, H) else "hot"
            margin = 1e-5 * max(1.0, abs(bv.read(t, H)))
            if (t, H, s) in held:
                y, w = held[(t, H, s)]
                held[(t, H, s)] = (y - e - margin, min(w * 1.5, MAX_WEIGHT))
            else:
                held[(t, H, s)] = (bv.read(t, H) - margin, ORDER_WEIGHT)
        # higher never helps: at one temperature the line of an altitude
        # (cold or hot by its own break) reads no more than the line below
        for t in alt_temps:
            sets = ["cold" if t < fs.tb(v, h) else "hot" for h in fs.alts]
            vals = [ev((cold if sets[k] == "cold" else hot)[k], t) for k in range(n)]
            for k in range(n - 1):
                e = vals[k + 1] - vals[k]
                if e <= 1e-9:
                    continue
                key = (round(float(t), 4), k)
                up = (colds if sets[k + 1] == "cold" else hots)[k + 1]
                lo = (colds if sets[k] == "cold" else hots)[k]
                margin = 1e-6 * max(1.0, abs(vals[k]))
                if key in alt_rows:
                    terms, y, w = alt_rows[key]
                    alt_rows[key] = (terms, y - e - margin, min(w * 1.5, MAX_WEIGHT))
                else:
                    alt_rows[key] = ([(up, 1.0, float(t), 0), (lo, -1.0, float(t), 0)], -margin, ORDER_WEIGHT)
                nslope += 1
        # the switch jumps, held within 0.9 of the bound: rows weighted harder
        big = [H for H in jump_at if abs(me.jump(H)) > 0.9 * bound]
        for H in big:
            jump_at[H] = (jump_at[H][0], min(jump_at[H][1] * 1.5, MAX_WEIGHT))
        if DEBUG:
            print(fs.p, v, rnd, "slope", nslope, "order", len(viol), max(viol)[:3] if viol else None,
                  "jump", max((abs(me.jump(H)), H) for H in jump_at) if jump_at else None, bound)
        if not viol and not big and not nslope:
            break
    else:
        raise AssertionError((fs.p, v, "order, switch or slope not held", viol[:1],
                              max((abs(me.jump(H)), H) for H in jump_at), bound, nslope))
    return cold, hot


def check_first_stage(fs: FirstStage, lines, *, meet_tol=0.01, anti_ice_max_t=10.0,
                      hot_falls=True, flat_hot=(), cold_first=()):
    """Asserts what the chart data demands of a first stage; returns a report."""
    report = []
    for v in fs.variants:
        # every line in exactly the structure the chart data prescribes for it
        for s in ("cold", "hot"):
            for k, h in enumerate(fs.alts):
                key = fs.key(s, v, h)
                if key in fs.d.structure:
                    assert fitlib.same_structure(lines[(s, v)][k], fs.d.structure[key]), (key, "structure")
        top_t = anti_ice_max_t if "Cowl" in v else 50.0
        for k, h in enumerate(fs.alts):
            cold, hot = lines[("cold", v)][k], lines[("hot", v)][k]
            tb = fs.tb(v, h)
            if tb < top_t:
                gap = abs(ev(cold, tb) - ev(hot, tb))
                assert gap <= meet_tol, (fs.p, v, h, "cold/hot gap", gap)
            if hot_falls and (v, h) not in flat_hot and tb < top_t:
                t0 = tb if (v, h) not in cold_first else max(tb, hot.bx()[0])
                ts = np.arange(t0, top_t + 1e-9, 0.05)
                vals = np.array([ev(hot, t) for t in ts])
                rise = float(np.max(np.diff(vals)))
                assert rise <= 1e-9, (fs.p, v, h, "hot line rises", rise)
    return report


def check_altitude_order(fs: FirstStage, lines, *, falls=True, temps=None, anti_ice_max_t=10.0, tol=1e-9):
    """At one temperature the value read on line h (cold or hot by Tb(h)) falls with altitude."""
    temps = np.arange(-40.0, 50.01, 1.0) if temps is None else temps
    for v in fs.variants:
        for t in temps:
            if "Cowl" in v and t > anti_ice_max_t:
                continue
            vals = []
            for k, h in enumerate(fs.alts):
                s = "cold" if t < fs.tb(v, h) else "hot"
                vals.append(ev(lines[(s, v)][k], t))
            d = np.diff(vals)
            bad = float(np.max(d)) if falls else float(-np.min(d))
            assert bad <= tol, (fs.p, v, t, "altitude order", vals)


SECOND_SEG_ALTS = [0, 2000, 4000, 6000, 8000, 10000]
SECOND_SEG_VARIANTS = ["CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"]


def generate_second_segment(FAMILY, FL, NAME, COWL_TOP, WEIGHT, HEIGHT, title, rel, func):
    """One second-segment chart family (both flap settings share the model)."""
    d = Data(FAMILY)
    fs = FirstStage(d, FL, SECOND_SEG_ALTS, "OffClosed", SECOND_SEG_VARIANTS)
    stated, fixed, ratios = {}, {}, {}
    for h, top in COWL_TOP.items():
        tb = fs.tb("CowlClosed", h)
        ref = fs.variant_line("cold", "CowlClosed", h, 1.0)
        if top is None:
            g = d.line(f"{FL}/cold/CowlClosed/{h}")
            lo = -40.0
            ratios[h] = plateau_mean(lambda t: ev(g, t), lo, tb) / plateau_mean(ref, lo, tb)
            continue
        br, dg = d.struct(f"{FL}/cold/CowlClosed/{h}")
        assert dg[-1] == len(top) - 1
        lo = br[-1]
        top_f = lambda t, c=[float(x) for x in top]: sum(ci * t ** i for i, ci in enumerate(c))
        ratios[h] = plateau_mean(top_f, lo, tb) / plateau_mean(ref, lo, tb)
        fixed[h] = {len(dg) - 1: [float(x) for x in top]}
        stated[f"{FL}/hot/CowlClosed/{h}"] = const_line(f"{FL} CowlClosed hot {h} ft", [], [len(top) - 1], [top])
    hs = sorted(ratios)
    r_of = lambda h: float(np.interp(h, hs, [ratios[k] for k in hs]))
    notes = [f"(Cowl, Closed) plateau ratios: " + ", ".join(f"{h} ft {ratios[h]:.6f}" for h in hs)]
    config = {
        "OffClosed": {"note": "aligned blend of the 0 and 10000 ft lines"},
        "OffOpen": {"note": "reference shape moved to this variant's break temperature, unscaled"},
        "CowlWingClosed": {"max_t": 10.0,
                           "note": "reference shape moved to this variant's break temperature, unscaled"},
        "CowlClosed": {"r": r_of, "max_t": 10.0, "copy": (0,), "lines": stated, "cold_fixed": fixed,
                       "note": "reference shape moved to this variant's break temperature, scaled to the stated plateaus"},
    }
    lines = build_first_stage(fs, config)
    check_first_stage(fs, lines, flat_hot=[("CowlClosed", h) for h in (0, 2000, 4000)])
    check_altitude_order(fs, lines)
    tables = [fitlib.Table(f"{NAME}Break", [d.line(f"{FL}/break/{v}") for v in SECOND_SEG_VARIANTS])]
    for v in SECOND_SEG_VARIANTS:
        tables.append(fitlib.Table(f"{NAME}Cold{v}", lines[("cold", v)]))
        tables.append(fitlib.Table(f"{NAME}Hot{v}", lines[("hot", v)]))
    first = list(tables[1:])
    tables.append(fitlib.Table(f"{NAME}AprOff", [d.line(f"{FL}/apr_off")]))
    tables.append(fitlib.Table(f"{NAME}Weight", [d.line(f"{FL}/weight/{k}") for k in WEIGHT]))
    tables.append(fitlib.Table(f"{NAME}Height", [d.line(f"{FL}/height/{k}") for k in HEIGHT]))
    tables.append(fitlib.Table(f"{NAME}Wind", [d.line(f"{FL}/wind/tail"), d.line(f"{FL}/wind/head")]))
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    comment = title + "\n" + "\n".join(notes)
    return rel, emit(rel, tables, comment, func, floors, data=d)
