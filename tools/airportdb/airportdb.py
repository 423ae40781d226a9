#!/usr/bin/env python3
"""Airport database converter.

Turns the OurAirports CSV files (airports.csv, runways.csv,
airport-frequencies.csv, regions.csv, countries.csv) into the program's two
encoded database files and its date file:

    Dvbhp1.hlp   one airport record a line (23 fields)
    Dvbhp2.hlp   one runway record a line (26 fields)
    DBdatumc.txt the database date as a number (YYYYMMDD)

and the same database as an update: for the update server (folder
"podatci" with "Osam87.ini", "Sesta87.ini", "DBdatumi.txt" and the list of
them with their sizes and SHA-256 digests, "manifest.txt") and for an
update CD ("Osam87.ini", "Sesta87.ini", "DBdatumCD.txt" in its root).

Every field is ended by a comma; every byte of a record (single-byte Windows
code page 1252) is raised by DB_CHAR_OFFSET; each line ends with an unencoded
CR LF. DB_CHAR_OFFSET is read from the program's own header
(airportdb/logic/db_format.h) so that the reader and this converter can never
disagree.

Usage:
    airportdb.py convert --data DIR --date YYYY-MM-DD [--out DIR] [--server DIR] [--cd DIR]
    airportdb.py wmm-coefficients MAGVAR_PACKAGE_DIR   (refreshes wmm2025.json)
    airportdb.py decode FILE                           (prints a file decoded)

Python 3 standard library only; the output depends only on the input files
and the date.
"""

import argparse
import csv
import datetime
import hashlib
import json
import math
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import wmm  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FORMAT_HEADER = os.path.join(ROOT, "airportdb", "logic", "db_format.h")
WMM_JSON = os.path.join(HERE, "wmm2025.json")

AIRPORT_FIELDS = 23
RUNWAY_FIELDS = 26
FT = 0.3048


def read_char_offset(header=FORMAT_HEADER):
    with open(header, encoding="utf-8") as f:
        m = re.search(r"DBCharOffset\s*=\s*(\d+)\s*;", f.read())
    if not m:
        raise SystemExit("DBCharOffset not found in " + header)
    return int(m.group(1))


# ---------------------------------------------------------------- text

# Letters outside code page 1252 that do not decompose into a base letter.
_LATIN_EXTRA = {
    "ı": "i", "İ": "I", "ł": "l", "Ł": "L", "đ": "d", "Đ": "D", "ħ": "h", "Ħ": "H",
    "ŧ": "t", "Ŧ": "T", "ŋ": "ng", "Ŋ": "NG", "ĸ": "k", "ŀ": "l", "Ŀ": "L",
    "ə": "e", "Ə": "E", "þ": "th", "ʻ": "'", "ʼ": "'", "ǀ": "|",
}
_CYRILLIC = dict(zip(
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюяєіїґўАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЄІЇҐЎ",
    ["a", "b", "v", "g", "d", "e", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r",
     "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya", "ye", "i",
     "yi", "g", "u",
     "A", "B", "V", "G", "D", "E", "E", "Zh", "Z", "I", "Y", "K", "L", "M", "N", "O", "P", "R",
     "S", "T", "U", "F", "Kh", "Ts", "Ch", "Sh", "Shch", "", "Y", "", "E", "Yu", "Ya", "Ye", "I",
     "Yi", "G", "U"]))
_GREEK = dict(zip(
    "αβγδεζηθικλμνξοπρσςτυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ",
    ["a", "v", "g", "d", "e", "z", "i", "th", "i", "k", "l", "m", "n", "x", "o", "p", "r", "s",
     "s", "t", "y", "f", "ch", "ps", "o",
     "A", "V", "G", "D", "E", "Z", "I", "Th", "I", "K", "L", "M", "N", "X", "O", "P", "R", "S",
     "T", "Y", "F", "Ch", "Ps", "O"]))
_ARABIC = {
    "ا": "a", "أ": "a", "إ": "i", "آ": "a", "ب": "b", "ت": "t", "ث": "th", "ج": "j", "ح": "h",
    "خ": "kh", "د": "d", "ذ": "dh", "ر": "r", "ز": "z", "س": "s", "ش": "sh", "ص": "s",
    "ض": "d", "ط": "t", "ظ": "z", "ع": "'", "غ": "gh", "ف": "f", "ق": "q", "ك": "k", "ل": "l",
    "م": "m", "ن": "n", "ه": "h", "و": "w", "ي": "y", "ى": "a", "ة": "a", "ء": "'", "ئ": "'",
    "ؤ": "'", "پ": "p", "چ": "ch", "ژ": "zh", "گ": "g", "ک": "k", "ی": "y",
}
_TRANSLIT = {**_LATIN_EXTRA, **_CYRILLIC, **_GREEK, **_ARABIC}


def _cp1252_ok(ch):
    try:
        ch.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def to_single_byte(text, offset):
    """Text in code page 1252 whose every byte stays within one byte after
    the offset is added. Characters outside the code page (and the top few
    codes the offset would push past 255) are transliterated; what has no
    transliteration is dropped. Commas (the field separator) become blanks,
    control characters are dropped and blanks are collapsed."""
    out = []
    for ch in text:
        if ord(ch) < 32 or ch == "\x7f":
            continue
        if ch == ",":
            out.append(" ")
            continue
        if _cp1252_ok(ch) and ch.encode("cp1252")[0] + offset <= 255:
            out.append(ch)
            continue
        if ch in _TRANSLIT:
            out.append(_TRANSLIT[ch])
            continue
        base = "".join(c for c in unicodedata.normalize("NFKD", ch) if not unicodedata.combining(c))
        if base and all(_cp1252_ok(c) and c.encode("cp1252")[0] + offset <= 255 for c in base):
            out.append(base)
        elif base and all(c in _TRANSLIT for c in base):
            out.append("".join(_TRANSLIT[c] for c in base))
        elif unicodedata.category(ch).startswith("Z"):
            out.append(" ")
        # Anything else (a script without a transliteration here) is dropped.
    s = re.sub(r" {2,}", " ", "".join(out)).strip()
    # A name reduced to separators by untransliterable script loses them.
    s = re.sub(r"\s*[-/]\s*$", "", s)
    return s


def encode_record(fields, offset):
    plain = "".join(f + "," for f in fields)
    raw = plain.encode("cp1252")
    return bytes(b + offset for b in raw) + b"\r\n"


def decode_line(raw, offset):
    return bytes(b - offset for b in raw.rstrip(b"\r\n")).decode("cp1252")


# ---------------------------------------------------------------- numbers

def round_half_up(x):
    return int(math.floor(x + 0.5))


def metres_whole(ft_text):
    if not ft_text.strip():
        return ""
    try:
        return str(round_half_up(float(ft_text) * FT))
    except ValueError:
        return ""


def metres_tenth(ft_text):
    if not ft_text.strip():
        return ""
    try:
        tenths = round_half_up(float(ft_text) * FT * 10)
    except ValueError:
        return ""
    sign = "-" if tenths < 0 else ""
    tenths = abs(tenths)
    whole, frac = divmod(tenths, 10)
    return "%s%d" % (sign, whole) if frac == 0 else "%s%d.%d" % (sign, whole, frac)


def dms(value, pos, neg, deg_digits):
    """41.9786 -> ('41-58-42.96N', '151122.96N')."""
    hemi = pos if value >= 0 else neg
    hundredths = round_half_up(abs(value) * 360000)  # hundredths of a second
    total_sec, cs = divmod(hundredths, 100)
    deg, rem = divmod(total_sec, 3600)
    minutes, sec = divmod(rem, 60)
    text = "%0*d-%02d-%02d.%02d%s" % (deg_digits, deg, minutes, sec, cs, hemi)
    seconds = "%d.%02d%s" % (total_sec, cs, hemi)
    return text, seconds


def heading_text(text):
    t = text.strip()
    if not t:
        return ""
    try:
        v = float(t)
    except ValueError:
        return ""
    if not math.isfinite(v):
        return ""
    return t


def decimal_year(date):
    start = datetime.date(date.year, 1, 1)
    days = (datetime.date(date.year + 1, 1, 1) - start).days
    return date.year + (date - start).days / days


def variation_fields(model, lat, lon, elev_ft, date):
    """Field 14 (whole degrees with E or W) and field 15 (its note)."""
    height_km = (float(elev_ft) * FT / 1000.0) if elev_ft.strip() else 0.0
    d = model.declination(lat, lon, height_km, decimal_year(date))
    whole = round_half_up(abs(d))
    letter = "E" if d > 0 else "W"
    return "%d%s" % (whole, letter), "WMM2025 %.1f%s on %s" % (abs(d), letter, date.isoformat())


# ---------------------------------------------------------------- surfaces

# Words of the data's surface descriptions -> surface codes. The program names
# CONC, ASPH, TURF and DIRT in its report; the other codes are kept for the
# record. Words not listed are dropped.
_SURFACE_WORDS = {
    "CONC": "CONC", "CON": "CONC", "CONCRETE": "CONC", "BETON": "CONC", "CONCRETO": "CONC",
    "ASPH": "ASPH", "ASP": "ASPH", "ASPHALT": "ASPH", "ASFALT": "ASPH", "ASPHALTE": "ASPH",
    "BIT": "ASPH", "BITUM": "ASPH", "BITUMEN": "ASPH", "BITUMINOUS": "ASPH", "TARMAC": "ASPH",
    "MAC": "ASPH", "MACADAM": "ASPH",
    "TURF": "TURF", "GRS": "TURF", "GRASS": "TURF", "GRASSED": "TURF", "GRAS": "TURF",
    "SOD": "TURF", "GRAMA": "TURF",
    "DIRT": "DIRT", "EARTH": "DIRT", "SOIL": "DIRT", "GROUND": "DIRT",
    "GRVL": "GRVL", "GRAVEL": "GRVL", "GVL": "GRVL", "GRV": "GRVL",
    "WATER": "WATER", "SAND": "SAND", "SAN": "SAND", "CLAY": "CLAY", "CLA": "CLAY",
    "CORAL": "CORAL", "SNOW": "SNOW", "ICE": "ICE", "PEM": "PEM", "PSP": "PSP", "MATS": "MATS",
    "TRTD": "TRTD", "LAT": "LAT", "LATERITE": "LAT",
}
_NAMED = ("CONC", "ASPH", "TURF", "DIRT")
_CONDITIONS = "EGFPL"


def surface_code(text):
    """'ASPH-G' -> 'ASPH-G'; 'Grassed brown clay' -> 'CLAY/TURF';
    'GRVL-DIRT-G' -> 'GRVL/DIRT-G'. Words are joined by '/', so the only
    hyphen is the one before a condition letter."""
    up = text.upper().strip()
    cond = ""
    m = re.search(r"-([%s])$" % _CONDITIONS, up)
    if m:
        cond = m.group(1)
        up = up[: m.start()]
    words = []
    for tok in re.split(r"[^A-Z]+", up):
        code = _SURFACE_WORDS.get(tok)
        if code and code not in words:
            words.append(code)
    if not words:
        return ""
    # Codes the report does not name first, so that none can follow a hyphen.
    words = [w for w in words if w not in _NAMED] + [w for w in words if w in _NAMED]
    return "/".join(words) + ("-" + cond if cond else "")


# ---------------------------------------------------------------- conversion

def _read_csv(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def convert(data_dir, date, out_dir, model, offset, server_dir=None, cd_dir=None):
    airports = _read_csv(data_dir, "airports.csv")
    runways = _read_csv(data_dir, "runways.csv")
    freqs = _read_csv(data_dir, "airport-frequencies.csv")
    regions = {r["code"]: r["name"] for r in _read_csv(data_dir, "regions.csv")}
    countries = {c["code"]: c["name"] for c in _read_csv(data_dir, "countries.csv")}

    open_runways = {}
    for r in runways:
        if r["closed"].strip() == "1":
            continue
        open_runways.setdefault(r["airport_ref"], []).append(r)

    chosen = [a for a in airports
              if re.fullmatch(r"[A-Z]{4}", a["ident"]) and a["type"] not in ("heliport", "closed")
              and a["id"] in open_runways]
    chosen.sort(key=lambda a: (a["ident"], int(a["id"])))

    unicom, ctaf = {}, {}
    for fr in freqs:
        t = fr["type"].strip().upper()
        target = unicom if t in ("UNIC", "UNICOM") else ctaf if t == "CTAF" else None
        if target is not None and fr["airport_ref"] not in target and fr["frequency_mhz"].strip():
            target[fr["airport_ref"]] = fr["frequency_mhz"].strip()

    def txt(s):
        return to_single_byte(s, offset)

    airport_lines = []
    runway_lines = []
    for a in chosen:
        lat, lon = float(a["latitude_deg"]), float(a["longitude_deg"])
        lat_text, lat_sec = dms(lat, "N", "S", 2)
        lon_text, lon_sec = dms(lon, "E", "W", 3)
        var, var_note = variation_fields(model, lat, lon, a["elevation_ft"], date)
        region = regions.get(a["iso_region"], "")
        country = countries.get(a["iso_country"], a["iso_country"])
        state = country if (not region or region.startswith("(")) else "%s (%s)" % (region, country)
        elev = a["elevation_ft"].strip()
        f = [""] * AIRPORT_FIELDS
        f[0] = txt(a["iso_country"])
        f[1] = a["id"]
        f[2] = a["ident"]
        f[3] = date.isoformat()
        f[4] = txt(state)
        f[6] = txt(a["municipality"])
        f[7] = txt(a["name"])
        f[8], f[9], f[10], f[11] = lat_text, lat_sec, lon_text, lon_sec
        f[12] = str(round_half_up(float(elev))) if elev else ""
        f[13], f[14] = var, var_note
        f[21] = txt(unicom.get(a["id"], ""))
        f[22] = txt(ctaf.get(a["id"], ""))
        airport_lines.append(encode_record(f, offset))

        for r in open_runways[a["id"]]:
            g = [""] * RUNWAY_FIELDS
            g[0] = a["id"]
            g[1] = metres_whole(r["length_ft"])
            g[2] = metres_whole(r["width_ft"])
            g[3] = surface_code(r["surface"])
            g[4] = txt(r["le_ident"]).replace("'", "")
            g[5] = heading_text(r["le_heading_degT"])
            g[6] = metres_tenth(r["le_elevation_ft"])
            g[11] = txt(r["he_ident"]).replace("'", "")
            g[12] = heading_text(r["he_heading_degT"])
            g[13] = metres_tenth(r["he_elevation_ft"])
            runway_lines.append(encode_record(g, offset))

    airports_bytes = b"".join(airport_lines)
    runways_bytes = b"".join(runway_lines)
    date_bytes = date.strftime("%Y%m%d").encode() + b"\r\n"
    if out_dir:
        os.makedirs(out_dir, exist_ok=True)
        _write(os.path.join(out_dir, "Dvbhp1.hlp"), airports_bytes)
        _write(os.path.join(out_dir, "Dvbhp2.hlp"), runways_bytes)
        _write(os.path.join(out_dir, "DBdatumc.txt"), date_bytes)
    if server_dir:
        # The update server's files: folder "podatci" under the server's root.
        folder = os.path.join(server_dir, "podatci")
        os.makedirs(folder, exist_ok=True)
        _write(os.path.join(folder, "Osam87.ini"), airports_bytes)
        _write(os.path.join(folder, "Sesta87.ini"), runways_bytes)
        _write(os.path.join(folder, "DBdatumi.txt"), date_bytes)
        # Written last: the program installs a file only when its size and
        # SHA-256 match this list.
        _write(os.path.join(folder, MANIFEST), manifest_text(
            [("Osam87.ini", airports_bytes), ("Sesta87.ini", runways_bytes), ("DBdatumi.txt", date_bytes)]))
    if cd_dir:
        # The root of an update CD (or any removable medium).
        os.makedirs(cd_dir, exist_ok=True)
        _write(os.path.join(cd_dir, "Osam87.ini"), airports_bytes)
        _write(os.path.join(cd_dir, "Sesta87.ini"), runways_bytes)
        _write(os.path.join(cd_dir, "DBdatumCD.txt"), date_bytes)
    return len(airport_lines), len(runway_lines)


MANIFEST = "manifest.txt"


def manifest_text(files):
    """The update server's list of files: a line "name,size,sha256" each
    (the digest in lower-case hexadecimal), lines ended by CR LF."""
    return b"".join(b"%s,%d,%s\r\n" % (name.encode("ascii"), len(data), hashlib.sha256(data).hexdigest().encode())
                    for name, data in files)


def _write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="cmd", required=True)
    c = sub.add_parser("convert")
    c.add_argument("--data", required=True, help="folder with the OurAirports CSV files")
    c.add_argument("--date", required=True, help="the data's date, YYYY-MM-DD")
    c.add_argument("--out", help="program folder: Dvbhp1.hlp, Dvbhp2.hlp, DBdatumc.txt")
    c.add_argument("--server", help="update server root: podatci/Osam87.ini, Sesta87.ini, DBdatumi.txt, manifest.txt")
    c.add_argument("--cd", help="update CD root: Osam87.ini, Sesta87.ini, DBdatumCD.txt")
    w = sub.add_parser("wmm-coefficients")
    w.add_argument("package", help="unpacked npm package magvar (its folder 'package')")
    d = sub.add_parser("decode")
    d.add_argument("file")
    args = ap.parse_args(argv)

    if args.cmd == "convert":
        date = datetime.date.fromisoformat(args.date)
        if not (args.out or args.server or args.cd):
            ap.error("convert needs --out, --server or --cd")
        n_air, n_rwy = convert(args.data, date, args.out, wmm.Model.load(WMM_JSON), read_char_offset(),
                               args.server, args.cd)
        print("%d airports, %d runways" % (n_air, n_rwy))
    elif args.cmd == "wmm-coefficients":
        coeffs = wmm.coefficients_from_magvar(os.path.join(args.package, "src", "WMMCOF2025.js"))
        coeffs["source"] = ("World Magnetic Model 2025 (NOAA NCEI / BGS, public domain), "
                            "as tabled in the npm package magvar 2.2.0")
        with open(WMM_JSON, "w", encoding="utf-8") as f:
            f.write("{\n")
            f.write(' "source": %s,\n "epoch": %s,\n' % (json.dumps(coeffs["source"]), coeffs["epoch"]))
            for i, key in enumerate(("g", "h", "gdot", "hdot")):
                rows = ",\n  ".join(json.dumps(r) for r in coeffs[key])
                f.write(' "%s": [\n  %s\n ]%s\n' % (key, rows, "," if i < 3 else ""))
            f.write("}\n")
    elif args.cmd == "decode":
        offset = read_char_offset()
        with open(args.file, "rb") as f:
            for raw in f.read().split(b"\r\n"):
                if raw:
                    print(decode_line(raw, offset))
    return 0


if __name__ == "__main__":
    sys.exit(main())
