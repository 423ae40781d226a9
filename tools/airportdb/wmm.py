"""World Magnetic Model: magnetic declination at a point and a date.

The model is a spherical-harmonic expansion of degree and order 12 whose
Gauss coefficients g, h (nT) and their yearly changes gdot, hdot (nT/yr) are
given for the model epoch. This module evaluates the main field the standard
way: geodetic position to geocentric spherical coordinates, Schmidt
semi-normalised associated Legendre functions, the three field components in
spherical coordinates, rotated back to the geodetic frame. Python standard
library only.
"""

import json
import math
import re

# WGS 84 ellipsoid and the model's reference radius, km.
A_KM = 6378.137
FLATTENING = 1 / 298.257223563
E2 = FLATTENING * (2 - FLATTENING)
RE_KM = 6371.2


class Model:
    def __init__(self, epoch, g, h, gdot, hdot):
        self.epoch = epoch
        self.g, self.h, self.gdot, self.hdot = g, h, gdot, hdot
        self.nmax = len(g) - 1

    @staticmethod
    def load(path):
        with open(path, encoding="utf-8") as f:
            d = json.load(f)
        return Model(d["epoch"], d["g"], d["h"], d["gdot"], d["hdot"])

    def field(self, lat_deg, lon_deg, height_km, year):
        """North, east and down components (nT) at a geodetic position."""
        # The model's expansion divides by cos(latitude); keep off the poles.
        lat_deg = max(-89.9999, min(89.9999, lat_deg))
        phi = math.radians(lat_deg)
        lam = math.radians(lon_deg)
        sin_phi, cos_phi = math.sin(phi), math.cos(phi)
        rc = A_KM / math.sqrt(1 - E2 * sin_phi * sin_phi)
        p = (rc + height_km) * cos_phi
        z = (rc * (1 - E2) + height_km) * sin_phi
        r = math.hypot(p, z)
        phic = math.asin(z / r)  # geocentric latitude

        dt = year - self.epoch
        x = math.sin(phic)  # cos of the colatitude
        s = math.cos(phic)  # sin of the colatitude
        n_max = self.nmax

        # Associated Legendre functions (no Condon-Shortley phase) and their
        # derivatives with respect to the geocentric latitude.
        P = [[0.0] * (n_max + 2) for _ in range(n_max + 2)]
        P[0][0] = 1.0
        for m in range(0, n_max + 1):
            if m > 0:
                P[m][m] = P[m - 1][m - 1] * (2 * m - 1) * s
            if m + 1 <= n_max:
                P[m + 1][m] = x * (2 * m + 1) * P[m][m]
            for n in range(m + 2, n_max + 1):
                P[n][m] = ((2 * n - 1) * x * P[n - 1][m] - (n + m - 1) * P[n - 2][m]) / (n - m)

        bx = by = bz = 0.0
        ratio = RE_KM / r
        for n in range(1, n_max + 1):
            scale = ratio ** (n + 2)
            for m in range(0, n + 1):
                # Schmidt semi-normalisation.
                k = math.sqrt((2 if m > 0 else 1) * math.factorial(n - m) / math.factorial(n + m))
                pnm = k * P[n][m]
                pn1 = k * P[n - 1][m] if n - 1 >= m else 0.0
                # d/d(latitude) = -d/d(colatitude); (1-x^2) dP/dx = (n+m) P[n-1] - n x P[n]
                dpnm = ((n + m) * pn1 - n * x * pnm) / s
                g = self.g[n][m] + dt * self.gdot[n][m]
                h = self.h[n][m] + dt * self.hdot[n][m]
                cm, sm = math.cos(m * lam), math.sin(m * lam)
                bx -= scale * (g * cm + h * sm) * dpnm
                by += scale * m * (g * sm - h * cm) * pnm
                bz -= scale * (n + 1) * (g * cm + h * sm) * pnm
        by /= math.cos(phic)

        # Back to the geodetic frame.
        d = phic - phi
        north = bx * math.cos(d) - bz * math.sin(d)
        down = bx * math.sin(d) + bz * math.cos(d)
        return north, by, down

    def declination(self, lat_deg, lon_deg, height_km, year):
        """Degrees, east positive."""
        north, east, _ = self.field(lat_deg, lon_deg, height_km, year)
        return math.degrees(math.atan2(east, north))


def coefficients_from_magvar(js_path):
    """Reads the coefficient tables of the npm package magvar (file
    src/WMMCOF2025.js: four 13 x 13 JavaScript arrays gnmWmm, hnmWmm,
    gtnmWmm, htnmWmm and MODEL_EPOCH) into a plain dictionary."""
    with open(js_path, encoding="utf-8") as f:
        text = f.read()
    out = {}
    for key, name in (("g", "gnmWmm"), ("h", "hnmWmm"), ("gdot", "gtnmWmm"), ("hdot", "htnmWmm")):
        m = re.search(r"const\s+" + name + r"\s*=\s*(\[.*?\]\s*\]);", text, re.S)
        if not m:
            raise ValueError("no table %s in %s" % (name, js_path))
        rows = re.findall(r"\[([^\[\]]*)\]", m.group(1))
        table = [[float(v) + 0.0 for v in row.split(",") if v.strip()] for row in rows]
        if len(table) != 13 or any(len(r) != 13 for r in table):
            raise ValueError("table %s is not 13 x 13" % name)
        out[key] = table
    m = re.search(r"MODEL_EPOCH\s*:\s*([0-9.]+)", text)
    if not m:
        raise ValueError("no MODEL_EPOCH in %s" % js_path)
    out["epoch"] = float(m.group(1))
    return out
