"""Dry takeoff field length chart, temperature-altitude stage (flaps 8 and 20).

Given: the (OFF, Closed) lines for 0 ft and 10000 ft of each flap setting and
the two APR-off corrections. Everything else has only its structure.

Model (see MODELS.md, "field_tempalt"):
- Align on the break temperature Tb(h) of the climb-limit chart of the same flap
  setting and variant (given/climb_limit.json, "break"). With u = OAT - Tb(h)
  the line of variant v at altitude h is
      (1 - w) * L0(u + TbOC(0)) + w * L10(u + TbOC(10000)),   w = h / 10000,
  L0, L10 the given (OFF, Closed) lines, TbOC the (OFF, Closed) break
  temperature. For (OFF, Closed) at 0 and 10000 ft this is the given line itself.
- Nothing in the chart data pins a value of the other variants, so their shape
  is the (OFF, Closed) shape moved to their own break temperature, unscaled.
- Fit range: OAT -50 to 55 C (anti-ice variants -50 to 15 C: the takeoff window
  refuses anti-ice above 10 C), samples every 0.25 C, equal weights, values
  continuous at every breakpoint.
"""
import numpy as np

import fitlib

OUT = "perf/core/field_tempalt_lines.cpp"
VARIANTS = ["(Cowl, Closed)", "(Cowl+Wing, Closed)", "(OFF, Open)", "(OFF, Closed)"]
ALTS = ["0 ft", "2000 ft", "4000 ft", "6000 ft", "8000 ft", "10000 ft"]


def lines_for(flaps, data, climb):
    tb = {v: fitlib.given_line_tracked(climb["break"][flaps][v]) for v in VARIANTS}
    g0 = fitlib.given_line_tracked(data["given"][f"{flaps}|0 ft"])
    g10 = fitlib.given_line_tracked(data["given"][f"{flaps}|10000 ft"])
    tb0, tb10 = float(tb["(OFF, Closed)"](0.0)), float(tb["(OFF, Closed)"](10000.0))
    out = []
    for v in VARIANTS:
        anti = v.startswith("(Cowl")
        xs = np.arange(-50.0, (15.0 if anti else 55.0) + 1e-9, 0.25)
        for k, alt in enumerate(ALTS):
            struct = data["structures"][flaps][v][k]
            label = f"{v} {alt}"
            if v == "(OFF, Closed)" and alt in ("0 ft", "10000 ft"):
                line = g0 if alt == "0 ft" else g10
                assert fitlib.same_structure(line, struct), (flaps, label)
                line.label = label
                out.append(line)
                continue
            h = 2000.0 * k
            w = h / 10000.0
            u = xs - float(tb[v](h))
            ys = (1 - w) * g0(u + tb0) + w * g10(u + tb10)
            line = fitlib.fit_structure(label, struct, xs, ys,
                                        note="(OFF, Closed) 0/10000 ft lines blended on the break temperature")
            out.append(line)
    return out


def generate():
    data = fitlib.load_given("field_tempalt")
    climb = fitlib.load_given("climb_limit")
    tables = []
    for flaps in ("8", "20"):
        tables.append(fitlib.Table(f"kTempAltRefF{flaps}", lines_for(flaps, data, climb), 0.0015,
                                   "Lines by variant (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed),\n"
                                   "each 0, 2000 ... 10000 ft: index 6 * variant + k."))
        apr = fitlib.given_line_tracked(data["apr_off"][flaps])
        tables.append(fitlib.Table(f"kTempAltAprOffF{flaps}", [apr], 0.0031,
                                   "APR-off correction (given as printed; it jumps by up to 0.003 at a breakpoint)."))
    cpp = fitlib.write_cpp(OUT, tables,
                                 "Dry takeoff field length chart, temperature-altitude stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
