// `dyFhols`, the working-day holidays of one opening: the day numbers of the "W" records of
// the holiday table. A date listed on two records is kept twice, since each record counts.
//
// A count asks how many listed days lie in a range, and must cost the same for ten holidays
// or a million. The list keeps a rank index beside the sorted days: one bit per day of the
// listed span, in blocks of 64 with the number of listed days before each block, so that the
// listed days up to any day are one block read and a popcount. The index of a century of
// holidays takes a few kilobytes; of the whole supported span, about 3 MiB.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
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
    blocks_.clear();
    repeats_.clear();
    if (days_.empty()) return;
    origin_ = days_.front();
    blocks_.assign(
        static_cast<std::size_t>((static_cast<long long>(days_.back()) - origin_) / 64) + 1,
        Block{});
    for (std::size_t i = 0; i < days_.size(); ++i) {
      if (i > 0 && days_[i] == days_[i - 1]) {
        repeats_.push_back(days_[i]);
        continue;
      }
      const auto offset = static_cast<std::uint64_t>(days_[i] - origin_);
      blocks_[offset / 64].bits |= std::uint64_t{1} << (offset % 64);
    }
    std::uint32_t before = 0;
    for (Block &block : blocks_) {
      block.before = before;
      before += static_cast<std::uint32_t>(std::popcount(block.bits));
    }
  }

  // Listed days d with first < d <= last; first <= last.
  long long CountWithin(long long first, long long last) const {
    return Through(last) - Through(first);
  }

  // The listed days d with first < d <= last, in order; first <= last.
  std::span<const int> Within(long long first, long long last) const {
    const auto from = std::upper_bound(days_.begin(), days_.end(), first);
    return {from, std::upper_bound(from, days_.end(), last)};
  }

 private:
  // The listed days of 64 days from origin_ + 64 i: bit k is day origin_ + 64 i + k.
  struct Block {
    std::uint64_t bits = 0;
    std::uint32_t before = 0;  // distinct listed days before the block
  };

  // Listed days d <= day.
  long long Through(long long day) const {
    if (days_.empty() || day < days_.front()) return 0;
    if (day >= days_.back()) return static_cast<long long>(days_.size());
    const auto offset = static_cast<std::uint64_t>(day - origin_);
    const Block &block = blocks_[offset / 64];
    // Bits 0 to offset % 64; the shift of 2 by 63 leaves 0, and 0 - 1 keeps every bit.
    const std::uint64_t upTo = (std::uint64_t{2} << (offset % 64)) - 1;
    long long count = block.before + std::popcount(block.bits & upTo);
    if (!repeats_.empty())
      count += std::upper_bound(repeats_.begin(), repeats_.end(), day) - repeats_.begin();
    return count;
  }

  std::vector<int> days_;
  std::vector<Block> blocks_;
  std::vector<int> repeats_;  // a listed day's second and later records, in order
  long long origin_ = 0;      // the first listed day
};

}  // namespace routines
