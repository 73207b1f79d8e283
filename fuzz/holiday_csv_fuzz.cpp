// The holiday CSV reader on any text, and the round trip of a file that imports: the table
// written from it lists the same holidays, and that listing imports back to them unchanged.
#include <map>
#include <string>

#include "cli/csv.h"
#include "cli/holiday_table.h"
#include "fuzz/input.h"

using fuzz::Require;

namespace {

using Holidays = std::map<std::string, cli::Holiday>;

// The holidays of `text` as import reads them; false when import would refuse it.
bool Import(std::string_view text, Holidays &holidays) {
  cli::CsvReader reader(text);
  cli::Record record;
  bool ok = true;
  long last = 0;
  for (bool first = true; reader.Next(record); first = false) {
    Require(record.line > last);  // records come in the order of their lines
    last = record.line;
    if (first && cli::IsHeader(record)) continue;
    cli::Holiday holiday;
    const std::string problem = cli::ReadHoliday(record, holiday);
    Require(record.problem.empty() || !problem.empty());
    if (!problem.empty() || !holidays.emplace(holiday.date, holiday).second) ok = false;
  }
  return ok;
}

// The table's text as list writes it.
std::string List(const std::string &db, Holidays &listed) {
  cli::TableReader table;
  Require(table.Open(db).empty());
  Require(table.Select().empty());
  std::string text = "date,description,status\n";
  cli::Holiday h;
  std::string previous;
  while (table.Next(h)) {
    Require(h.date > previous);  // in date order, each date once
    previous = h.date;
    text += cli::CsvField(h.date) + "," + cli::CsvField(h.description) + "," +
            cli::CsvField(h.status) + "\n";
    listed.emplace(h.date, h);
  }
  Require(table.Problem().empty());
  return text;
}

bool SameHolidays(const Holidays &a, const Holidays &b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->second.date != j->second.date || i->second.description != j->second.description ||
        i->second.status != j->second.status)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const fuzz::ScratchDir dir;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  Holidays imported;
  if (!Import(text, imported)) return 0;

  const std::string db = dir.path() / "SYCFHOLS.DB";
  Require(cli::ReplaceTable(db, dir.path() / "holidays.csv", imported).empty());
  Holidays listed;
  const std::string listing = List(db, listed);
  Require(SameHolidays(imported, listed));
  Holidays again;
  Require(Import(listing, again));
  Require(SameHolidays(imported, again));
  return 0;
}
