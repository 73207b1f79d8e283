#include "host/forms/library.h"

#include <dlfcn.h>

#include "host/forms/messages.h"
#include "host/values/files.h"

namespace host::forms {

namespace {

void showLibraryBox(void *, int kind, const char *title, const char *text) {
  const QString t = QString::fromUtf8(title), m = QString::fromUtf8(text);
  if (kind == PELMIRA_MSG_STOP)
    MsgStop(t, m);
  else
    MsgInfo(t, m);
}

const pelmira_host kHost{nullptr, showLibraryBox};

template <class F>
bool find(void *module, const char *name, F &fn) {
  fn = reinterpret_cast<F>(dlsym(module, name));
  return fn != nullptr;
}

}  // namespace

bool Library::Open(const QString &path) {
  Close();
  if (path.isEmpty()) return false;
  std::string file = host::ResolveFileName(path.toStdString());
  // A name without a directory would send dlopen along the library search path.
  if (file.find('/') == std::string::npos) file = "./" + file;
  // The code stays mapped after Close(): the tables go with the opening (pelmira_close), and a
  // library may keep immortal objects of its own that an unmapping would strand.
  module_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!module_) return false;
  if (find(module_, "pelmira_open", entry_.open) && find(module_, "pelmira_close", entry_.close) &&
      find(module_, "pelmira_call", entry_.call) && find(module_, "pelmira_errmsg", entry_.errmsg))
    lib_ = entry_.open(&kHost);
  if (!lib_) {
    dlclose(module_);
    module_ = nullptr;
    return false;
  }
  return true;
}

void Library::Close() {
  if (lib_) entry_.close(lib_);
  lib_ = nullptr;
  if (module_) dlclose(module_);
  module_ = nullptr;
}

pelmira_value Library::call(const std::string &routine, const std::vector<pelmira_value> &args) {
  if (!lib_) throw LibraryFailure(routine + ": the routine library is not open");
  pelmira_value result{};
  const int status =
      entry_.call(lib_, routine.c_str(), args.data(), static_cast<int>(args.size()), &result);
  if (status != PELMIRA_OK) throw LibraryFailure(entry_.errmsg(lib_));
  return result;
}

}  // namespace host::forms
