"""Helpers of the wet-runway field length families (wet_tempalt, wet_rwyref,
wet_weight): their own constrained least-squares fit and the plausibility
checks they share.

The fit is kept here, apart from fitlib's solver, so that the wet tables do
not move when that solver changes: it solves in a centred, scaled input
t = (x - center) / scale, eliminates the equality constraints through an
orthonormal null-space basis (QR of the constraint matrix) and solves the
remaining least-squares problem by QR. The pieces are expanded back into plain
powers of x. Deterministic: no random starts, no iteration counts.
"""
from __future__ import annotations

from math import comb

import numpy as np
import scipy.linalg

import fitlib


def _row(offs, degs, piece, t, deriv=0):
    n = int(sum(d + 1 for d in degs))
    r = np.zeros(n)
    o = offs[piece]
    for j in range(degs[piece] + 1):
        if deriv == 0:
            r[o + j] = t ** j
        elif j >= 1:
            r[o + j] = j * t ** (j - 1)
    return r


def _expand(c, a, b):
    """Coefficients of q(x) = p(a + b x), lowest power first."""
    out = [0.0] * len(c)
    for k, ck in enumerate(c):
        for j in range(k + 1):
            out[j] += float(ck) * comb(k, j) * a ** (k - j) * b ** j
    return out


def _solve(A, b, C, d):
    """min |A x - b| subject to C x = d."""
    n = A.shape[1]
    if C.shape[0] == 0:
        x, *_ = scipy.linalg.lstsq(A, b, lapack_driver="gelsy")
        return x
    # C^T = Q R: the first r columns of Q span the constrained directions.
    Q, R, piv = scipy.linalg.qr(C.T, pivoting=True)
    diag = np.abs(np.diag(R))
    r = int(np.sum(diag > 1e-12 * max(1.0, diag[0])))
    Y, Z = Q[:, :r], Q[:, r:]
    # particular solution in the span of Y
    x0, *_ = scipy.linalg.lstsq(C @ Y, d, lapack_driver="gelsy")
    x0 = Y @ x0
    if Z.shape[1] == 0:
        return x0
    # a tiny ridge keeps directions that no sample touches determined
    Az = np.vstack([A @ Z, 1e-9 * np.eye(Z.shape[1])])
    bz = np.concatenate([b - A @ x0, np.zeros(Z.shape[1])])
    y, *_ = scipy.linalg.lstsq(Az, bz, lapack_driver="gelsy")
    return x0 + Z @ y


def fit(label, structure, xs, ys, *, center=0.0, scale=1.0, points=(), piece_points=(),
        jumps=(), slopes=False, slope_points=(), note="", weights=None, dys=None, dweight=0.0) -> fitlib.Line:
    """Fits a line into exactly `structure` (chart-data notation).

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
    offs = np.cumsum([0] + [d + 1 for d in degs])[:-1]
    n = int(sum(d + 1 for d in degs))
    T = lambda x: (float(x) - center) / scale
    tb = [T(b) for b in breaks]
    xs = np.asarray(xs, float)
    ys = np.asarray(ys, float)
    w = np.ones_like(xs) if weights is None else np.asarray(weights, float)
    idx = fitlib.piece_index(breaks, xs)
    A = np.array([_row(offs, degs, int(p), T(x)) for p, x in zip(idx, xs)]) * w[:, None]
    b = ys * w
    if dys is not None and dweight > 0:
        D = np.array([_row(offs, degs, int(p), T(x), 1) / scale for p, x in zip(idx, xs)])
        A = np.vstack([A, D * dweight])
        b = np.concatenate([b, np.asarray(dys, float) * dweight])
    C, d = [], []
    for i, bp in enumerate(tb):
        if i in jumps:
            continue
        C.append(_row(offs, degs, i + 1, bp) - _row(offs, degs, i, bp))
        d.append(0.0)
        if slopes and degs[i] >= 1 and degs[i + 1] >= 1:
            C.append(_row(offs, degs, i + 1, bp, 1) - _row(offs, degs, i, bp, 1))
            d.append(0.0)
    for x, y in points:
        C.append(_row(offs, degs, int(fitlib.piece_index(breaks, x)), T(x)))
        d.append(float(y))
    for x, sl in slope_points:
        C.append(_row(offs, degs, int(fitlib.piece_index(breaks, x)), T(x), 1))
        d.append(float(sl) * scale)
    for p, x, y in piece_points:
        C.append(_row(offs, degs, int(p), T(x)))
        d.append(float(y))
    coef = _solve(A, b, np.array(C).reshape(-1, n), np.array(d))
    coefs = [_expand(coef[offs[i]:offs[i] + degs[i] + 1], -center / scale, 1.0 / scale)
             for i in range(len(degs))]
    line = fitlib.Line(label, "fitted", structure.split()[1::2], degs, coefs, note)
    return line


def given(obj, label=None) -> fitlib.Line:
    line = fitlib.given_line_tracked(obj)
    if label:
        line.label = label
    return line


def check(cond, what):
    if not cond:
        raise AssertionError("wet chart check failed: " + what)
