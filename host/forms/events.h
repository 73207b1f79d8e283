// Events that forms and their objects receive.
//
// Routing. An event meant for an object is shown first to its form's handler as a prefilter
// (`isPreFilter()` true, `target()` the object), then to the object's own handler. Key and
// mouse events that the object has no handler for pass up through its containers to the
// form's handler, now in its own branch (`isPreFilter()` false, `target()` still the object).
// Events meant for the form itself (its open, close and menu commands, a key or a click on
// the bare window) reach its own branch only, with `target()` null. `open`, `arrive`,
// `close`, `newValue`, `changeValue`, `pushButton` and `timer` never pass up.
//
// Default handling. Every event carries the host's own handling of it: opening the form's
// objects, accepting a committed value, closing the form on its Close command, delivering
// a key or a click to the widget under it. `DoDefault()` runs it at that point, at most
// once; `DisableDefault()` refuses it; otherwise it runs after the last handler. For keys
// and clicks, DoDefault only confirms the delivery, which happens after the handlers.
#pragma once

#include <QtCore/qnamespace.h>
#include <QString>

#include <cstdint>
#include <functional>

namespace host::forms {

class UIObject;

// The host's error codes: `peOK` is no error; `CanNotDepart` keeps the focus in an entry.
enum ErrorCode : int16_t { peOK = 0, CanNotDepart = 1 };

// Command ids of `menuAction`. `MenuControlClose` is the window's own Close command (its
// title-bar button); the others are the menu entries of the front end.
enum MenuCommand : int {
  MenuControlClose = 1,
  MenuFileExit = 2,
  MenuHelpContents = 3,
  MenuHelpSearch = 4,
  MenuHelpAbout = 5,
};

class Event {
 public:
  // `target` null: an event for the form itself. `defaultAction` may be empty.
  explicit Event(UIObject *target, std::function<void()> defaultAction = {});
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;
  virtual ~Event() = default;

  bool isPreFilter() const { return preFilter_; }
  UIObject *target() const { return target_; }

  void DoDefault();
  void DisableDefault() { disabled_ = true; }
  bool defaultDisabled() const { return disabled_; }
  void SetErrorCode(ErrorCode code) { error_ = code; }
  ErrorCode errorCode() const { return error_; }

  // For the dispatcher: which branch the next handler runs in, and the end of the chain,
  // which runs the default unless it has run or was refused.
  void setPreFilter(bool on) { preFilter_ = on; }
  void setDefaultAction(std::function<void()> action) { default_ = std::move(action); }
  void finish();

 private:
  UIObject *target_;
  std::function<void()> default_;
  bool preFilter_ = false;
  bool disabled_ = false;
  bool done_ = false;
  ErrorCode error_ = peOK;
};

// `changeValue` (the user commits a changed entry) and `newValue` (a field's value changed,
// by the user or by code).
class ValueEvent : public Event {
 public:
  ValueEvent(UIObject *target, QString value) : Event(target), value_(std::move(value)) {}
  // The proposed value (changeValue), or the new one (newValue).
  const QString &newValue() const { return value_; }
  // changeValue only: commit `value` instead of the proposed one.
  void SetNewValue(QString value) { value_ = std::move(value); }

 private:
  QString value_;
};

// `keyPhysical`: a key pressed while the form or one of its objects has the focus.
class KeyEvent : public Event {
 public:
  KeyEvent(UIObject *target, int key, Qt::KeyboardModifiers modifiers, QString text)
      : Event(target), key_(key), modifiers_(modifiers), text_(std::move(text)) {}
  int key() const { return key_; }  // a Qt::Key
  Qt::KeyboardModifiers modifiers() const { return modifiers_; }
  const QString &text() const { return text_; }  // the character typed, if any

 private:
  int key_;
  Qt::KeyboardModifiers modifiers_;
  QString text_;
};

// `mouseUp` (left button released) and `mouseRightUp` (right button released), over the
// target, or over the bare window when the target is null.
class MouseEvent : public Event {
 public:
  using Event::Event;
};

// `menuAction`: a menu command or the window's own Close command.
class MenuEvent : public Event {
 public:
  explicit MenuEvent(int id) : Event(nullptr), id_(id) {}
  int id() const { return id_; }

 private:
  int id_;
};

}  // namespace host::forms
