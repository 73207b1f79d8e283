#include "host/forms/form_module.h"

#include <QFile>

#include <dlfcn.h>

#include <string>

#include "host/values/files.h"

namespace host::forms {

namespace {

constexpr char kFactorySymbol[] = "meridane_form_create";
using Factory = decltype(&meridane_form_create);

// dlopen searches the library path for a name without a "/", so a bare name is anchored in
// the working directory.
std::string modulePath(const QString &path) {
  std::string file = host::ResolveFileName(QFile::encodeName(path).toStdString());
  if (file.find('/') == std::string::npos) file.insert(0, "./");
  return file;
}

}  // namespace

void FormModule::Unload::operator()(void *handle) const {
  dlclose(handle);
}

bool FormModule::Open(const QString &path) {
  Close();
  if (path.isEmpty()) return false;
  std::unique_ptr<void, Unload> module(dlopen(modulePath(path).c_str(), RTLD_NOW | RTLD_LOCAL));
  if (!module) return false;
  auto factory = reinterpret_cast<Factory>(dlsym(module.get(), kFactorySymbol));
  if (!factory) return false;
  std::unique_ptr<Form> form(factory());
  if (!form) return false;
  module_ = std::move(module);
  form_ = std::move(form);
  form_->window()->setWindowModality(Qt::ApplicationModal);
  form_->Open();
  return true;
}

void FormModule::Wait() {
  if (form_) form_->Wait();
}

void FormModule::Close() {
  if (form_) form_->Close();
  form_.reset();
  module_.reset();
}

}  // namespace host::forms
