"""V1/VR ratio increment charts of the contaminated runways (ice, compacted
snow, 3 and 6.4 mm of standing water; flaps 8 and 20). Model in
_contammodel.py and in MODELS.md ("Contaminated-runway takeoff")."""
import fitlib
from families import _contammodel as cm

OUT = "perf/runway/contam_inc_lines.cpp"
NAMES = ["IceF8", "CompSnowF8", "Water3F8", "Water6F8", "IceF20", "CompSnowF20", "Water3F20", "Water6F20"]


def generate():
    charts = cm.inc_tables()
    cm.check_inc(charts)
    tables = [fitlib.Table(f"kContamInc{n}", charts[f"ContamInc{n}"], 0.0) for n in NAMES]
    cpp = fitlib.write_cpp(OUT, tables, "V1/VR ratio increment charts of the contaminated runways (pure numbers).")
    fitlib.assert_given_verbatim(cpp, tables)
    return OUT, cpp
