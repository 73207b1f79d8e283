"""numpy's business-day routines, as the oracle of the library's working days under a mask.

usage: busdays.py HOLIDAYS CASES OUT

HOLIDAYS holds the holidays as native 32-bit day numbers (days since 1970-01-01). CASES holds
records of four native 32-bit integers: kind, mask, day, other. The mask's bit i is set when
weekday i (0 Monday .. 6 Sunday) is a working day. By kind:
  0  working days after `day` up to and including `other` (0 when `other` is not later)
  1  the same, and `day` itself when it is a working day
  2  the day `other` working days from `day`, rolling forward first (busday_offset)
OUT receives one native 64-bit integer per case: the count, or the day number.
"""
import sys

import numpy as np


def main():
    holidays = np.fromfile(sys.argv[1], dtype=np.int32).astype("datetime64[D]")
    cases = np.fromfile(sys.argv[2], dtype=np.int32).reshape(-1, 4)
    out = np.zeros(len(cases), dtype=np.int64)
    for mask in np.unique(cases[:, 1]):
        weekmask = "".join("1" if mask >> i & 1 else "0" for i in range(7))
        calendar = np.busdaycalendar(weekmask=weekmask, holidays=holidays)
        for kind in (0, 1, 2):
            rows = (cases[:, 1] == mask) & (cases[:, 0] == kind)
            day = cases[rows, 2].astype("datetime64[D]")
            other = cases[rows, 3]
            if kind == 2:
                moved = np.busday_offset(day, other, roll="forward", busdaycal=calendar)
                out[rows] = moved.astype(np.int64)
                continue
            end = other.astype("datetime64[D]")
            begin = day if kind == 1 else day + 1
            counted = np.busday_count(begin, np.maximum(end, day) + 1, busdaycal=calendar)
            out[rows] = np.where(end > day, counted, 0)
    out.tofile(sys.argv[3])


main()
