#include "host/forms/library.h"

#include <QFile>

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

}  // namespace

bool Library::Open(const QString &path) {
  Close();
  if (path.isEmpty()) return false;
  std::string why;  // the workbench shows its own message for every failure
  if (!module_.Load(host::ResolveFileName(QFile::encodeName(path).toStdString()), why))
    return false;
  lib_ = module_.entries().open(&kHost);
  if (!lib_) module_.Unload();
  return lib_ != nullptr;
}

void Library::Close() {
  if (lib_) module_.entries().close(lib_);
  lib_ = nullptr;
  module_.Unload();
}

int Library::indexOf(std::string_view name) const {
  if (!lib_) return -1;
  const pelmira_loader::EntryPoints &entries = module_.entries();
  for (int i = 0, count = entries.routine_count(); i < count; ++i) {
    const pelmira_routine *declared = entries.routine_at(i);
    if (declared && declared->name && name == declared->name) return i;
  }
  return -1;
}

const pelmira_routine *Library::routine(std::string_view name) const {
  const int i = indexOf(name);
  return i < 0 ? nullptr : module_.entries().routine_at(i);
}

const struct pelmira_routine_doc *Library::routineDoc(std::string_view name) const {
  const int i = indexOf(name);
  const pelmira_loader::EntryPoints &entries = module_.entries();
  return i < 0 || !entries.routine_doc ? nullptr : entries.routine_doc(i);
}

pelmira_value Library::call(const std::string &routine, const std::vector<pelmira_value> &args) {
  if (!lib_) throw LibraryFailure(routine + ": the routine library is not open");
  pelmira_value result{};
  const int status = module_.entries().call(lib_, routine.c_str(), args.data(),
                                            static_cast<int>(args.size()), &result);
  if (status != PELMIRA_OK) throw LibraryFailure(module_.entries().errmsg(lib_));
  return result;
}

}  // namespace host::forms
