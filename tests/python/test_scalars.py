"""Scalar calls: every routine against the command line's answers, blanks, errors, boxes."""

import datetime
import inspect
import threading
import unittest
import warnings

import pelmira
import support

D, T = datetime.date, datetime.time

# Every routine, with ordinary days, month and year ends, leap days, blanks and refusals.
CASES = [
    ("atEaster", (2025,)), ("atEaster", (1584,)), ("atEaster", (9999,)), ("atEaster", (1500,)),
    ("daFirstDOM", (D(1995, 5, 31),)), ("daFirstDOM", (D(1, 1, 1),)),
    ("daFirstDOQ", (D(2024, 5, 15), 0)), ("daFirstDOQ", (D(2024, 5, 15), -5)),
    ("daFirstDOY", (D(2024, 12, 31),)),
    ("daLastDOM", (D(2024, 2, 10),)), ("daLastDOM", (D(1900, 2, 1),)),
    ("daLastDOQ", (D(2024, 1, 1), 1)), ("daLastDOQ", (D(2024, 11, 30), -2)),
    ("daLastDOY", (D(1999, 6, 6),)),
    ("daNewMonth", (D(1995, 5, 31), -1)), ("daNewMonth", (D(2024, 1, 31), 1)),
    ("daNewMonth", (D(2024, 1, 31), None)), ("daNewMonth", (None, 1)),
    ("daNewYear", (D(2024, 2, 29), 1)), ("daNewYear", (D(2024, 2, 29), -4)),
    ("nuTimeToNum", (T(1, 30), "H", 2)), ("nuTimeToNum", (T(23, 59, 59, 999000), "S", 0)),
    ("nuTimeToNum", (T(12, 0), "", None)), ("nuTimeToNum", (T(0, 0, 1), "m", 4)),
    ("liWorkDays", (D(2024, 1, 1), D(2024, 2, 1), True)),
    ("liWorkDays", (D(2024, 1, 6), D(2024, 1, 8), False)),
    ("liWorkDays", (D(2024, 3, 1), D(2024, 1, 1), True)),
    ("liWorkDays", (D(2024, 1, 1), D(2024, 1, 5), None)),
    ("nuCTtoDT", (T(13, 30), 2)), ("nuCTtoDT", (T(0, 0, 0, 1000), 9)),
    ("nuMTtoDT", ("13:45", 2)), ("nuMTtoDT", ("2400", 1)), ("nuMTtoDT", ("7.05", None)),
    ("nuTimeDiff", (T(10), T(11, 30, 0, 250000), "S", 3)),
    ("nuTimeDiff", (T(23), T(1), "H", 2)), ("nuTimeDiff", (None, T(1), "M", 2)),
    ("siDaysRem", (D(2024, 1, 1),)), ("siDaysRem", (D(2023, 12, 31),)),
    ("siWeekNum", (D(2024, 3, 1), "7")), ("siWeekNum", (D(2024, 1, 1), "1")),
    ("siWeekNum", (D(2024, 3, 1), "9")), ("siWeekNum", (D(2024, 3, 1), None)),
    ("stAbrDOM", (D(2024, 3, 1), "ALL")), ("stAbrDOM", (D(2024, 3, 22), "DAY")),
    ("stAbrDOM", (D(2024, 3, 23), "mth")), ("stAbrDOM", (D(2024, 3, 11), None)),
    ("stAbrYear", (D(2024, 3, 1),)), ("stAbrYear", (D(2005, 1, 1),)),
    ("stCTtoMT", (T(13, 30),)), ("stCTtoMT", (T(0, 5, 9),)),
    ("stDTtoMT", (13.5, "H")), ("stDTtoMT", (0.75, "M")), ("stDTtoMT", (-1.0, "H")),
    ("tmDTtoCT", (13.5, "H")), ("tmDTtoCT", (90.25, "M")), ("tmDTtoCT", (None, "S")),
    ("tmMTtoCT", ("13:30",)), ("tmMTtoCT", ("1330",)), ("tmMTtoCT", ("25:00",)),
    ("ynHolsArray", ()), ("Documentation", ()),
    ("liWorkDaysMask", (D(2024, 1, 1), D(2024, 2, 1), True, "1111110")),
    ("liWorkDaysMask", (D(2024, 1, 1), D(2024, 2, 1), False, None)),
    ("liWorkDaysMask", (D(2024, 1, 1), D(2024, 2, 1), True, "11")),
    ("daAddWorkDays", (D(2024, 1, 5), 3, "")), ("daAddWorkDays", (D(2024, 1, 6), -1, "0111110")),
    ("siIsoWeek", (D(2005, 1, 1),)), ("siIsoYear", (D(2005, 1, 1),)),
    ("atEasterOrthodox", (2025,)), ("atEasterOrthodox", (100,)),
]


class RoutinesAgreeWithTheCommandLine(unittest.TestCase):
    def test_every_case_gives_the_command_lines_answer(self):
        self.assertEqual({r.name for r in pelmira.ROUTINES}, {name for name, _ in CASES})
        with support.Folder() as folder, warnings.catch_warnings():
            warnings.simplefilter("ignore", pelmira.Message)
            with pelmira.Library() as lib:
                got = [_call(lib, name, args) for name, args in CASES]
            expected = support.batch(CASES, folder)
        for (name, args), mine, theirs in zip(CASES, got, expected):
            with self.subTest(routine=name, args=args):
                if isinstance(mine, pelmira.RoutineError):
                    self.assertEqual("error: " + mine.message, theirs)
                elif isinstance(mine, float):
                    self.assertEqual(mine, float(theirs))
                else:
                    self.assertEqual(support.python_text(mine), theirs)

    def test_known_answers(self):
        self.assertEqual(pelmira.daNewMonth(D(1995, 5, 31), -1), D(1995, 4, 30))
        self.assertEqual(pelmira.atEaster(2025), D(2025, 4, 20))
        self.assertEqual(pelmira.daNewMonth(daDate=D(2024, 1, 31), siShift=1), D(2024, 2, 29))
        self.assertEqual(pelmira.tmDTtoCT(13.5, "H"), T(13, 30))
        self.assertIsNone(pelmira.Documentation())


def _call(lib, name, args):
    try:
        return getattr(lib, name)(*args)
    except pelmira.RoutineError as e:
        return e


class Values(unittest.TestCase):
    def test_microseconds_beyond_whole_milliseconds_are_dropped(self):
        self.assertEqual(pelmira.nuTimeDiff(T(0), T(0, 0, 0, 1999), "S", 3), 0.001)
        self.assertEqual(pelmira.stCTtoMT(T(13, 30, 0, 999)), pelmira.stCTtoMT(T(13, 30)))

    def test_a_date_past_year_9999_names_datetime64(self):
        with self.assertRaisesRegex(OverflowError, "datetime64"):
            pelmira.daNewYear(D(9999, 6, 1), 5)

    def test_wrong_python_values_are_refused_before_the_call(self):
        for name, args, error, words in [
            ("daFirstDOM", ("2024-01-01",), TypeError, "daDate: expected a datetime.date"),
            ("daFirstDOM", (datetime.datetime(2024, 1, 1, 12),), TypeError, "datetime.date"),
            ("daNewMonth", (D(2024, 1, 1), 1.5), TypeError, "siShift: expected an int"),
            ("daNewMonth", (D(2024, 1, 1), 40000), OverflowError, "siShift: 40000"),
            ("liWorkDays", (D(2024, 1, 1), D(2024, 2, 1), 1), TypeError, "expected a bool"),
            ("stAbrDOM", (D(2024, 1, 1), 3), TypeError, "stOutput: expected a str"),
            ("tmMTtoCT", ("13\0:30",), ValueError, "NUL"),
            ("stDTtoMT", ("13.5", "H"), TypeError, "nuDecTime: expected a number"),
        ]:
            with self.subTest(routine=name, args=args):
                with self.assertRaisesRegex(error, words):
                    getattr(pelmira, name)(*args)
        with self.assertRaises(TypeError):
            pelmira.daNewMonth(D(2024, 1, 1))

    def test_signatures_carry_the_catalogues_names(self):
        self.assertEqual(str(inspect.signature(pelmira.liWorkDays)),
                         "(daDate1: 'Date', daDate2: 'Date', ynInclDate1: 'Logical') -> 'LongInt'")


class Failures(unittest.TestCase):
    def test_a_failure_raises_routine_error_with_the_librarys_message(self):
        with self.assertRaises(pelmira.RoutineError) as caught:
            pelmira.siWeekNum(D(2024, 3, 1), None)
        e = caught.exception
        self.assertEqual((e.routine, e.status, e.row), ("siWeekNum", 1, None))
        self.assertEqual(str(e), e.message)
        self.assertIn("stWeekend is blank", e.message)

    def test_a_closed_opening_refuses_calls(self):
        lib = pelmira.Library()
        lib.close()
        lib.close()
        with self.assertRaisesRegex(RuntimeError, "closed"):
            lib.atEaster(2025)


class Boxes(unittest.TestCase):
    def test_boxes_go_to_the_callback(self):
        seen = []
        with pelmira.Library(on_message=lambda *box: seen.append(box)) as lib:
            self.assertIsNone(lib.atEaster(1583))
        self.assertEqual(seen, [(pelmira.INFO, "Error", "You have entered an incorrect value."
                                 "\nplease enter a year later than 1583")])

    def test_the_default_callback_warns_at_the_callers_line(self):
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            pelmira.atEaster(1500)
        self.assertEqual(len(caught), 1)
        self.assertEqual(caught[0].category, pelmira.Message)
        self.assertEqual(caught[0].message.title, "Error")
        self.assertEqual(caught[0].filename, __file__)

    def test_an_exception_in_the_callback_is_raised_by_the_call(self):
        def refuse(kind, title, text):
            raise KeyError(title)

        with pelmira.Library(on_message=refuse) as lib:
            with self.assertRaises(KeyError):
                lib.atEaster(1500)
            self.assertEqual(lib.atEaster(2025), D(2025, 4, 20))

    def test_the_callback_cannot_call_its_own_opening(self):
        lib = pelmira.Library(on_message=lambda *box: lib.atEaster(2025))
        with self.assertRaisesRegex(RuntimeError, "inside its own message callback"):
            lib.atEaster(1500)
        lib.close()


class Holidays(unittest.TestCase):
    def test_each_opening_reads_its_own_holiday_file(self):
        with support.Folder() as folder:
            path = support.holiday_file(folder, [D(2024, 1, 3), D(2024, 1, 4)], "h.db")
            span = (D(2024, 1, 1), D(2024, 1, 8), True)
            with pelmira.Library(holidays=path) as lib, pelmira.Library() as plain:
                with warnings.catch_warnings(record=True) as caught:
                    warnings.simplefilter("always")
                    self.assertEqual(plain.liWorkDays(*span), 6)
                self.assertIn("Holidays will not be calculated", str(caught[0].message))
                self.assertEqual(lib.liWorkDays(*span), 4)
                lib.set_holidays(None)
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", pelmira.Message)
                    self.assertEqual(lib.liWorkDays(*span), 6)
            with self.assertRaisesRegex(ValueError, "empty path"):
                pelmira.Library(holidays="")


class Threads(unittest.TestCase):
    def test_threads_sharing_an_opening_take_turns(self):
        with pelmira.Library() as lib:
            def work(out):
                out.extend(lib.stAbrDOM(D(2024, 3, d), "ALL") for d in range(1, 32))

            results = [[] for _ in range(4)]
            threads = [threading.Thread(target=work, args=(r,)) for r in results]
            for t in threads:
                t.start()
            for t in threads:
                t.join()
            expected = [lib.stAbrDOM(D(2024, 3, d), "ALL") for d in range(1, 32)]
        self.assertTrue(all(r == expected for r in results))


if __name__ == "__main__":
    unittest.main()
