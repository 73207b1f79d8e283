// Control characters made visible, so that text from a file or a command line can neither
// cut a line short (a NUL) nor steer the terminal (an escape sequence), and can be read back.
//
// A byte below 0x20 or the byte 0x7F is written \xHH with two upper-case hex digits; a
// backslash that would otherwise begin such a form is written \x5C. "a\x01b" (with the byte
// 0x01) shows as "a\x01b" (four characters for the byte); "C:\dir" stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// `text` with its control characters shown; line breaks stay as they are when
// `keepLineBreaks`, as inside a quoted CSV field.
std::string ShowControls(std::string_view text, bool keepLineBreaks = false);

// The reverse of ShowControls: every \xHH (two hex digits, either case) becomes its byte.
// "a\x09b" is "a<TAB>b"; "\x4" and "\xZZ" stay as they are.
std::string ReadControls(std::string_view text);

}  // namespace cli
