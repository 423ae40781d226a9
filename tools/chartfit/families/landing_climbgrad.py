"""Landing-climb and approach-climb gradient charts (landing climb, approach
climb flaps 8, approach climb flaps 20).

Given: the corner temperatures of every member and variant; the landing-climb
(OFF, Closed) lines, all altitudes, both sets; the guide lines of the weight
stage; the breakpoints and degrees of every line.

Model (MODELS.md, "Landing charts"):
- Reference: the given landing-climb (OFF, Closed) line of the same altitude
  and set, moved to the member's and variant's own corner temperature.
- Level: times R / 16 (R the member's upper reference, 16, 9 or 8: the guide
  lines span 0 to R, so a member's gradients are taken in proportion to it),
  less a variant penalty p_v in points of the landing-climb chart (OFF/Closed
  0, OFF/Open 0.1, Cowl 0.25, Cowl+Wing 0.4; nothing in the chart data pins
  them: they keep the variants in order).
- Fit over the temperatures the procedure reads, every 0.25 deg C; a fitted
  below-corner line is held to meet its above-corner line at the altitude's
  corner temperature.
"""
import numpy as np

import fitlib
from families import _landingmodel as lm

OUT = "perf/landing/landing_climbgrad_lines.cpp"
MEMBERS = [("LandClimbGradChart", "kLandClimbGrad"), ("ApprClimbGradChartF8", "kApprClimbGradF8"),
           ("ApprClimbGradChartF20", "kApprClimbGradF20")]
PENALTY = {"OFF, Closed": 0.0, "OFF, Open": 0.1, "Cowl, Closed": 0.25, "Cowl+Wing, Closed": 0.4}
# On the assembled procedure (gradient points): never rising with altitude,
# variants in order; with temperature a rise of 0.11 is allowed and the switch
# of line sets is held to 0.15. The given reference's below-corner lines rise
# by up to 0.022 and meet their corner within 0.015; the (Cowl, Closed)
# corner temperature of the landing-climb chart falls by 3.5 deg C per 1000 ft
# between 2000 and 6000 ft (the reference's by 1), so a line set read between
# two line altitudes there switches by up to 0.147 and rises by 0.102.
TOL = {"temp": 0.11, "alt": 0.0, "order": 0.0, "switch": 0.15}


def build():
    data = fitlib.load_given("landing_climbgrad")
    R = {m: float(data["R"][m]) for m, _ in MEMBERS}
    corners = {m: {v: lm.given(data["corner"][f"{m}|{v}"]) for v in lm.VARIANTS} for m, _ in MEMBERS}
    structs = {m: {(v, s): data["structures"][f"{m}|{v}|{s}"] for v in lm.VARIANTS for s in lm.SETS}
               for m, _ in MEMBERS}
    guide = {m: [lm.given(data["guide"][f"{m}|{g}"]) for g in ("lower", "upper")] for m, _ in MEMBERS}
    ref_member = "LandClimbGradChart"
    tcr = corners[ref_member]["OFF, Closed"]
    ref = {}
    for s in lm.SETS:
        for k in range(6):
            key = f"{ref_member}|OFF, Closed|{s}|{lm.ALTS[k]}"
            ref[("OFF, Closed", s, k)] = lm.given(data["given"][key], f"OFF, Closed {s} {lm.ALTS[k]}",
                                                  structs[ref_member][("OFF, Closed", s)][k])
    out = {}
    for m, _ in MEMBERS:
        f = R[m] / 16.0

        def target(v, s, k, m=m, f=f):
            h = 2000.0 * k
            shift = float(corners[m][v](h)) - float(tcr(h))
            r = ref[("OFF, Closed", s, k)]
            return lambda t: f * (r(np.asarray(t) - shift) - PENALTY[v])

        def note(v, s, k, f=f):
            txt = "landing-climb (OFF, Closed) line moved to this corner temperature"
            if f != 1.0:
                txt += f", x {f:.6f}"
            if PENALTY[v]:
                txt += f", less {PENALTY[v]:g}"
            return txt

        giv = ref if m == ref_member else {}
        out[m] = lm.build_corner_lines(structs[m], corners[m], target, giv, note)
    return out, corners, guide, R


def check(out, corners, guide, R):
    worst = {}
    for m, _ in MEMBERS:
        chart = lm.CornerChart(corners[m], out[m])
        for v in lm.VARIANTS:
            for k in range(6):
                tc = float(corners[m][v](2000.0 * k))
                gap = abs(float(out[m][v][k](tc)) - float(out[m][v][6 + k](tc)))
                assert gap <= 0.02, (m, v, k, gap)
        worst[m] = lm.procedure_checks(m, chart, TOL)
        lo, up = guide[m]
        # through 0 and R at 20000 kg within 0.0001 of a gradient percent
        assert abs(float(lo(20000.0))) <= 1e-4 and abs(float(up(20000.0)) - R[m]) <= 1e-4, m
        ws = np.arange(13000.0, 25000.0 + 1e-9, 5.0)
        assert np.all(np.diff(lo(ws)) < 0) and np.all(np.diff(up(ws)) < 0), (m, "guide lines fall with weight")
    return worst


def generate():
    out, corners, guide, R = build()
    check(out, corners, guide, R)
    tables = []
    for m, sym in MEMBERS:
        lines = [l for v in lm.VARIANTS for l in out[m][v]]
        tables.append(fitlib.Table(sym, lines, 0.0,
                                   "Lines by variant (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed),\n"
                                   "below-corner set then above-corner set, each 0, 2000 ... 10000 ft:\n"
                                   "index 12 * variant + 6 * set + k; gradient in % at 20000 kg."))
        tables.append(fitlib.Table(sym + "Corner", [corners[m][v] for v in lm.VARIANTS], 0.0,
                                   "Corner temperatures by variant over PressAlt (given)."))
        tables.append(fitlib.Table(sym + "Guide", guide[m], 0.0,
                                   f"Guide lines over CalcWeight (given): gradient at 0 % and at {R[m]:g} %."))
    cpp = fitlib.write_cpp(OUT, tables, "Landing-climb and approach-climb gradient charts.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
