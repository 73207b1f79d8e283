// Passing over the runs of a text that need no escape a block of bytes at a time, for the
// escaping writers (Output::PutEscaped, the TSV and JSON fields): in what they are given,
// bytes to escape are rare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace cli {

inline constexpr std::size_t kEscapeBlock = 16;

// The compiler's vector of a block's bytes: one compare tests them all in a few instructions.
typedef unsigned char EscapeBlock __attribute__((vector_size(kEscapeBlock)));

inline EscapeBlock LoadBlock(const char *p) {
  EscapeBlock bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  return bytes;
}

// Whether a compare marked any byte of its block.
template <typename Marks>
bool AnyMarked(Marks marks) {
  static_assert(sizeof marks == 2 * sizeof(std::uint64_t));
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Whether the block at `p` holds a byte below 0x20, a backslash or 0x7F: what the text and
// TSV writers escape, and a tab, which the text writer lets through byte by byte.
inline bool HoldsControl(const char *p) {
  const EscapeBlock b = LoadBlock(p);
  return AnyMarked((b < 0x20) | (b == '\\') | (b == 0x7F));
}

// Whether the block at `p` holds a byte below 0x20, a quote, a backslash or one of 0x80 and
// above: what the JSON writer escapes, or reads as UTF-8.
inline bool HoldsJsonSpecial(const char *p) {
  const EscapeBlock b = LoadBlock(p);
  return AnyMarked((b < 0x20) | (b == '"') | (b == '\\') | (b >= 0x80));
}

// How many bytes of `text` from `i` on a writer may pass without a look, by `Holds`: a block
// that holds nothing; or, when less than a block is left, all of it if the text's last block
// (which may reach back over bytes passed) holds nothing. 0 when the byte at `i` needs a look.
template <bool (*Holds)(const char *)>
std::size_t PlainRun(std::string_view text, std::size_t i) {
  const std::size_t rest = text.size() - i;
  if (rest >= kEscapeBlock) return Holds(text.data() + i) ? 0 : kEscapeBlock;
  if (text.size() >= kEscapeBlock && !Holds(text.data() + text.size() - kEscapeBlock)) return rest;
  return 0;
}

}  // namespace cli
