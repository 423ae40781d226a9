"""First-segment climb charts, flaps 8 and 20.

Given: break temperatures, the (OFF, Closed) cold and hot lines at 0 and
10000 ft, APR-off correction, weight guide lines, height gained, wind
factors. Fitted (climbfit model, MODELS.md "Flight-path charts"):
* (OFF, Closed) 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* (OFF, Open), (Cowl, Closed): the reference shape moved to the variant's break
  temperature, unscaled (nothing in the chart data pins them);
* (Cowl, Closed) hot lines at 0, 2000 and 4000 ft: the cold line's top piece;
* (Cowl+Wing, Closed): moved and scaled by r = the stated 10000 ft cold
  constant (2.2591 flaps 8, 1.936 flaps 20) over the reference plateau there;
  the 10000 ft cold line is that constant.
"""
import climbfit as cf
import fitlib

FAMILY = "climb_firstseg"
ALTS = [0, 2000, 4000, 6000, 8000, 10000]
VARIANTS = ["CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"]
CW_CONST = {"F8": "2.2591", "F20": "1.936"}


def flap_tables(d, fl, notes):
    fs = cf.FirstStage(d, fl, ALTS, "OffClosed", VARIANTS)
    # Cowl+Wing plateau ratio
    tb = fs.tb("CowlWingClosed", 10000)
    ref = fs.variant_line("cold", "CowlWingClosed", 10000, 1.0)
    r_cw = float(CW_CONST[fl]) / cf.plateau_mean(ref, -40.0, tb)
    notes.append(f"{fl} (Cowl+Wing, Closed) plateau ratio {r_cw:.6f}")
    cw_line = cf.const_line(f"{fl} CowlWingClosed cold 10000 ft", [], [0], [[CW_CONST[fl]]])
    config = {
        "OffClosed": {"note": "aligned blend of the 0 and 10000 ft lines"},
        "OffOpen": {"note": "reference shape moved to this variant's break temperature, unscaled"},
        "CowlClosed": {"copy": (0, 2000, 4000), "max_t": 10.0,
                       "note": "reference shape moved to this variant's break temperature, unscaled"},
        "CowlWingClosed": {"r": r_cw, "max_t": 10.0,
                           "lines": {f"{fl}/cold/CowlWingClosed/10000": cw_line},
                           "note": f"reference shape moved to this variant's break temperature, x{r_cw:.6f}"},
    }
    lines = cf.build_first_stage(fs, config)
    cf.check_first_stage(fs, lines, flat_hot=[("CowlClosed", h) for h in (0, 2000, 4000)])
    cf.check_altitude_order(fs, lines)
    name = f"kFirstSeg{fl}"
    tables = [fitlib.Table(f"{name}Break", [d.line(f"{fl}/break/{v}") for v in VARIANTS])]
    for v in VARIANTS:
        tables.append(fitlib.Table(f"{name}Cold{v}", lines[("cold", v)]))
        tables.append(fitlib.Table(f"{name}Hot{v}", lines[("hot", v)]))
    tables.append(fitlib.Table(f"{name}AprOff", [d.line(f"{fl}/apr_off")]))
    tables.append(fitlib.Table(f"{name}Guide", [d.line(f"{fl}/guide/-1"), d.line(f"{fl}/guide/6")]))
    tables.append(fitlib.Table(f"{name}Height", [d.line(f"{fl}/height")]))
    tables.append(fitlib.Table(f"{name}Wind", [d.line(f"{fl}/wind/tail"), d.line(f"{fl}/wind/head")]))
    return tables


def generate():
    d = cf.Data(FAMILY)
    notes = []
    tables = flap_tables(d, "F8", notes) + flap_tables(d, "F20", notes)
    first = [t for t in tables if "Cold" in t.name or "Hot" in t.name]
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    comment = "First-segment climb charts, flaps 8 and 20.\n" + "\n".join(notes)
    rel = "perf/climb/climb_firstseg_lines.cpp"
    return rel, cf.emit(rel, tables, comment, "AppendFirstSegTables", floors, data=d)
