"""Second-segment climb gradient chart, flaps 20.

Given: break temperatures, the (OFF, Closed) cold and hot lines at 0 and
10000 ft, the (Cowl, Closed) cold line at 0 ft, the (Cowl, Closed) hot lines
at 0, 2000 and 4000 ft (the stated top pieces of the cold lines), APR-off
correction, weight and level-off-height guide lines, wind factors.
Fitted (climbfit model, MODELS.md "Flight-path charts"):
* (OFF, Closed) 2000 to 8000 ft: aligned blend of the 0 and 10000 ft lines;
* (Cowl, Closed): reference shape moved to the variant's break temperature and
  scaled by the plateau ratio pinned at 0 ft (the given cold line), 2000 ft
  (4.8871 - 0.0010457 OAT) and 4000 ft (4.12), linear in altitude between
  them and held above 4000 ft; the cold lines at 2000 and 4000 ft end in the
  stated top piece;
* (Cowl+Wing, Closed), (OFF, Open): moved, unscaled (nothing pins them).
"""
import climbfit as cf

FAMILY = "climb_secondseg_f20"
FL = "F20"
NAME = "kSecondSegF20"
# stated top pieces of the (Cowl, Closed) cold lines = its hot lines
COWL_TOP = {0: None, 2000: ["4.8871", "-0.0010457"], 4000: ["4.12"]}
WEIGHT = ["1", "3", "7"]
HEIGHT = ["-2", "0", "2", "4", "6", "8", "10", "12"]


def generate():
    return cf.generate_second_segment(FAMILY, FL, NAME, COWL_TOP, WEIGHT, HEIGHT,
                                      "Second-segment climb gradient chart, flaps 20.", "perf/climb/climb_secondseg_f20_lines.cpp", "AppendSecondSegF20Tables")
