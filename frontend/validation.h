// Entry checks: the readers of what the user types, and the message for a refused value.
//
// Which type an entry must hold is its page's (pages.h). An empty entry passes every check
// and stays blank; a value that passes is taken over in its display form.
#pragma once

#include <QString>

#include "frontend/pages.h"
#include "host/values/values.h"

namespace orlavo {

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
