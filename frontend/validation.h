// Entry checks: which entry is validated as which type on which page, and the readers of
// what the user types.
//
// A rule names an entry, a mode and the routines of that mode on whose pages the entry
// must hold a value of one type. An empty entry passes every check and stays blank; a
// value that passes is taken over in its display form.
#pragma once

#include <QString>

#include <initializer_list>

#include "host/values/values.h"

namespace orlavo {

enum class EntryType { SmallInt, Date, Time, Number };

struct Rule {
  int entry;  // 1 to 3
  const char *mode;
  std::initializer_list<const char *> routines;
  EntryType type;
};

// The rule for `entry` on the page of `routine` in `mode`; null when the entry is taken as
// typed there.
const Rule *FindRule(int entry, const QString &mode, const QString &routine);

// The message shown when a value is not of `type`: "Please enter a date value." ...
QString RefusalMessage(EntryType type);

// The readers. Blanks around the text are ignored; empty text gives a blank value; text
// that is refused throws host::Failure.
//
// ReadSmallInt: a whole number from -32768 to 32767, optionally signed: "12", "-7";
// refuses "1.5", "40000".
host::SmallInt ReadSmallInt(const QString &text);
// ReadDate: the grammar's kWorkbenchDates, "M/D/YY" (00 to 49 are 2000 to 2049, 50 to 99
// are 1950 to 1999), "M/D/YYYY" or "YYYY-MM-DD", a day that its month has: "6/18/95",
// "1995-06-18"; refuses "2/30/1995".
host::Date ReadDate(const QString &text);
// ReadTime: the grammar's kWorkbenchTimes, "h:mm[:ss] AM|PM" or 24-hour "HH:MM[:SS]":
// "2:30 PM", "14:30:15"; refuses "25:00", "x".
host::Time ReadTime(const QString &text);
// ReadNumber: the grammar's kPlainDecimal, decimals with an optional sign: "12.5", "-.25";
// refuses "1e3", "abc".
host::Number ReadNumber(const QString &text);

// The value of `text` as `type`, written in its display form ("6/18/1995", "2:30:00 PM");
// empty for empty text. Throws host::Failure when the text is refused.
QString Normalise(EntryType type, const QString &text);

}  // namespace orlavo
