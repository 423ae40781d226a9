"""Dry takeoff field length chart, runway reference stage (flaps 8 and 20).

Given in full: the clearway credit limits, the go caps, the ratio lines, the
ratio scales, and the runway reference lines 1.5, 2.1, 3.9 (flaps 8) and 1.0,
2.3, 3.2 (flaps 20). The other reference lines have only their structure.

Model (see MODELS.md, "field_rwyref"):
- Every given line v crosses the diagonal S = G at X_v, near 1000 v. A missing
  line v between the given lines a < v < b (lam = (v - a)/(b - a)) crosses it
  at X_v = 1000 v + (1 - lam)(X_a - 1000 a) + lam (X_b - 1000 b); its shape is
  the blend (1 - lam) T_a + lam T_b of the two given lines moved along the
  diagonal onto that crossing (T(G) = S_g(G - d) + d, d = X_v - X_g).
- The worked readings of the chart pin points: where the reading lies between
  a given and a missing line the missing line's value at that G follows
  exactly; where it lies between two missing lines (flaps 8 2.4/2.7 at
  G = 2500, flaps 20 2.9/3.1 at G = 3000) the smallest change of the two model
  values that meets the reading is taken. The points are held exactly.
- Fit range: G from X_v - 400 m to X_v + 2000 m every 5 m, equal weights,
  values continuous at every breakpoint.
"""
import numpy as np

import fitlib

OUT = "perf/core/field_rwyref_lines.cpp"
VALUES = {"8": ["1.5", "1.6", "1.8", "2.1", "2.4", "2.7", "3.0", "3.3", "3.6", "3.9"],
          "20": ["1.0", "1.1", "1.4", "1.7", "2.0", "2.3", "2.5", "2.7", "2.9", "3.1", "3.2"]}
GIVEN = {"8": ["1.5", "2.1", "3.9"], "20": ["1.0", "2.3", "3.2"]}


def crossing(line):
    lo, hi = 200.0, 8000.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if float(line(mid)) - mid > 0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def models(flaps, data):
    giv = {v: fitlib.given_line_tracked(data["given"][f"{flaps}|{v}"]) for v in GIVEN[flaps]}
    X = {v: crossing(giv[v]) for v in giv}
    res = {}
    for v in VALUES[flaps]:
        if v in giv:
            continue
        fv = float(v)
        a = max(g for g in GIVEN[flaps] if float(g) < fv)
        b = min(g for g in GIVEN[flaps] if float(g) > fv)
        lam = (fv - float(a)) / (float(b) - float(a))
        xv = 1000 * fv + (1 - lam) * (X[a] - 1000 * float(a)) + lam * (X[b] - 1000 * float(b))
        da, db = xv - X[a], xv - X[b]
        ga, gb = giv[a], giv[b]
        res[v] = (xv, (lambda G, ga=ga, gb=gb, da=da, db=db, lam=lam:
                       (1 - lam) * (ga(np.asarray(G) - da) + da) + lam * (gb(np.asarray(G) - db) + db)),
                  f"lines {a} and {b} blended at {lam:.6f} on the diagonal crossing {xv:.3f} m")
    return giv, res


def worked_readings(flaps, data):
    """(G, S, reading) of the worked readings of the chart, from the given lines."""
    cw = fitlib.given_line_tracked(data["clearway"][flaps])
    cap = fitlib.given_line_tracked(data["gocap"][flaps])
    r100 = fitlib.given_line_tracked(data["ratio"][flaps][4])
    if flaps == "8":
        return [(2000 + float(cw(2000.0)), 2000.0, 2.104725),
                (2100.0, 2000.0, 2.056309),
                (2000.0, 2000.0, 2.007975),
                (2500.0, float(r100(2500.0)), 2.545696),
                (float(cap(1200.0)), 1200.0, 1.842703)]
    return [(3000.0, 3000.0, 2.993017)]


def pins(flaps, data, giv, mod):
    vals = VALUES[flaps]
    out = {v: [] for v in vals}
    for G, S, r in worked_readings(flaps, data):
        j = max(i for i, v in enumerate(vals) if float(v) <= r and i < len(vals) - 1)
        lo, hi = vals[j], vals[j + 1]
        f = (r - float(lo)) / (float(hi) - float(lo))
        val = {v: float(giv[v](G)) if v in giv else float(mod[v][1](G)) for v in (lo, hi)}
        # (1 - f) c_lo + f c_hi = S
        if lo in giv and hi in giv:
            raise AssertionError("reading between two given lines")
        if lo in giv:
            out[hi].append((G, (S - (1 - f) * val[lo]) / f))
        elif hi in giv:
            out[lo].append((G, (S - f * val[hi]) / (1 - f)))
        else:
            n = np.array([1 - f, f])
            p = np.array([val[lo], val[hi]])
            c = p + n * (S - n @ p) / (n @ n)
            out[lo].append((G, float(c[0])))
            out[hi].append((G, float(c[1])))
    return out


def ref_lines(flaps, data):
    giv, mod = models(flaps, data)
    pn = pins(flaps, data, giv, mod)
    out = []
    for v in VALUES[flaps]:
        struct = data["structures"][flaps][v]
        if v in giv:
            line = giv[v]
            assert fitlib.same_structure(line, struct), (flaps, v)
            line.label = f"line {v}"
            out.append(line)
            continue
        xv, shape, note = mod[v]
        xs = np.arange(round(xv - 400), round(xv + 2000) + 1e-9, 5.0)
        out.append(fitlib.fit_structure(f"line {v}", struct, xs, shape(xs), points=pn[v], note=note,
                                        center=2500.0, scale=1000.0))
    return out


def generate():
    data = fitlib.load_given("field_rwyref")
    tables = []
    for f in ("8", "20"):
        tables.append(fitlib.Table(f"kClearwayLimitF{f}", [fitlib.given_line_tracked(data["clearway"][f])], 0.152,
                                   "Clearway credit limit (m) over ChartRwyLength."))
        tables.append(fitlib.Table(f"kGoCapF{f}", [fitlib.given_line_tracked(data["gocap"][f])], 0.152,
                                   "Go cap (m) over the corrected stop length."))
        tables.append(fitlib.Table(f"kRatioLinesF{f}", [fitlib.given_line_tracked(l) for l in data["ratio"][f]], 0.152,
                                   "Ratio lines 0.80, 0.84, 0.90, 0.96, 1.00: stop length (m) over the go length."))
        tables.append(fitlib.Table(f"kRatioScalesF{f}", [fitlib.given_line_tracked(s["line"]) for s in data["scales"][f]], 0.152,
                                   "Ratio scales 1, 2, 3, 4a, 4b: the ratio over the scale position."))
        tables.append(fitlib.Table(f"kRwyRefLinesF{f}", ref_lines(f, data), 0.152,
                                   "Runway reference lines in ascending order: stop length (m) over the go length."))
    cpp = fitlib.write_cpp(OUT, tables, "Dry takeoff field length chart, runway reference stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
