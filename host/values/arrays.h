// The host's two array kinds.
//
// FixedArray<T, N>: N elements indexed from 1, each blank until assigned.
// DynArray<K, V>: a keyed array; iteration visits the keys in ascending order, and reading a
// key never stored throws Failure, which is how callers probe for a missing entry.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/values/failure.h"
#include "host/values/values.h"

namespace host {

template <typename T, std::size_t N>
class FixedArray {
 public:
  T &operator[](std::size_t i) { return items_[Check(i)]; }
  const T &operator[](std::size_t i) const { return items_[Check(i)]; }
  static constexpr std::size_t Size() { return N; }

 private:
  static std::size_t Check(std::size_t i) {
    if (i < 1 || i > N)
      throw Failure("index " + std::to_string(i) + " is outside 1 to " + std::to_string(N));
    return i - 1;
  }
  std::array<T, N> items_{};
};

template <typename K, typename V>
class DynArray {
 public:
  // The value stored under key; throws Failure when there is none.
  const V &operator[](const K &key) const {
    auto it = LowerBound(key);
    if (it == items_.end() || it->first != key) throw Failure("no entry for " + Describe(key));
    return it->second;
  }
  // The value stored under key, or null: the probe without the Failure, for a hot path.
  const V *find(const K &key) const {
    auto it = LowerBound(key);
    return it != items_.end() && it->first == key ? &it->second : nullptr;
  }
  void Set(const K &key, V value) {
    ++version_;
    auto it = LowerBound(key);
    if (it != items_.end() && it->first == key)
      it->second = std::move(value);
    else
      items_.insert(it, {key, std::move(value)});
  }
  bool contains(const K &key) const {
    auto it = LowerBound(key);
    return it != items_.end() && it->first == key;
  }
  long long Size() const { return static_cast<long long>(items_.size()); }
  void Clear() {
    ++version_;
    items_.clear();
  }
  // Changes whenever an entry is stored or the array is cleared: a caller that keeps
  // pointers from find() knows by it when they may no longer hold.
  unsigned long long version() const { return version_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  // Kept sorted by key in one flat run: a visit of every entry walks contiguous memory, and
  // keys stored in ascending order append at the end.
  using Items = std::vector<std::pair<K, V>>;
  auto LowerBound(const K &key) const { return LowerBoundIn(items_, key); }
  auto LowerBound(const K &key) { return LowerBoundIn(items_, key); }
  template <typename Run>
  static auto LowerBoundIn(Run &items, const K &key) {
    return std::lower_bound(items.begin(), items.end(), key,
                            [](const auto &item, const K &k) { return item.first < k; });
  }
  static std::string Describe(const K &key) {
    if constexpr (std::is_same_v<K, std::string>)
      return "\"" + key + "\"";
    else
      return std::to_string(key);
  }
  Items items_;
  unsigned long long version_ = 0;
};

}  // namespace host
