// The batch: ROUTINE<TAB>ARG<TAB>... lines in, one result or "error: message" line out, or
// one TSV or JSON record a line that echoes the input.
//
// Built for throughput: input is read in large blocks and cut into lines in place, output
// leaves in large blocks, and a line that gives a result touches the heap nowhere on this
// side of the library.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arg_text.h"
#include "cli/boxes.h"
#include "cli/catalogue.h"
#include "cli/commands.h"
#include "cli/control_text.h"
#include "cli/output.h"
#include "cli/record_text.h"
#include "cli/result_text.h"

namespace cli {

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;
constexpr std::size_t kSmallBlock = std::size_t{1} << 16;

// The size of the input and output buffers: a block, or less for an input file that is
// smaller, so that a short batch (the fuzz target runs thousands) does not fill two
// blocks of memory it never uses. The heap keeps buffers of kSmallBlock for the next run.
std::size_t BufferSizeFor(int fd) {
  struct stat file;
  if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return kBlock;
  const auto size = static_cast<std::size_t>(file.st_size);
  return size < kBlock ? std::max(size + 2, kSmallBlock) : kBlock;
}

// Cuts standard input into lines inside one buffer, which grows only for a line longer than
// itself. What `pending` holds is written out before every read, so that a caller feeding
// lines one by one through a pipe gets each answer before sending the next.
class LineReader {
 public:
  LineReader(int fd, Output &pending, std::size_t size)
      : fd_(fd), pending_(pending), buffer_(size) {}

  // The next line without its line break (nor a carriage return before it), NUL-terminated
  // in place; false at the end of the input or on a read error.
  bool Next(char *&line, std::size_t &size) {
    for (;;) {
      char *const begin = buffer_.data() + start_;
      char *const from = buffer_.data() + scanned_;
      if (void *nl = std::memchr(from, '\n', end_ - scanned_)) {
        char *const end = static_cast<char *>(nl);
        start_ = scanned_ = static_cast<std::size_t>(end + 1 - buffer_.data());
        return Cut(begin, end, line, size);
      }
      scanned_ = end_;
      if (done_) {
        if (start_ == end_) return false;
        start_ = scanned_ = end_;
        return Cut(begin, buffer_.data() + end_, line, size);
      }
      Fill();
    }
  }

  int error() const { return error_; }

 private:
  static bool Cut(char *begin, char *end, char *&line, std::size_t &size) {
    if (end > begin && end[-1] == '\r') --end;
    *end = '\0';
    line = begin;
    size = static_cast<std::size_t>(end - begin);
    return true;
  }

  // Reads the next block behind the unfinished line, keeping room for one NUL.
  void Fill() {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    scanned_ -= start_;
    start_ = 0;
    if (buffer_.size() - end_ < 2) buffer_.resize(buffer_.size() * 2);
    pending_.Flush();
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_ - 1);
      if (n > 0) {
        end_ += static_cast<std::size_t>(n);
        return;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      done_ = true;
      return;
    }
  }

  int fd_;
  Output &pending_;
  std::vector<char> buffer_;
  std::size_t start_ = 0, end_ = 0;
  std::size_t scanned_ = 0;  // no line break in [start_, scanned_)
  bool done_ = false;
  int error_ = 0;
};

class Batch {
 public:
  Batch(const pelmira_loader::EntryPoints &api, pelmira *lib, Output &out,
        const CallOptions &options)
      : api_(api),
        lib_(lib),
        out_(out),
        format_(options.format),
        strict_(options.strict),
        catalogue_(api),
        args_(catalogue_.max_args()) {
    if (!api.call_at) return;
    // The routines by the index that pelmira_call_at takes: the catalogue's, then the extras.
    for (int i = 0, n = api.routine_count(); i < n; ++i) byIndex_.push_back(api.routine_at(i));
    if (api.extra_count)
      for (int i = 0, n = api.extra_count(); i < n; ++i) byIndex_.push_back(api.extra_at(i));
  }

  // Answers line `number`, `size` characters and a NUL after them; false when it gave an
  // error, or a blank result under --strict.
  bool Answer(long long number, char *line, std::size_t size) {
    number_ = number;
    // One pass cuts the fields at their tabs, which become NULs, and so looks for a NUL of the
    // line's own before then. The NUL after the line stops the scan, so that a byte is only
    // compared with a tab and a NUL. The fields are cut even for a line refused, to be echoed.
    texts_.clear();
    bool nul = false;
    char *const end = line + size;
    char *field = line;
    for (char *p = line;; ++p) {
      while (*p != '\t' && *p != '\0') ++p;
      if (*p == '\0' && p != end) {
        nul = true;
        continue;
      }
      const std::size_t length = static_cast<std::size_t>(p - field);
      if (field == line)
        name_ = std::string_view(field, length);
      else
        texts_.push_back({field, length});
      if (p == end) break;
      *p = '\0';
      field = p + 1;
    }
    if (size == 0) return Error("an empty line names no routine");
    if (nul) return Error("the line holds a NUL character");

    const pelmira_routine *routine = Find();
    if (!routine) return Error(catalogue_.Unknown(name_));
    const int count = static_cast<int>(texts_.size());
    if (!ReadAll(*routine, count))
      return Error(ReadArguments(*routine, texts_.data(), count, args_.data()));
    pelmira_value result;
    const int status = api_.call_at ? api_.call_at(lib_, lastIndex_, args_.data(), count, &result)
                                    : api_.call(lib_, routine->name, args_.data(), count, &result);
    if (status != PELMIRA_OK) return Error(api_.errmsg(lib_));
    const bool blank = result.blank && result.type != PELMIRA_NONE;
    if (format_ != Format::kText) {
      Result(result, blank);
    } else if (result.type != PELMIRA_STRING) {
      char *const room = out_.Room(kMaxScalarText + 1);
      char *const written = WriteScalar(result, room);
      *written = '\n';
      out_.Advance(written + 1);
    } else {
      PutValue(out_, result, true);
      out_.Put('\n');
    }
    return !(strict_ && blank);
  }

 private:
  // The routine that the line names, or null. Batches mostly repeat one name, so the last
  // one found is tried first; name_ ends in a NUL, as pelmira_routine_index needs.
  const pelmira_routine *Find() {
    if (last_ && name_ == lastName_) return last_;
    const pelmira_routine *found = nullptr;
    int index = -1;
    if (api_.routine_index) {
      index = api_.routine_index(name_.data());
      if (index >= 0 && static_cast<std::size_t>(index) < byIndex_.size()) found = byIndex_[index];
    } else {
      found = catalogue_.Find(name_);
    }
    if (!found) return nullptr;
    lastName_ = found->name;
    lastIndex_ = index;
    return last_ = found;
  }

  // Reads the line's arguments for `routine`, true when they all fit; a refusal's words are
  // left to ReadArguments, so that a line that reads builds none.
  bool ReadAll(const pelmira_routine &routine, int count) {
    if (count != routine.nargs) return false;
    for (int i = 0; i < count; ++i)
      if (!TryArgument(routine.arg_types[i], texts_[i].text, texts_[i].size, args_[i]))
        return false;
    return true;
  }

  bool Error(std::string_view message) {
    switch (format_) {
      case Format::kText:
        out_.Put("error: ");
        out_.PutEscaped(message);
        out_.Put('\n');
        break;
      case Format::kTsv:
        Begin("error");
        PutTsvField(out_, message);
        End();
        break;
      case Format::kJson:
        Begin("error");
        out_.Put(",\"message\":");
        PutJsonString(out_, message);
        End();
        break;
    }
    return false;
  }

  // The record of a result: its text; in JSON null for a blank or no value.
  void Result(const pelmira_value &result, bool blank) {
    Begin(blank ? "blank" : "ok");
    const bool json = format_ == Format::kJson;
    if (json) out_.Put(",\"result\":");
    if (json && (blank || result.type == PELMIRA_NONE))
      out_.Put("null");
    else if (result.type != PELMIRA_STRING && json) {
      out_.Put('"');  // a scalar's text needs no escape
      PutValue(out_, result, false);
      out_.Put('"');
    } else if (result.type != PELMIRA_STRING)
      PutValue(out_, result, false);
    else if (json)
      PutJsonString(out_, result.blank ? "" : result.as.string);
    else if (!result.blank)
      PutTsvField(out_, result.as.string);
    End();
  }

  // TSV: LINE<TAB>STATUS<TAB>, then the result or message. JSON: {"line":N,"status":S
  void Begin(const char *status) {
    const bool json = format_ == Format::kJson;
    if (json) out_.Put("{\"line\":");
    char *room = out_.Room(kMaxScalarText);
    out_.Advance(std::to_chars(room, room + kMaxScalarText, number_).ptr);
    out_.Put(json ? ",\"status\":\"" : "\t");
    out_.Put(status);
    out_.Put(json ? "\"" : "\t");
  }

  // The line's own fields, and the record's end. TSV: <TAB>ROUTINE<TAB>ARG...; JSON:
  // ,"routine":NAME,"args":[ARG,...]}
  void End() {
    if (format_ == Format::kTsv) {
      out_.Put('\t');
      PutTsvField(out_, name_);
      for (const ArgText &t : texts_) {
        out_.Put('\t');
        PutTsvField(out_, {t.text, t.size});
      }
    } else {
      out_.Put(",\"routine\":");
      PutJsonString(out_, name_);
      out_.Put(",\"args\":[");
      for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (i > 0) out_.Put(',');
        PutJsonString(out_, {texts_[i].text, texts_[i].size});
      }
      out_.Put("]}");
    }
    out_.Put('\n');
  }

  const pelmira_loader::EntryPoints &api_;
  pelmira *lib_;
  Output &out_;
  const Format format_;
  const bool strict_;
  Catalogue catalogue_;
  std::vector<pelmira_value> args_;
  std::vector<ArgText> texts_;
  std::vector<const pelmira_routine *> byIndex_;  // with call_at only
  const pelmira_routine *last_ = nullptr;
  std::string_view lastName_;
  int lastIndex_ = -1;
  std::string_view name_;
  long long number_ = 0;
};

}  // namespace

int RunBatch(const pelmira_loader::EntryPoints &api, const CallOptions &options,
             const char *input) {
  const bool standardInput = std::string_view(input) == "-";
  const std::string inputName = standardInput ? "the input" : ShowControls(input);
  const int fd = standardInput ? STDIN_FILENO : ::open(input, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "pelmira: cannot read %s: %s\n", inputName.c_str(), std::strerror(errno));
    return kExitFailed;
  }
  const std::size_t bufferSize = BufferSizeFor(fd);
  Output out(STDOUT_FILENO, bufferSize);
  BoxTarget boxes{.pending = &out, .api = &api, .quiet = options.quiet};
  const pelmira_host host = BoxesToStandardError(&boxes);
  std::string error;
  pelmira *lib = OpenLibrary(api, host, options.holidays, error);
  if (!lib) {
    std::fprintf(stderr, "pelmira: %s\n", error.c_str());
    if (!standardInput) ::close(fd);
    return kExitFailed;
  }
  boxes.lib = lib;
  int exit = kExitDone;
  try {
    Batch batch(api, lib, out, options);
    LineReader in(fd, out, bufferSize);
    char *line;
    std::size_t size;
    // A reader that has gone (SIGPIPE ignored, so writes fail with EPIPE) ends the batch at
    // once rather than answering input nobody reads.
    while (out.error() == 0 && in.Next(line, size)) {
      ++boxes.line;
      if (!batch.Answer(boxes.line, line, size)) exit = kExitFailed;
    }
    if (in.error()) {
      out.Flush();
      std::fprintf(stderr, "pelmira: cannot read %s: %s\n", inputName.c_str(),
                   std::strerror(in.error()));
      exit = kExitFailed;
    }
  } catch (const std::bad_alloc &) {
    // The answers given so far still go out.
    out.Flush();
    std::fputs("pelmira: out of memory; the batch ends here\n", stderr);
    exit = kExitFailed;
  }
  api.close(lib);
  if (!standardInput) ::close(fd);
  if (!out.Flush()) {
    std::fprintf(stderr, "pelmira: cannot write the output: %s\n", std::strerror(out.error()));
    exit = kExitFailed;
  }
  return exit;
}

}  // namespace cli
