// The field texts of the machine-readable formats of --batch and --list.
//
//   TSV   a field holds no tab, line break or control character: a tab is written \t, a line
//         break \n, a carriage return \r, a backslash \\ and another byte below 0x20 or 0x7F
//         \xHH. "a<TAB>b\c" is written "a\tb\\c".
//   JSON  a string as RFC 8259 writes it: '"', '\' and the control characters escaped
//         (\n, \t ... or \u00XX), the rest as UTF-8. The JSON text must be UTF-8, so a byte
//         that begins no valid UTF-8 sequence is written as U+FFFD. "a\"b" is written "a\"b".
#pragma once

#include <string_view>

#include "cli/output.h"

namespace cli {

// The output formats of --batch and --list.
enum class Format { kText, kTsv, kJson };

// Writes `text` as one TSV field.
void PutTsvField(Output &out, std::string_view text);

// Writes `text` as a JSON string, with its quotes.
void PutJsonString(Output &out, std::string_view text);

}  // namespace cli
