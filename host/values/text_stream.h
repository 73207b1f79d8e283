// A text file read line by line.
#pragma once

#include <cstdio>
#include <string>

#include "host/values/values.h"

namespace host {

class TextStream {
 public:
  TextStream() = default;
  TextStream(const TextStream &) = delete;
  TextStream &operator=(const TextStream &) = delete;
  ~TextStream() { Close(); }

  // Opens `name` (resolved as in files.h). Only mode "r" is supported. False on failure.
  bool Open(const std::string &name, std::string_view mode);
  // The next line without its end: a line ends at LF or CRLF, and the last line needs no
  // end. Fails when the file is not open or at its end.
  String ReadLine();
  // True when no further line can be read (also when the file is not open).
  bool Eof();
  void Close();

 private:
  std::FILE *file_ = nullptr;
};

}  // namespace host
