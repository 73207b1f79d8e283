#include "host/forms/form_module.h"

#include <QFile>

#include <dlfcn.h>

#include <string>

#include "host/values/files.h"
#include "pelmira_loader.h"

namespace host::forms {

namespace {

constexpr char kFactorySymbol[] = "meridane_form_create";
using Factory = decltype(&meridane_form_create);

std::string modulePath(const QString &path) {
  return pelmira_loader::ModulePath(host::ResolveFileName(QFile::encodeName(path).toStdString()));
}

}  // namespace

void FormModule::Unload::operator()(void *handle) const {
  dlclose(handle);
}

bool FormModule::Open(const QString &path, const Form *owner) {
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
  if (owner) form_->setOwner(*owner);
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
