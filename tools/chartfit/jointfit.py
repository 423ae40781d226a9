"""Several chart lines fitted together.

The lines of one variant's first stage are read together: the program
interpolates between two altitude lines and switches between the cold and the
hot set at the break temperature of its own altitude. A property of that
assembled reading (no jump at the switch, the order of the variants) is a
condition on several lines at once, so the lines are solved as one
least-squares problem: each line in exactly its prescribed structure, with its
own targets and constraints, plus rows that combine values of several lines.

Each fitted line is solved in its own centred and scaled input
t = (x - x0) / sc and expanded back into plain powers of x afterwards; the
system is solved by fitlib.lsq_eq (orthogonal factorisations, no normal
equations).
"""
from __future__ import annotations

import numpy as np

import fitlib


class _Fitted:
    def __init__(self, label, breaks, degs, lo, hi, note, continuity, fixed):
        self.label, self.breaks, self.degs, self.note = label, [float(b) for b in breaks], list(degs), note
        self.x0, self.sc = 0.5 * (lo + hi), max(0.5 * (hi - lo), 1e-9)
        self.continuity = continuity
        self.fixed = {p: [float(c) for c in cs] + [0.0] * (self.degs[p] + 1 - len(cs))
                      for p, cs in (fixed or {}).items()}
        self.offs = np.cumsum([0] + [d + 1 for d in self.degs])[:-1]
        self.n = int(sum(d + 1 for d in self.degs))
        self.base = 0


class Joint:
    """A set of lines, fitted (unknown) or known (given), and the rows that tie them."""

    def __init__(self):
        self.items = []      # _Fitted or fitlib.Line
        self.rows = []       # (terms, y, w): sum c * value = y, least squares with weight w
        self.eqs = []        # (terms, y): exact

    # ---- lines
    def fitted(self, label, breaks, degs, lo, hi, *, note="", continuity=0, fixed=None) -> int:
        self.items.append(_Fitted(label, breaks, degs, lo, hi, note, continuity, fixed))
        return len(self.items) - 1

    def known(self, line) -> int:
        self.items.append(line)
        return len(self.items) - 1

    def is_fitted(self, i) -> bool:
        return isinstance(self.items[i], _Fitted)

    # ---- rows: a term is (line id, coefficient, x, derivative order)
    def target(self, i, xs, ys, w=None):
        w = np.ones(len(xs)) if w is None else np.asarray(w, float)
        for x, y, wi in zip(xs, ys, w):
            self.rows.append(([(i, 1.0, float(x), 0)], float(y), float(wi)))

    def combo(self, terms, y, w):
        self.rows.append((list(terms), float(y), float(w)))

    def eq(self, terms, y=0.0):
        self.eqs.append((list(terms), float(y)))

    def point(self, i, x, y):
        self.eq([(i, 1.0, float(x), 0)], y)

    def tie_piece(self, i, p, j, q):
        """Piece p of line i is the same polynomial as piece q of line j."""
        a, b = self.items[i], self.items[j]
        deg = a.degs[p] if self.is_fitted(i) else b.degs[q]
        it = a if self.is_fitted(i) else b
        # two polynomials of degree deg agree everywhere when they agree at deg + 1 points
        for x in np.linspace(it.x0 - it.sc, it.x0 + it.sc, deg + 1) if deg else [it.x0]:
            self.eqs.append(([(i, 1.0, x, 0, p), (j, -1.0, x, 0, q)], 0.0))

    # ---- solving
    def _term_row(self, term, n):
        i, c, x, d = term[:4]
        it = self.items[i]
        row = np.zeros(n)
        if not self.is_fitted(i):
            assert d == 0, "derivative of a known line"
            if len(term) > 4:   # one piece's polynomial, wherever x lies
                cs = [float(v) for v in it.coefs[term[4]]]
                return row, c * sum(cj * x ** j for j, cj in enumerate(cs))
            return row, c * float(it(np.asarray(x)))
        p = term[4] if len(term) > 4 else int(fitlib.piece_index(it.breaks, x))
        t = (x - it.x0) / it.sc
        o = it.base + it.offs[p]
        for j in range(it.degs[p] + 1):
            if d == 0:
                row[o + j] = c * t ** j
            elif j >= 1:
                row[o + j] = c * j * t ** (j - 1) / it.sc
        return row, 0.0

    def _row(self, terms, n):
        memo = self.__dict__.setdefault("_memo", {})
        key = (id(terms), n)
        if key in memo and memo[key][0] is terms:
            return memo[key][1], memo[key][2]
        row, k = self._row_new(terms, n)
        memo[key] = (terms, row, k)
        return row, k

    def _row_new(self, terms, n):
        row, k = np.zeros(n), 0.0
        for term in terms:
            r, kv = self._term_row(term, n)
            row += r
            k += kv
        return row, k

    def solve(self) -> dict:
        """{line id: fitlib.Line} of every fitted line."""
        n = 0
        for it in self.items:
            if isinstance(it, _Fitted):
                it.base = n
                n += it.n
        A, b = [], []
        for terms, y, w in self.rows:
            if not any(self.is_fitted(t[0]) for t in terms):
                continue
            r, k = self._row(terms, n)
            A.append(r * w)
            b.append((y - k) * w)
        C, d = [], []
        for terms, y in self.eqs:
            r, k = self._row(terms, n)
            C.append(r)
            d.append(y - k)
        for i, it in enumerate(self.items):
            if not isinstance(it, _Fitted):
                continue
            for bi, bp in enumerate(it.breaks):
                r, _ = self._row([(i, 1.0, bp, 0, bi + 1), (i, -1.0, bp, 0, bi)], n)
                C.append(r)
                d.append(0.0)
                if it.continuity >= 1 and it.degs[bi] >= 1 and it.degs[bi + 1] >= 1:
                    r, _ = self._row([(i, 1.0, bp, 1, bi + 1), (i, -1.0, bp, 1, bi)], n)
                    C.append(r)
                    d.append(0.0)
            for p, cs in it.fixed.items():
                tc = fitlib._shift_poly(cs, it.x0, it.sc)
                for j in range(it.degs[p] + 1):
                    r = np.zeros(n)
                    r[it.base + it.offs[p] + j] = 1.0
                    C.append(r)
                    d.append(tc[j])
        sol = fitlib.lsq_eq(np.array(A).reshape(-1, n), np.array(b), np.array(C).reshape(-1, n), np.array(d))
        out = {}
        for i, it in enumerate(self.items):
            if not isinstance(it, _Fitted):
                continue
            coefs = []
            for p, deg in enumerate(it.degs):
                if p in it.fixed:
                    coefs.append(list(it.fixed[p]))
                    continue
                tc = sol[it.base + it.offs[p]: it.base + it.offs[p] + deg + 1]
                coefs.append(fitlib._shift_poly(list(tc), -it.x0 / it.sc, 1.0 / it.sc))
            out[i] = fitlib.Line(it.label, "fitted", list(it.breaks), list(it.degs), coefs, it.note)
        return out


def value_terms(alts, ids, h, t, scale=1.0):
    """Terms of the assembled reading at altitude h from the line ids (one per
    altitude) of one set, at temperature t (the kernel's interpolation)."""
    n = len(alts)
    k = n - 1
    for i in range(1, n - 1):
        if h < alts[i]:
            k = i
            break
    r = (alts[k] - h) / (alts[k] - alts[k - 1])
    return [(ids[k], scale * (1 - r), t, 0), (ids[k - 1], scale * r, t, 0)]

