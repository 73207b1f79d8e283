// The objects on a form's page.
//
// Every object has a name, which is also the Qt object name of its widget, a position and
// size in twips (1/1440 inch) within its container, and a visibility of its own. The form's
// page is the outermost container; boxes and entry fields hold further objects. A container
// owns the objects made with its `add<T>(...)`:
//
//   auto &run = form.page().add<PushButton>("RunBTN", QRect(7680, 3300, 960, 315), "Run");
//   run.onPushButton([&](Event &) { ... });
//
// Each object takes at most one handler per event; events.h says in which order the form
// and the object see an event.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/forms/events.h"

class QButtonGroup;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace host::forms {

class Form;

enum class EventKind {
  open,
  arrive,
  close,
  newValue,
  changeValue,
  pushButton,
  keyPhysical,
  mouseUp,
  mouseRightUp,
  timer,
};
inline constexpr std::size_t kEventKinds = static_cast<std::size_t>(EventKind::timer) + 1;

class UIObject {
 public:
  UIObject(const UIObject &) = delete;
  UIObject &operator=(const UIObject &) = delete;
  virtual ~UIObject();

  const QString &name() const { return name_; }
  Form &form() const { return *form_; }
  UIObject *container() const { return container_; }  // null for the page
  QWidget *widget() const { return widget_; }

  // The object's own flag; it is on screen when its containers are shown too.
  bool Visible() const;
  void setVisible(bool visible);
  // The font of the object's texts; the objects inside it take it on unless given their own.
  QFont font() const;
  void setFont(const QFont &font);
  // x, y, width and height in twips, x and y within the container.
  QRect getPosition() const { return twips_; }
  void setPosition(const QRect &twips);

  // Raises `timer` every `milliseconds` until killTimer(); a second setTimer restarts it.
  void setTimer(int milliseconds);
  void killTimer();
  bool timerRunning() const;

  void onOpen(std::function<void(Event &)> handler);
  void onNewValue(std::function<void(ValueEvent &)> handler);
  void onTimer(std::function<void(Event &)> handler);
  void onMouseUp(std::function<void(MouseEvent &)> handler);
  void onMouseRightUp(std::function<void(MouseEvent &)> handler);

  template <class T, class... Args>
  T &add(Args &&...args) {
    auto object = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
    T &ref = *object;
    objects_.push_back(std::move(object));
    return ref;
  }
  const std::vector<std::unique_ptr<UIObject>> &objects() const { return objects_; }

  // For the form's dispatcher.
  bool handles(EventKind kind) const { return static_cast<bool>(handler(kind)); }
  void handle(EventKind kind, Event &event) const { handler(kind)(event); }
  // The widget that objects placed in this one are children of.
  virtual QWidget *childArea() const { return widget_; }
  // A rectangle given in twips within this object, in pixels of this object's widget, where
  // the page draws it now.
  QRect pixelsWithin(const QRect &twips) const;

 protected:
  UIObject(UIObject &container, QString name, QWidget *widget, const QRect &twips);
  UIObject(Form &form, QString name, QWidget *widget, const QRect &twips);  // the page

  // Lays out what the object draws inside itself after its size changed.
  virtual void arrange() {}
  void setHandler(EventKind kind, std::function<void(Event &)> handler);
  const std::function<void(Event &)> &handler(EventKind kind) const {
    return handlers_[static_cast<std::size_t>(kind)];
  }
  // Sends `event` along its route (events.h) and then runs its default.
  void raise(EventKind kind, Event &event);

 private:
  friend class Page;
  void place();
  // Places the object and everything in it again, after the page changed its shape.
  void placeAll();
  // The object's top left corner on the page, in twips.
  QPoint pageOrigin() const;

  Form *form_;
  UIObject *container_;
  QString name_;
  QPointer<QWidget> widget_;
  QRect twips_;
  std::array<std::function<void(Event &)>, kEventKinds> handlers_;
  std::vector<std::unique_ptr<UIObject>> objects_;
  std::unique_ptr<QTimer> timer_;
};

// The form's page, container of every other object. Its widget fills the window, no smaller
// than the design; the page keeps the design's arrangement and sits centred in the window.
// Where the window is wider, the page widens by up to kMostWidening times: the columns named
// by setWideningColumns share the extra width in proportion to their own, so that an object
// across a column widens with it and one beside it moves over.
class Page : public UIObject {
 public:
  static constexpr double kMostWidening = 1.6;
  struct Column {
    int left, width;  // twips
  };

  Page(Form &form, QWidget *parent, const QSize &twips);
  void setWideningColumns(std::vector<Column> columns);
  // A rectangle of the page, in twips, in pixels of the page's widget where it is drawn now.
  QRect shown(const QRect &twips) const;

 private:
  // The pixels that the columns left of `twips` have grown by.
  int growthBefore(int twips) const;
  void rearrange();

  std::vector<Column> columns_;
  std::vector<int> growth_;  // pixels, per column
  QPoint offset_;            // of the design's top left corner, pixels
};

// A framed box with a caption; it holds other objects.
class Box : public UIObject {
 public:
  Box(UIObject &container, QString name, const QRect &twips, const QString &caption = {});
};

// A text object: one or more lines of fixed text.
class TextObject : public UIObject {
 public:
  TextObject(UIObject &container, QString name, const QRect &twips, const QString &value = {});
  QString Value() const;
  void setValue(const QString &value);
  // Where the text stands in the object: at the top left unless set.
  void setAlignment(Qt::Alignment alignment);
  QLabel *label() const;
};

// A text box: text that wraps at the box's width, with a vertical scroll bar that can be
// switched on or off. The user reads it and cannot change it.
class TextBox : public UIObject {
 public:
  TextBox(UIObject &container, QString name, const QRect &twips);
  QString Value() const;
  void setValue(const QString &value);
  void setVerticalScrollBar(bool on);

 private:
  QPlainTextEdit *edit_;
};

// An unbound entry field: a label text object above an edit area, which runs along the
// bottom of the field. With one line the user types into the area and commits the text by
// leaving the entry (Tab, a click on another object that takes the focus), by Enter, or
// through Active.Action(EditCommitField); Escape undoes the typing. A changed text raises
// `changeValue` with the proposed value; unless the handler refuses it, the entry takes the
// value and raises `newValue`. A taller area only shows values (text breaks included); the
// user may select them with the mouse or the keyboard and copy them, not change them.
class EntryField : public UIObject {
 public:
  EntryField(UIObject &container, QString name, const QRect &twips, int lines = 1);

  TextObject &label() { return *label_; }
  // The committed value; empty text is a blank.
  const QString &Value() const { return value_; }
  bool isBlank() const { return value_.isEmpty(); }
  // Sets the value by code: no changeValue, then newValue. An empty value blanks it.
  void setValue(const QString &value);
  // The text in the edit area, committed or not.
  QString editText() const;
  bool hasPendingEdit() const { return edit_ && editText() != value_; }

  void onChangeValue(std::function<void(ValueEvent &)> handler);

  // Commits a changed text (changeValue, then newValue unless refused). False when the
  // handler kept the focus in the entry (CanNotDepart); true otherwise.
  bool commit();
  // The one-line edit area; null for a display field.
  QLineEdit *editor() const { return edit_; }

 private:
  void arrange() override;
  void show(const QString &value);

  int lines_;
  TextObject *label_;
  QLineEdit *edit_ = nullptr;
  QPlainTextEdit *display_ = nullptr;
  QString value_;
};

// A radio-button field: a fixed list of values, one button per value labelled with it.
// `screenOrder` lists the values from top to bottom (empty: the list order). Choosing a
// button, by the user or by code, raises `newValue`.
class RadioField : public UIObject {
 public:
  RadioField(UIObject &container, QString name, const QRect &twips, QStringList values,
             QStringList screenOrder = {});
  const QString &Value() const { return value_; }
  // Sets the value by code and raises newValue, also when it was already chosen. A value not
  // in the list is ignored.
  void setValue(const QString &value);
  const QStringList &values() const { return values_; }

 private:
  void choose(const QString &value);

  QStringList values_;
  QButtonGroup *group_;
  QString value_;
};

// A push button. It does not take the focus when clicked, so the entry in hand keeps it.
class PushButton : public UIObject {
 public:
  PushButton(UIObject &container, QString name, const QRect &twips, const QString &text);
  void onPushButton(std::function<void(Event &)> handler);
};

}  // namespace host::forms
