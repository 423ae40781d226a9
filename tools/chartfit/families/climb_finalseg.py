"""Final-segment climb gradient chart (both flap settings).

Given: break temperatures, the OFF cold and hot lines at 0 and 10000 ft, the
weight and height guide lines and the wind factors.
Fitted (climbfit model, MODELS.md "Flight-path charts"):
* OFF 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* Cowl and Cowl+Wing: the reference shape moved to the variant's break
  temperature, unscaled (nothing in the chart data pins them); the Cowl hot
  lines at 0 and 2000 ft are the cold line's top piece, and the Cowl hot line
  at 10000 ft starts with the cold line's top piece.
"""
import climbfit as cf
import fitlib

FAMILY = "climb_finalseg"
ALTS = [0, 2000, 4000, 6000, 8000, 10000]
VARIANTS = ["Cowl", "CowlWing", "Off"]
NAME = "kFinalSeg"


def generate():
    d = cf.Data(FAMILY)
    fs = cf.FirstStage(d, "F0", ALTS, "Off", VARIANTS)
    moved = "reference shape moved to this variant's break temperature, unscaled"
    config = {"Off": {"note": "aligned blend of the 0 and 10000 ft lines"},
              "Cowl": {"copy": (0, 2000), "hot_first": (10000,), "max_t": 10.0, "note": moved},
              "CowlWing": {"max_t": 10.0, "note": moved}}
    lines = cf.build_first_stage(fs, config)
    cf.check_first_stage(fs, lines, flat_hot=[("Cowl", 0), ("Cowl", 2000)], cold_first=[("Cowl", 10000)])
    cf.check_altitude_order(fs, lines)
    tables = [fitlib.Table(f"{NAME}Break", [d.line(f"F0/break/{v}") for v in VARIANTS])]
    for v in VARIANTS:
        tables.append(fitlib.Table(f"{NAME}Cold{v}", lines[("cold", v)]))
        tables.append(fitlib.Table(f"{NAME}Hot{v}", lines[("hot", v)]))
    first = list(tables[1:])
    tables.append(fitlib.Table(f"{NAME}Weight", [d.line("F0/weight/-1"), d.line("F0/weight/7")]))
    tables.append(fitlib.Table(f"{NAME}Height", [d.line(f"F0/height/{k}") for k in ("-3", "4", "11")]))
    tables.append(fitlib.Table(f"{NAME}Wind", [d.line("F0/wind/tail"), d.line("F0/wind/head")]))
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    rel = "perf/climb/climb_finalseg_lines.cpp"
    return rel, cf.emit(rel, tables, "Final-segment climb gradient chart.", "AppendFinalSegTables", floors, data=d)
