#include "host/forms/form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace host::forms {

namespace {

std::vector<Form *> &openForms() {
  static std::vector<Form *> forms;
  return forms;
}

bool &toolbarShown() {
  static bool shown = true;
  return shown;
}

bool bubbles(EventKind kind) {
  return kind == EventKind::keyPhysical || kind == EventKind::mouseUp ||
         kind == EventKind::mouseRightUp;
}

// Qt passes fractional device pixel ratios through (1.5 at 144 dots per inch). They put a
// one-pixel frame between device pixels, where a text area's viewport paints over it. Forms
// scale by the screen's resolution themselves (toPixels), so whole ratios lose nothing. The
// policy must be set before the application object exists, hence when the host is loaded.
[[maybe_unused]] const bool wholePixelRatios = [] {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  return true;
}();

// Screens grow; the design was drawn for a desktop 768 pixels high at 96 dots per inch,
// 8 inches.
double zoomFor(const QScreen *screen) {
  if (!screen) return 1.0;
  const double inches = screen->availableGeometry().height() / screen->logicalDotsPerInch();
  return std::clamp(inches / 8.0, 1.0, 2.0);
}

// The host's edit commands, sent to whatever widget has the focus.
void addEditAction(QToolBar *toolbar, const QString &text, const char *slot) {
  QAction *action = toolbar->addAction(text);
  QObject::connect(action, &QAction::triggered, [slot] {
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->metaObject()->indexOfSlot(QByteArray(slot) + "()") >= 0)
      QMetaObject::invokeMethod(focus, slot);
  });
}

}  // namespace

// The form's window. The window's own Close command becomes a menu command of the form,
// whose default closes it through Close(), so that `close` runs on every close.
class Form::Window : public QWidget {
 public:
  explicit Window(Form &form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent *event) override {
    if (form_.closing_ || !form_.open_) {
      event->accept();
      return;
    }
    // Close() inside this event cannot close the window again; the event decides.
    form_.menuCommand(MenuControlClose);
    event->setAccepted(!form_.open_);
  }

 private:
  Form &form_;
};

Form::Form(const QString &caption, const QSize &pageTwips)
    : window_(std::make_unique<Window>(*this)) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  zoom_ = zoomFor(screen);
  pixelsPerTwip_ = (screen ? screen->logicalDotsPerInch() : 96.0) / 1440.0 * zoom_;
  QFont font = window_->font();
  font.setPointSizeF(font.pointSizeF() * zoom_);
  window_->setFont(font);
  window_->setWindowTitle(caption);

  auto *layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(window_.get());
  layout->setMenuBar(menuBar_);
  toolbar_ = new QToolBar(window_.get());
  toolbar_->setObjectName("HostToolbar");
  addEditAction(toolbar_, tr("Cut"), "cut");
  addEditAction(toolbar_, tr("Copy"), "copy");
  addEditAction(toolbar_, tr("Paste"), "paste");
  toolbar_->setHidden(!toolbarShown());
  layout->addWidget(toolbar_);
  page_ = std::make_unique<Page>(*this, window_.get(), pageTwips);
  layout->addWidget(page_->widget(), 1);

  openForms().push_back(this);
  qApp->installEventFilter(this);
}

Form::~Form() {
  qApp->removeEventFilter(this);
  std::erase(openForms(), this);
  if (waitLoop_) waitLoop_->quit();
  page_.reset();
}

QWidget *Form::window() const {
  return window_.get();
}
QMenuBar *Form::menuBar() const {
  return menuBar_;
}
QToolBar *Form::toolbar() const {
  return toolbar_;
}

QRect Form::toPixels(const QRect &twips) const {
  return page_->shown(twips);
}

void Form::Open() {
  if (open_) return;
  open_ = true;
  Event opening(nullptr, [this] { openObjects(*page_); });
  open(opening);
  opening.finish();
  if (!open_) return;
  if (!window_->isVisible()) {
    if (owner_) placeOverOwner();
    window_->show();
  }
  Event arriving(nullptr);
  arrive(arriving);
  arriving.finish();
}

void Form::setOwner(const Form &owner) {
  owner_ = &owner;
  window_->setWindowFlag(Qt::Dialog);
}

void Form::placeOverOwner() {
  window_->adjustSize();
  QRect placed(QPoint(), window_->size());
  placed.moveCenter(owner_->window()->geometry().center());
  window_->move(placed.topLeft());
  window_->winId();
  window_->windowHandle()->setTransientParent(owner_->window()->windowHandle());
}

void Form::openObjects(UIObject &object) {
  Event e(&object);
  dispatch(EventKind::open, object, e);
  // By index: an open handler may add objects.
  for (std::size_t i = 0; i < object.objects().size(); ++i) openObjects(*object.objects()[i]);
}

void Form::Close() {
  if (!open_ || closing_) return;
  closing_ = true;
  Event closing(nullptr, [this] {
    closeObjects(*page_);
    closeWindow();
  });
  close(closing);
  closing.finish();
  closing_ = false;
}

void Form::closeObjects(UIObject &object) {
  for (std::size_t i = 0; i < object.objects().size(); ++i) closeObjects(*object.objects()[i]);
  object.killTimer();
  Event e(&object);
  dispatch(EventKind::close, object, e);
}

void Form::closeWindow() {
  open_ = false;
  window_->close();
  FormReturn();
  emit closed();
}

void Form::Wait() {
  if (!open_ || waitLoop_) return;
  QEventLoop loop;
  waitLoop_ = &loop;
  loop.exec();
  if (waitLoop_ == &loop) waitLoop_ = nullptr;
}

void Form::FormReturn() {
  if (!waitLoop_) return;
  waitLoop_->quit();
  waitLoop_ = nullptr;
}

void Form::Maximize() {
  window_->showMaximized();
}

void Form::HideToolBar() {
  toolbarShown() = false;
  for (Form *form : openForms()) form->toolbar_->hide();
}

void Form::ShowToolbar() {
  toolbarShown() = true;
  for (Form *form : openForms()) form->toolbar_->show();
}

void Form::menuCommand(int id) {
  MenuEvent e(id);
  if (id == MenuControlClose) e.setDefaultAction([this] { Close(); });
  menuAction(e);
  e.finish();
}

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
  for (QWidget *w = qobject_cast<QWidget *>(watched); w && w != window_.get();
       w = w->parentWidget()) {
    if (UIObject *object = objectsByWidget_.value(w)) return object;
  }
  return nullptr;
}

bool Form::ownsWidget(QObject *watched) const {
  return watched && watched->isWidgetType() &&
         static_cast<QWidget *>(watched)->window() == window_.get();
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

UIObject *ActiveObject::object() const {
  QWidget *focus = QApplication::focusWidget();
  for (Form *form : openForms()) {
    if (form->ownsWidget(focus)) return form->objectAt(focus);
  }
  return nullptr;
}

void ActiveObject::MoveTo() const {
  QWidget *focus = QApplication::focusWidget();
  if (!focus || !object()) return;
  focus->activateWindow();
  focus->setFocus(Qt::OtherFocusReason);
}

void ActiveObject::Action(ActionCode code) const {
  if (code != EditCommitField) return;
  if (auto *entry = dynamic_cast<EntryField *>(object())) entry->commit();
}

void DelayScreenUpdates(bool delay) {
  for (Form *form : openForms()) form->window()->setUpdatesEnabled(!delay);
}

void Sleep() {
  QCoreApplication::processEvents();
}

bool ToolbarVisible() {
  return toolbarShown();
}

}  // namespace host::forms
