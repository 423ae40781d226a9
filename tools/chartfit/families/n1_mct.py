"""Maximum-continuous-thrust N1 charts (OFF, Cowl, Cowl+Wing). Model:
families/_n1model.py and MODELS.md.

Reference: the fully given 0 ft line of MCTN1Off. MCTN1Cowl's cold lines
follow its own given 0 ft cold line; MCTN1CowlWing's the reference's, anchored
at the given constants. The -1000 ft line of every chart is its 0 ft line. The
hot anti-ice lines stay level from the break and bend down at their last
breakpoint with the slope of the chart's given 6000 ft line after its bend.
"""
from __future__ import annotations

import fitlib
from families import _n1model as m

OUT = "perf/core/n1_mct_lines.cpp"
ORDER = ["MCTN1Off", "MCTN1Cowl", "MCTN1CowlWing"]


def build():
    data = fitlib.load_given("n1_mct")["charts"]
    charts = {n: m.Chart(n, data[n]) for n in ORDER}
    ref = charts["MCTN1Off"]
    cr = ref.given_line("cold", 1)
    hr = ref.given_line("hot", 1)
    tr = ref.tb(0)
    nr = float(cr(tr))
    piece2000 = data["MCTN1Off"]["cold"][2]["fixed"][0]["c"]
    a = (float(piece2000[0]) + float(piece2000[1]) * 15.0 - float(cr(15.0))) / 2.0
    results = {}
    for n in ORDER:
        ch = charts[n]
        anti = None
        if n != "MCTN1Off":
            g6 = ch.given_line("hot", 4)
            anti = {"s1": float(g6.coefs[0][1]) if g6.degs[0] >= 1 else 0.0,
                    "s2": float(g6.coefs[1][1])}
        own_cold = ch.given_line("cold", 1)
        cold, hot, delta, nb = m.build_chart(
            ch, a=a, cold_ref=own_cold or cr, hot_ref=hr, tr=tr, nr=nr,
            spread_cold=m.spreading(own_cold, cr), spread_hot=m.spreading(ch.given_line("hot", 1), hr), anti_ice=anti)
        m.check_structure(ch, cold, hot)
        results[n] = (ch, cold, hot)
    return results, a


def generate():
    results, a = build()
    return m.emit_charts(OUT, ORDER, results, a, "Maximum-continuous-thrust N1 charts")
