"""Contaminated-runway takeoff weight charts, flaps 20 (ice, compacted snow,
3, 6.4 and 12.7 mm of standing water). Model in _contammodel.py and in
MODELS.md ("Contaminated-runway takeoff")."""
import fitlib
from families import _contammodel as cm

FLAPS = "20"
OUT = f"perf/runway/contam_weight_f{FLAPS}_lines.cpp"
NAMES = ["Ice", "CompSnow", "Water3", "Water6", "Water12"]


def generate():
    charts = cm.weight_tables(FLAPS)
    cm.check_weight(FLAPS, charts)
    tables = [fitlib.Table(f"kContamWt{n}F{FLAPS}", charts[n], 0.0) for n in NAMES]
    cpp = fitlib.write_cpp(OUT, tables, f"Contaminated-runway takeoff weight charts, flaps {FLAPS} (kg).")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
