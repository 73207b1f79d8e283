// Text helpers.
#include "host/values/texts.h"

#include <algorithm>

#include "host/values/ascii.h"

namespace host {

String Upper(const String &s) {
  return ascii::Upper(s.value());
}

long long Size(const String &s) {
  return static_cast<long long>(s.value().size());
}

String SubStr(const String &s, long long start, long long count) {
  const std::string &text = s.value();
  const long long size = static_cast<long long>(text.size());
  if (count <= 0 || start > size) return std::string_view();
  // One past the last byte asked for; neither sum can overflow.
  const long long end = start < 1 ? start + count : start + std::min(count, size);
  const long long first = std::max(start, 1LL), stop = std::min(end, size + 1);
  if (stop <= first) return std::string_view();
  return std::string_view(text).substr(static_cast<std::size_t>(first - 1),
                                       static_cast<std::size_t>(stop - first));
}

Pieces::Pieces(std::vector<std::string_view> pieces, std::string_view source)
    : pieces_(std::move(pieces)), source_(source) {}

String Pieces::operator[](long long i) const {
  if (i < 1 || i > Size())
    throw Failure("there is no piece " + std::to_string(i) + " of \"" + std::string(source_) +
                  "\": it has " + std::to_string(Size()));
  return pieces_[static_cast<std::size_t>(i - 1)];
}

Pieces BreakApart(const String &s, std::string_view separators) {
  const std::string_view text = s.view();
  // A byte table and one pass: find_first_of calls memchr per byte, and the pieces of the
  // short texts split here fit one reservation.
  bool isSeparator[256] = {};
  for (unsigned char c : separators) isSeparator[c] = true;
  std::vector<std::string_view> pieces;
  pieces.reserve(8);
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isSeparator[static_cast<unsigned char>(text[at])]) continue;
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return Pieces(std::move(pieces), text);
}

}  // namespace host
