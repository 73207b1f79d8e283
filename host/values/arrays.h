// The host's two array kinds.
//
// FixedArray<T, N>: N elements indexed from 1, each blank until assigned.
// DynArray<K, V>: a keyed array; iteration visits the keys in ascending order, and reading a
// key never stored throws Failure, which is how callers probe for a missing entry.
#pragma once

#include <array>
#include <map>
#include <string>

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
    auto it = items_.find(key);
    if (it == items_.end()) throw Failure("no entry for " + Describe(key));
    return it->second;
  }
  void Set(const K &key, V value) { items_.insert_or_assign(key, std::move(value)); }
  bool contains(const K &key) const { return items_.contains(key); }
  long long Size() const { return static_cast<long long>(items_.size()); }
  void Clear() { items_.clear(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::string Describe(const K &key) {
    if constexpr (std::is_same_v<K, std::string>)
      return "\"" + key + "\"";
    else
      return std::to_string(key);
  }
  std::map<K, V, std::less<>> items_;
};

}  // namespace host
