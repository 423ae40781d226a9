"""Contaminated-runway clearway allowance (flaps 8 and 20).

Every line is given: the allowance (m) over the runway length for ice,
compacted snow, 3 mm and 6.4 mm of standing water, as printed. Nothing is
fitted; the family only writes the table.
"""
import fitlib

OUT = "perf/runway/contam_clearway_lines.cpp"
ORDER = ["ice", "snow", "water3", "water6"]


def generate():
    data = fitlib.load_given("contam_clearway")["lines"]
    tables = []
    for flaps in ("8", "20"):
        lines = [fitlib.given_line_tracked(data[f"{flaps}|{k}"]) for k in ORDER]
        tables.append(fitlib.Table(f"kContamClearwayF{flaps}", lines, 0.07,
                                   "Ice, compacted snow, 3 mm water, 6.4 mm water; m over the runway length."))
    cpp = fitlib.write_cpp(OUT, tables, "Contaminated-runway clearway allowance, flaps 8 and 20.")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
