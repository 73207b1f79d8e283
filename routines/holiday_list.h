// `dyFhols`, the working-day holidays of one opening: the day numbers of the "W" records of
// the holiday table, kept sorted so that a count takes two binary searches, whatever the
// number of holidays. A date listed on two records is kept twice, since each record counts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace routines {

class HolidayList {
 public:
  std::size_t Size() const { return days_.size(); }

  // Replaces the list by `days`, in any order.
  void Replace(std::vector<int> days) {
    std::sort(days.begin(), days.end());
    days_ = std::move(days);
  }

  // Listed days d with first < d <= last; first <= last.
  long long CountWithin(long long first, long long last) const {
    const auto from = std::upper_bound(days_.begin(), days_.end(), first);
    return std::upper_bound(from, days_.end(), last) - from;
  }

  // The listed days d with first < d <= last, in order; first <= last.
  std::span<const int> Within(long long first, long long last) const {
    const auto from = std::upper_bound(days_.begin(), days_.end(), first);
    return {from, std::upper_bound(from, days_.end(), last)};
  }

 private:
  std::vector<int> days_;
};

}  // namespace routines
