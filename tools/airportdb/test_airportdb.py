"""Tests of the airport database converter (python3 -m unittest, run by CTest)."""

import datetime
import hashlib
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import airportdb  # noqa: E402
import wmm  # noqa: E402

TESTDATA = os.path.join(HERE, "testdata")


class WorldMagneticModel(unittest.TestCase):
    # The model's published test values (NOAA NCEI, WMM2025 test values):
    # decimal year, height above the ellipsoid (km), latitude, longitude,
    # declination (degrees, east positive).
    PUBLISHED = [
        (2025.0, 0, 80, 0, 1.28), (2025.0, 0, 0, 120, -0.16), (2025.0, 0, -80, 240, 68.78),
        (2025.0, 100, 80, 0, 0.85), (2025.0, 100, 0, 120, -0.15), (2025.0, 100, -80, 240, 68.21),
        (2027.5, 0, 80, 0, 2.59), (2027.5, 0, 0, 120, -0.24), (2027.5, 0, -80, 240, 68.49),
        (2027.5, 100, 80, 0, 2.16), (2027.5, 100, 0, 120, -0.23), (2027.5, 100, -80, 240, 67.93),
        (2025.0, 28, 89, -121, -99.77), (2025.0, 65, 43, 93, 0.50), (2025.0, 51, -33, 109, -5.49),
        (2025.0, 18, 0, 21, 1.29), (2025.5, 50, -70, -133, 57.21), (2027.0, 67, -47, -32, -13.52),
    ]

    def test_declination_matches_the_published_values(self):
        model = wmm.Model.load(airportdb.WMM_JSON)
        for year, h, lat, lon, expected in self.PUBLISHED:
            with self.subTest(year=year, h=h, lat=lat, lon=lon):
                self.assertAlmostEqual(model.declination(lat, lon, h, year), expected, delta=0.1)

    def test_field_components_at_the_first_published_point(self):
        north, east, down = wmm.Model.load(airportdb.WMM_JSON).field(80, 0, 0, 2025.0)
        self.assertAlmostEqual(north, 6521.6, delta=0.2)
        self.assertAlmostEqual(east, 145.9, delta=0.2)
        self.assertAlmostEqual(down, 54791.5, delta=0.2)


class Texts(unittest.TestCase):
    def test_names_fit_the_single_byte_code_page(self):
        off = airportdb.read_char_offset()
        cases = [
            ("Łódź Władysław Reymont Airport", "Lódz Wladyslaw Reymont Airport"),
            ("Şanlıurfa", "Sanliurfa"),
            ("Mývatn", "Myvatn"),                      # the offset would push ý past 255
            ("Зеленоград", "Zelenograd"),
            ("Washington, D.C.", "Washington D.C."),   # the comma ends a field
            ("Guemar Airport - مطار", "Guemar Airport - mtar"),
            ("Airport - 東京", "Airport"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(airportdb.to_single_byte(text, off), expected)

    def test_surface_codes(self):
        cases = [("ASPH-G", "ASPH-G"), ("ASP", "ASPH"), ("concrete", "CONC"), ("Grass", "TURF"),
                 ("GRVL-DIRT-G", "GRVL/DIRT-G"), ("ASPH/GRVL", "GRVL/ASPH"),
                 ("Grassed brown clay", "CLAY/TURF"), ("UNK", ""), ("", ""), ("CONC-GRVD", "CONC")]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(airportdb.surface_code(text), expected)

    def test_positions_and_units(self):
        self.assertEqual(airportdb.dms(41.9786, "N", "S", 2), ("41-58-42.96N", "151122.96N"))
        self.assertEqual(airportdb.dms(-87.9048, "E", "W", 3), ("087-54-17.28W", "316457.28W"))
        self.assertEqual(airportdb.metres_whole("7500"), "2286")
        self.assertEqual(airportdb.metres_tenth("656"), "199.9")
        self.assertEqual(airportdb.metres_tenth("0"), "0")
        self.assertEqual(airportdb.metres_tenth(""), "")


class Conversion(unittest.TestCase):
    def test_slice_gives_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            airportdb.main(["convert", "--data", os.path.join(TESTDATA, "slice"),
                            "--date", "2026-09-19", "--out", out])
            for name in ("Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"):
                with self.subTest(file=name):
                    with open(os.path.join(out, name), "rb") as f:
                        got = f.read()
                    with open(os.path.join(TESTDATA, "expected", name), "rb") as f:
                        self.assertEqual(got, f.read())

    def test_server_and_cd_folders_hold_the_same_database(self):
        with tempfile.TemporaryDirectory() as out:
            airportdb.main(["convert", "--data", os.path.join(TESTDATA, "slice"), "--date", "2026-09-19",
                            "--server", os.path.join(out, "server"), "--cd", os.path.join(out, "cd")])
            pairs = [("Dvbhp1.hlp", "server/podatci/Osam87.ini"), ("Dvbhp2.hlp", "server/podatci/Sesta87.ini"),
                     ("DBdatumc.txt", "server/podatci/DBdatumi.txt"), ("Dvbhp1.hlp", "cd/Osam87.ini"),
                     ("Dvbhp2.hlp", "cd/Sesta87.ini"), ("DBdatumc.txt", "cd/DBdatumCD.txt")]
            for expected, written in pairs:
                with self.subTest(file=written):
                    with open(os.path.join(out, written), "rb") as f:
                        got = f.read()
                    with open(os.path.join(TESTDATA, "expected", expected), "rb") as f:
                        self.assertEqual(got, f.read())
            # The list of the server's files, with their sizes and digests.
            with open(os.path.join(out, "server", "podatci", "manifest.txt"), "rb") as f:
                got = f.read()
            with open(os.path.join(TESTDATA, "expected", "manifest.txt"), "rb") as f:
                self.assertEqual(got, f.read())
            lines = got.split(b"\r\n")
            self.assertEqual(lines[-1], b"")
            for line, name in zip(lines, ("Osam87.ini", "Sesta87.ini", "DBdatumi.txt")):
                with self.subTest(listed=name):
                    with open(os.path.join(out, "server", "podatci", name), "rb") as f:
                        data = f.read()
                    self.assertEqual(line.decode().split(","),
                                     [name, str(len(data)), hashlib.sha256(data).hexdigest()])

    def test_records_round_trip_and_are_whole(self):
        off = airportdb.read_char_offset()
        with open(os.path.join(TESTDATA, "expected", "Dvbhp1.hlp"), "rb") as f:
            lines = [l for l in f.read().split(b"\r\n") if l]
        for raw in lines:
            self.assertTrue(all(b >= off + 32 for b in raw))
            self.assertEqual(airportdb.decode_line(raw, off).count(","), airportdb.AIRPORT_FIELDS)
        with open(os.path.join(TESTDATA, "expected", "Dvbhp2.hlp"), "rb") as f:
            for raw in [l for l in f.read().split(b"\r\n") if l]:
                self.assertEqual(airportdb.decode_line(raw, off).count(","), airportdb.RUNWAY_FIELDS)

    def test_choice_of_airports(self):
        off = airportdb.read_char_offset()
        with open(os.path.join(TESTDATA, "expected", "Dvbhp1.hlp"), "rb") as f:
            idents = [airportdb.decode_line(l, off).split(",")[2] for l in f.read().split(b"\r\n") if l]
        self.assertEqual(idents, sorted(idents))
        for kept in ("KORD", "LOWW", "EPLL", "DAUO"):
            self.assertIn(kept, idents)
        # heliport, closed airport, only closed runways, not four letters
        for dropped in ("BGAP", "BIPA", "EGSO", "00AA"):
            self.assertNotIn(dropped, idents)

    def test_decimal_year(self):
        self.assertAlmostEqual(airportdb.decimal_year(datetime.date(2026, 9, 19)), 2026 + 261 / 365)


if __name__ == "__main__":
    unittest.main()
