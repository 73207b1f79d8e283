// Working days between two dates, less the working-day holidays of the holiday table.
//
// The count works on day numbers, never on dates built by adding days, so that spans that
// touch the first or last supported day neither overflow nor fail. The working values keep
// their host names but are long long: every one of them is a whole number, and whole numbers
// in a double are exact, so nothing is lost against the host's Number.
//
// The holiday list lives with the opening. A load builds a fresh list and replaces the old
// one only when the table has been read to its end, so that neither a shorter table nor a
// failed read leaves stale holidays behind to be deducted. While the list is empty, every count
// stands to read the table again; a table that gave no "W" record is kept open and read again
// only once it has changed, which gives the same answers without a scan per call.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "host/values/dates.h"
#include "host/values/holiday_schema.h"
#include "host/values/tcursor.h"
#include "routines/blank_arguments.h"
#include "routines/routines.h"

namespace routines {

namespace {

using host::Failure;

// DowOrd's Sunday and Saturday.
constexpr long long kSunday = 1, kSaturday = 7;

// The date of a HOLDATE text, "1995-12-25"; blank when the field is empty or is no date, and
// a blank date lies in no counted range.
Date HolidayDate(const String &holDate) {
  if (!holDate.IsAssigned()) return Date::Blank();
  try {
    return host::FormatStringToDate(holDate, "DO(%Y-%M-%D)");
  } catch (const Failure &) {
    return Date::Blank();
  }
}

// More "W" records than any calendar holds: four millennia of every working day. Reading on
// would only spend memory.
constexpr std::size_t kMaxHolidays = 1'000'000;

// Why the cursor could not open or read the holiday table in `table` (a file name), in words
// that say which case it is.
std::string TroubleText(const host::TCursor &cursor, const std::string &table) {
  using Trouble = host::TCursor::Trouble;
  switch (cursor.trouble()) {
    case Trouble::kNoFile:
      return "there is no holiday table " + table;
    case Trouble::kNotATable:
      return table + " is not a holiday table: " + cursor.problem();
    case Trouble::kLocked:
      return table + " is locked: " + cursor.problem();
    case Trouble::kDamaged:
    case Trouble::kNone:
      break;
  }
  return table + " is damaged: " + cursor.problem();
}

// Working days among the nuAddDays days that follow a start on weekday nuSdow.
long long Adjustment(long long nuSdow, long long nuAddDays) {
  if (nuAddDays == 0) return 0;
  if (nuSdow == kSaturday) return nuAddDays - 1;      // they begin on a Sunday
  if (nuAddDays + nuSdow == 7) return nuAddDays - 1;  // the last of them is a Saturday
  if (nuAddDays + nuSdow > 7) return nuAddDays - 2;   // they hold a Saturday and a Sunday
  return nuAddDays;
}

}  // namespace

LongInt liWorkDays(Opening &lib, Date daDate1, Date daDate2, Logical ynInclDate1) {
  const int first = daDate1.days(), last = daDate2.days();
  if (last <= first) return LongInt(0);
  // Only a span that holds days asks whether the start counts, so only then is a blank wrong.
  if (!ynInclDate1.IsAssigned())
    throw Failure(NoValueGiven("choice", "ynInclDate1", " (True counts the start date)"));
  const long long nuSdow = host::DowOrd(daDate1);
  const bool countsStart = ynInclDate1.value() && nuSdow != kSunday && nuSdow != kSaturday;

  LoadHolidaysWhenEmpty(lib);
  const long long nuNumHols = lib.dyFhols.CountWithin(countsStart ? first - 1LL : first, last);

  const long long nuNumDays = static_cast<long long>(last) - first;
  const long long nuNumWeeks = nuNumDays / 7;
  const long long nuWeekdays = nuNumWeeks * 5;
  const long long nuAddDays = nuNumDays % 7;  // [0, 6]
  const long long nuAdjustment = Adjustment(nuSdow, nuAddDays) + (countsStart ? 1 : 0);
  return LongInt(nuWeekdays + nuAdjustment - nuNumHols);
}

void LoadHolidaysWhenEmpty(Opening &lib) {
  const bool needsLoad = lib.dyFhols.Size() == 0 && lib.tcHols.Changed();
  if (needsLoad && !ynHolsArray(lib).value())
    lib.MsgInfo("Advisory Notice", "Holidays will not be calculated.");
}

Logical ynHolsArray(Opening &lib) {
  namespace schema = host::holiday_schema;
  host::TCursor &tcHols = lib.tcHols;
  if (!tcHols.Open(lib.holiday_file, schema::kTableName, {schema::kHolDate, schema::kHolStat})) {
    lib.holidayProblem = TroubleText(tcHols, lib.holiday_file);
    return Logical(false);
  }
  std::vector<int> loaded;
  try {
    tcHols.Scan(schema::kHolStat, schema::kWorkingDay, {schema::kHolDate},
                [&](const std::vector<String> &record) {
                  if (loaded.size() == kMaxHolidays)
                    throw Failure(lib.holiday_file + " is not a holiday table: it holds " +
                                  "more than " + std::to_string(kMaxHolidays) +
                                  " working-day holidays");
                  const Date holiday = HolidayDate(record[0]);
                  if (holiday.IsAssigned()) loaded.push_back(holiday.days());
                });
  } catch (const Failure &f) {
    lib.holidayProblem = tcHols.trouble() == host::TCursor::Trouble::kNone
                             ? f.what()
                             : TroubleText(tcHols, lib.holiday_file);
    tcHols.Close();
    return Logical(false);  // a table that cannot be read to its end was not opened
  }
  if (!loaded.empty()) tcHols.Close();
  lib.dyFhols.Replace(std::move(loaded));
  lib.holidayProblem.clear();
  return Logical(true);
}

}  // namespace routines
