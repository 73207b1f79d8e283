// One opening of the routine library: the four library-wide tables and the host the library
// shows its boxes through. Created empty by pelmira_open, discarded by pelmira_close.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/values/arrays.h"
#include "host/values/holiday_schema.h"
#include "host/values/tcursor.h"
#include "host/values/values.h"
#include "pelmira.h"
#include "routines/holiday_list.h"

namespace routines {

// The name of the holiday table, opened by this bare name in the working directory.
inline constexpr const char *stSycFhols = host::holiday_schema::kFileName;

class Opening {
 public:
  explicit Opening(const pelmira_host *host) {
    if (host) host_ = *host;
  }

  // Modal boxes; each returns when the host has closed its box.
  void MsgInfo(const std::string &title, const std::string &text) const {
    Show(PELMIRA_MSG_INFO, title, text);
  }
  void MsgStop(const std::string &title, const std::string &text) const {
    Show(PELMIRA_MSG_STOP, title, text);
  }

  // The file of the holiday table: stSycFhols unless the caller named another
  // (pelmira_set_holidays). Naming one forgets the list loaded from the one before.
  void SetHolidayFile(std::string file) {
    holiday_file = std::move(file);
    tcHols.Close();
    dyFhols.Replace({});
  }
  std::string holiday_file = stSycFhols;

  HolidayList dyFhols;
  // The holiday table as last loaded, kept open while it gives no "W" record: a count reads it
  // again only when it has changed since, which reads the same as a scan on every count.
  host::TCursor tcHols;
  // Why the last load of the holiday table failed, "" when it succeeded: the advisory's text is
  // fixed, so its reason is told apart.
  std::string holidayProblem;
  host::DynArray<std::string, host::Number> dyFactor;
  // Where dyFactor holds each key of a weekday digit and a week-ending digit, by the two
  // digits less 1, as of dyFactor.version() == factors_version; null for a missing key.
  // Spares the week number a search of the table on every call.
  const host::Number *factors[7][7] = {};
  unsigned long long factors_version = ~0ULL;
  host::FixedArray<host::String, 7> ayFullDay;   // by DowOrd, 1 = Sunday
  host::FixedArray<host::String, 12> ayFullMth;  // by Month, 1 = January

  // Storage behind the ABI: a string result, the string results of a row call, and the last
  // failure's text. Each keeps its storage from call to call.
  std::string result_text;
  std::vector<std::string> row_texts;
  std::string errmsg;

 private:
  void Show(int kind, const std::string &title, const std::string &text) const;
  pelmira_host host_{nullptr, nullptr};
};

}  // namespace routines
