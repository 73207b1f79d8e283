#include "host/forms/objects.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "host/forms/form.h"

namespace host::forms {

namespace {

// Wraps a handler of a derived event type; the dispatcher passes only that type.
template <class E>
std::function<void(Event &)> typed(std::function<void(E &)> handler) {
  if (!handler) return {};
  return [handler = std::move(handler)](Event &e) { handler(static_cast<E &>(e)); };
}

// The parts of an entry field, in twips: the edit area runs along the bottom, one line
// 255 high, and the label fills the space above it.
constexpr int kFieldMargin = 22;
constexpr int kFieldBottom = 30;
constexpr int kEditLine = 255;

}  // namespace

UIObject::UIObject(UIObject &container, QString name, QWidget *widget, const QRect &twips)
    : form_(&container.form()),
      container_(&container),
      name_(std::move(name)),
      widget_(widget),
      twips_(twips) {
  widget->setObjectName(name_);
  form_->registerWidget(widget, this);
  place();
}

UIObject::UIObject(Form &form, QString name, QWidget *widget, const QRect &twips)
    : form_(&form), container_(nullptr), name_(std::move(name)), widget_(widget), twips_(twips) {
  widget->setObjectName(name_);
  form_->registerWidget(widget, this);
  place();
}

UIObject::~UIObject() {
  timer_.reset();
  objects_.clear();
  form_->unregisterWidget(widget_);
  delete widget_.data();
}

bool UIObject::Visible() const {
  return widget_ && !widget_->isHidden();
}

void UIObject::setVisible(bool visible) {
  widget_->setVisible(visible);
}

QFont UIObject::font() const {
  return widget_->font();
}

void UIObject::setFont(const QFont &font) {
  widget_->setFont(font);
}

void UIObject::setPosition(const QRect &twips) {
  twips_ = twips;
  place();
  arrange();
}

void UIObject::place() {
  if (container_)
    widget_->setGeometry(container_->pixelsWithin(twips_));
  else
    widget_->setMinimumSize(form_->scale(twips_.width()), form_->scale(twips_.height()));
}

void UIObject::placeAll() {
  place();
  arrange();
  for (const auto &object : objects_) object->placeAll();
}

QPoint UIObject::pageOrigin() const {
  return container_ ? container_->pageOrigin() + twips_.topLeft() : QPoint();
}

QRect UIObject::pixelsWithin(const QRect &twips) const {
  const QRect shown = form_->page().shown(twips.translated(pageOrigin()));
  return shown.translated(-widget_->mapTo(form_->page().widget(), QPoint()));
}

void UIObject::setTimer(int milliseconds) {
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
      Event e(this);
      raise(EventKind::timer, e);
    });
  }
  timer_->start(milliseconds);
}

void UIObject::killTimer() {
  if (timer_) timer_->stop();
}

bool UIObject::timerRunning() const {
  return timer_ && timer_->isActive();
}

void UIObject::setHandler(EventKind kind, std::function<void(Event &)> handler) {
  handlers_[static_cast<std::size_t>(kind)] = std::move(handler);
}

void UIObject::onOpen(std::function<void(Event &)> handler) {
  setHandler(EventKind::open, std::move(handler));
}

void UIObject::onNewValue(std::function<void(ValueEvent &)> handler) {
  setHandler(EventKind::newValue, typed(std::move(handler)));
}

void UIObject::onTimer(std::function<void(Event &)> handler) {
  setHandler(EventKind::timer, std::move(handler));
}

void UIObject::onMouseUp(std::function<void(MouseEvent &)> handler) {
  setHandler(EventKind::mouseUp, typed(std::move(handler)));
}

void UIObject::onMouseRightUp(std::function<void(MouseEvent &)> handler) {
  setHandler(EventKind::mouseRightUp, typed(std::move(handler)));
}

void UIObject::raise(EventKind kind, Event &event) {
  form_->dispatch(kind, *this, event);
}

// The page's widget, which tells the page when the window gives it another size.
class PageWidget : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent *) override {
    if (resized) resized();
  }
};

Page::Page(Form &form, QWidget *parent, const QSize &twips)
    : UIObject(form, "Page", new PageWidget(parent), QRect(QPoint(), twips)) {
  static_cast<PageWidget *>(widget())->resized = [this] { rearrange(); };
}

void Page::setWideningColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  rearrange();
}

void Page::rearrange() {
  const QSize design = widget()->minimumSize();
  const QSize room = widget()->size();
  const int block = columns_.empty() ? design.width()
                                     : std::clamp(room.width(), design.width(),
                                                  int(design.width() * kMostWidening));
  int columnsWidth = 0;
  for (const Column &c : columns_) columnsWidth += c.width;
  growth_.clear();
  for (const Column &c : columns_)
    growth_.push_back((block - design.width()) * c.width / std::max(columnsWidth, 1));
  offset_ = QPoint(std::max(0, (room.width() - block) / 2),
                   std::max(0, (room.height() - design.height()) / 2));
  for (const auto &object : objects()) object->placeAll();
}

int Page::growthBefore(int twips) const {
  int growth = 0;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column &c = columns_[i];
    growth += growth_[i] * std::clamp(twips - c.left, 0, c.width) / c.width;
  }
  return growth;
}

QRect Page::shown(const QRect &twips) const {
  const int left = twips.left(), right = twips.left() + twips.width();
  return QRect(offset_.x() + form().scale(left) + growthBefore(left),
               offset_.y() + form().scale(twips.top()),
               form().scale(twips.width()) + growthBefore(right) - growthBefore(left),
               form().scale(twips.height()));
}

Box::Box(UIObject &container, QString name, const QRect &twips, const QString &caption)
    : UIObject(container, std::move(name), new QGroupBox(caption, container.childArea()), twips) {}

TextObject::TextObject(UIObject &container, QString name, const QRect &twips, const QString &value)
    : UIObject(container, std::move(name), new QLabel(value, container.childArea()), twips) {
  label()->setTextFormat(Qt::PlainText);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TextObject::Value() const {
  return label()->text();
}

void TextObject::setValue(const QString &value) {
  label()->setText(value);
}

void TextObject::setAlignment(Qt::Alignment alignment) {
  label()->setAlignment(alignment);
}

QLabel *TextObject::label() const {
  return static_cast<QLabel *>(widget());
}

TextBox::TextBox(UIObject &container, QString name, const QRect &twips)
    : UIObject(container, std::move(name), new QPlainTextEdit(container.childArea()), twips),
      edit_(static_cast<QPlainTextEdit *>(widget())) {
  edit_->setReadOnly(true);
  edit_->setFocusPolicy(Qt::NoFocus);
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBar(false);
}

QString TextBox::Value() const {
  return edit_->toPlainText();
}

void TextBox::setValue(const QString &value) {
  edit_->setPlainText(value);
}

void TextBox::setVerticalScrollBar(bool on) {
  edit_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

EntryField::EntryField(UIObject &container, QString name, const QRect &twips, int lines)
    : UIObject(container, std::move(name), new QWidget(container.childArea()), twips),
      lines_(lines),
      label_(&add<TextObject>("label", QRect())) {
  // Labels are written for one typeface; in a wider one a long line breaks between words
  // rather than losing its end.
  label_->label()->setWordWrap(true);
  if (lines_ == 1) {
    edit_ = new QLineEdit(widget());
    edit_->setObjectName("edit");
  } else {
    display_ = new QPlainTextEdit(widget());
    display_->setObjectName("edit");
    // Read-only, but the user may select what it shows and copy it.
    display_->setReadOnly(true);
    display_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    display_->setFocusPolicy(Qt::ClickFocus);
    display_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  arrange();
}

void EntryField::arrange() {
  const QRect field = getPosition();
  const int editHeight = lines_ * kEditLine + (lines_ - 1) * 15;
  const int editTop = field.height() - kFieldBottom - editHeight;
  const int width = field.width() - 2 * kFieldMargin;
  // The label may run to the field's right edge: labels are written tight.
  label_->setPosition(QRect(kFieldMargin, 15, field.width() - kFieldMargin, editTop - 30));
  QWidget *editArea = edit_ ? static_cast<QWidget *>(edit_) : display_;
  editArea->setGeometry(pixelsWithin(QRect(kFieldMargin, editTop, width, editHeight)));
}

QString EntryField::editText() const {
  return edit_ ? edit_->text() : display_->toPlainText();
}

void EntryField::show(const QString &value) {
  if (edit_)
    edit_->setText(value);
  else
    display_->setPlainText(value);
}

void EntryField::setValue(const QString &value) {
  value_ = value;
  show(value_);
  ValueEvent e(this, value_);
  raise(EventKind::newValue, e);
}

void EntryField::onChangeValue(std::function<void(ValueEvent &)> handler) {
  setHandler(EventKind::changeValue, typed(std::move(handler)));
}

bool EntryField::commit() {
  if (!hasPendingEdit()) return true;
  ValueEvent e(this, editText());
  e.setDefaultAction([this, &e] {
    value_ = e.newValue();
    show(value_);
    ValueEvent changed(this, value_);
    raise(EventKind::newValue, changed);
  });
  raise(EventKind::changeValue, e);
  return e.errorCode() != CanNotDepart;
}

RadioField::RadioField(UIObject &container, QString name, const QRect &twips, QStringList values,
                       QStringList screenOrder)
    : UIObject(container, std::move(name), new QWidget(container.childArea()), twips),
      values_(std::move(values)),
      group_(new QButtonGroup(widget())) {
  auto *layout = new QVBoxLayout(widget());
  layout->setContentsMargins(form().scale(60), 0, 0, 0);
  layout->setSpacing(0);
  for (const QString &value : screenOrder.isEmpty() ? values_ : screenOrder) {
    auto *button = new QRadioButton(value, widget());
    button->setObjectName(value);
    group_->addButton(button);
    layout->addWidget(button);
    QObject::connect(button, &QRadioButton::toggled, [this, value](bool on) {
      if (on && value != value_) choose(value);
    });
  }
}

void RadioField::setValue(const QString &value) {
  if (!values_.contains(value)) return;
  for (QAbstractButton *button : group_->buttons()) {
    if (button->objectName() != value) continue;
    const bool blocked = button->blockSignals(true);
    button->setChecked(true);
    button->blockSignals(blocked);
  }
  choose(value);
}

void RadioField::choose(const QString &value) {
  value_ = value;
  ValueEvent e(this, value_);
  raise(EventKind::newValue, e);
}

PushButton::PushButton(UIObject &container, QString name, const QRect &twips, const QString &text)
    : UIObject(container, std::move(name), new QPushButton(text, container.childArea()), twips) {
  auto *button = static_cast<QPushButton *>(widget());
  button->setFocusPolicy(Qt::TabFocus);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] {
    Event e(this);
    raise(EventKind::pushButton, e);
  });
}

void PushButton::onPushButton(std::function<void(Event &)> handler) {
  setHandler(EventKind::pushButton, std::move(handler));
}

}  // namespace host::forms
