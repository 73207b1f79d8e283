"""Python's own ISO calendar, as the oracle of the library's ISO weeks.

usage: isocalendar.py FIRST_YEAR LAST_YEAR

Writes to standard output, for every day from 1 January of FIRST_YEAR to 31 December of
LAST_YEAR in order, its ISO week and ISO year as two native 16-bit integers.
"""
import array
import datetime
import sys


def main():
    first, last = int(sys.argv[1]), int(sys.argv[2])
    begin = datetime.date(first, 1, 1).toordinal()
    end = datetime.date(last, 12, 31).toordinal()
    table = array.array("h")
    for ordinal in range(begin, end + 1):
        iso = datetime.date.fromordinal(ordinal).isocalendar()
        table.append(iso[1])
        table.append(iso[0])
    sys.stdout.buffer.write(table.tobytes())


main()
