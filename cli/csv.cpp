#include "cli/csv.h"

#include "cli/control_text.h"

namespace cli {

bool CsvReader::Next(Record &record) {
  for (;;) {
    SkipBlanks();
    if (pos_ >= text_.size()) return false;
    if (!AtLineEnd()) break;
    SkipLineEnd();
  }
  record = Record{line_, {}, {}};
  for (;;) {
    SkipBlanks();
    std::string field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
      if (!ReadQuoted(field)) {
        record.problem = "a quoted field is not closed";
        return true;
      }
      SkipBlanks();
      if (!AtLineEnd() && text_[pos_] != ',') {
        record.problem =
            "text follows the closing quote of a field (a quote inside a quoted field is "
            "written twice: \"\")";
        SkipRestOfLine();
        return true;
      }
    } else if (!ReadPlain(field)) {
      record.problem =
          "a quote inside a field that does not begin with one (put the field in quotes "
          "and write the quote twice: \"\")";
      SkipRestOfLine();
      return true;
    }
    record.fields.push_back(ReadControls(field));
    if (AtLineEnd()) break;
    ++pos_;  // the comma
  }
  SkipLineEnd();
  return true;
}

bool CsvReader::AtLineEnd() const {
  return pos_ >= text_.size() || text_[pos_] == '\n' ||
         (text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n'));
}

void CsvReader::SkipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_, ++line_;
}

void CsvReader::SkipRestOfLine() {
  while (!AtLineEnd()) ++pos_;
  SkipLineEnd();
}

void CsvReader::SkipBlanks() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

bool CsvReader::ReadQuoted(std::string &field) {
  for (++pos_; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    if (c == '"') {
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        field += '"';
        ++pos_;
        continue;
      }
      ++pos_;
      return true;
    }
    if (c == '\n') ++line_;
    field += c;
  }
  return false;
}

bool CsvReader::ReadPlain(std::string &field) {
  const std::size_t start = pos_;
  for (; !AtLineEnd() && text_[pos_] != ','; ++pos_)
    if (text_[pos_] == '"') return false;
  std::size_t end = pos_;
  while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
  field.assign(text_.substr(start, end - start));
  return true;
}

std::string CsvField(std::string_view text) {
  const std::string shown = ShowControls(text, true);
  const std::string_view s = shown;
  const bool plain =
      s.find_first_of(",\"\n") == std::string_view::npos &&
      (s.empty() || (s.front() != ' ' && s.back() != ' '));  // a tab is shown as \x09
  if (plain) return std::string(s);
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

}  // namespace cli
