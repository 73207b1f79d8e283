// The English names of the months and weekdays, for every text that names them.
#pragma once

namespace host {

// By month less one: kMonthNames[0] is "January".
inline constexpr const char *kMonthNames[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// By weekday, 0 = Sunday: kDayNames[6] is "Saturday". Their first three letters are the
// short names: "Sun" .. "Sat".
inline constexpr const char *kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};

}  // namespace host
