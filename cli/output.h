// Buffered writing to a file descriptor: one write(2) per full buffer, so that the batch
// mode writes millions of lines without a system call, or an allocation, for each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace cli {

// Bytes to escape are rare in what the escaping writers are given, so they pass over the
// runs between them a block at a time.
inline constexpr std::size_t kEscapeBlock = 16;

// Whether one of the kEscapeBlock bytes at `p` is below 0x20, a backslash or 0x7F: a byte that
// an escaping writer may have to escape (a tab is among them, and the writer then looks at the
// bytes one by one). The compiler's vector type compares all the bytes in a few instructions.
inline bool MayNeedEscape(const char *p) {
  typedef unsigned char Block __attribute__((vector_size(kEscapeBlock)));
  Block bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  const auto marked = (bytes < 0x20) | (bytes == '\\') | (bytes == 0x7F);
  std::uint64_t halves[2];
  std::memcpy(halves, &marked, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

class Output {
 public:
  explicit Output(int fd, std::size_t capacity = std::size_t{1} << 16);
  Output(const Output &) = delete;
  Output &operator=(const Output &) = delete;

  void Put(std::string_view text);
  void Put(char c) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  // Writes `text` so that it stays on one line, sends no control character to a terminal and
  // reads back unambiguously: a line break as \n, a carriage return as \r, a backslash as \\,
  // another byte below 0x20 or 0x7F as \xHH. A tab stays as it is.
  void PutEscaped(std::string_view text);

  // Room for `n` more characters, n at most the capacity; Advance(end) keeps what was
  // written there.
  char *Room(std::size_t n) {
    if (buffer_.size() - used_ < n) Flush();
    return buffer_.data() + used_;
  }
  void Advance(char *end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Writes out what is buffered. False when this or an earlier write failed; error() then
  // holds its errno, and later output is dropped.
  bool Flush();
  int error() const { return error_; }

 private:
  void WriteAll(const char *data, std::size_t size);

  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

}  // namespace cli
