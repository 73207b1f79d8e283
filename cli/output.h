// Buffered writing to a file descriptor: one write(2) per full buffer, so that the batch
// mode writes millions of lines without a system call, or an allocation, for each.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace cli {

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
  // another byte below 0x20 or 0x7F as \xHH. A tab stays as it is, or is written \t for a
  // field of tab-separated values.
  enum class Tab { kKept, kEscaped };
  void PutEscaped(std::string_view text, Tab tab = Tab::kKept);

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
