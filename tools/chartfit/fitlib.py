"""Chart lines and the constrained least-squares fit behind the chart generator.

A line is a chain of polynomial pieces in one input: ascending breakpoints,
one degree (0..4) per piece and the coefficients c0..c4 of each piece. A piece
holds from its breakpoint (inclusive) up to the next; the first piece also
holds below the first breakpoint, the last one above the last (the same rule as
perf/core/chart_line.h).

Given lines keep their coefficients as the decimal text printed in the chart
data. Fitted lines are solved here: exactly the prescribed breakpoints and
degrees, least squares against target points, with equality constraints
(value continuity at breakpoints, optional slope continuity, pinned values,
pinned pieces). Everything is deterministic: no random starts, no iteration
limits that depend on timing.
"""
from __future__ import annotations

import json
import re
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
import scipy.linalg
import scipy.optimize

ROOT = Path(__file__).resolve().parents[2]
GIVEN_DIR = Path(__file__).resolve().parent / "given"

LETTERS = {"C": 0, "L": 1, "Q": 2, "K": 3, "4": 4}


@dataclass
class Line:
    label: str
    source: str                 # "given" or "fitted"
    breaks: list                # n-1 ascending breakpoints (decimal text when given)
    degs: list[int]             # n degrees
    coefs: list[list]           # n lists of coefficients (str when given, float when fitted)
    note: str = ""              # how a fitted line was made (written as a comment)

    def coef_array(self) -> np.ndarray:
        a = np.zeros((len(self.degs), 5))
        for i, cs in enumerate(self.coefs):
            for j, c in enumerate(cs):
                a[i, j] = float(c)
        return a

    def bx(self) -> list[float]:
        return [float(b) for b in self.breaks]

    def __call__(self, x):
        return eval_pieces(self.bx(), self.coef_array(), x)


def parse_structure(text: str) -> tuple[list[float], list[int]]:
    """'L -25.1708 Q -5.2174 L' -> ([-25.1708, -5.2174], [1, 2, 1])."""
    toks = text.split()
    degs, breaks = [], []
    for i, t in enumerate(toks):
        if i % 2 == 0:
            degs.append(LETTERS[t])
        else:
            breaks.append(float(t))
    return breaks, degs


def piece_index(breaks, x):
    """Index of the piece that holds at x (a value on a breakpoint takes the upper piece)."""
    return np.searchsorted(np.asarray(breaks, float), np.asarray(x, float), side="right")


def eval_pieces(breaks, coefs: np.ndarray, x):
    x = np.asarray(x, float)
    idx = piece_index(breaks, x)
    c = coefs[idx]
    return c[..., 0] + c[..., 1] * x + c[..., 2] * (x * x) + c[..., 3] * (x * x * x) + c[..., 4] * (x * x * x * x)


def max_jump(line: Line) -> float:
    a = line.coef_array()
    worst = 0.0
    for i, b in enumerate(line.bx()):
        lo = eval_pieces([], a[i:i + 1], b)
        hi = eval_pieces([], a[i + 1:i + 2], b)
        worst = max(worst, abs(float(hi) - float(lo)))
    return worst


def design_row(deg_offsets, degs, piece, x, deriv=0):
    """Row of the design matrix: value (or derivative) of one piece at x."""
    n = sum(d + 1 for d in degs)
    r = np.zeros(n)
    o = deg_offsets[piece]
    for j in range(degs[piece] + 1):
        if deriv == 0:
            r[o + j] = x ** j
        elif j >= 1:
            r[o + j] = j * x ** (j - 1)
    return r


_row = design_row


def fit_line(label, breaks, degs, xs, ys, *, weights=None, continuity=0,
             points=(), slopes=(), fixed=None, note="", slope_targets=None,
             slope_free=(), jumps=(), piece_points=(), slope_max=None,
             center=None, scale=None) -> Line:
    """Least-squares fit of a line of the given structure: the one constrained
    fit of the generator (every family's fitted line is solved here).

    continuity: 0 values meet at every breakpoint; 1 also slopes where both
    pieces have degree >= 1; -1 no continuity constraint.
    jumps: breakpoint indices where neither values nor slopes need meet.
    slope_free: breakpoint indices where continuity=1 asks for values only.
    points: (x, y) the line (the piece that holds at x) passes through exactly.
    piece_points: (piece index, x, y) that piece passes through exactly (x may
    lie outside the piece).
    slopes: (x, s) the line's slope at x must equal s.
    fixed: {piece index: [c0, c1, ...]} pieces taken as they are (in x).
    slope_targets (optional): (xs, dys, weight) slopes (per unit of x) the line
    should follow in the least-squares sense as well, each row's slope residual
    weighted by weight against the value rows.
    slope_max (optional): (xs, s) the line's slope at each x is at most s
    (inequalities; used only where the fit without them breaks one).
    center/scale (optional): the input t = (x - center) / scale to solve in;
    by default the middle and half the span of every x given.

    Every fit runs in the centred, scaled input, so that no column of the
    system holds raw powers of a large input (weights of some 20000 kg to the
    fourth power), and is expanded back into plain powers of x.
    """
    breaks = [float(b) for b in breaks]
    degs = list(degs)
    xs = np.asarray(xs, float)
    if center is None or scale is None:
        span = list(xs) + breaks + [float(x) for x, _ in points] + [float(x) for x, _ in slopes]
        if slope_targets is not None:
            span += [float(x) for x in np.asarray(slope_targets[0], float)]
        lo, hi = (min(span), max(span)) if span else (0.0, 1.0)
        x0, sc = 0.5 * (lo + hi), max(0.5 * (hi - lo), 1e-9)
        if center is not None:
            x0 = float(center)
        if scale is not None:
            sc = float(scale)
    else:
        x0, sc = float(center), float(scale)
    T = lambda x: (float(x) - x0) / sc
    fixed_x = {p: [float(c) for c in cs] for p, cs in (fixed or {}).items()}
    line = _fit_line_t(label, [T(b) for b in breaks], degs, (xs - x0) / sc, ys, weights=weights,
                       continuity=continuity, points=[(T(x), y) for x, y in points],
                       slopes=[(T(x), s_ * sc) for x, s_ in slopes],
                       fixed={p: _shift_poly(cs, x0, sc) for p, cs in fixed_x.items()} or None, note=note,
                       slope_targets=None if slope_targets is None else (
                           (np.asarray(slope_targets[0], float) - x0) / sc,
                           np.asarray(slope_targets[1], float) * sc, float(slope_targets[2]) / sc),
                       slope_free=slope_free, jumps=jumps,
                       piece_points=[(p, T(x), y) for p, x, y in piece_points],
                       slope_max=None if slope_max is None else (
                           (np.asarray(slope_max[0], float) - x0) / sc,
                           np.broadcast_to(np.asarray(slope_max[1], float), np.shape(slope_max[0])) * sc))
    coefs = []
    for p, c in enumerate(line.coefs):
        if p in fixed_x:
            coefs.append(fixed_x[p] + [0.0] * (degs[p] + 1 - len(fixed_x[p])))
        else:
            coefs.append([float(v) for v in _shift_poly(c, -x0 / sc, 1.0 / sc)])
    return Line(label, "fitted", breaks, degs, coefs, note)


def _fit_line_t(label, breaks, degs, xs, ys, *, weights=None, continuity=0,
                points=(), slopes=(), fixed=None, note="", slope_targets=None,
                slope_free=(), jumps=(), piece_points=(), slope_max=None) -> Line:
    """fit_line in an input already centred and scaled."""
    offs = np.cumsum([0] + [d + 1 for d in degs])[:-1]
    n = int(sum(d + 1 for d in degs))
    xs = np.asarray(xs, float)
    ys = np.asarray(ys, float)
    w = np.ones_like(xs) if weights is None else np.asarray(weights, float)
    idx = piece_index(breaks, xs)
    A = np.array([_row(offs, degs, int(p), x) for p, x in zip(idx, xs)]) if len(xs) else np.zeros((0, n))
    A = A * w[:, None]
    b = ys * w
    if slope_targets is not None:
        dxs, dys, dw = slope_targets
        dxs = np.asarray(dxs, float)
        didx = piece_index(breaks, dxs)
        D = np.array([_row(offs, degs, int(p), x, 1) for p, x in zip(didx, dxs)])
        A = np.vstack([A, D * float(dw)])
        b = np.concatenate([b, np.asarray(dys, float) * float(dw)])
    C, d = [], []
    if continuity >= 0:
        for i, bp in enumerate(breaks):
            if i in jumps:
                continue
            C.append(_row(offs, degs, i + 1, bp) - _row(offs, degs, i, bp))
            d.append(0.0)
            if continuity >= 1 and degs[i] >= 1 and degs[i + 1] >= 1 and i not in slope_free:
                C.append(_row(offs, degs, i + 1, bp, 1) - _row(offs, degs, i, bp, 1))
                d.append(0.0)
    for x, y in points:
        p = int(piece_index(breaks, x))
        C.append(_row(offs, degs, p, x))
        d.append(float(y))
    for x, s in slopes:
        p = int(piece_index(breaks, x))
        C.append(_row(offs, degs, p, x, 1))
        d.append(float(s))
    for p, x, y in piece_points:
        C.append(_row(offs, degs, int(p), x))
        d.append(float(y))
    for p, cs in (fixed or {}).items():
        for j in range(degs[p] + 1):
            r = np.zeros(n)
            r[offs[p] + j] = 1.0
            C.append(r)
            d.append(float(cs[j]) if j < len(cs) else 0.0)
    G = h = None
    if slope_max is not None:
        gx, gs = slope_max
        gx = np.asarray(gx, float)
        # slope(x) <= s  <=>  -slope(x) >= -s
        G = -np.array([_row(offs, degs, int(p), x, 1) for p, x in zip(piece_index(breaks, gx), gx)]).reshape(-1, n)
        h = -np.asarray(gs, float)
    coef = lsq_eq(A, b, np.array(C).reshape(-1, n), np.array(d), G, h)
    coefs = [list(coef[offs[i]:offs[i] + degs[i] + 1]) for i in range(len(degs))]
    return Line(label, "fitted", breaks, degs, coefs, note)


def solve_constrained(A, b, C, d):
    """min |A x - b|^2 subject to C x = d (see lsq_eq)."""
    return lsq_eq(A, b, C, d)


def lsq_eq(A, b, C, d, G=None, h=None):
    """min |A x - b|^2 subject to C x = d (and G x >= h), by the null-space method.

    A pivoted QR factorisation of C^T splits x into the part the constraints
    fix and the part they leave free; the free part is solved by an SVD-based
    least-squares solve on A restricted to the null space of C. Nothing forms
    A^T A, so the condition number is that of A, not its square. Constraints
    that repeat others (a point on a breakpoint that continuity already ties)
    are dropped by the rank test. Directions that neither the targets nor the
    constraints fix (a piece no target touches) take the minimum norm.

    Inequalities G x >= h are used only when that solution breaks one: then
    the free part is solved as a least-squares problem with inequalities
    (Lawson and Hanson: QR of the restricted A, a least-distance problem
    solved by non-negative least squares); the restricted A must then have
    full column rank. Deterministic: no random starts, no iteration limits
    that depend on timing.
    """
    A = np.asarray(A, float)
    b = np.asarray(b, float)
    n = A.shape[1]
    C = np.asarray(C, float).reshape(-1, n)
    d = np.asarray(d, float)
    if C.shape[0] == 0:
        x1 = np.zeros(n)
        Q2 = np.eye(n)
        x, *_ = scipy.linalg.lstsq(A, b, lapack_driver="gelsd")
    else:
        Q, R, perm = scipy.linalg.qr(C.T, pivoting=True)
        diag = np.abs(np.diag(R))
        tol = max(C.shape) * np.finfo(float).eps * (diag[0] if len(diag) else 0.0) * 1e3
        rank = int(np.sum(diag > tol))
        Q1, Q2 = Q[:, :rank], Q[:, rank:]
        # rows perm[:rank] of C: C_p = R1^T Q1^T  ->  Q1^T x = R1^-T d_p
        z1 = scipy.linalg.solve_triangular(R[:rank, :rank], d[perm[:rank]], trans="T", lower=False)
        x1 = Q1 @ z1
        if Q2.shape[1] == 0 or A.shape[0] == 0:
            return x1
        z2, *_ = scipy.linalg.lstsq(A @ Q2, b - A @ x1, lapack_driver="gelsd")
        x = x1 + Q2 @ z2
    if G is None or len(h) == 0 or Q2.shape[1] == 0:
        return x
    G = np.asarray(G, float).reshape(-1, n)
    h = np.asarray(h, float)
    if np.min(G @ x - h) >= 0.0:
        return x
    return x1 + Q2 @ _lsi(A @ Q2, b - A @ x1, G @ Q2, h - G @ x1)


def _lsi(E, f, G, h):
    """min |E z - f| subject to G z >= h, E of full column rank (Lawson and
    Hanson: with E = Q R and z = R^-1 (y + Q^T f), the least-distance problem
    min |y| subject to G R^-1 y >= h - G R^-1 Q^T f, solved through
    non-negative least squares)."""
    Q, R = scipy.linalg.qr(E, mode="economic")
    n = R.shape[1]
    Ri = scipy.linalg.solve_triangular(R, np.eye(n))
    z0 = Ri @ (Q.T @ f)
    Gh = G @ Ri
    hh = h - G @ z0
    M = np.vstack([Gh.T, hh[None, :]])
    e = np.zeros(n + 1)
    e[-1] = 1.0
    u, _ = scipy.optimize.nnls(M, e, maxiter=50 * M.shape[1])
    r = M @ u - e
    assert abs(r[-1]) > 1e-12, "inequality constraints cannot be met"
    y = -r[:n] / r[-1]
    return z0 + Ri @ y


def load_given(name: str) -> dict:
    """The given data of one chart family (tools/chartfit/given/<name>.json)."""
    with open(GIVEN_DIR / f"{name}.json", encoding="utf-8") as f:
        return json.load(f)


def given_line(obj: dict) -> Line:
    """A given line from its JSON form: {"label", "pieces": [{"from", "deg", "c": ["text", ...]}]}."""
    pieces = obj["pieces"]
    breaks = [str(p["from"]) for p in pieces[1:]]
    return Line(obj["label"], "given", breaks, [int(p["deg"]) for p in pieces],
                [list(p["c"]) for p in pieces])


# ---------------------------------------------------------------- C++ output

def _num(v) -> str:
    if isinstance(v, str):
        return v
    r = repr(float(v))
    return r if ("e" in r or "." in r or "inf" in r or "nan" in r) else r + ".0"


def cpp_line_pieces(sym: str, line: Line) -> str:
    rows = []
    for i, deg in enumerate(line.degs):
        frm = "kBelow" if i == 0 else _num(line.breaks[i - 1])
        cs = [_num(c) for c in line.coefs[i]] + ["0"] * (5 - len(line.coefs[i]))
        rows.append(f"    {{{frm}, {deg}, {{{', '.join(cs)}}}}},")
    return f"constexpr Piece {sym}[] = {{\n" + "\n".join(rows) + "\n};\n"


@dataclass
class Table:
    name: str            # C++ symbol of the ChartLine array, e.g. kTempAltRefF8OffClosed
    lines: list[Line]
    max_jump: float = 0.0  # used by the C++ table check through the registry
    comment: str = ""


def write_cpp(path: str, tables: list[Table], header_comment: str, namespace="cv612::charts") -> str:
    out = [
        "// Generated by tools/chartfit/chartfit.py. Do not edit by hand: change the",
        "// generator or its given data and run it again.",
    ]
    for c in header_comment.strip().splitlines():
        out.append("// " + c if c else "//")
    out += ["", '#include "perf/core/chart_line.h"', "", f"namespace {namespace} {{", ""]
    out.append("namespace {")
    for t in tables:
        for k, line in enumerate(t.lines):
            if line.note:
                out.append(f"// {t.name} {line.label}: {line.note}")
            out.append(cpp_line_pieces(f"{t.name}_{k}", line))
    out.append("}  // namespace\n")
    for t in tables:
        if t.comment:
            for c in t.comment.strip().splitlines():
                out.append("// " + c)
        out.append(f"extern const ChartLine {t.name}[{len(t.lines)}] = {{")
        for k, line in enumerate(t.lines):
            src = "LineSource::Given" if line.source == "given" else "LineSource::Fitted"
            out.append(f'    {{"{line.label}", {src}, {t.name}_{k}}},')
        out.append("};\n")
    out.append(f"}}  // namespace {namespace}\n")
    return "\n".join(out)


_NUM = re.compile(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?")


def same_within(a: str, b: str, rel=1e-9) -> str | None:
    """None when the two generated texts agree (numbers within rel), else a reason."""
    ta, tb = _NUM.split(a), _NUM.split(b)
    if ta != tb:
        for i, (x, y) in enumerate(zip(ta, tb)):
            if x != y:
                return f"text differs near: {x[:60]!r} vs {y[:60]!r}"
        return "text differs in length"
    na, nb = _NUM.findall(a), _NUM.findall(b)
    for x, y in zip(na, nb):
        fx, fy = float(x), float(y)
        if abs(fx - fy) > rel * max(1.0, abs(fx), abs(fy)):
            return f"number differs: {x} vs {y}"
    return None


# ------------------------------------------------- helpers added for families

def structure_text(line: Line) -> str:
    """The line's structure in the chart data's notation, e.g. 'L -25.1708 Q -5.2174 L'
    (breakpoints as stored: the printed text for given lines, %.15g for fitted ones)."""
    letters = "CLQK4"
    out = []
    for i, d in enumerate(line.degs):
        if i:
            b = line.breaks[i - 1]
            out.append(b if isinstance(b, str) else f"{float(b):.15g}")
        out.append(letters[d])
    return " ".join(out)


def same_structure(line: Line, text: str) -> bool:
    """True when the line has exactly the structure 'text' (letters and breakpoint values)."""
    breaks, degs = parse_structure(text)
    return list(degs) == list(line.degs) and len(breaks) == len(line.breaks) and all(
        float(a) == float(b) for a, b in zip(breaks, line.breaks))


def shift_poly(c, a, b):
    """Coefficients of q(t) = p(a + b t) from those of p (lowest power first)."""
    from math import comb
    n = len(c)
    out = [0.0] * n
    for k, ck in enumerate(c):
        for j in range(k + 1):
            out[j] += float(ck) * comb(k, j) * a ** (k - j) * b ** j
    return out


def fit_structure(label, structure: str, xs, ys, *, center=None, scale=None, **kw) -> Line:
    """fit_line into the structure written in the chart data's notation; the
    breakpoints keep their printed text so that the table shows them as printed.

    center/scale (optional): solve in t = (x - center) / scale, which keeps the
    least-squares system well conditioned for inputs of some thousands (runway
    lengths); the pieces are converted back to polynomials in x afterwards.
    points/slopes/fixed are given in x as usual.
    """
    breaks, degs = parse_structure(structure)
    if center is None and scale is None:
        line = fit_line(label, breaks, degs, xs, ys, **kw)
    else:
        x0 = float(center or 0.0)
        sc = float(scale or 1.0)
        kw = dict(kw)
        if "points" in kw:
            kw["points"] = [((x - x0) / sc, y) for x, y in kw["points"]]
        if "slopes" in kw:
            kw["slopes"] = [((x - x0) / sc, s * sc) for x, s in kw["slopes"]]
        if kw.get("slope_targets") is not None:
            dxs, dys, dw = kw["slope_targets"]
            kw["slope_targets"] = ((np.asarray(dxs, float) - x0) / sc, np.asarray(dys, float) * sc, dw)
        if kw.get("fixed"):
            kw["fixed"] = {p: _shift_poly(cs, x0, sc) for p, cs in kw["fixed"].items()}
        tb = [(b - x0) / sc for b in breaks]
        line = fit_line(label, tb, degs, (np.asarray(xs, float) - x0) / sc, ys, **kw)
        # back to x: q(t) with t = (x - x0)/sc = -x0/sc + x/sc
        line.coefs = [_shift_poly(c, -x0 / sc, 1.0 / sc) for c in line.coefs]
    line.breaks = structure.split()[1::2]
    return line


def piecewise_eval_text(line_obj: dict, x):
    """Value of a line given in the JSON form at x (float)."""
    return given_line(line_obj)(x)


def given_line_tracked(obj: dict) -> Line:
    """given_line that remembers its JSON object for assert_given_verbatim."""
    line = given_line(obj)
    line.json = obj
    return line


def assert_given_verbatim(cpp: str, tables: list, given_objs: dict | None = None) -> None:
    """Checks the written C++ against the given data: every line marked Given
    must appear with exactly the printed breakpoint and coefficient text of
    its JSON object (given_objs: {(table name, index): JSON line object});
    lines with no JSON object (constants written from the chart text) are
    compared with their own text."""
    for t in tables:
        for k, line in enumerate(t.lines):
            if line.source != "given":
                continue
            sym = f"{t.name}_{k}"
            start = cpp.index(f"constexpr Piece {sym}[] = {{\n")
            body = cpp[start:cpp.index("};", start)].splitlines()[1:]
            obj = (given_objs or {}).get((t.name, k)) or getattr(line, "json", None)
            pieces = obj["pieces"] if obj else [
                {"from": None if i == 0 else line.breaks[i - 1], "deg": d, "c": line.coefs[i]}
                for i, d in enumerate(line.degs)]
            assert len(body) == len(pieces), (sym, "piece count")
            for row, p in zip(body, pieces):
                frm = "kBelow" if p["from"] is None else str(p["from"])
                cs = [str(c) for c in p["c"]] + ["0"] * (5 - len(p["c"]))
                want = f"    {{{frm}, {int(p['deg'])}, {{{', '.join(cs)}}}}},"
                assert row == want, (sym, row, want)


_shift_poly = shift_poly
