"""Array calls: equal to scalar calls row by row, broadcast as numpy does, blanks, failures."""

import datetime
import unittest
import warnings

import numpy as np

import pelmira
import support

D, T = datetime.date, datetime.time
rng = np.random.default_rng(13)


def dates(n, first="1900-01-01", last="2100-12-31"):
    lo, hi = np.datetime64(first, "D").astype(int), np.datetime64(last, "D").astype(int)
    return rng.integers(lo, hi, n).astype("M8[D]")


def times(n):
    return rng.integers(0, 86_400_000, n).astype("m8[ms]")


def to_python(a):
    """numpy array values as the scalar call takes them."""
    if a.dtype.kind == "M":
        return [None if np.isnat(v) else v.astype(D) for v in a]
    if a.dtype.kind == "m":
        return [None if np.isnat(v) else
                (datetime.datetime.min + v.astype(datetime.timedelta)).time() for v in a]
    return a.tolist()


N = 500
# Per routine, array arguments (or scalars, to broadcast) over inputs that all succeed.
ARRAYS = {
    "atEaster": (rng.integers(1584, 9999, N),),
    "daFirstDOM": (dates(N),),
    "daFirstDOQ": (dates(N), rng.integers(-40, 40, N)),
    "daFirstDOY": (dates(N),),
    "daLastDOM": (dates(N),),
    "daLastDOQ": (dates(N), rng.integers(-40, 40, N)),
    "daLastDOY": (dates(N),),
    "daNewMonth": (dates(N), rng.integers(-400, 400, N)),
    "daNewYear": (dates(N), rng.integers(-50, 50, N)),
    "nuTimeToNum": (times(N), np.array(["H", "M", "S", "x"] * (N // 4)), rng.integers(0, 5, N)),
    "liWorkDays": (dates(N), dates(N), rng.integers(0, 2, N).astype(bool)),
    "nuCTtoDT": (times(N), rng.integers(0, 6, N)),
    "nuMTtoDT": (np.array([f"{h:02}:{m:02}" for h, m in zip(rng.integers(0, 24, N),
                                                           rng.integers(0, 60, N))]), 2),
    "nuTimeDiff": (times(N), times(N), "M", rng.integers(0, 4, N)),
    "siDaysRem": (dates(N),),
    "siWeekNum": (dates(N), np.array(list("1234567") * 72)[:N]),
    "stAbrDOM": (dates(N), np.array(["ALL", "DAY", "MTH", ""] * (N // 4))),
    "stAbrYear": (dates(N),),
    "stCTtoMT": (times(N),),
    "stDTtoMT": (rng.uniform(0, 24, N), "H"),
    "tmDTtoCT": (rng.uniform(0, 1440, N), "M"),
    "tmMTtoCT": (np.array([f"{h}:{m:02}" for h, m in zip(rng.integers(0, 24, N),
                                                        rng.integers(0, 60, N))]),),
    "liWorkDaysMask": (dates(N), dates(N), True, np.array(["1111100", "0101011"] * (N // 2))),
    "daAddWorkDays": (dates(N), rng.integers(-500, 500, N), "1111100"),
    "siIsoWeek": (dates(N),),
    "siIsoYear": (dates(N),),
    "atEasterOrthodox": (rng.integers(326, 9999, N),),
}


class ArraysEqualScalars(unittest.TestCase):
    def setUp(self):
        self._folder = support.Folder()
        self.folder = self._folder.__enter__()
        warnings.simplefilter("ignore", pelmira.Message)

    def tearDown(self):
        warnings.resetwarnings()
        self._folder.__exit__()

    def test_every_routine_row_by_row(self):
        expected_names = {r.name for r in pelmira.ROUTINES if r.arg_types}
        self.assertEqual(set(ARRAYS), expected_names)
        with pelmira.Library() as lib:
            for name, args in ARRAYS.items():
                with self.subTest(routine=name):
                    got = getattr(lib, name)(*args)
                    self.assertEqual(got.shape, (N,))
                    columns = [to_python(a) if isinstance(a, np.ndarray) else [a] * N
                               for a in args]
                    want = [getattr(lib, name)(*row) for row in zip(*columns)]
                    self.assertEqual(to_python(got) if got.dtype.kind in "Mm" else got.tolist(),
                                     want)

    def test_arguments_broadcast_as_numpy_broadcasts_them(self):
        days = np.array(["2024-01-31", "2024-03-31", "2023-05-15"], "M8[D]")
        shifts = np.array([[-1], [1]])
        got = pelmira.daNewMonth(days, shifts)
        self.assertEqual(got.shape, (2, 3))
        np.testing.assert_array_equal(got, np.array([["2023-12-31", "2024-02-29", "2023-04-15"],
                                                     ["2024-02-29", "2024-04-30", "2023-06-15"]],
                                                    "M8[D]"))
        with self.assertRaises(ValueError):
            pelmira.daNewMonth(days, np.array([1, 2]))

    def test_other_units_are_taken_as_days_and_milliseconds(self):
        stamps = np.array(["2024-02-10T23:59:59", "1969-12-31T12:00"], "M8[s]")
        np.testing.assert_array_equal(pelmira.daLastDOM(stamps),
                                      np.array(["2024-02-29", "1969-12-31"], "M8[D]"))
        micro = np.array([1_999], "m8[us]")
        self.assertEqual(pelmira.nuTimeDiff(np.array([0], "m8[ms]"), micro, "S", 3)[0], 0.001)
        objects = np.array([D(2024, 2, 3), None], object)
        np.testing.assert_array_equal(pelmira.daFirstDOM(objects[:1]),
                                      np.array(["2024-02-01"], "M8[D]"))

    def test_blanks_are_nat_and_nan(self):
        got = pelmira.nuTimeToNum(np.array([5_432_100] * 2, "m8[ms]"), "H", np.array([2.0, np.nan]))
        self.assertEqual(got.tolist(), [pelmira.nuTimeToNum(T(1, 30, 32, 100000), "H", d)
                                        for d in (2, None)])
        with self.assertRaises(pelmira.RoutineError) as caught:
            pelmira.daFirstDOM(np.array(["2024-01-05", "NaT"], "M8[D]"))
        self.assertEqual(caught.exception.row, 1)
        self.assertIn("daDate is blank", caught.exception.message)
        easter = pelmira.atEaster(np.array([2025, 1500]))
        self.assertEqual(easter[0], np.datetime64("2025-04-20"))
        self.assertTrue(np.isnat(easter[1]))

    def test_a_failing_row_raises_with_its_index_and_message(self):
        with self.assertRaises(pelmira.RoutineError) as caught:
            pelmira.tmMTtoCT(np.array(["13:30"] * 70_000 + ["1330", "25:00"]))
        e = caught.exception
        self.assertEqual((e.routine, e.row), ("tmMTtoCT", 70_000))
        self.assertIn('"1330" is not a 24-hour time', str(e))
        self.assertIn("(row 70000)", str(e))

    def test_values_the_library_cannot_hold_are_refused(self):
        for call, error, words in [
            (lambda: pelmira.daFirstDOM(np.array(["40000-01-01"], "M8[D]")), ValueError,
             "years 1 to 32767"),
            (lambda: pelmira.stCTtoMT(np.array([86_400_000], "m8[ms]")), ValueError, "a day"),
            (lambda: pelmira.daNewMonth(dates(2), np.array([1, 70000])), ValueError,
             "70000 at row 1"),
            (lambda: pelmira.daNewMonth(dates(2), np.array([1.5, 2])), ValueError, "fractions"),
            (lambda: pelmira.daFirstDOM(np.array([1, 2])), TypeError, "datetime64"),
            (lambda: pelmira.liWorkDays(dates(1), dates(1), np.array([1])), TypeError, "bool"),
        ]:
            with self.subTest(words=words):
                with self.assertRaisesRegex(error, words):
                    call()

    def test_whole_floats_and_nan_serve_integer_arguments(self):
        got = pelmira.daNewMonth(np.array(["2024-01-31"] * 2, "M8[D]"), np.array([1.0, -1.0]))
        np.testing.assert_array_equal(got, np.array(["2024-02-29", "2023-12-31"], "M8[D]"))

    def test_holiday_file_serves_array_counts(self):
        holidays = [D(2024, 1, 2) + datetime.timedelta(days=7 * k) for k in range(50)]
        path = support.holiday_file(self.folder, holidays, "h.db")
        first = dates(2000, "2023-06-01", "2024-06-01")
        last = dates(2000, "2024-06-01", "2025-06-01")
        with pelmira.Library(holidays=path) as lib:
            got = lib.liWorkDays(first, last, True)
            want = [lib.liWorkDays(a, b, True) for a, b in zip(to_python(first), to_python(last))]
        self.assertEqual(got.tolist(), want)
        with pelmira.Library() as plain:
            self.assertTrue((got < plain.liWorkDays(first, last, True)).all())

if __name__ == "__main__":
    unittest.main()
