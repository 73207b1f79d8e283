// Line-by-line reading of a text file.
#include "host/values/text_stream.h"

#include <sys/stat.h>

#include "host/values/files.h"

namespace host {

bool TextStream::Open(const std::string &name, std::string_view mode) {
  Close();
  if (mode != "r") return false;
  file_ = std::fopen(ResolveFileName(name).c_str(), "rb");
  struct stat info;
  // fopen takes a directory on Linux; only reading it fails, so refuse it here.
  if (file_ && (fstat(fileno(file_), &info) != 0 || S_ISDIR(info.st_mode))) Close();
  return file_ != nullptr;
}

String TextStream::ReadLine() {
  if (!file_) throw Failure("the text file is not open");
  if (Eof()) throw Failure("the text file has no further line");
  std::string line;
  int c;
  while ((c = std::getc(file_)) != EOF && c != '\n') line += static_cast<char>(c);
  if (std::ferror(file_)) throw Failure("the text file cannot be read");
  if (c == '\n' && line.ends_with('\r')) line.pop_back();
  return line;
}

bool TextStream::Eof() {
  if (!file_) return true;
  const int c = std::getc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

void TextStream::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace host
