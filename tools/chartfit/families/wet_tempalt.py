"""Wet-runway field length chart, temperature-altitude stage (flaps 8 and 20).

Given: the six (OFF, Closed) lines of each flap setting and the two APR-off
corrections. The (Cowl, Closed), (Cowl+Wing, Closed) and (OFF, Open) lines
have only their structure.

Model (see MODELS.md, "wet_tempalt"): as in the dry chart, a variant's line is
the (OFF, Closed) line of the same altitude moved to the variant's break
temperature Tb_v(h) (the climb-limit chart's, given/climb_limit.json):
    f_v,h(OAT) = f_OC,h(OAT + s_v(h)) - drop_v,   s_v(h) = Tb_OC(h) - Tb_v(h).
- The (OFF, Closed) lines fall with OAT, so a larger move gives a lower line.
  The moves are taken in the order of the variants, each at least SEP beyond
  the one before (s_Open >= SEP, s_Cowl >= s_Open + SEP, s_Cowl+Wing >=
  s_Cowl + SEP): the break temperatures alone would put OFF/Open below Cowl
  above 6000 ft, and equal moves leave the fit no room between two variants.
- drop: the dry flaps-8 chart lowers its anti-ice readings by 0.5 after the
  altitude interpolation; the wet chart prints no such step (the program reads
  none), so the fitted flaps-8 anti-ice lines carry the 0.5 in themselves.
  Without it the wet flaps-8 anti-ice weight exceeds the dry one by up to
  500 kg. Flaps 20: no drop (the dry flaps-20 chart has none).
- Pinned: the flaps-20 (Cowl, Closed) 0 ft line gives 24.628778 at -10 C (the
  model alone gives 24.6214).
- Fit range: OAT -50 to 55 C (anti-ice variants -50 to 15 C), every 0.25 C,
  equal weights, values continuous at every breakpoint. Where a fitted line
  comes out above the variant read above it (OFF/Open under OFF/Closed, Cowl
  under OFF/Open, Cowl+Wing under Cowl) over -40 C to 50 C (anti-ice to 10 C),
  its value at the worst sample is held MARGIN below and it is fitted again.

Checks: given lines as printed; the assembled reading (lines, altitude
interpolation, APR-off correction) keeps the variant order, falls with OAT and
with altitude over 0 to 10000 ft and -40 to 50 C (anti-ice to 10 C), within
the worst jump of the given lines, and no fitted line jumps at a breakpoint
by more than the given (OFF, Closed) lines do.
"""
import numpy as np

import fitlib
from families import _wetmodel as wm

OUT = "perf/runway/wet_tempalt_lines.cpp"
VARIANTS = ["(Cowl, Closed)", "(Cowl+Wing, Closed)", "(OFF, Open)", "(OFF, Closed)"]
ALTS = ["0 ft", "2000 ft", "4000 ft", "6000 ft", "8000 ft", "10000 ft"]
MARGIN = 0.0005   # reference-line units a fitted line stays below the variant above it
SEP = 1.0         # deg C: least move of a variant beyond the one above it
# Lines are fitted in this order; each is held below the one read above it.
ORDER_ABOVE = {"(OFF, Open)": 3, "(Cowl, Closed)": 2, "(Cowl+Wing, Closed)": 0}
# The dry flaps-8 chart lowers its anti-ice readings by 0.5 after the altitude
# interpolation; the wet chart prints no such step, so its fitted flaps-8
# anti-ice lines carry the same 0.5 in the lines themselves.
ANTI_ICE_DROP = {"8": 0.5, "20": 0.0}
ANCHORS = {("20", "(Cowl, Closed)", 0): [(-10.0, 24.628778)]}


def moves(tb, h):
    oc = float(tb["(OFF, Closed)"](h))
    s_open = max(SEP, oc - float(tb["(OFF, Open)"](h)))
    s_cowl = max(s_open + SEP, oc - float(tb["(Cowl, Closed)"](h)))
    s_cw = max(s_cowl + SEP, oc - float(tb["(Cowl+Wing, Closed)"](h)))
    return {"(OFF, Closed)": 0.0, "(OFF, Open)": s_open, "(Cowl, Closed)": s_cowl, "(Cowl+Wing, Closed)": s_cw}


def lines_for(flaps, data, climb):
    tb = {v: fitlib.given_line(climb["break"][flaps][v]) for v in VARIANTS}
    oc = [wm.given(data["given"][f"{flaps}|{a}"]) for a in ALTS]
    done = {}
    for v in ("(OFF, Closed)", "(OFF, Open)", "(Cowl, Closed)", "(Cowl+Wing, Closed)"):
        done[v] = variant_lines(flaps, data, tb, oc, v, done)
    return [l for v in VARIANTS for l in done[v]]


def variant_lines(flaps, data, tb, oc, v, done):
    out = []
    anti = v.startswith("(Cowl")
    xs = np.arange(-50.0, (15.0 if anti else 55.0) + 1e-9, 0.25)
    top = 10.0 if anti else 50.0
    for k, alt in enumerate(ALTS):
        struct = data["structures"][flaps][v][k]
        label = f"{v} {alt}"
        if v == "(OFF, Closed)":
            line = oc[k]
            wm.check(fitlib.same_structure(line, struct), label)
            line.label = label
            out.append(line)
            continue
        s = moves(tb, 2000.0 * k)[v]
        drop = ANTI_ICE_DROP[flaps] if anti else 0.0
        ys = oc[k](xs + s) - drop
        # the variant read just above this one in the order, at the same altitude
        upper = done[VARIANTS[ORDER_ABOVE[v]]][k]
        out.append(fit_below(label, struct, xs, ys, list(ANCHORS.get((flaps, v, k), ())), upper, top,
                             f"(OFF, Closed) line moved by {s:.4f} C" + (f", lowered by {drop:g}" if drop else "")))
    return out


def fit_below(label, struct, xs, ys, pins, upper, top, note):
    """Fits the line; where it comes out above the variant above it in the order,
    its value at the worst sample is held MARGIN below that variant's and the
    line is solved again, until no sample of the read range is above."""
    line = wm.fit(label, struct, xs, ys, points=pins, note=note)
    if upper is None:
        return line
    grid = xs[(xs >= -40.0) & (xs <= top)]
    held = 0
    for _ in range(60):
        excess = line(grid) - (upper(grid) - MARGIN)
        i = int(np.argmax(excess))
        if excess[i] <= 1e-12:
            return line
        held += 1
        pins.append((float(grid[i]), float(upper(grid[i])) - MARGIN))
        line = wm.fit(label, struct, xs, ys, points=pins, note=note + f", held below the next variant at {held} point(s)")
    raise AssertionError("variant order not met: " + label)


def reading(lines, apr, v, oat, alt, apr_armed):
    """The stage's reading as the program does it: lines, altitude interpolation, APR off."""
    vals = np.array([lines[6 * v + k](oat) for k in range(6)])
    k = min(int(alt // 2000), 4)
    x = vals[k + 1] - (vals[k + 1] - vals[k]) * (2000.0 * (k + 1) - alt) / 2000.0
    return x if apr_armed else apr(x)


def check_family(flaps, lines, apr, tol):
    oats = np.arange(-40.0, 50.0 + 1e-9, 0.5)
    alts = np.arange(0.0, 10000.0 + 1e-9, 500.0)
    for armed in (1, 0):
        r = np.array([[[reading(lines, apr, v, t, h, armed) for t in oats] for h in alts] for v in range(4)])
        cold = oats <= 10.0
        # order: OC (3) >= Open (2) >= Cowl (0) >= Cowl+Wing (1)
        wm.check(np.all(r[3] >= r[2] - tol), f"F{flaps} OFF/Closed >= OFF/Open")
        wm.check(np.all(r[2][:, cold] >= r[0][:, cold] - tol), f"F{flaps} OFF/Open >= Cowl")
        wm.check(np.all(r[0][:, cold] >= r[1][:, cold] - tol), f"F{flaps} Cowl >= Cowl+Wing")
        for v in range(4):
            rv = r[v][:, cold] if v in (0, 1) else r[v]
            wm.check(np.all(np.diff(rv, axis=1) <= tol), f"F{flaps} variant {v} falls with OAT")
            wm.check(np.all(np.diff(rv, axis=0) <= tol), f"F{flaps} variant {v} falls with altitude")


def generate():
    data = fitlib.load_given("wet_tempalt")
    climb = fitlib.load_given("climb_limit")
    tables = []
    for flaps in ("8", "20"):
        lines = lines_for(flaps, data, climb)
        apr = wm.given(data["apr_off"][flaps])
        given_jump = max(fitlib.max_jump(l) for l in lines if l.source == "given")
        wm.check(all(fitlib.max_jump(l) <= given_jump for l in lines), f"F{flaps} fitted lines as continuous as given")
        check_family(flaps, lines, apr, max(given_jump, fitlib.max_jump(apr)))
        tables.append(fitlib.Table(f"kWetTempAltRefF{flaps}", lines, 0.002,
                                   "Lines by variant (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed),\n"
                                   "each 0, 2000 ... 10000 ft: index 6 * variant + k."))
        tables.append(fitlib.Table(f"kWetTempAltAprOffF{flaps}", [apr], 0.0025,
                                   "APR-off correction (given as printed)."))
    cpp = fitlib.write_cpp(OUT, tables, "Wet-runway field length chart, temperature-altitude stage, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
