// Readers of the argument texts that the command line accepts.
//
// Each reader takes the whole text or refuses it, and returns an empty string when it read
// the text, else why it refused it ("February 1995 has no day 30"). Nothing is trimmed:
// " 1995-05-31" is refused. The readers allocate only to explain a refusal, so that the
// batch mode reads millions of arguments without touching the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pelmira.h"

namespace cli {

// A date as YYYY-MM-DD or M/D/YYYY: the year of 1 to 5 digits, read as written ("95" is the
// year 95) within 1 to 32767; month and day of 1 or 2 digits; the day must exist in its
// month. Gives days since 1970-01-01.  "1995-05-31" and "5/31/1995" read; "1995-02-30" and
// "31.5.1995" are refused.
std::string ReadDate(std::string_view text, int32_t &days);

// A time of day as HH:MM[:SS[.mmm]] (24-hour, hour of 1 or 2 digits) or h:mm[:ss[.mmm]]
// AM|PM (hour 1 to 12, or 0 with AM for the hour after midnight; blanks before the marker
// optional, its case free). Minutes and seconds have two digits; the fraction of 1 to 3
// digits is a decimal fraction of a second (".5" is 500 ms). Gives milliseconds since
// midnight.  "14:30", "2:30:15 pm" and "23:59:59.999" read; "24:00" and "2:30 XM" are refused.
std::string ReadTime(std::string_view text, int32_t &milliseconds);

// A number in decimal: an optional sign, digits with an optional fraction, an optional
// exponent (so that every number the command line writes reads back).  "-12.5", "+3", ".5"
// and "1e+20" read; "1,5", "0x10", "inf" and "nan" are refused.
std::string ReadNumber(std::string_view text, double &number);

// A whole number with an optional sign within [lo, hi].  "-1", "+7" and "007" read; "1.5"
// and "12a" are refused, and so is 40000 for [-32768, 32767].
std::string ReadWholeNumber(std::string_view text, long long lo, long long hi, long long &n);

// "true" or "false", in any case.  "True" reads; "yes" and "1" are refused.
std::string ReadLogical(std::string_view text, bool &logical);

// Reads `text` as a value of `type` into `value`; an empty text gives a blank of that type.
// A String value points at `text`, which must be NUL-terminated and outlive the value.
std::string ReadArgument(int type, const char *text, std::size_t size, pelmira_value &value);

// Reads as ReadArgument does, but without saying why: true exactly when ReadArgument gives an
// empty string, with the same value. For the batch, whose lines mostly read: it leaves the
// words of a refusal to ReadArgument.
bool TryArgument(int type, const char *text, std::size_t size, pelmira_value &value);

// The name of a value type as the catalogue listing writes it: "Date", "None" ...
const char *TypeName(int type);

// How a value of `type` is written, for usage messages: "YYYY-MM-DD or M/D/YYYY, e.g. ...".
const char *HowWritten(int type);

}  // namespace cli
