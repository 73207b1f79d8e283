// The batch: ROUTINE<TAB>ARG<TAB>... lines in, one result or "error: message" line out, or
// one TSV or JSON record a line that echoes the input.
//
// Built for throughput: input is read in large blocks and cut into lines in place, output
// leaves in large blocks, and a line that gives a result touches the heap nowhere on this
// side of the library.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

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

// Cuts standard input into lines inside one buffer, which grows only for a line longer than
// itself. What `pending` holds is written out before every read, so that a caller feeding
// lines one by one through a pipe gets each answer before sending the next.
class LineReader {
 public:
  LineReader(int fd, Output &pending) : fd_(fd), pending_(pending), buffer_(kBlock) {}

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
        args_(catalogue_.max_args()) {}

  // Answers line `number`; false when it gave an error, or a blank result under --strict.
  bool Answer(long long number, char *line, std::size_t size) {
    number_ = number;
    // Looked for before the tabs become NULs; the fields are cut even then, to be echoed.
    const bool nul = std::memchr(line, '\0', size) != nullptr;
    texts_.clear();
    char *const end = line + size;
    char *field = static_cast<char *>(std::memchr(line, '\t', size));
    name_ = std::string_view(line, static_cast<std::size_t>((field ? field : end) - line));
    while (field) {
      *field++ = '\0';
      char *next = static_cast<char *>(std::memchr(field, '\t', end - field));
      texts_.push_back({field, static_cast<std::size_t>((next ? next : end) - field)});
      field = next;
    }
    if (size == 0) return Error("an empty line names no routine");
    if (nul) return Error("the line holds a NUL character");

    const pelmira_routine *routine = catalogue_.Find(name_);
    if (!routine) return Error(catalogue_.Unknown(name_));
    const int count = static_cast<int>(texts_.size());
    if (std::string why = ReadArguments(*routine, texts_.data(), count, args_.data()); !why.empty())
      return Error(why);
    pelmira_value result;
    if (api_.call(lib_, routine->name, args_.data(), count, &result) != PELMIRA_OK)
      return Error(api_.errmsg(lib_));
    const bool blank = result.blank && result.type != PELMIRA_NONE;
    if (format_ == Format::kText) {
      PutValue(out_, result, true);
      out_.Put('\n');
    } else {
      Result(result, blank);
    }
    return !(strict_ && blank);
  }

 private:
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
  Output out(STDOUT_FILENO, kBlock);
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
    LineReader in(fd, out);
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
