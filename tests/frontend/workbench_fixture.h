// A workbench started the way a user starts it: in a working directory of its own that holds
// an Orlavo.Ini, with every box recorded instead of shown. The helpers act through real key
// and mouse events on the window's widgets.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

#include "frontend/orlavo_window.h"

namespace testing_workbench {

struct Shown {
  host::forms::MessageKind kind;
  QString title, text;
  bool toolbarVisible;  // the host's toolbar while the box was up
};

// The library that was built with the tests, by full path.
QString builtLibrary();
// The stand-in library that echoes its arguments (echo_library.cpp).
QString echoLibrary();
// "[ORLAVO]\nstPelmira=<library>\nstQuisset=quisset.so\n"
QByteArray standardIni(const QString &library = builtLibrary());

class Workbench {
 public:
  // Writes `ini` as Orlavo.Ini (nothing when it is empty) into a fresh working directory.
  explicit Workbench(std::optional<QByteArray> ini = standardIni(),
                     const QString &iniName = "Orlavo.Ini");
  ~Workbench();

  // Opens the window; when it is still open, waits until it is shown and active.
  void open();
  orlavo::OrlavoWindow &window() { return *window_; }
  QDir dir() const { return QDir(dir_.path()); }

  std::vector<Shown> boxes;

  // The window's widgets, by their object names.
  QWidget *object(const QString &name) const;
  QLineEdit *edit(int entry) const;
  QString label(const QString &field) const;  // the label of an entry field or OutputFLD
  QString output() const;                     // what OutputFLD shows
  QString description() const;
  bool scrollBar() const;
  bool shown(const QString &name) const;  // visible on screen

  // User actions.
  void chooseMode(const QString &mode);  // "Dates" or "Times"
  void chooseRoutine(const QString &routine);
  void goTo(const QString &mode, const QString &routine);  // mode, then routine
  void type(int entry, const QString &text);  // clicks into the entry, replaces its text
  void tab(int entry);
  void run();
  void reset();

 private:
  void click(QRadioButton *button);

  QTemporaryDir dir_;
  QString previousDir_;
  host::forms::MessageSink previousSink_;
  std::unique_ptr<orlavo::OrlavoWindow> window_;
};

}  // namespace testing_workbench
