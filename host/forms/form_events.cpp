// Event routing: from the Qt events of a form's widgets to the form's hooks and its objects'
// handlers, in the order that events.h gives.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

#include "host/forms/form.h"

namespace host::forms {

namespace {

bool bubbles(EventKind kind) {
  return kind == EventKind::keyPhysical || kind == EventKind::mouseUp ||
         kind == EventKind::mouseRightUp;
}
}  // namespace

void Form::callHook(EventKind kind, Event &event) {
  switch (kind) {
    case EventKind::open:
      open(event);
      break;
    case EventKind::arrive:
      arrive(event);
      break;
    case EventKind::close:
      close(event);
      break;
    case EventKind::keyPhysical:
      keyPhysical(static_cast<KeyEvent &>(event));
      break;
    case EventKind::mouseUp:
      mouseUp(static_cast<MouseEvent &>(event));
      break;
    case EventKind::mouseRightUp:
      mouseRightUp(static_cast<MouseEvent &>(event));
      break;
    default:
      break;
  }
}

void Form::dispatch(EventKind kind, UIObject &target, Event &event) {
  event.setPreFilter(true);
  callHook(kind, event);
  event.setPreFilter(false);
  if (target.handles(kind)) {
    target.handle(kind, event);
  } else if (bubbles(kind)) {
    UIObject *container = target.container();
    while (container && !container->handles(kind)) container = container->container();
    if (container)
      container->handle(kind, event);
    else
      callHook(kind, event);
  }
  event.finish();
}

void Form::registerWidget(QWidget *widget, UIObject *object) {
  objectsByWidget_[widget] = object;
}

void Form::unregisterWidget(QWidget *widget) {
  objectsByWidget_.remove(widget);
}

UIObject *Form::objectAt(QObject *watched) const {
  for (QWidget *w = qobject_cast<QWidget *>(watched); w && w != window(); w = w->parentWidget()) {
    if (UIObject *object = objectsByWidget_.value(w)) return object;
  }
  return nullptr;
}

bool Form::ownsWidget(QObject *watched) const {
  return watched && watched->isWidgetType() &&
         static_cast<QWidget *>(watched)->window() == window();
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
  if (!open_ || !ownsWidget(watched)) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return keyPressed(watched, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
      return mousePressed(watched, static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
      return mouseReleased(watched, static_cast<QMouseEvent *>(event));
    case QEvent::FocusIn:
      focusMoved(watched, static_cast<QFocusEvent *>(event), true);
      return false;
    case QEvent::FocusOut:
      focusMoved(watched, static_cast<QFocusEvent *>(event), false);
      return false;
    default:
      return false;
  }
}

bool Form::keyPressed(QObject *watched, QKeyEvent *key) {
  // A key that its widget ignores is offered to the widget's parents, as the same event.
  auto *widget = static_cast<QWidget *>(watched);
  const bool passedUp = key == lastKey_ && lastKeyWidget_ && widget != lastKeyWidget_ &&
                        widget->isAncestorOf(lastKeyWidget_);
  lastKey_ = key;
  lastKeyWidget_ = widget;
  if (passedUp) return false;

  UIObject *target = objectAt(watched);
  KeyEvent e(target, key->key(), key->modifiers(), key->text());
  if (target) {
    dispatch(EventKind::keyPhysical, *target, e);
  } else {
    keyPhysical(e);
    e.finish();
  }
  if (e.defaultDisabled()) return true;

  auto *entry = dynamic_cast<EntryField *>(target);
  if (!entry || watched != entry->editor()) return false;
  switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return !entry->commit();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      entry->commit();
      return true;
    case Qt::Key_Escape:
      entry->editor()->setText(entry->Value());
      return true;
    default:
      return false;
  }
}

// The press that a refused focus move belongs to is the next one delivered; its release goes
// with it. Each press settles both, because a release can be lost: while a refusal's modal
// box is up, the window system drops the release of the click that caused it.
bool Form::mousePressed(QObject *, QMouseEvent *mouse) {
  // Only the first delivery; copies passed up to the parents are not spontaneous.
  if (!mouse->spontaneous()) return false;
  swallowRelease_ = std::exchange(swallowPress_, false);
  return swallowRelease_;
}

bool Form::mouseReleased(QObject *watched, QMouseEvent *mouse) {
  if (!mouse->spontaneous()) return false;
  if (std::exchange(swallowRelease_, false)) return true;
  EventKind kind;
  if (mouse->button() == Qt::LeftButton)
    kind = EventKind::mouseUp;
  else if (mouse->button() == Qt::RightButton)
    kind = EventKind::mouseRightUp;
  else
    return false;
  UIObject *target = objectAt(watched);
  MouseEvent e(target);
  if (target) {
    dispatch(kind, *target, e);
  } else {
    callHook(kind, e);
    e.finish();
  }
  return e.defaultDisabled();
}

void Form::focusMoved(QObject *watched, QFocusEvent *focus, bool in) {
  // Focus that comes and goes with the window itself is no move between objects.
  if (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason)
    return;
  UIObject *target = objectAt(watched);
  if (!target) return;
  if (in) {
    Event e(target);
    dispatch(EventKind::arrive, *target, e);
    return;
  }
  // Qt moves the focus before the press that caused it is delivered. When the entry may
  // not be left, the focus goes straight back and that press, with its release, is dropped,
  // so that a click on a radio button chooses nothing.
  auto *entry = dynamic_cast<EntryField *>(target);
  if (!entry || watched != entry->editor() || entry->commit()) return;
  entry->editor()->setFocus(Qt::OtherFocusReason);
  swallowPress_ = focus->reason() == Qt::MouseFocusReason;
}

}  // namespace host::forms
