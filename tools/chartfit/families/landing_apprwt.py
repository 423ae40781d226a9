"""Approach-climb weight-limit charts, flaps 8 and flaps 20.

Given: the corner temperatures of every variant; the flaps-8 (OFF, Closed)
lines of 0 and 10000 ft, both sets; the flaps-20 (Cowl, Closed) above-corner
lines (thousands of kg); the breakpoints and degrees of every line.

Model (MODELS.md, "Landing charts"):
- Reference: the flaps-8 (OFF, Closed) lines; between 0 and 10000 ft the
  aligned blend in u = OAT - Tc(h) of the given 0 and 10000 ft lines of the
  same set, as for the climb-limited takeoff weight.
- Every other line: the reference line of its altitude and set moved to the
  variant's own corner temperature, times a variant share a_v (OFF/Closed 1,
  OFF/Open 0.99, Cowl 0.97, Cowl+Wing 0.95; nothing in the chart data pins
  them: they are the choice that keeps the variants in order) and, for flaps 20,
  a flaps factor k(h): the given (Cowl, Closed) above-corner line at its corner
  temperature over a_Cowl times the moved reference there.
- The model is held falling (lm.falling_envelope) and balanced at the switch
  of line sets between two altitudes (lm.switch_balanced).
- Fit over the temperatures the procedure reads (see _landingmodel.read_range),
  every 0.25 deg C, never rising there; a fitted below-corner line meets its
  above-corner line at the altitude's corner temperature DROP kg higher.
"""
import numpy as np

import fitlib
from families import _landingmodel as lm

OUT = "perf/landing/landing_apprwt_lines.cpp"
SHARE = {"OFF, Closed": 1.0, "OFF, Open": 0.99, "Cowl, Closed": 0.97, "Cowl+Wing, Closed": 0.95}
THOUSANDS = {"Cowl, Closed", "Cowl+Wing, Closed", "OFF, Open"}  # flaps-20 lines held in thousands of kg


def build():
    data = fitlib.load_given("landing_apprwt")
    corners = {f: {v: lm.given(data["corner"][f"flaps {f}|{v}"]) for v in lm.VARIANTS} for f in ("8", "20")}
    structs = {f: {(v, s): data["structures"][f"flaps {f}|{v}|{s}"] for v in lm.VARIANTS for s in lm.SETS}
               for f in ("8", "20")}
    tc8 = corners["8"]["OFF, Closed"]
    given8 = {}
    ref_end = {}
    for s in lm.SETS:
        for k in (0, 5):
            key = f"flaps 8|OFF, Closed|{s}|{lm.ALTS[k]}"
            line = lm.given(data["given"][key], f"OFF, Closed {s} {lm.ALTS[k]}", structs["8"][("OFF, Closed", s)][k])
            given8[("OFF, Closed", s, k)] = line
            ref_end[(s, k)] = line
    given20 = {}
    for k in range(6):
        key = f"flaps 20|Cowl, Closed|above|{lm.ALTS[k]}"
        given20[("Cowl, Closed", "above", k)] = lm.given(
            data["given"][key], f"Cowl, Closed above {lm.ALTS[k]}", structs["20"][("Cowl, Closed", "above")][k])
    t0, t10 = float(tc8(0.0)), float(tc8(10000.0))

    def ref(s, k):
        h = 2000.0 * k
        w = h / 10000.0
        th = float(tc8(h))
        l0, l10 = ref_end[(s, 0)], ref_end[(s, 5)]
        return lambda t: (1 - w) * l0(np.asarray(t) - th + t0) + w * l10(np.asarray(t) - th + t10)

    kf = {"8": [1.0] * 6, "20": []}
    for k in range(6):
        h = 2000.0 * k
        tcv = float(corners["20"]["Cowl, Closed"](h))
        kf["20"].append(float(given20[("Cowl, Closed", "above", k)](tcv)) * 1000.0
                        / (SHARE["Cowl, Closed"] * float(ref("above", k)(float(tc8(h))))))

    out = {}
    for f, giv in (("8", given8), ("20", given20)):
        def model(v, s, k, f=f):
            # The model held falling: at each temperature the least value of
            # the moved reference at any colder one.
            h = 2000.0 * k
            shift = float(corners[f][v](h)) - float(tc8(h))
            unit = 1000.0 if (f == "20" and v in THOUSANDS) else 1.0
            r = ref(s, k)
            fac = kf[f][k] * SHARE[v] / unit
            return lm.falling_envelope(lambda t: fac * r(np.asarray(t, float) - shift))

        target = lm.switch_balanced(model, corners[f], giv)

        def note(v, s, k, f=f):
            txt = "reference moved to this variant's corner temperature"
            if v == "OFF, Closed" and f == "8":
                txt = "aligned blend of the 0 and 10000 ft lines"
            fac = kf[f][k] * SHARE[v]
            return txt + ("" if fac == 1.0 else f", x {fac:.6f}")

        lines = lm.build_corner_lines(
            structs[f], corners[f], target, giv, note, falling=True,
            drop=lambda v, f=f: DROP / (1000.0 if (f == "20" and v in THOUSANDS) else 1.0),
            hold_switch=lambda v, f=f: (HOLD_SWITCH[v] / (1000.0 if (f == "20" and v in THOUSANDS) else 1.0)
                                        if v in HOLD_SWITCH else None))
        out[f] = lines
    return out, corners, kf


class _Kg:
    """A flaps-20 line read in kg."""

    def __init__(self, line, unit):
        self.line, self.unit = line, unit

    def __call__(self, t):
        return self.line(t) * self.unit


def check(out, corners):
    worst = {}
    for f in ("8", "20"):
        lines = {v: [(_Kg(l, 1000.0) if (f == "20" and v in THOUSANDS) else l) for l in out[f][v]]
                 for v in lm.VARIANTS}
        chart = lm.CornerChart(corners[f], lines)
        for v in lm.VARIANTS:
            for k in range(6):
                tc = float(corners[f][v](2000.0 * k))
                a, b = float(lines[v][k](tc)), float(lines[v][6 + k](tc))
                assert abs(a - b) <= 14.0 or (v, k) in GIVEN_CORNERS.get(f, ()), (f, v, k, a, b)
        for v in lm.VARIANTS:
            for i, l in enumerate(out[f][v]):
                if l.source != "fitted":
                    continue
                xs = lm.read_range(v, lm.SETS[i // 6], i % 6, corners[f][v])
                y = np.asarray(lines[v][i](np.arange(xs[0], xs[-1] + 1e-9, 0.05)), float)
                rise = float(np.max(y - np.minimum.accumulate(y)))
                assert rise <= 1e-6, (f, v, i, "fitted line rises with temperature", rise)
        worst[f] = lm.procedure_checks(f"flaps {f}", chart, TOL)
    return worst


# A fitted below-corner line meets its above-corner line this much higher (kg;
# within the 14 kg the given lines' corners allow): between two line altitudes
# the procedure switches sets beyond both lines' own corners, and a line of
# the prescribed structure cannot follow the model there exactly; the drop at
# the corner takes up what remains of that switch.
DROP = 13.9
# Variants whose fitted above-corner lines are held at the switch (see
# lm.held_slope), with the rise (kg) that switch may keep: their corner
# temperature bends between two line altitudes so much that the balanced
# model alone, through the prescribed linear piece, still rises there.
HOLD_SWITCH = {"Cowl+Wing, Closed": 10.0}
# The given lines' own corner gaps (flaps 8 OFF/Closed 0 and 10000 ft) are
# up to 14 kg; the fitted lines meet exactly at their own altitude.
GIVEN_CORNERS = {"8": {("OFF, Closed", 0), ("OFF, Closed", 5)}}
# On the assembled procedure (kg): weight never rises with altitude and the
# variants keep their order; with temperature it may rise where the procedure
# switches line sets between two line altitudes (the given lines themselves
# rise by 14 kg at their corner), by at most 20 kg from one 0.5 deg C to the
# next; no fitted line rises anywhere the procedure reads it; the switch itself is held
# to 150 kg (the flaps-20 (Cowl, Closed) 6000 ft below-corner line ends in the
# prescribed constant piece, 132 kg at 5000 ft and 9.35 deg C).
TOL = {"temp": 20.0, "alt": 0.0, "order": 0.0, "switch": 150.0}


def generate():
    out, corners, kf = build()
    check(out, corners)
    tables = []
    for f in ("8", "20"):
        lines = [l for v in lm.VARIANTS for l in out[f][v]]
        unit = "kg" if f == "8" else "kg; (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open) in thousands of kg"
        tables.append(fitlib.Table(f"kApprWtLimF{f}", lines, 0.0,
                                   f"Lines by variant (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed),\n"
                                   f"below-corner set then above-corner set, each 0, 2000 ... 10000 ft:\n"
                                   f"index 12 * variant + 6 * set + k; {unit}."))
        tables.append(fitlib.Table(f"kApprWtCornerF{f}", [corners[f][v] for v in lm.VARIANTS], 0.0,
                                   "Corner temperatures by variant over PressAlt (given)."))
    cpp = fitlib.write_cpp(OUT, tables, "Approach-climb weight-limit charts, flaps 8 and flaps 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
