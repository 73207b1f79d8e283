#!/usr/bin/python3
"""make_holidays_csv.py COUNTRY YEAR...: a country's public holidays as the CSV that
`pelmira holidays import` reads, from Debian's python3-holidays.

A holiday that falls on a Monday to Friday gets the status W, so that liWorkDays deducts it;
one on a weekend gets none, and is listed but never deducted.

  /usr/bin/python3 make_holidays_csv.py DE 2025 2026 > de.csv
  pelmira holidays import de.csv          # writes ./SYCFHOLS.DB
"""
import csv
import sys

import holidays


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: make_holidays_csv.py COUNTRY YEAR... (COUNTRY as DE, FR, NL ...)")
    country = sys.argv[1]
    try:
        years = [int(y) for y in sys.argv[2:]]
        calendar = holidays.CountryHoliday(country, years=years)
    except (ValueError, KeyError, NotImplementedError) as e:
        sys.exit(f"make_holidays_csv.py: {e}")
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["date", "description", "status"])
    for day, name in sorted(calendar.items()):
        out.writerow([day.isoformat(), name, "W" if day.weekday() < 5 else ""])


if __name__ == "__main__":
    main()
