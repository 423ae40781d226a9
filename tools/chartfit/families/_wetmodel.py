"""Helpers of the wet-runway field length families (wet_tempalt, wet_rwyref,
wet_weight): the fit in the notation of their chart data (solved by
fitlib.fit_line, in a centred, scaled input of the family's choice) and the
plausibility checks they share.
"""
from __future__ import annotations

import fitlib


def fit(label, structure, xs, ys, *, center=0.0, scale=1.0, points=(), piece_points=(),
        jumps=(), slopes=False, slope_points=(), note="", weights=None, dys=None, dweight=0.0) -> fitlib.Line:
    """Fits a line into exactly `structure` (chart-data notation) by
    fitlib.fit_line, solved in t = (x - center) / scale.

    points: (x, y) the line passes through (the piece that holds at x).
    piece_points: (piece index, x, y) a given piece passes through.
    slope_points: (x, s) the line's slope at x is s.
    jumps: breakpoint indices where the values need not meet.
    slopes: also make slopes meet at the breakpoints (where both pieces have degree >= 1
    and the values meet).
    dys, dweight: slopes (per unit of x) the line should also follow at xs, each row
    weighted by dweight against the value rows.
    """
    breaks, degs = fitlib.parse_structure(structure)
    line = fitlib.fit_line(label, breaks, degs, xs, ys, weights=weights, continuity=1 if slopes else 0,
                           jumps=tuple(jumps), points=points, piece_points=piece_points, slopes=slope_points,
                           slope_targets=(xs, dys, dweight) if dys is not None and dweight > 0 else None,
                           center=center, scale=scale, note=note)
    line.breaks = structure.split()[1::2]
    return line


def given(obj, label=None) -> fitlib.Line:
    line = fitlib.given_line_tracked(obj)
    if label:
        line.label = label
    return line


def check(cond, what):
    if not cond:
        raise AssertionError("wet chart check failed: " + what)
