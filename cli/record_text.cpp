#include "cli/record_text.h"

#include "cli/plain_runs.h"

namespace cli {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The length of the valid UTF-8 sequence at the start of `text`, or 0: no overlong forms,
// no surrogates, nothing above U+10FFFF.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < n || byte(1) < lo || byte(1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

}  // namespace

void PutTsvField(Output &out, std::string_view text) {
  out.PutEscaped(text, Output::Tab::kEscaped);
}

void PutJsonString(Output &out, std::string_view text) {
  out.Put('"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t plain = PlainRun<HoldsJsonSpecial>(text, i)) {
      i += plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      if (const std::size_t n = Utf8Length(text.substr(i))) {
        i += n;
        continue;
      }
    } else if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out.Put(text.substr(start, i - start));
    if (c >= 0x80) {
      out.Put("\xEF\xBF\xBD");  // U+FFFD
    } else if (c == '"' || c == '\\') {
      out.Put('\\');
      out.Put(static_cast<char>(c));
    } else if (c == '\n' || c == '\r' || c == '\t') {
      out.Put('\\');
      out.Put(c == '\n' ? 'n' : c == '\r' ? 'r' : 't');
    } else {
      out.Put("\\u00");
      out.Put(kHex[c >> 4]);
      out.Put(kHex[c & 0xF]);
    }
    start = ++i;
  }
  out.Put(text.substr(start));
  out.Put('"');
}

}  // namespace cli
