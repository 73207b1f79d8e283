#include "routines/extras/week_mask.h"

#include <string>
#include <string_view>

#include "host/values/failure.h"

namespace routines {

namespace {

constexpr std::string_view kMondayToFriday = "1111100";

}  // namespace

WeekMask WeekMask::Read(const host::String &stMask) {
  const std::string_view text = stMask.IsAssigned() && !stMask.value().empty()
                                    ? std::string_view(stMask.value())
                                    : kMondayToFriday;
  const bool wellFormed =
      text.size() == 7 && text.find_first_not_of("01") == std::string_view::npos;
  if (!wellFormed)
    throw host::Failure("stMask \"" + std::string(text) +
                        "\" is not a week mask: write seven 0s and 1s from Monday to Sunday, "
                        "1 for a working day (\"1111100\" works Monday to Friday)");
  WeekMask mask;
  for (int i = 0; i < 7; ++i) {
    mask.works_[i] = text[i] == '1';
    mask.perWeek_ += mask.works_[i] ? 1 : 0;
  }
  return mask;
}

long long WeekMask::CountWithin(long long first, long long last) const {
  const long long days = last - first;
  long long count = days / 7 * perWeek_;
  for (long long d = first + days / 7 * 7 + 1; d <= last; ++d) count += Works(d) ? 1 : 0;
  return count;
}

long long WeekMask::After(long long day, long long n) const {
  const long long weeks = (n - 1) / perWeek_;
  long long left = n - weeks * perWeek_;  // [1, perWeek_]: at most one more week to walk
  day += weeks * 7;
  while (left > 0) left -= Works(++day) ? 1 : 0;
  return day;
}

long long WeekMask::Before(long long day, long long n) const {
  const long long weeks = (n - 1) / perWeek_;
  long long left = n - weeks * perWeek_;  // [1, perWeek_]
  day -= weeks * 7;
  while (left > 0) left -= Works(--day) ? 1 : 0;
  return day;
}

long long HolidaysWithin(const HolidayList &list, const WeekMask &mask, long long first,
                         long long last) {
  long long count = 0;
  long long previous = first;  // below every listed day in the range
  for (const int day : list.Within(first, last)) {
    if (day != previous && mask.Works(day)) ++count;
    previous = day;
  }
  return count;
}

}  // namespace routines
