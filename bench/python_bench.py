"""Rows per second of the Python module's array calls, beside numpy.busday_count on the same
rows, and of pelmira.dask at 1, 2 and 4 local workers. Run by scripts/bench.

    python_bench.py CLI ROWS [one-core|cluster]
"""

import os
import subprocess
import sys
import tempfile
import time
import warnings

import numpy as np

import pelmira

HOLIDAYS = 10_000


def best_of(runs, f):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        f()
        times.append(time.perf_counter() - t)
    return min(times)


def holiday_file(cli, folder, days):
    csv = os.path.join(folder, "holidays.csv")
    with open(csv, "w") as f:
        f.write("date,description,status\n")
        f.writelines(f"{d},holiday,W\n" for d in np.datetime_as_string(days))
    path = os.path.join(folder, "SYCFHOLS.DB")
    subprocess.run([cli, "holidays", "import", csv, "--db", path], check=True,
                   capture_output=True)
    return path


def rows(rng, count):
    lo, hi = np.datetime64("1950-01-01").astype(int), np.datetime64("2050-01-01").astype(int)
    start = rng.integers(lo, hi, count).astype("M8[D]")
    end = start + rng.integers(0, 400, count).astype("m8[D]")
    days = np.unique(rng.integers(lo, hi, 3 * HOLIDAYS).astype("M8[D]"))
    rng.shuffle(days)
    return start, end, np.sort(days[:HOLIDAYS])


def report(rows, name, seconds):
    print(f"{name:44} {rows / seconds / 1e6:8.1f} M rows/s", flush=True)


def one_core(cli, folder, start, end, holidays):
    n = len(start)
    lib = pelmira.Library(holidays=holiday_file(cli, folder, holidays))
    assert lib.liWorkDays(start[:1], end[:1], True) is not None
    report(n, "daFirstDOM (pelmira)", best_of(5, lambda: lib.daFirstDOM(start)))
    report(n, f"liWorkDays, {HOLIDAYS} holidays (pelmira)",
           best_of(5, lambda: lib.liWorkDays(start, end, True)))
    # busday_count counts [start, end); liWorkDays with ynInclDate1 counts [start, end].
    report(n, f"numpy.busday_count, {HOLIDAYS} holidays",
           best_of(5, lambda: np.busday_count(start, end + np.timedelta64(1, "D"),
                                              holidays=holidays)))
    report(n, "numpy.busday_count, no holidays",
           best_of(5, lambda: np.busday_count(start, end + np.timedelta64(1, "D"))))


def cluster(cli, folder, start, end, holidays):
    n = len(start)
    import dask.dataframe as dd
    import pandas as pd
    from distributed import Client, LocalCluster, wait

    import pelmira.dask

    holiday_file(cli, folder, holidays)
    frame = pd.DataFrame({"start": start, "end": end})
    for workers in (1, 2, 4):
        with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                          host="127.0.0.1", dashboard_address=None) as c, Client(c) as client:
            df = client.persist(dd.from_pandas(frame, npartitions=8 * workers))
            wait(df)
            runs = iter(range(1, 100))

            def run():
                # The same file by another path each run: dask sees a new graph and reuses no
                # result of the run before; each worker loads the table once, as a job does.
                same_file = os.path.join(folder, *["."] * next(runs), "SYCFHOLS.DB")
                pelmira.dask.apply("liWorkDays", df.start, df.end, True,
                                   holidays=same_file).sum().compute()

            run()  # the workers import pelmira
            label = f"liWorkDays on {workers} worker{'s' if workers > 1 else ''} (pelmira.dask)"
            report(n, label, best_of(3, run))


if __name__ == "__main__":  # the cluster's worker processes import this file again
    warnings.simplefilter("ignore", pelmira.Message)
    with tempfile.TemporaryDirectory() as folder:
        cli, count, part = sys.argv[1], int(sys.argv[2]), sys.argv[3]
        data = rows(np.random.default_rng(5), count)
        {"one-core": one_core, "cluster": cluster}[part](cli, folder, *data)
