// Forms: windows holding a page of objects that receive events on the one user-interface
// thread, over Qt 6 Widgets.
//
// A form is a top-level window: a menu bar (filled by the menu layer), the host's toolbar,
// and the page, laid out in twips and drawn at the screen's resolution. A subclass builds
// its objects on `page()` in its constructor and overrides the event hooks it needs; the
// hooks see their own events and, as a prefilter, those of the form's objects (events.h).
//
// Life of a form: Open() raises `open`, whose default opens every object (each object's
// `open` handler runs, the form's prefilter first), shows the window and raises `arrive`.
// Close() raises `close`, whose default closes the objects and the window; it runs on every
// close, whatever caused it. The window's own Close command (its title-bar button) arrives
// as `menuAction` with MenuControlClose, whose default is Close(). Destroying a form that is
// still open removes its window without raising events.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

#include "host/forms/events.h"
#include "host/forms/messages.h"
#include "host/forms/objects.h"

class QEventLoop;
class QFocusEvent;
class QIcon;
class QKeyEvent;
class QMouseEvent;
class QMenuBar;
class QToolBar;

namespace host::forms {

class Form : public QObject {
  Q_OBJECT

 public:
  // `pageTwips`: the size of the page, in twips.
  explicit Form(const QString &caption, const QSize &pageTwips);
  ~Form() override;

  QWidget *window() const;
  Page &page() { return *page_; }
  // The form's menu bar, empty until the menu layer fills it.
  QMenuBar *menuBar() const;
  // Shows or hides the menu bar; shown at first.
  void setMenuBarVisible(bool visible);
  // The picture that the window system shows for the form's window.
  void setIcon(const QIcon &icon);
  // This form's strip of the host's toolbar; it follows HideToolBar/ShowToolbar.
  QToolBar *toolbar() const;

  void Open();
  void Close();
  // Makes this form a dialog of `owner`: tied to it for the window system, and shown centred
  // over it by Open(). Called before Open().
  void setOwner(const Form &owner);
  // True from Open() until the window has closed.
  bool isOpen() const { return open_; }
  // The forms that are open now, in the order in which they opened.
  static const std::vector<Form *> &openForms();
  // Blocks the caller in a nested event loop until this form calls FormReturn() or closes;
  // returns at once when the form is not open.
  void Wait();
  // Ends the Wait() in progress; does nothing when no caller waits.
  void FormReturn();
  bool isWaitedOn() const { return waitLoop_ != nullptr; }

  void Maximize();
  void HideToolBar();
  void ShowToolbar();

  // The menus send their commands here: raises `menuAction` with `id`, then its default
  // (Close() for MenuControlClose, nothing for other ids) unless a handler refused it.
  void menuCommand(int id);

  // A length in twips in pixels at this form's scale. The scale follows the screen's
  // resolution and grows with its size by zoom(), 1 to 2; fonts given in points are to be
  // multiplied by zoom() too (the form's own font already is).
  int scale(int twips) const { return qRound(twips * pixelsPerTwip_); }
  // A rectangle of the page, in twips, in pixels of the page's widget where the page draws
  // it now (Page::shown).
  QRect toPixels(const QRect &twips) const;
  double zoom() const { return zoom_; }

 signals:
  // The window has closed (after the `close` handlers).
  void closed();

 protected:
  virtual void open(Event &) {}
  virtual void arrive(Event &) {}
  virtual void close(Event &) {}
  virtual void menuAction(MenuEvent &) {}
  virtual void keyPhysical(KeyEvent &) {}
  virtual void mouseUp(MouseEvent &) {}
  virtual void mouseRightUp(MouseEvent &) {}

  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  friend class UIObject;
  friend class ActiveObject;
  class Window;

  // The form's life (form.cpp).
  void openObjects(UIObject &container);
  void closeObjects(UIObject &container);
  void closeWindow();
  void placeOverOwner();

  // Event routing (form_events.cpp).
  // Routes an object's event (events.h) and runs its default.
  void dispatch(EventKind kind, UIObject &target, Event &event);
  // Runs the form's own hook for `kind`, if it has one.
  void callHook(EventKind kind, Event &event);
  void registerWidget(QWidget *widget, UIObject *object);
  void unregisterWidget(QWidget *widget);
  UIObject *objectAt(QObject *widget) const;
  bool ownsWidget(QObject *watched) const;
  bool keyPressed(QObject *watched, QKeyEvent *key);
  bool mouseReleased(QObject *watched, QMouseEvent *mouse);
  bool mousePressed(QObject *watched, QMouseEvent *mouse);
  void focusMoved(QObject *watched, QFocusEvent *focus, bool in);

  std::unique_ptr<Window> window_;
  QPointer<const Form> owner_;
  QMenuBar *menuBar_;
  QToolBar *toolbar_;
  std::unique_ptr<Page> page_;
  QHash<const QWidget *, UIObject *> objectsByWidget_;
  double zoom_;
  double pixelsPerTwip_;
  const QEvent *lastKey_ = nullptr;
  QPointer<QWidget> lastKeyWidget_;
  bool open_ = false;
  bool closing_ = false;
  bool swallowPress_ = false;
  bool swallowRelease_ = false;
  QEventLoop *waitLoop_ = nullptr;
};

// The object that has the focus.
enum ActionCode { EditCommitField };
class ActiveObject {
 public:
  // The object with the focus, or null.
  UIObject *object() const;
  // Moves the focus to the object that has it, bringing its window forward.
  void MoveTo() const;
  // EditCommitField: commits the pending entry of the object with the focus, running its
  // changeValue before returning; does nothing when that object is no entry or its text
  // is unchanged.
  void Action(ActionCode code) const;
};
inline constexpr ActiveObject Active{};

// Set True, holds back the repainting of every open form until set False, when the forms
// are drawn at once.
void DelayScreenUpdates(bool delay);
// Lets the host handle the events that are pending.
void Sleep();
// The host's toolbar: one for the program, shown in every form; shown at start.
bool ToolbarVisible();

}  // namespace host::forms
