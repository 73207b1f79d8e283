"""pelmira.dask on a real local cluster of 4 worker processes, against one process.

The rows are written as partitioned CSV files and read back by dask.dataframe. The normal run
takes 400,000 rows; MERIDANE_FULL=1 (scripts/test --full) takes 20 million.
"""

import datetime
import os
import unittest

import dask
import dask.dataframe as dd
import numpy as np
import pandas as pd
from distributed import Client, LocalCluster

import pelmira
import pelmira.dask
import support

FULL = os.environ.get("MERIDANE_FULL") == "1"
ROWS, FILES = (20_000_000, 40) if FULL else (400_000, 8)


def write_rows(folder, rng):
    """ROWS rows of start, end and shift in FILES CSV files; the columns as numpy arrays."""
    lo, hi = np.datetime64("1990-01-01").astype(int), np.datetime64("2030-01-01").astype(int)
    start = rng.integers(lo, hi, ROWS)
    end = start + rng.integers(-30, 400, ROWS)
    shift = rng.integers(-24, 25, ROWS).astype(np.int16)
    for k, rows in enumerate(np.array_split(np.arange(ROWS), FILES)):
        pd.DataFrame({"start": start[rows].astype("M8[D]"), "end": end[rows].astype("M8[D]"),
                      "shift": shift[rows]}).to_csv(
            os.path.join(folder, f"rows-{k:03}.csv"), index=False, date_format="%Y-%m-%d")
    return start.astype("M8[D]"), end.astype("M8[D]"), shift


class ClusterAgreesWithOneProcess(unittest.TestCase):
    def test_work_days_and_new_month_over_partitioned_files(self):
        rng = np.random.default_rng(8786)
        with support.Folder() as folder:
            holidays = sorted({datetime.date(1990, 1, 1) + datetime.timedelta(days=int(d))
                               for d in rng.integers(0, 40 * 365, 2000)})
            path = support.holiday_file(folder, holidays)
            start, end, shift = write_rows(folder, rng)

            with LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                              host="127.0.0.1", dashboard_address=None) as cluster, \
                    Client(cluster) as client:
                self.assertEqual(len(client.scheduler_info()["workers"]), 4)
                df = dd.read_csv(os.path.join(folder, "rows-*.csv"),
                                 parse_dates=["start", "end"], dtype={"shift": "int16"})
                days = pelmira.dask.apply("liWorkDays", df.start, df.end, True,
                                          holidays=path)
                moved = pelmira.dask.apply("daNewMonth", df.start, df["shift"])
                got_days, got_moved = dask.compute(days, moved)

            with pelmira.Library(holidays=path) as lib:
                want_days = lib.liWorkDays(start, end, True)
                want_moved = lib.daNewMonth(start, shift)
        self.assertEqual(len(got_days), ROWS)
        np.testing.assert_array_equal(got_days.to_numpy(), want_days)
        np.testing.assert_array_equal(got_moved.to_numpy().astype("M8[D]"), want_moved)
        self.assertEqual((got_days.name, got_moved.name), ("liWorkDays", "daNewMonth"))

    def test_apply_refuses_what_it_cannot_map(self):
        df = dd.from_pandas(pd.DataFrame({"d": pd.to_datetime(["2024-01-31"])}), npartitions=1)
        for args, error in [(("noSuchRoutine", df.d), ValueError),
                            (("daNewMonth", df.d), TypeError),
                            (("daFirstDOM", datetime.date(2024, 1, 1)), TypeError)]:
            with self.subTest(args=args), self.assertRaises(error):
                pelmira.dask.apply(*args)
        got = pelmira.dask.apply("daNewMonth", df.d, 1).compute(scheduler="sync")
        self.assertEqual(got.tolist(), [pd.Timestamp("2024-02-29")])


if __name__ == "__main__":
    unittest.main()
