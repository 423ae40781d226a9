"""Takeoff-thrust and APR-thrust N1 charts (eight charts, one per rating and
engine configuration). Model: families/_n1model.py and MODELS.md.

Reference: the fully given 0 ft line of APRN1OffClosed (both families). The
takeoff-thrust charts use the same reference shape, moved to the level their
anchors pin (the stated 91.49 % N1 at 23.034 degC for TakeoffN1OffClosed, the
anti-ice constants of the low altitudes). TakeoffN1OffOpen has no anchor: it
takes TakeoffN1OffClosed's offset. APRN1OffOpen has no anchor: unscaled (the
reference's level). The hot anti-ice lines keep the slope of the chart's given
6000 ft line.
"""
from __future__ import annotations

import fitlib
from families import _n1model as m

OUT = "perf/core/n1_takeoff_apr_lines.cpp"
ORDER = ["TakeoffN1OffClosed", "TakeoffN1OffOpen", "TakeoffN1Cowl", "TakeoffN1CowlWing",
         "APRN1OffClosed", "APRN1OffOpen", "APRN1Cowl", "APRN1CowlWing"]
SIBLING = {"TakeoffN1OffOpen": "TakeoffN1OffClosed", "APRN1OffOpen": "APRN1OffClosed"}
ANTI_ICE = {"TakeoffN1Cowl", "TakeoffN1CowlWing", "APRN1Cowl", "APRN1CowlWing"}


def build():
    data = fitlib.load_given("n1_takeoff_apr")["charts"]
    charts = {n: m.Chart(n, data[n]) for n in ORDER}
    ref = charts["APRN1OffClosed"]
    cr = ref.given_line("cold", 1)
    hr = ref.given_line("hot", 1)
    tr = ref.tb(0)
    nr = float(cr(tr))
    piece2000 = [p for p in data["APRN1OffClosed"]["cold"][2]["fixed"]][0]["c"]
    a = (float(piece2000[0]) + float(piece2000[1]) * 15.0 - float(cr(15.0))) / 2.0
    results, deltas = {}, {}
    for n in ORDER:
        ch = charts[n]
        anti = None
        if n in ANTI_ICE:
            g6 = ch.given_line("hot", 4)
            anti = {"s1": float(g6.coefs[0][1]) if g6.degs[0] >= 1 else 0.0}
        cold, hot, delta, nb = m.build_chart(
            ch, a=a, cold_ref=cr, hot_ref=hr, tr=tr, nr=nr,
            spread_cold=m.spreading(ch.given_line("cold", 1), cr), spread_hot=m.spreading(ch.given_line("hot", 1), hr),
            sibling_delta=deltas.get(SIBLING.get(n)), anti_ice=anti)
        deltas[n] = delta
        m.check_structure(ch, cold, hot)
        results[n] = (ch, cold, hot)
    return results, a


def generate():
    results, a = build()
    return m.emit_charts(OUT, ORDER, results, a, "Takeoff-thrust and APR-thrust N1 charts")
