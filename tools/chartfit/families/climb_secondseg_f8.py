"""Second-segment climb gradient chart, flaps 8.

Given: break temperatures, the (OFF, Closed) cold and hot lines at 0 and
10000 ft, the (Cowl, Closed) cold line at 0 ft, the (Cowl, Closed) hot lines
at 0, 2000 and 4000 ft (the stated top pieces of the cold lines), APR-off
correction, weight and level-off-height guide lines, wind factors.
Fitted (climbfit model, MODELS.md "Flight-path charts"):
* (OFF, Closed) 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* (Cowl, Closed): reference shape moved to the variant's break temperature and
  scaled by the plateau ratio pinned at 0 ft (the given cold line), 2000 ft
  (5.7842) and 4000 ft (5.0287 - 0.0001309 OAT), linear in altitude between
  them and held above 4000 ft; the cold lines at 2000 and 4000 ft end in the
  stated top piece;
* (Cowl+Wing, Closed), (OFF, Open): moved, unscaled (nothing pins them).
"""
import numpy as np

import climbfit as cf
import fitlib

FAMILY = "climb_secondseg_f8"
FL = "F8"
NAME = "kSecondSegF8"
ALTS = [0, 2000, 4000, 6000, 8000, 10000]
VARIANTS = ["CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"]
# stated top pieces of the (Cowl, Closed) cold lines = its hot lines
COWL_TOP = {0: None, 2000: ["5.7842"], 4000: ["5.0287", "-0.0001309"]}
WEIGHT = ["0", "2", "8"]
HEIGHT = ["-2", "5", "14"]


def generate():
    d = cf.Data(FAMILY)
    fs = cf.FirstStage(d, FL, ALTS, "OffClosed", VARIANTS)
    stated, fixed, ratios = {}, {}, {}
    for h, top in COWL_TOP.items():
        tb = fs.tb("CowlClosed", h)
        ref = fs.variant_line("cold", "CowlClosed", h, 1.0)
        if top is None:
            g = d.line(f"{FL}/cold/CowlClosed/{h}")
            lo = -40.0
            ratios[h] = cf.plateau_mean(lambda t: cf.ev(g, t), lo, tb) / cf.plateau_mean(ref, lo, tb)
            continue
        br, dg = d.struct(f"{FL}/cold/CowlClosed/{h}")
        assert dg[-1] == len(top) - 1
        lo = br[-1]
        top_f = lambda t, c=[float(x) for x in top]: sum(ci * t ** i for i, ci in enumerate(c))
        ratios[h] = cf.plateau_mean(top_f, lo, tb) / cf.plateau_mean(ref, lo, tb)
        fixed[h] = {len(dg) - 1: [float(x) for x in top]}
        stated[f"{FL}/hot/CowlClosed/{h}"] = cf.const_line(f"{FL} CowlClosed hot {h} ft", [], [len(top) - 1], [top])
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
    lines = cf.build_first_stage(fs, config)
    cf.check_first_stage(fs, lines, flat_hot=[("CowlClosed", h) for h in (0, 2000, 4000)])
    cf.check_altitude_order(fs, lines)
    tables = [fitlib.Table(f"{NAME}Break", [d.line(f"{FL}/break/{v}") for v in VARIANTS])]
    for v in VARIANTS:
        tables.append(fitlib.Table(f"{NAME}Cold{v}", lines[("cold", v)]))
        tables.append(fitlib.Table(f"{NAME}Hot{v}", lines[("hot", v)]))
    first = list(tables[1:])
    tables.append(fitlib.Table(f"{NAME}AprOff", [d.line(f"{FL}/apr_off")]))
    tables.append(fitlib.Table(f"{NAME}Weight", [d.line(f"{FL}/weight/{k}") for k in WEIGHT]))
    tables.append(fitlib.Table(f"{NAME}Height", [d.line(f"{FL}/height/{k}") for k in HEIGHT]))
    tables.append(fitlib.Table(f"{NAME}Wind", [d.line(f"{FL}/wind/tail"), d.line(f"{FL}/wind/head")]))
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    comment = "Second-segment climb gradient chart, flaps 8.\n" + "\n".join(notes)
    rel = "perf/climb/climb_secondseg_f8_lines.cpp"
    return rel, cf.emit(rel, tables, comment, "AppendSecondSegF8Tables", floors, data=d)
