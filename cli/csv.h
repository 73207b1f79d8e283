// CSV as the holidays command reads and writes it: records split from text, with the line
// each starts on and why it cannot be read, and a field written so that reading gives it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Record {
  long line = 0;  // where the record starts
  std::vector<std::string> fields;
  std::string problem;  // why the record cannot be read; empty when it can
};

// Splits CSV text into records: fields separated by commas, a record per line. A field in
// double quotes may hold commas, line breaks and doubled quotes; blanks around a field are
// dropped. A \xHH in a field is the byte HH, as CsvField writes control characters. Empty lines are
// skipped. A record that breaks the quoting rules carries a problem, and reading goes on at the
// next line.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);  // a byte-order mark
  }

  // The next record, or false at the end of the text.
  bool Next(Record &record);

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipRestOfLine();
  void SkipBlanks();
  // From the opening quote to after the closing one; false when the text ends first.
  bool ReadQuoted(std::string &field);
  // Up to the next comma or line end, trailing blanks dropped; false on a quote inside.
  bool ReadPlain(std::string &field);

  std::string_view text_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

// Text for one CSV field: control characters but the line break shown as ShowControls shows
// them, and quoted when import would otherwise read it differently.
std::string CsvField(std::string_view text);

}  // namespace cli
