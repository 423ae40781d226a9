"""Contaminated-runway landing distance charts: ice, compacted snow, loose snow,
slush or standing water.

Given: the ice chart in full (six lines by weight, tailwind, headwind, Vref and
one-reverser tables), the one-reverser table of the slush or standing water
chart, the breakpoints and degrees of every line, the no-reverser factors.

Model (MODELS.md, "Landing charts"):
- Scale. Every other chart is the ice chart stretched in distance by a factor
  s: its distances are s times the ice distances. s is the middle of the
  chart's Vref table span over the middle of the ice chart's (the tables of a
  chart are printed over the distances the chart reaches): compacted snow
  1900 / 2400, loose snow and slush 2200 / 2400.
- Lines: s times the ice line of the same altitude, over 12000 to 26000 kg.
- Wind and Vref tables: f(x) = s f_ice(x / s) (the same change per kt, in
  proportion, at the ice distance that corresponds), over s 900 to s 4500 m.
- One reverser (compacted and loose snow): x + (F - 1) / (F_slush - 1)
  (r_slush(x) - x), F the chart's no-reverser factor: the share of the
  reverser that one engine's reverser gives is taken from the given slush
  table.
"""
import numpy as np

import fitlib
from families import _landingmodel as lm

OUT = "perf/landing/landing_contam_lines.cpp"
CHARTS = ["ice", "compacted snow", "loose snow", "slush or standing water"]
SYMS = {"ice": "kContamIce", "compacted snow": "kContamCompSnow", "loose snow": "kContamLooseSnow",
        "slush or standing water": "kContamSlush"}
TABLES = ["tailwind", "headwind", "Vref", "one reverser"]


def _span_mid(structure):
    b, _ = fitlib.parse_structure(structure)
    return 0.5 * (b[0] + b[-1])


def build():
    data = fitlib.load_given("landing_contam")
    st = data["structures"]
    ice = {k: lm.given(data["given"][f"ice|{k}"], f"ice {k}", st["ice"][k]) for k in lm.ALTS + TABLES}
    slush_r = lm.given(data["given"]["slush or standing water|one reverser"],
                       "slush or standing water one reverser", st["slush or standing water"]["one reverser"])
    fac = {c: float(data["reverser_factor"][c]) for c in CHARTS}
    scale = {c: _span_mid(st[c]["Vref"]) / _span_mid(st["ice"]["Vref"]) for c in CHARTS}
    out = {"ice": [ice[k] for k in lm.ALTS + TABLES]}
    for c in CHARTS[1:]:
        s = scale[c]
        lines = []
        ws = np.arange(12000.0, 26000.0 + 1e-9, 25.0)
        for a in lm.ALTS:
            lines.append(lm.fit(f"{c} {a}", st[c][a], ws, s * ice[a](ws), center=20000, scale=5000,
                                note=f"ice line x {s:.6f}"))
        xs = np.arange(900.0 * s, 4500.0 * s + 1e-9, 5.0)
        for k in ("tailwind", "headwind", "Vref"):
            lines.append(lm.fit(f"{c} {k}", st[c][k], xs, s * ice[k](xs / s), center=2500, scale=1000,
                                note=f"ice table stretched by {s:.6f}"))
        if c == "slush or standing water":
            lines.append(slush_r)
        else:
            q = (fac[c] - 1.0) / (fac["slush or standing water"] - 1.0)
            lines.append(lm.fit(f"{c} one reverser", st[c]["one reverser"], xs, xs + q * (slush_r(xs) - xs),
                                center=2500, scale=1000, note=f"slush table's reverser share x {q:.6f}"))
        out[c] = lines
    return out, fac, scale


def check(out):
    """Plausibility of every chart: each line grows with weight, the lines
    grow with altitude, wind factors negative, Vref factors positive; the
    charts other than ice keep compacted snow shortest."""
    ws = np.arange(13000.0, 25000.0 + 1e-9, 10.0)
    for c, lines in out.items():
        for k in range(6):
            v = lines[k](ws)
            assert np.all(np.diff(v) > 0), (c, k, "distance grows with weight")
            if k:
                assert np.all(v > lines[k - 1](ws)), (c, k, "distance grows with altitude")
        xs = np.arange(800.0, 5000.0, 1.0)
        assert np.all(lines[6](xs) < 0) and np.all(lines[7](xs) < 0), (c, "wind factors negative")
        assert np.all(lines[8](xs) > 0), (c, "Vref factors positive")
        assert np.all(lines[9](xs) > xs), (c, "one reverser lengthens")
    for k in range(6):
        cs = out["compacted snow"][k](ws)
        assert np.all(out["loose snow"][k](ws) > cs) and np.all(out["slush or standing water"][k](ws) > cs)


def generate():
    out, fac, scale = build()
    check(out)
    tables = [fitlib.Table(SYMS[c], out[c], 0.0,
                           f"{c}: lines 0, 2000 ... 10000 ft by weight (m), then the tailwind, headwind\n"
                           f"and Vref factors and the one-reverser distance by distance."
                           + ("" if c == "ice" else f" Scale to ice {scale[c]:.6f}."))
              for c in CHARTS]
    cpp = fitlib.write_cpp(OUT, tables, "Contaminated-runway landing distance charts.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
