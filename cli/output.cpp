#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/plain_runs.h"

namespace cli {

Output::Output(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity) {}

void Output::Put(std::string_view text) {
  if (buffer_.size() - used_ < text.size()) {
    Flush();
    if (text.size() > buffer_.size()) {
      WriteAll(text.data(), text.size());
      return;
    }
  }
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
}

void Output::PutEscaped(std::string_view text, Tab tab) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t plain = PlainRun<HoldsControl>(text, i)) {
      i += plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != '\\' && c != 0x7F && (c >= 0x20 || (c == '\t' && tab == Tab::kKept))) {
      ++i;
      continue;
    }
    Put(text.substr(start, i - start));
    Put('\\');
    if (c == '\t' || c == '\n' || c == '\r' || c == '\\') {
      Put(c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\');
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      Put('x');
      Put(kHex[c >> 4]);
      Put(kHex[c & 0xF]);
    }
    start = ++i;
  }
  Put(text.substr(start));
}

bool Output::Flush() {
  WriteAll(buffer_.data(), used_);
  used_ = 0;
  return error_ == 0;
}

void Output::WriteAll(const char *data, std::size_t size) {
  while (size > 0 && error_ == 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace cli
