"""Routines over the columns of a dask.dataframe, partition by partition.

    import dask.dataframe as dd
    import pelmira.dask

    df = dd.read_csv("rows-*.csv", parse_dates=["start", "end"])
    days = pelmira.dask.apply("liWorkDays", df.start, df.end, True, holidays="/srv/SYCFHOLS.DB")

apply() returns a lazy dask Series; each partition goes to pelmira's array call on a worker.
A worker thread opens the library once per holiday file and keeps the opening for the tasks
that follow, so the holiday table is read once per worker thread, not once per partition.
The holiday file must be readable at its path on every worker; a relative path is taken from
each worker's working directory. Date results come back as pandas datetime64[ns], Time
results as timedelta64[ns].
"""

import threading

import pandas as pd
import dask.dataframe as dd

from ._abi import TYPE_NAMES
from ._library import ROUTINES, Library

_BY_NAME = {r.name: r for r in ROUTINES}
_META = {"Date": "M8[ns]", "Time": "m8[ns]", "Number": "f8", "SmallInt": "i2",
         "LongInt": "i4", "Logical": "bool", "String": "object"}
_openings = threading.local()


def opening(holidays=None):
    """This thread's opening for the holiday file `holidays` (None: the default file)."""
    libraries = _openings.__dict__.setdefault("by_file", {})
    if holidays not in libraries:
        libraries[holidays] = Library(holidays=holidays)
    return libraries[holidays]


def _partition(name, holidays, *args):
    columns = [a.to_numpy() if isinstance(a, pd.Series) else a for a in args]
    index = next(a.index for a in args if isinstance(a, pd.Series))
    # A masked integer result (blank rows) becomes floats with NaN, as pandas makes it.
    return pd.Series(getattr(opening(holidays), name)(*columns), index=index, name=name)


def apply(routine, *args, holidays=None):
    """routine (a name from pelmira.ROUTINES) over dask Series and scalars, aligned by
    partition as dask.dataframe.map_partitions aligns them; a lazy dask Series named after
    the routine."""
    r = _BY_NAME.get(routine)
    if r is None:
        raise ValueError(f"no routine is named {routine!r}")
    if len(args) != len(r.arg_names):
        raise TypeError(f"{r!r} takes {len(r.arg_names)} arguments, {len(args)} given")
    if not any(isinstance(a, dd.Series) for a in args):
        raise TypeError("apply wants at least one dask Series; call pelmira directly otherwise")
    meta = pd.Series([], dtype=_META[TYPE_NAMES[r.result_type]], name=routine)
    return dd.map_partitions(_partition, routine, holidays, *args, meta=meta)
