"""Maximum level-off height charts, flaps 8 and 20.

Given: break temperatures, the (OFF, Closed) cold and hot lines at 0 and
10000 ft, the outer weight guide lines (1.5 and 7.0 for flaps 8, 1.5 and 6.0
for flaps 20) and the APR-off corrections.
Fitted (climbfit model, MODELS.md "Flight-path charts" and "Level-off guide lines"):
* (OFF, Closed) 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* the other variants: the reference shape moved to the variant's break
  temperature, unscaled (nothing pins them); the (Cowl, Closed) hot lines at
  0, 2000 and 4000 ft are the cold line's top piece;
* the inner guide lines: interpolated in the label between the given outer
  lines, g_L(W) = g_lo(W) + (L - 1.5) / (top - 1.5) (g_top(W) - g_lo(W)),
  fitted into their structure through the blend's value at 16000 kg; checked: within 0.01 of the label at 16000 kg,
  falling with weight, no two crossing.
"""
import numpy as np

import climbfit as cf
import fitlib

FAMILY = "climb_leveloff"
ALTS = [0, 2000, 4000, 6000, 8000, 10000]
VARIANTS = ["CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"]
TOP = {"F8": "7.0", "F20": "6.0"}


def guide_lines(d, fl):
    top = TOP[fl]
    lo_l, hi_l = d.line(f"{fl}/guide/1.5"), d.line(f"{fl}/guide/{top}")
    labels = [f"{1.5 + 0.5 * k:.1f}" for k in range(int(round((float(top) - 1.5) / 0.5)) + 1)]
    out = []
    for lab in labels:
        if lab in ("1.5", top):
            out.append(d.line(f"{fl}/guide/{lab}"))
            continue
        a = (float(lab) - 1.5) / (float(top) - 1.5)
        f = lambda w, a=a: (1 - a) * cf.ev(lo_l, w) + a * cf.ev(hi_l, w)
        br, dg = d.struct(f"{fl}/guide/{lab}")
        out.append(cf.fit_struct(f"{fl} guide {lab}", br, dg, f, 13000.0, 25500.0, n=800,
                                 points=[(16000.0, f(16000.0))],
                                 note=f"interpolated in the label between the 1.5 and {top} lines"))
    ws = np.linspace(13608.0, 23995.0, 2000)
    vals = np.array([[cf.ev(l, w) for w in ws] for l in out])
    for k, lab in enumerate(labels):
        assert abs(cf.ev(out[k], 16000.0) - float(lab)) <= 0.01, (fl, lab, cf.ev(out[k], 16000.0))
        if out[k].source == "fitted":
            assert np.max(np.diff(vals[k])) <= 1e-12, (fl, lab, "rises with weight")
    assert np.all(np.diff(vals, axis=0) > 0), (fl, "guide lines cross")
    return out


def generate():
    d = cf.Data(FAMILY)
    tables, first = [], []
    moved = "reference shape moved to this variant's break temperature, unscaled"
    for fl in ("F8", "F20"):
        fs = cf.FirstStage(d, fl, ALTS, "OffClosed", VARIANTS)
        config = {"OffClosed": {"note": "aligned blend of the 0 and 10000 ft lines"},
                  "OffOpen": {"note": moved},
                  "CowlClosed": {"copy": (0, 2000, 4000), "max_t": 10.0, "note": moved},
                  "CowlWingClosed": {"max_t": 10.0, "note": moved}}
        lines = cf.build_first_stage(fs, config)
        cf.check_first_stage(fs, lines, flat_hot=[("CowlClosed", h) for h in (0, 2000, 4000)])
        cf.check_altitude_order(fs, lines)
        name = f"kMaxLevelOff{fl}"
        tables.append(fitlib.Table(f"{name}Break", [d.line(f"{fl}/break/{v}") for v in VARIANTS]))
        for v in VARIANTS:
            for s in ("Cold", "Hot"):
                t = fitlib.Table(f"{name}{s}{v}", lines[(s.lower(), v)])
                tables.append(t)
                first.append(t)
        tables.append(fitlib.Table(f"{name}Guide", guide_lines(d, fl)))
        tables.append(fitlib.Table(f"{name}AprOff", [d.line(f"{fl}/apr_off")]))
    floor = max(fitlib.max_jump(l) for t in first for l in t.lines if l.source == "given")
    floors = {t.name: floor for t in first}
    rel = "perf/climb/climb_leveloff_lines.cpp"
    return rel, cf.emit(rel, tables, "Maximum level-off height charts, flaps 8 and 20.",
                        "AppendMaxLevelOffTables", floors, data=d)
