// Helpers shared by the fuzz targets. Plain C++, so that the normal build compiles every
// target too and replays its seeds and findings as tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>

namespace fuzz {

// Ends the run as a finding: libFuzzer keeps the input, a replay test fails.
inline void Require(bool ok) {
  if (!ok) std::abort();
}

// Takes typed values from the front of the input; once it runs out, every value is the least
// of its range, so that any input gives a whole case.
class Input {
 public:
  Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}

  template <typename T>
  T Integral() {
    static_assert(std::is_integral_v<T>);
    std::make_unsigned_t<T> bits = 0;
    const size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
    std::memcpy(&bits, data_, n);
    Take(n);
    return static_cast<T>(bits);
  }
  // A value in [least, most].
  template <typename T>
  T InRange(T least, T most) {
    const uint64_t span = static_cast<uint64_t>(most) - static_cast<uint64_t>(least);
    const uint64_t bits = Integral<uint64_t>();
    const uint64_t offset = span == UINT64_MAX ? bits : bits % (span + 1);
    return static_cast<T>(static_cast<uint64_t>(least) + offset);
  }
  bool Bool() { return Integral<uint8_t>() & 1; }
  double Double() {
    const uint64_t bits = Integral<uint64_t>();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // Text of at most `most` bytes: a length byte, then the bytes.
  std::string Text(size_t most) {
    size_t n = InRange<size_t>(0, most);
    if (n > size_) n = size_;
    std::string s(reinterpret_cast<const char *>(data_), n);
    Take(n);
    return s;
  }
  size_t remaining() const { return size_; }

 private:
  void Take(size_t n) {
    data_ += n;
    size_ -= n;
  }
  const uint8_t *data_;
  size_t size_;
};

// A directory of the run's own, removed with everything in it when the program ends.
class ScratchDir {
 public:
  ScratchDir() {
    std::string name = (std::filesystem::temp_directory_path() / "meridane-fuzz-XXXXXX").string();
    Require(mkdtemp(name.data()) != nullptr);
    path_ = name;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path &path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `size` bytes to `path`, replacing it.
inline void WriteFile(const std::filesystem::path &path, const uint8_t *data, size_t size) {
  std::FILE *f = std::fopen(path.c_str(), "wb");
  Require(f != nullptr);
  Require(std::fwrite(data, 1, size, f) == size);
  Require(std::fclose(f) == 0);
}

}  // namespace fuzz
