"""The first stage of the takeoff and flight-path charts read as the program
reads it: the variant's break temperature at the pressure altitude picks the
cold or the hot line set, and the altitude lines are interpolated linearly
(perf/core/kernel.cpp, InterpolateLines). The generator holds two properties
of these assembled readings that no single line shows:

* order of the variants: more bleed or anti-ice never helps, so at every
  temperature and altitude the better variant reads at least as much as the
  worse one (every reading of these first stages grows with performance);
* continuity at the cold/hot switch: the jump of the assembled reading where
  the switch passes (T = Tb(H)) is no larger than the reference variant's,
  whose lowest and highest lines are printed.

Everything works on Line objects (fitlib) or on the generated C++ text, so
the same checks run on the committed tables.
"""
from __future__ import annotations

import re

import numpy as np

import fitlib


def interp_lines(alts, vals, h):
    """Linear interpolation between altitude lines as the chart kernel does it
    (the first altitude above h closes the interval, else the last; ends extend)."""
    n = len(alts)
    k = n - 1
    for i in range(1, n - 1):
        if h < alts[i]:
            k = i
            break
    r = (alts[k] - h) / (alts[k] - alts[k - 1])
    return vals[k] - (vals[k] - vals[k - 1]) * r


def ev(line, x):
    return float(line(np.asarray(float(x))))


class Variant:
    """One variant's first stage: break temperature line, cold and hot line sets."""

    def __init__(self, name, brk, cold, hot, alts, offset=0.0):
        self.name, self.brk, self.cold, self.hot, self.alts = name, brk, list(cold), list(hot), list(alts)
        self.offset = offset  # a constant the procedure adds to this variant's reading

    def tb(self, h):
        return ev(self.brk, h)

    def read(self, t, h, force=None):
        s = force or ("cold" if t < self.tb(h) else "hot")
        lines = self.cold if s == "cold" else self.hot
        return interp_lines(self.alts, [ev(l, t) for l in lines], h) + self.offset

    def jump(self, h):
        """Hot minus cold reading at the switch temperature of altitude h."""
        t = self.tb(h)
        return self.read(t, h, "hot") - self.read(t, h, "cold")


def line_values(line, xs):
    return np.asarray(line(np.asarray(xs, float)), float)


def read_grid(v: Variant, temps, hs):
    """The variant's reading on a grid: array [altitude, temperature]."""
    temps = np.asarray(temps, float)
    sets = {s: np.array([line_values(l, temps) for l in (v.cold if s == "cold" else v.hot)]) for s in ("cold", "hot")}
    out = np.zeros((len(hs), len(temps)))
    n = len(v.alts)
    for i, h in enumerate(hs):
        k = n - 1
        for j in range(1, n - 1):
            if h < v.alts[j]:
                k = j
                break
        r = (v.alts[k] - h) / (v.alts[k] - v.alts[k - 1])
        tb = v.tb(h)
        vals = {s: a[k] - (a[k] - a[k - 1]) * r for s, a in sets.items()}
        out[i] = np.where(temps < tb, vals["cold"], vals["hot"]) + v.offset
    return out


def alt_grid(alts, step=100.0):
    return np.arange(alts[0], alts[-1] + 1e-9, step)


def max_switch_jump(v: Variant, step=25.0, top_t=None):
    """Largest |jump| at the cold/hot switch over the altitude range (switches
    above top_t, where the variant is not read, are left out)."""
    worst, where = 0.0, None
    for h in alt_grid(v.alts, step):
        if top_t is not None and v.tb(h) > top_t:
            continue
        j = abs(v.jump(h))
        if j > worst:
            worst, where = j, h
    return worst, where


def order_violations(better: Variant, worse: Variant, temps, alts, tol=0.0):
    """(excess, t, h) where the worse variant reads more than the better one."""
    diff = read_grid(worse, temps, alts) - read_grid(better, temps, alts)
    return [(float(diff[i, j]), float(temps[j]), float(alts[i])) for i, j in zip(*np.nonzero(diff > tol))]


# ------------------------------------------------------ the generated C++ text

_PIECES = re.compile(r"constexpr Piece (\w+)\[\] = \{\n(.*?)\n\};", re.S)
_ROW = re.compile(r"\{(kBelow|[-+0-9.eE]+), (\d), \{([^}]*)\}\}")
_TABLE = re.compile(r"extern const ChartLine (\w+)\[\d+\] = \{\n(.*?)\n\};", re.S)
_ENTRY = re.compile(r'\{"[^"]*", LineSource::(\w+), (\w+)\}')


def parse_tables(cpp: str) -> dict:
    """{table name: [Line]} from a generated C++ table file."""
    pieces = {}
    for sym, body in _PIECES.findall(cpp):
        rows = _ROW.findall(body)
        breaks = [r[0] for r in rows[1:]]
        degs = [int(r[1]) for r in rows]
        coefs = [[float(c) for c in r[2].split(",")] for r in rows]
        pieces[sym] = fitlib.Line(sym, "fitted", breaks, degs, coefs)
    out = {}
    for name, body in _TABLE.findall(cpp):
        out[name] = []
        for src, sym in _ENTRY.findall(body):
            line = pieces[sym]
            line.source = src.lower()
            out[name].append(line)
    return out


# ------------------------------------------- the first stages of the program

BLEED = ["CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"]
ANTI = ["Cowl", "CowlWing", "Off"]
# (better, worse) pairs of the variant order
BLEED_ORDER = [("OffClosed", "OffOpen"), ("OffClosed", "CowlClosed"), ("CowlClosed", "CowlWingClosed")]
ANTI_ORDER = [("Off", "Cowl"), ("Cowl", "CowlWing")]
ALT6 = [0, 2000, 4000, 6000, 8000, 10000]
ALT8 = [0, 2000, 4000, 6000, 8000, 10000, 12000, 14000]

# chart: (C++ file, [(chart label, prefix, variant names, alts, offsets)])
CHARTS = {
    "climb_firstseg": ("perf/climb/climb_firstseg_lines.cpp",
                       [(f"first segment {f}", f"kFirstSeg{f}", BLEED, ALT6, {}) for f in ("F8", "F20")]),
    "climb_secondseg_f8": ("perf/climb/climb_secondseg_f8_lines.cpp",
                           [("second segment F8", "kSecondSegF8", BLEED, ALT6,
                             {"CowlClosed": 0.25, "CowlWingClosed": 0.25})]),
    "climb_secondseg_f20": ("perf/climb/climb_secondseg_f20_lines.cpp",
                            [("second segment F20", "kSecondSegF20", BLEED, ALT6, {})]),
    "climb_accelseg": ("perf/climb/climb_accelseg_lines.cpp",
                       [(f"acceleration segment {f}", f"kAccelSeg{f}", ANTI, ALT8, {}) for f in ("F8", "F20")]),
    "climb_finalseg": ("perf/climb/climb_finalseg_lines.cpp",
                       [("final segment", "kFinalSeg", ANTI, ALT6, {})]),
    "climb_leveloff": ("perf/climb/climb_leveloff_lines.cpp",
                       [(f"level-off height {f}", f"kMaxLevelOff{f}", BLEED, ALT6, {}) for f in ("F8", "F20")]),
}


def variants_of(tables, prefix, names, alts, offsets):
    out = {}
    for i, v in enumerate(names):
        out[v] = Variant(v, tables[f"{prefix}Break"][i], tables[f"{prefix}Cold{v}"], tables[f"{prefix}Hot{v}"],
                         alts, offsets.get(v, 0.0))
    return out


def climb_limit_variants(tables, flaps):
    out = {}
    lines = tables[f"kClimbLimF{flaps}"]
    for i, v in enumerate(BLEED):
        out[v] = Variant(v, tables[f"kClimbBreakTempF{flaps}"][i], lines[12 * i:12 * i + 6],
                         lines[12 * i + 6:12 * i + 12], ALT6,
                         -500.0 if (flaps == "8" and v == "CowlWingClosed") else 0.0)
    return out


def survey(variants, pairs, *, anti_top=10.0, hot_top=50.0, t_step=1.0, h_step=250.0):
    """Order violations and switch jumps of one chart's first stage."""
    ref = "OffClosed" if "OffClosed" in variants else "Off"
    alts = variants[ref].alts
    hs = alt_grid(alts, h_step)
    rep = {"jump": {}, "order": {}}
    for name, v in variants.items():
        top = anti_top if "Cowl" in name else hot_top
        rep["jump"][name] = max_switch_jump(v, top_t=top)
    for b, w in pairs:
        top = anti_top if ("Cowl" in b or "Cowl" in w) else hot_top
        temps = np.arange(-40.0, top + 1e-9, t_step)
        viol = order_violations(variants[b], variants[w], temps, hs)
        rep["order"][(b, w)] = (len(viol), len(temps) * len(hs), max(viol) if viol else None)
    return rep


def survey_all(root=fitlib.ROOT):
    for fam, (rel, charts) in CHARTS.items():
        tables = parse_tables((root / rel).read_text())
        for label, prefix, names, alts, offs in charts:
            pairs = BLEED_ORDER if names is BLEED else ANTI_ORDER
            yield label, survey(variants_of(tables, prefix, names, alts, offs), pairs)
    tables = parse_tables((root / "perf/core/climb_limit_lines.cpp").read_text())
    for f in ("8", "20"):
        yield f"climb limit F{f}", survey(climb_limit_variants(tables, f), BLEED_ORDER)


if __name__ == "__main__":
    for label, rep in survey_all():
        print(label)
        for v, (j, h) in rep["jump"].items():
            print(f"   jump {v:15s} {j:10.4f} at {h}")
        for (b, w), (n, tot, worst) in rep["order"].items():
            print(f"   order {b}>{w}: {n}/{tot} worst {worst}")
