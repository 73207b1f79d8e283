#include "pelmira_loader.h"

#include <dlfcn.h>

namespace pelmira_loader {

namespace {

// Finds `name` in `handle` into `slot`; false with `error` when the library lacks it.
template <typename F>
bool Resolve(void *handle, const char *name, F &slot, const std::string &path, std::string &error) {
  void *symbol = dlsym(handle, name);
  if (!symbol) {
    error =
        "cannot use the library " + path + ": it has no " + name + " (is it the Pelmira library?)";
    return false;
  }
  slot = reinterpret_cast<F>(symbol);
  return true;
}

}  // namespace

std::string ModulePath(std::string_view path) {
  // dlopen searches the system's library path for a name without a "/"; a user who names a
  // file means the one in front of them.
  if (path.find('/') != std::string_view::npos) return std::string(path);
  return "./" + std::string(path);
}

bool PelmiraModule::Load(std::string_view path, std::string &error) {
  return LoadFile(ModulePath(path), error);
}

bool PelmiraModule::LoadBySystemSearch(std::string_view name, std::string &error) {
  return LoadFile(std::string(name), error);
}

bool PelmiraModule::LoadFile(const std::string &file, std::string &error) {
  Unload();
  void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char *why = dlerror();
    error = "cannot open the library " + file + ": " + (why ? why : "unknown reason");
    return false;
  }
  EntryPoints found{};
  if (!(Resolve(handle, "pelmira_open", found.open, file, error) &&
        Resolve(handle, "pelmira_close", found.close, file, error) &&
        Resolve(handle, "pelmira_call", found.call, file, error) &&
        Resolve(handle, "pelmira_errmsg", found.errmsg, file, error) &&
        Resolve(handle, "pelmira_routine_count", found.routine_count, file, error) &&
        Resolve(handle, "pelmira_routine_at", found.routine_at, file, error))) {
    dlclose(handle);
    return false;
  }
  found.set_holidays =
      reinterpret_cast<decltype(found.set_holidays)>(dlsym(handle, "pelmira_set_holidays"));
  found.holiday_problem =
      reinterpret_cast<decltype(found.holiday_problem)>(dlsym(handle, "pelmira_holiday_problem"));
  // Either both extra entry points or neither, so that a caller tests one.
  found.extra_count =
      reinterpret_cast<decltype(found.extra_count)>(dlsym(handle, "pelmira_extra_count"));
  found.extra_at = reinterpret_cast<decltype(found.extra_at)>(dlsym(handle, "pelmira_extra_at"));
  if (!found.extra_count || !found.extra_at) {
    found.extra_count = nullptr;
    found.extra_at = nullptr;
  }
  found.routine_doc =
      reinterpret_cast<decltype(found.routine_doc)>(dlsym(handle, "pelmira_routine_doc"));
  found.routine_index =
      reinterpret_cast<decltype(found.routine_index)>(dlsym(handle, "pelmira_routine_index"));
  found.call_at = reinterpret_cast<decltype(found.call_at)>(dlsym(handle, "pelmira_call_at"));
  if (!found.routine_index || !found.call_at) {
    found.routine_index = nullptr;
    found.call_at = nullptr;
  }
  handle_ = handle;
  entries_ = found;
  return true;
}

void PelmiraModule::Unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  entries_ = {};
}

}  // namespace pelmira_loader
