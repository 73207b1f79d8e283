#include "workbench_fixture.h"

#include <QFile>
#include <QPushButton>

namespace testing_workbench {

using namespace host::forms;

QString builtLibrary() {
  return qEnvironmentVariable("PELMIRA_LIBRARY");
}

QString echoLibrary() {
  return ECHO_LIBRARY;
}

QByteArray standardIni(const QString &library) {
  return "[ORLAVO]\nstPelmira=" + library.toUtf8() + "\nstQuisset=quisset.so\n";
}

Workbench::Workbench(std::optional<QByteArray> ini, const QString &iniName)
    : previousDir_(QDir::currentPath()) {
  if (ini) {
    QFile file(dir_.filePath(iniName));
    if (file.open(QIODevice::WriteOnly)) file.write(*ini);
  }
  QDir::setCurrent(dir_.path());
  previousSink_ = SetMessageSink([this](MessageKind kind, const QString &title, const QString &t) {
    boxes.push_back({kind, title, t, ToolbarVisible()});
  });
  window_ = std::make_unique<orlavo::OrlavoWindow>();
}

Workbench::~Workbench() {
  // The toolbar belongs to the host, which outlives every window of a test.
  window_->ShowToolbar();
  window_.reset();
  SetMessageSink(previousSink_);
  QDir::setCurrent(previousDir_);
}

void Workbench::open() {
  window_->Open();
  if (!window_->isOpen()) return;
  QWidget *w = window_->window();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
}

QWidget *Workbench::object(const QString &name) const {
  return window_->window()->findChild<QWidget *>(name);
}

QLineEdit *Workbench::edit(int entry) const {
  return object(QString("Input%1FLD").arg(entry))->findChild<QLineEdit *>("edit");
}

QString Workbench::label(const QString &field) const {
  return object(field)->findChild<QLabel *>("label")->text();
}

QString Workbench::output() const {
  return object("OutputFLD")->findChild<QPlainTextEdit *>("edit")->toPlainText();
}

QString Workbench::description() const {
  return static_cast<QPlainTextEdit *>(object("DescriptionTXT"))->toPlainText();
}

bool Workbench::scrollBar() const {
  return static_cast<QPlainTextEdit *>(object("DescriptionTXT"))->verticalScrollBarPolicy() ==
         Qt::ScrollBarAlwaysOn;
}

bool Workbench::shown(const QString &name) const {
  return object(name)->isVisible();
}

void Workbench::click(QRadioButton *button) {
  QVERIFY(button);
  // A radio button takes clicks over its circle and its text.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Workbench::chooseMode(const QString &mode) {
  click(object("SelectFLD")->findChild<QRadioButton *>(mode));
}

void Workbench::chooseRoutine(const QString &routine) {
  click(window_->window()->findChild<QRadioButton *>(routine));
}

void Workbench::goTo(const QString &mode, const QString &routine) {
  chooseMode(mode);
  chooseRoutine(routine);
}

void Workbench::type(int entry, const QString &text) {
  QLineEdit *e = edit(entry);
  QTest::mouseClick(e, Qt::LeftButton);
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}

void Workbench::tab(int entry) {
  QTest::keyClick(edit(entry), Qt::Key_Tab);
}

void Workbench::run() {
  QTest::mouseClick(static_cast<QPushButton *>(object("RunBTN")), Qt::LeftButton);
}

void Workbench::reset() {
  QTest::mouseClick(static_cast<QPushButton *>(object("CancelBTN")), Qt::LeftButton);
}

}  // namespace testing_workbench
