// ISO 8601 weeks: weeks run Monday to Sunday, and week 1 of a year is the week that holds its
// first Thursday, so a week belongs to the year that holds its Thursday. 29 December 2008 lies
// in week 1 of 2009; 1 January 2005 in week 53 of 2004.
#include "host/values/civil.h"
#include "routines/extras/extras.h"

namespace routines {

namespace {

namespace civil = host::civil;

struct IsoWeekDate {
  int year;
  int week;  // [1, 53]
  friend constexpr bool operator==(const IsoWeekDate &, const IsoWeekDate &) = default;
};

// The ISO week and week-year of day number z; z lies in the supported years, whose first day
// is a Monday and whose last a Sunday, so the week-year does too.
constexpr IsoWeekDate IsoWeekOf(int z) {
  const int fromMonday = static_cast<int>((civil::WeekdayFromDays(z) + 6) % 7);  // [0, 6]
  const int thursday = z - fromMonday + 3;
  const int year = civil::CivilFromDays(thursday).year;
  return {year, (thursday - civil::DaysFromCivil(year, 1, 1)) / 7 + 1};
}

static_assert(IsoWeekOf(civil::DaysFromCivil(2008, 12, 29)) == IsoWeekDate{2009, 1});
static_assert(IsoWeekOf(civil::DaysFromCivil(2005, 1, 1)) == IsoWeekDate{2004, 53});
static_assert(IsoWeekOf(civil::DaysFromCivil(1, 1, 1)) == IsoWeekDate{1, 1});

}  // namespace

SmallInt siIsoWeek(Date daDate) {
  return SmallInt(IsoWeekOf(daDate.days()).week);
}

SmallInt siIsoYear(Date daDate) {
  return SmallInt(IsoWeekOf(daDate.days()).year);
}

}  // namespace routines
