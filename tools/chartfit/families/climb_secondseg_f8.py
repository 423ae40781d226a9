"""Second-segment climb gradient chart, flaps 8.

Given: break temperatures, the (OFF, Closed) cold and hot lines at 0 and
10000 ft, the (Cowl, Closed) cold line at 0 ft, the (Cowl, Closed) hot lines
at 0, 2000 and 4000 ft (the stated top pieces of the cold lines), APR-off
correction, weight and level-off-height guide lines, wind factors.
Fitted (climbfit model, MODELS.md "Flight-path charts"):
* (OFF, Closed) 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* (Cowl, Closed): reference shape moved to the variant's break temperature and
  scaled by the plateau ratio pinned at 0 ft (the given cold line), 2000 ft
  (5.7842) and 4000 ft (5.0287 - 0.0001309 OAT), linear in altitude between
  them and held above 4000 ft; the cold lines at 2000 and 4000 ft end in the
  stated top piece;
* (Cowl+Wing, Closed), (OFF, Open): moved, unscaled (nothing pins them).
"""
import climbfit as cf

FAMILY = "climb_secondseg_f8"
FL = "F8"
NAME = "kSecondSegF8"
# stated top pieces of the (Cowl, Closed) cold lines = its hot lines
COWL_TOP = {0: None, 2000: ["5.7842"], 4000: ["5.0287", "-0.0001309"]}
WEIGHT = ["0", "2", "8"]
HEIGHT = ["-2", "5", "14"]


def generate():
    return cf.generate_second_segment(FAMILY, FL, NAME, COWL_TOP, WEIGHT, HEIGHT,
                                      "Second-segment climb gradient chart, flaps 8.", "perf/climb/climb_secondseg_f8_lines.cpp", "AppendSecondSegF8Tables")
