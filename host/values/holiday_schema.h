// The holiday table's schema: the one place that names its file, its table and its fields.
//
// "SYCFHOLS.DB" is an SQLite file holding the table SYCFHOLS, one record per holiday:
// HOLDATE (the date as YYYY-MM-DD text, the primary key), DESCRIPTION (any text) and
// HOLSTAT (one character, "W" for a holiday that falls on a working day). The library reads
// it through a TCursor, which opens the table named by the file's stem; the holidays tool
// writes and lists it.
#pragma once

#include <string_view>

namespace host::holiday_schema {

// The file, opened by this bare name in the working directory.
inline constexpr const char *kFileName = "SYCFHOLS.DB";
inline constexpr const char *kTableName = "SYCFHOLS";
inline constexpr const char *kHolDate = "HOLDATE";
inline constexpr const char *kDescription = "DESCRIPTION";
inline constexpr const char *kHolStat = "HOLSTAT";
// The HOLSTAT of a holiday that falls on a working day.
inline constexpr const char *kWorkingDay = "W";

// A TCursor opens table NAME of the file NAME.DB.
static_assert(std::string_view(kFileName).starts_with(kTableName) &&
              std::string_view(kFileName).substr(std::string_view(kTableName).size()) == ".DB");

}  // namespace host::holiday_schema
