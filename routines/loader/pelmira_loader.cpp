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

// Finds `name` in `handle` into `slot`, which stays null when an older library lacks it.
template <typename F>
void ResolveOptional(void *handle, const char *name, F &slot) {
  slot = reinterpret_cast<F>(dlsym(handle, name));
}

// Keeps two entry points that work together only when both are there, so that a caller
// tests one.
template <typename A, typename B>
void BothOrNeither(A &a, B &b) {
  if (a && b) return;
  a = nullptr;
  b = nullptr;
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
  ResolveOptional(handle, "pelmira_set_holidays", found.set_holidays);
  ResolveOptional(handle, "pelmira_holiday_problem", found.holiday_problem);
  ResolveOptional(handle, "pelmira_extra_count", found.extra_count);
  ResolveOptional(handle, "pelmira_extra_at", found.extra_at);
  BothOrNeither(found.extra_count, found.extra_at);
  ResolveOptional(handle, "pelmira_routine_doc", found.routine_doc);
  ResolveOptional(handle, "pelmira_routine_index", found.routine_index);
  ResolveOptional(handle, "pelmira_call_at", found.call_at);
  BothOrNeither(found.routine_index, found.call_at);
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
