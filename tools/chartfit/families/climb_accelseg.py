"""Acceleration-segment distance charts, flaps 8 and 20.

Given: break temperatures, the OFF cold and hot lines at 0 and 14000 ft, the
weight guide lines, three distance lines (flaps 8 lower fit headwind, flaps 8
upper fit calm, flaps 20 upper fit headwind) and the stated pieces and values
(flaps 8 lower calm first piece, flaps 20 upper calm top constant 1665.012 and
tailwind top piece, the values at the split and of the worked example).
Fitted (MODELS.md "Flight-path charts" and "Acceleration-segment distance"):
* OFF 2000 to 12000 ft: aligned blend of the 0 and 14000 ft lines; the flaps 8
  hot lines get a smooth correction (largest at 10000 ft, nothing at 0 and
  14000 ft, rising linearly in temperature from nothing at the break
  temperature) so that the 10000 ft hot line reads 4.70775 at 25 deg C;
* Cowl flaps 8: moved and scaled by the 7.0011 plateau of the 10000 ft cold
  line (both of its constant pieces are that value); Cowl flaps 20 and
  Cowl+Wing: moved, unscaled; Cowl hot lines at the low altitudes: the cold
  line's top piece;
* distance lines: headwind = calm x rh(x), tailwind = calm x rt(x), the ratios
  taken from the given lines and stated values (see MODELS.md), every stated
  value met exactly.
"""
import numpy as np

import climbfit as cf
import fitlib

FAMILY = "climb_accelseg"
ALTS = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000]
VARIANTS = ["Cowl", "CowlWing", "Off"]
POINT_4_70775 = (25.0, 4.70775)


def weight_stage_f8(d, r, w):
    g5 = cf.ev(d.line("F8/guide/5"), w)
    g12 = cf.ev(d.line("F8/guide/12"), w)
    return g12 - ((12 - r) / 7) * (g12 - g5)


def first_stage(d, fl, notes):
    fs = cf.FirstStage(d, fl, ALTS, "Off", VARIANTS)
    config = {"Off": {"note": "aligned blend of the 0 and 14000 ft lines"},
              "CowlWing": {"max_t": 10.0, "note": "reference shape moved to this variant's break temperature, unscaled"}}
    if fl == "F8":
        t, target = POINT_4_70775
        plain = fs.ref_line("hot", 10000)
        delta = target - plain(t)
        notes.append(f"F8 OFF hot correction at 10000 ft, 25 deg C: {delta:+.6f}")

        def corr_for(h):
            wgt = h / 10000.0 if h <= 10000 else (14000.0 - h) / 4000.0
            tb = fs.tb("Off", h)
            return lambda x: delta * wgt * min(1.0, max(0.0, (x - tb) / (t - tb)))
        for h in ALTS[1:-1]:
            fs.corr[("hot", h)] = corr_for(h)
        config["Off"]["points"] = {"F8/hot/Off/10000": [POINT_4_70775]}
        config["Off"]["note"] = "aligned blend of the 0 and 14000 ft lines, corrected to read 4.70775 at 10000 ft and 25 deg C"
        tb = fs.tb("Cowl", 10000)
        ref = fs.variant_line("cold", "Cowl", 10000, 1.0)
        r = 7.0011 / cf.plateau_mean(ref, -45.0, tb)
        notes.append(f"F8 Cowl plateau ratio {r:.6f}")
        config["Cowl"] = {"r": r, "copy": (0, 2000), "max_t": 10.0, "cold_fixed": {10000: {0: [7.0011], 3: [7.0011]}},
                          "note": f"reference shape moved to this variant's break temperature, x{r:.6f}"}
    else:
        config["Cowl"] = {"copy": (0, 2000, 4000), "max_t": 10.0,
                          "note": "reference shape moved to this variant's break temperature, unscaled"}
    lines = cf.build_first_stage(fs, config)
    cf.check_first_stage(fs, lines, flat_hot=[("Cowl", h) for h in (0, 2000, 4000)])
    cf.check_altitude_order(fs, lines)
    return fs, lines


def strict_line(label, s, f, lo, hi, *, points=(), fixed=None, note=""):
    br, dg = s
    return cf.fit_struct(label, br, dg, f, lo, hi, points=points, fixed=fixed, note=note, n=600)


def dist_f8(d, x_example):
    """Flaps 8 distance lines: lower fit (below 4) and upper fit (from 4)."""
    st = lambda k: d.struct(f"F8/dist/{k}")
    head_lo = d.line("F8/dist/lower/head")
    calm_up = d.line("F8/dist/upper/calm")
    hl = lambda x: cf.ev_strict(head_lo, x)
    cu = lambda x: cf.ev_strict(calm_up, x)
    # lower fit: calm from the headwind line by a ratio that runs from that of
    # the stated first pieces to the one at the split; tailwind by the ratio at the split
    c0 = [101834.7887, -59545.6666667]
    h0 = [float(c) for c in head_lo.coefs[0]]
    rho_first = lambda x: (h0[0] + h0[1] * x) / (c0[0] + c0[1] * x)
    x1 = 1.2326
    rho_split = 4489.2636 / 4855.0922
    rho = lambda x: rho_first(x) if x <= x1 else float(np.interp(x, [x1, 4.0], [rho_first(x1), rho_split]))
    calm_t = lambda x: hl(x) / rho(x)
    calm_lo = strict_line("F8 lower calm", st("lower/calm"), calm_t, 0.2, 4.0,
                          points=[(4.0, 4855.0922)], fixed={0: c0},
                          note="headwind line over a headwind/calm ratio from the stated first pieces to the split")
    rt_split = 5236.3494 / 4855.0922
    tail_lo = strict_line("F8 lower tail", st("lower/tail"), lambda x: calm_t(x) * rt_split, 0.2, 4.0,
                          points=[(4.0, 5236.3494)], note=f"calm line x {rt_split:.6f} (tailwind/calm at the split)")
    # upper fit: ratios linear between the split and the worked example
    cx = cu(x_example)
    rh = lambda x: float(np.interp(x, [4.0, x_example], [4505.9946 / 4869.9539, 924.3007 / cx]))
    rt = lambda x: float(np.interp(x, [4.0, x_example], [5236.3494 / 4869.9539, 1073.71 / cx]))
    head_up = strict_line("F8 upper head", st("upper/head"), lambda x: cu(x) * rh(x), 4.0, 14.0,
                          points=[(4.0, 4505.9946), (x_example, 924.3007)],
                          note="calm line x headwind/calm ratio linear from the split to the worked example")
    tail_up = strict_line("F8 upper tail", st("upper/tail"), lambda x: cu(x) * rt(x), 4.0, 14.0,
                          points=[(4.0, 5236.3494), (x_example, 1073.71)],
                          note="calm line x tailwind/calm ratio linear from the split to the worked example")
    return [head_lo, calm_lo, tail_lo], [head_up, calm_up, tail_up]


def dist_f20(d):
    st = lambda k: d.struct(f"F20/dist/{k}")
    head_up = d.line("F20/dist/upper/head")
    hu = lambda x: cf.ev_strict(head_up, x)
    rh = 1478.908 / 1665.012
    top_tail = [2231.4937, -31.7152352]
    rt = (top_tail[0] + top_tail[1] * 11.7203) / 1665.012
    br, dg = st("upper/calm")
    calm_up = strict_line("F20 upper calm", (br, dg), lambda x: hu(x) / rh, 3.0, 14.0,
                          fixed={len(dg) - 1: [1665.012]},
                          note=f"headwind line / {rh:.6f} (the ratio of the stated top constants)")
    cu = lambda x: cf.ev_strict(calm_up, x)
    br, dg = st("upper/tail")
    tail_up = strict_line("F20 upper tail", (br, dg), lambda x: cu(x) * rt, 3.0, 14.0,
                          fixed={len(dg) - 1: top_tail},
                          note=f"calm line x {rt:.6f} (the ratio at the stated top piece)")
    # lower fit: the flaps 8 lower headwind shape with its bend at 1.2251 put on
    # the flaps 20 bend at 1.2144, stretched in the reading and scaled so that it
    # runs into the shared straight piece with the same value and slope at 2.9405
    h8 = d.line("F8/dist/lower/head")
    s_c = [float(c) for c in head_up.coefs[0]]
    xj = 2.9405
    sv, ss = s_c[0] + s_c[1] * xj, s_c[1]
    q = ss / sv
    e = 1e-6
    x8 = lambda x, k: 1.2251 + (x - 1.2144) * k
    best = None
    for k in np.linspace(0.3, 3.0, 27001):
        y = cf.ev_strict(h8, x8(xj, k))
        dy = k * (cf.ev_strict(h8, x8(xj, k) + e) - cf.ev_strict(h8, x8(xj, k) - e)) / (2 * e)
        err = abs(dy / y - q)
        if best is None or err < best[0]:
            best = (err, float(k))
    k = best[1]
    m = sv / cf.ev_strict(h8, x8(xj, k))
    delta = k
    head_t = lambda x: m * cf.ev_strict(h8, x8(x, k)) if x < xj else s_c[0] + s_c[1] * x
    br, dg = st("lower/head")
    head_lo = strict_line("F20 lower head", (br, dg), head_t, 0.2, 3.0, fixed={len(dg) - 1: s_c},
                          note=f"flaps 8 lower headwind line, bend on 1.2144, reading x{k:.4f}, value x{m:.6f}, into the shared straight piece")
    br, dg = st("lower/calm")
    calm_lo = strict_line("F20 lower calm", (br, dg), lambda x: head_t(x) / rh, 0.2, 3.0,
                          fixed={len(dg) - 1: list(calm_up.coefs[0])},
                          note="headwind line / the upper fit's ratio, into the shared straight piece")
    br, dg = st("lower/tail")
    tail_lo = strict_line("F20 lower tail", (br, dg), lambda x: head_t(x) / rh * rt, 0.2, 3.0,
                          fixed={len(dg) - 1: list(tail_up.coefs[0])},
                          note="calm line x the upper fit's ratio, into the shared straight piece")
    return [head_lo, calm_lo, tail_lo], [head_up, calm_up, tail_up], (delta, m)


def check_order(lines, lo, hi):
    for x in np.linspace(lo, hi, 400):
        h, c, t = (cf.ev_strict(l, x) for l in lines)
        assert 0 < h < c < t, (lines[0].label, x, h, c, t)


def generate():
    d = cf.Data(FAMILY)
    notes = []
    tables = []
    first = []
    for fl in ("F8", "F20"):
        fs, lines = first_stage(d, fl, notes)
        name = f"kAccelSeg{fl}"
        tables.append(fitlib.Table(f"{name}Break", [d.line(f"{fl}/break/{v}") for v in VARIANTS]))
        for v in VARIANTS:
            for s in ("Cold", "Hot"):
                t = fitlib.Table(f"{name}{s}{v}", lines[(s.lower(), v)])
                tables.append(t)
                first.append(t)
        labels = ["5", "12"] if fl == "F8" else ["3", "5", "11"]
        tables.append(fitlib.Table(f"{name}Guide", [d.line(f"{fl}/guide/{k}") for k in labels]))
        if fl == "F8":
            # the worked example's weight-corrected reading (0 ft cold line at 15 deg C, 16000 kg)
            r = cf.ev(lines[("cold", "Off")][0], 15.0)
            x_example = weight_stage_f8(d, r, 16000.0)
            lower, upper = dist_f8(d, x_example)
            check_order(lower, 0.3, 3.999)
            check_order(upper, 4.0, 13.0)
        else:
            lower, upper, (delta, m) = dist_f20(d)
            check_order(lower, 0.5, 2.999)
            check_order(upper, 3.0, 13.0)
        tables.append(fitlib.Table(f"{name}DistLower", lower))
        tables.append(fitlib.Table(f"{name}DistUpper", upper))
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    for t in tables:
        if "Dist" in t.name:
            floors[t.name] = 0.001
    comment = "Acceleration-segment distance charts, flaps 8 and 20.\n" + "\n".join(notes)
    rel = "perf/climb/climb_accelseg_lines.cpp"
    return rel, cf.emit(rel, tables, comment, "AppendAccelSegTables", floors, data=d)
