#include "host/forms/form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace host::forms {

namespace {

std::vector<Form *> &openList() {
  static std::vector<Form *> forms;
  return forms;
}

bool &toolbarShown() {
  static bool shown = true;
  return shown;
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

  qApp->installEventFilter(this);
}

Form::~Form() {
  qApp->removeEventFilter(this);
  std::erase(openList(), this);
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

void Form::setIcon(const QIcon &icon) {
  window_->setWindowIcon(icon);
}

void Form::setMenuBarVisible(bool visible) {
  menuBar_->setVisible(visible);
}

const std::vector<Form *> &Form::openForms() {
  return openList();
}

QRect Form::toPixels(const QRect &twips) const {
  return page_->shown(twips);
}

void Form::Open() {
  if (open_) return;
  open_ = true;
  openList().push_back(this);
  // The host's toolbar may have changed since the form was made.
  toolbar_->setHidden(!toolbarShown());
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
  std::erase(openList(), this);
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
  for (Form *form : openList()) form->toolbar_->hide();
}

void Form::ShowToolbar() {
  toolbarShown() = true;
  for (Form *form : openList()) form->toolbar_->show();
}

void Form::menuCommand(int id) {
  MenuEvent e(id);
  if (id == MenuControlClose) e.setDefaultAction([this] { Close(); });
  menuAction(e);
  e.finish();
}

bool ToolbarVisible() {
  return toolbarShown();
}

}  // namespace host::forms
