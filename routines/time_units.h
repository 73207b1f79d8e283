// The unit letter that the time routines take as text ("H", "m", "S" ...).
#pragma once

#include <cstddef>

#include "host/values/ascii.h"
#include "host/values/texts.h"

namespace routines {

// The letter of a one-letter unit text after Upper(): UnitLetter("m") is 'M'. Any other text,
// the empty and the blank one included, gives 0, which selects the routine's own default.
// Upper's rule on the one byte, without the copy that Upper makes.
inline char UnitLetter(host::StringView unit) {
  if (!unit.IsAssigned() || unit.view().size() != 1) return 0;
  return host::ascii::ToUpper(unit.view()[0]);
}

// How many of a routine's base unit one unit letter stands for.
struct UnitSize {
  char letter;
  double size;
};

// The size of `letter` in `units`; `otherwise` for a letter not there.
template <std::size_t N>
constexpr double SizeOf(char letter, const UnitSize (&units)[N], double otherwise) {
  for (const UnitSize &u : units)
    if (u.letter == letter) return u.size;
  return otherwise;
}

}  // namespace routines
