"""Climb-limited takeoff weight chart (flaps 8 and 20).

Given: the break temperatures of every variant, the (OFF, Closed) cold and hot
lines for 0 ft and 10000 ft, the (Cowl, Closed) hot lines for 0, 2000 and
4000 ft (constants), the APR-off corrections. Pinned values: the (Cowl, Closed)
cold lines for 0, 2000 and 4000 ft end in the hot constants (flaps 20, 2000 ft:
the constant 25672.41 from -9.7464 C instead), the (Cowl+Wing, Closed) flaps-8
cold line for 0 ft starts with the constant 30422.41.

Model (see MODELS.md, "climb_limit"):
- Shape: with u = OAT - Tb_v(h) (Tb_v the variant's break temperature), the
  cold (hot) line at altitude h is (1 - w) C0(u + TbOC(0)) + w C10(u + TbOC(10000)),
  w = h / 10000, C0/C10 the given (OFF, Closed) cold (hot) lines.
- Scale: the shape is multiplied by a factor f_v(h). Where a line has a pinned
  constant piece, f = pinned value / mean of the unscaled shape over that
  piece's span (clipped to the fit range and, for a cold line, to below the
  break temperature); the pinned piece is then held exactly. Both sets of an
  altitude use the factor of the cold line. Altitudes of a variant without a
  pin take the factor of the nearest pinned altitude of that variant (the
  anti-ice penalty does not vanish with altitude). Variants with no pin at all
  ((OFF, Open), flaps-20 (Cowl+Wing, Closed)) keep the shape unscaled.
- Break: a hot line is held at Tb to the fitted cold line plus the shape's
  cold-hot difference there; the flaps-20 (Cowl, Closed) cold 2000 ft line
  is held at Tb to its hot constant.
- Fit range: cold lines -50 C to Tb + 2 C, hot lines Tb - 2 C to 55 C (anti-ice
  variants: to 20 C), samples every 0.25 C, equal weights, values continuous
  at every breakpoint.
"""
import numpy as np

import climbfit as cf
import fitlib

OUT = "perf/core/climb_limit_lines.cpp"
VARIANTS = ["(Cowl, Closed)", "(Cowl+Wing, Closed)", "(OFF, Open)", "(OFF, Closed)"]
ALTS = ["0 ft", "2000 ft", "4000 ft", "6000 ft", "8000 ft", "10000 ft"]
SETS = ["cold", "hot"]


def _shape(g0, g10, tb0, tb10, tbv, h):
    w = h / 10000.0
    return lambda t: (1 - w) * g0(np.asarray(t) - tbv + tb0) + w * g10(np.asarray(t) - tbv + tb10)


def _range(v, s, tbv):
    anti = v.startswith("(Cowl")
    if s == "cold":
        return np.arange(-50.0, tbv + 2.0 + 1e-9, 0.25)
    return np.arange(np.floor((tbv - 2.0) * 4) / 4, (20.0 if anti else 55.0) + 1e-9, 0.25)


def lines_for(flaps, data):
    tb = {v: fitlib.given_line_tracked(data["break"][flaps][v]) for v in VARIANTS}
    giv = {s: (fitlib.given_line_tracked(data["given"][f"{flaps}|{s} set, 0 ft"]),
               fitlib.given_line_tracked(data["given"][f"{flaps}|{s} set, 10000 ft"])) for s in SETS}
    tb0, tb10 = float(tb["(OFF, Closed)"](0.0)), float(tb["(OFF, Closed)"](10000.0))
    consts = data["constants"][flaps]
    # pinned pieces: (variant, set, alt) -> (piece index, value text)
    pins = {}
    for a, c in consts.items():
        k = ALTS.index(a)
        struct = data["structures"][flaps][f"(Cowl, Closed)|cold"][k]
        pins[("(Cowl, Closed)", "cold", a)] = (len(fitlib.parse_structure(struct)[1]) - 1, c)
    for p in data["pins"]:
        if p["flaps"] == flaps:
            pins[(p["variant"], p["set"], p["alt"])] = (p["piece"], p["c"][0])
    # scale factors from the pinned cold lines
    factor = {}
    for v in VARIANTS:
        f_at = {}
        for k, a in enumerate(ALTS):
            if (v, "cold", a) not in pins:
                continue
            h = 2000.0 * k
            tbv = float(tb[v](h))
            shp = _shape(*giv["cold"], tb0, tb10, tbv, h)
            pi, val = pins[(v, "cold", a)]
            breaks, _ = fitlib.parse_structure(data["structures"][flaps][f"{v}|cold"][k])
            lo = breaks[pi - 1] if pi > 0 else -50.0
            hi = breaks[pi] if pi < len(breaks) else tbv
            xs = np.linspace(max(lo, -50.0), min(hi, tbv), 200)
            f_at[k] = float(val) / float(np.mean(shp(xs)))
        for k in range(6):
            if f_at:
                near = min(f_at, key=lambda j: (abs(j - k), j))
                factor[(v, k)] = f_at[near]
            else:
                factor[(v, k)] = 1.0
    out = []
    for v in VARIANTS[3:] if HOLD else VARIANTS:
        cold_fitted = {}
        for s in SETS:
            for k, a in enumerate(ALTS):
                struct = data["structures"][flaps][f"{v}|{s}"][k]
                label = f"{v} {s} {a}"
                if v == "(OFF, Closed)" and a in ("0 ft", "10000 ft"):
                    line = giv[s][0] if a == "0 ft" else giv[s][1]
                    assert fitlib.same_structure(line, struct), (flaps, label)
                    cold_fitted[a] = line
                    line.label = label
                    out.append(line)
                    continue
                if v == "(Cowl, Closed)" and s == "hot" and a in consts:
                    assert struct == "C"
                    out.append(fitlib.Line(label, "given", [], [0], [[consts[a]]]))
                    cold_fitted[a] = out[-1]
                    continue
                h = 2000.0 * k
                tbv = float(tb[v](h))
                shp = _shape(*giv[s], tb0, tb10, tbv, h)
                xs = _range(v, s, tbv)
                f = factor[(v, k)]
                ys = f * shp(xs)
                fixed = {}
                note = "(OFF, Closed) lines blended on the break temperature"
                if (v, s, a) in pins:
                    pi, val = pins[(v, s, a)]
                    fixed = {pi: [float(val)]}
                if f != 1.0:
                    note += f", scaled by {f:.6f}"
                points = []
                if s == "cold" and v == "(Cowl, Closed)" and a in consts:
                    # meet the given hot constant at the break temperature, as the
                    # cold lines that end in it do
                    bks, _ = fitlib.parse_structure(struct)
                    if int(fitlib.piece_index(bks, tbv)) != pins[(v, s, a)][0]:
                        points = [(tbv, float(consts[a]))]
                if s == "hot":
                    # keep the cold-hot difference at the break temperature of the shape
                    cold_line = cold_fitted[a]
                    shc = _shape(*giv["cold"], tb0, tb10, tbv, h)
                    points = [(tbv, float(cold_line(tbv)) + f * float(shp(tbv) - shc(tbv)))]
                line = fitlib.fit_structure(label, struct, xs, ys, fixed=fixed, points=points, note=note)
                if s == "cold":
                    cold_fitted[a] = line
                if fixed:
                    line.coefs[pi] = [pins[(v, s, a)][1]] + [0.0] * (line.degs[pi])
                out.append(line)
    if HOLD:
        out = hold_variants(flaps, data, tb, giv, consts, pins, factor, out)
    return out


HOLD = True
SHORT = {"(Cowl, Closed)": "CowlClosed", "(Cowl+Wing, Closed)": "CowlWingClosed",
         "(OFF, Open)": "OffOpen", "(OFF, Closed)": "OffClosed"}


def hold_variants(flaps, data, tb, giv, consts, pins, factor, ref_lines):
    """The variants other than (OFF, Closed), fitted by the flight-path charts'
    joint fit (climbfit.fit_variant): same shape, scale and pins as above, and
    in addition the order of the variants and the switch continuity held on
    the assembled reading."""
    fl = f"F{flaps}"
    d = cf.Data.__new__(cf.Data)
    d.raw, d.given, d.structure = {}, {}, {}
    for v in VARIANTS:
        sv = SHORT[v]
        d.given[f"{fl}/break/{sv}"] = tb[v]
        for s in SETS:
            for k, a in enumerate(ALTS):
                d.structure[f"{fl}/{s}/{sv}/{2000 * k}"] = data["structures"][flaps][f"{v}|{s}"][k]
    for s in SETS:
        d.given[f"{fl}/{s}/OffClosed/0"], d.given[f"{fl}/{s}/OffClosed/10000"] = giv[s]
    fs = cf.FirstStage(d, fl, [2000 * k for k in range(6)], "OffClosed", [SHORT[v] for v in VARIANTS], t_high=55.0)
    fs.t_low = -50.0
    if flaps == "8":
        fs.offsets = {"CowlWingClosed": -500.0}
    lines = {("cold", "OffClosed"): ref_lines[:6], ("hot", "OffClosed"): ref_lines[6:]}
    bound = cf.reference_jump(fs, lines)
    fs.jump_bound, fs.ratios = bound, {}
    out = {}
    for v in ("(OFF, Open)", "(Cowl, Closed)", "(Cowl+Wing, Closed)"):
        sv = SHORT[v]
        pinned = any(p[0] == v for p in pins)
        c = {"note": "(OFF, Closed) lines blended on the break temperature", "lines": {}, "cold_fixed": {}}
        if v.startswith("(Cowl"):
            c["max_t"] = 10.0
        if pinned:
            c["r"] = lambda h, v=v: factor[(v, int(round(h / 2000)))]
        for k, a in enumerate(ALTS):
            if (v, "cold", a) in pins:
                pi, val = pins[(v, "cold", a)]
                c["cold_fixed"][2000 * k] = {pi: [float(val)]}
            if v == "(Cowl, Closed)" and a in consts:
                c["lines"][f"{fl}/hot/{sv}/{2000 * k}"] = fitlib.Line(f"{v} hot {a}", "given", [], [0], [[consts[a]]])
        cold, hot = cf.fit_variant(fs, sv, c, lines, bound)
        lines[("cold", sv)], lines[("hot", sv)] = cold, hot
        for s, ls in (("cold", cold), ("hot", hot)):
            for k, (a, line) in enumerate(zip(ALTS, ls)):
                line.label = f"{v} {s} {a}"
                if s == "cold" and (v, s, a) in pins:
                    pi, val = pins[(v, s, a)]
                    line.coefs[pi] = [val] + [0.0] * line.degs[pi]
                bks = data["structures"][flaps][f"{v}|{s}"][k].split()[1::2]
                if line.source == "fitted":
                    line.breaks = bks
        out[v] = cold + hot
    return out["(Cowl, Closed)"] + out["(Cowl+Wing, Closed)"] + out["(OFF, Open)"] + ref_lines


def generate():
    data = fitlib.load_given("climb_limit")
    tables = []
    for flaps in ("8", "20"):
        tables.append(fitlib.Table(f"kClimbLimF{flaps}", lines_for(flaps, data), 4.0,
                                   "Lines by variant (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed),\n"
                                   "set cold then hot, each 0, 2000 ... 10000 ft: index 12 * variant + 6 * set + k."))
        bts = []
        for v in VARIANTS:
            line = fitlib.given_line_tracked(data["break"][flaps][v])
            bts.append(line)
        tables.append(fitlib.Table(f"kClimbBreakTempF{flaps}", bts, 0.22,
                                   "Break temperatures by variant (given as printed; jumps as printed, up to 0.217 C)."))
        tables.append(fitlib.Table(f"kClimbAprOffF{flaps}", [fitlib.given_line_tracked(data["apr_off"][flaps])], 4.0,
                                   "APR-off correction (given as printed)."))
    cpp = fitlib.write_cpp(OUT, tables, "Climb-limited takeoff weight chart, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
