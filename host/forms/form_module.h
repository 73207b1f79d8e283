// Forms kept in modules of their own, opened by path.
//
// A form module is a shared object that exports one factory, `meridane_form_create`, which
// makes the module's form. FormModule loads such a module, opens its form as a window of its
// own, lets the caller wait on it, and closes it again:
//
//   FormModule about;
//   if (!about.Open(path)) { ... }   // false: no such module, or not a form module
//   about.Wait();                    // until the form calls FormReturn() or closes
//   about.Close();                   // closes the window, destroys the form, unloads
//
// The module is found by its path only, never on a library search path: a bare name is a file
// of the working directory, taken without regard to case when the exact name is absent
// (host/values/files.h).
#pragma once

#include <QString>

#include <memory>

#include "host/forms/form.h"

// The factory a form module defines: a new form, not yet opened, owned by the caller.
extern "C" __attribute__((visibility("default"))) host::forms::Form *meridane_form_create();

namespace host::forms {

class FormModule {
 public:
  FormModule() = default;
  FormModule(const FormModule &) = delete;
  FormModule &operator=(const FormModule &) = delete;
  ~FormModule() { Close(); }

  // Loads the module at `path` and opens its form, modal to the program; with an `owner`, as
  // that form's dialog, centred over it. False, with nothing loaded, when the file cannot be
  // loaded, exports no factory, or the factory makes no form.
  bool Open(const QString &path, const Form *owner = nullptr);
  // Blocks until the form calls FormReturn() or closes; returns at once when none is open.
  void Wait();
  // Closes the form if it is still open, destroys it and unloads the module. Does nothing
  // when no module is loaded.
  void Close();

  // The opened form, or null.
  Form *form() const { return form_.get(); }

 private:
  struct Unload {
    void operator()(void *handle) const;
  };

  // Declared first, so that the form is destroyed before its code is unloaded.
  std::unique_ptr<void, Unload> module_;
  std::unique_ptr<Form> form_;
};

}  // namespace host::forms
