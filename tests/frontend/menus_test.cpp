// The main window's menus, driven through its menu bar: the bar's entries and texts, each
// command, the About box opened from the configured path and waited on, its failures, and
// closing the window by Exit or by its own Close command.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "frontend/orlavo_window.h"
#include "tests/forms/menu_clicks.h"

using namespace host::forms;
using orlavo::OrlavoWindow;

namespace {

const QString kQuisset = QStringLiteral(QUISSET_MODULE);
const QString kPelmira = QStringLiteral(PELMIRA_MODULE);
const QString kAboutFailure = "Stop | Error | Can't open the About form.";
const QString kHelpBox = "Info | Help Contents | Help not implemented.";

bool moduleLoaded(const QString &path) {
  void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// A started workbench in a working directory of its own, whose Orlavo.Ini names the built
// library and `quisset` as the About module (no stQuisset line when `quisset` is null).
// Boxes are written down as "Kind | Title | Text".
class Workbench {
 public:
  explicit Workbench(const QString &quisset) : saved_(QDir::currentPath()) {
    QFile ini(dir_.filePath("Orlavo.Ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(("[ORLAVO]\nstPelmira=" + kPelmira + "\n").toUtf8());
    if (!quisset.isNull()) ini.write(("stQuisset=" + quisset + "\n").toUtf8());
    ini.close();
    QDir::setCurrent(dir_.path());
    previous_ = SetMessageSink([this](MessageKind kind, const QString &title, const QString &text) {
      boxes
          << QString("%1 | %2 | %3").arg(kind == MessageKind::Info ? "Info" : "Stop", title, text);
    });
    window.Open();
    QApplication::setActiveWindow(window.window());
  }
  ~Workbench() {
    SetMessageSink(previous_);
    QDir::setCurrent(saved_);
  }

  QString path(const QString &name) const { return dir_.filePath(name); }

  // The bar as "Menu: Entry, Entry".
  QStringList bar() const {
    QStringList menus;
    for (QAction *title : window.menuBar()->actions()) {
      QStringList entries;
      for (QAction *entry : title->menu()->actions()) entries << entry->text();
      menus << title->text() + ": " + entries.join(", ");
    }
    return menus;
  }

  // Chooses `entry` of menu `title` with mouse clicks; returns once the command has been
  // carried out. False when there was nothing to click.
  bool choose(const QString &title, const QString &entry) {
    return testing_menus::ClickMenuEntry(window.menuBar(), title, entry);
  }

  // Types `letter` with Alt to open a menu of the bar, then the entry's access letter.
  bool chooseByLetters(Qt::Key menuLetter, Qt::Key entryLetter) {
    // The offscreen platform gives the activation back to no window when a menu or the About
    // window closes, as a desktop does; the bar's letters work in the active window only.
    window.window()->activateWindow();
    QApplication::setActiveWindow(window.window());
    if (!QTest::qWaitForWindowActive(window.window())) return false;
    QTest::keyClick(window.window(), menuLetter, Qt::AltModifier);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return false;
    QTest::keyClick(menu, entryLetter);
    QCoreApplication::processEvents();
    return true;
  }

  OrlavoWindow window;
  QStringList boxes;

 private:
  QTemporaryDir dir_;
  QString saved_;
  MessageSink previous_;
};

// Acts on the About window once its caller waits on it, from the event loop of that wait:
// the tests run no loop of their own, so a running loop is the wait. An About window that
// the action leaves standing is closed after a while, and counted.
class AboutDriver : public QObject {
 public:
  explicit AboutDriver(std::function<void(QWidget *about)> act) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      QWidget *about = QApplication::activeModalWidget();
      if (!about || about == seen_ || QThread::currentThread()->loopLevel() == 0) return;
      seen_ = about;
      ++shown;
      act_(about);
      QTimer::singleShot(2000, about, [this, about] {
        if (!about->isVisible()) return;
        ++leftStanding;
        about->close();
      });
    });
    poll_.start(5);
  }

  int shown = 0;
  int leftStanding = 0;

 private:
  std::function<void(QWidget *)> act_;
  QTimer poll_;
  QPointer<QWidget> seen_;
};

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

 private slots:
  void barHoldsFileAndHelpWithTheirEntries() {
    Workbench bench(kQuisset);
    QCOMPARE(bench.bar(),
             QStringList({"&File: E&xit", "&Help: &Contents, &Search for Help On..., &About"}));
    for (QAction *title : bench.window.menuBar()->actions()) {
      for (QAction *entry : title->menu()->actions()) {
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
        QVERIFY2(!entry->isCheckable() && !entry->isChecked(), qPrintable(entry->text()));
        QVERIFY2(!entry->font().bold(), qPrintable(entry->text()));
        QVERIFY2(entry->shortcuts().isEmpty(), qPrintable(entry->text()));
      }
    }
  }

  void barIsBuiltAnewOnEveryArrival() {
    Workbench bench(kQuisset);
    for (const char *name : {"Input1FLD", "Input1FLD"}) {
      std::vector<QPointer<QMenu>> before;
      for (QAction *title : bench.window.menuBar()->actions()) before.emplace_back(title->menu());
      auto *entry = bench.window.window()->findChild<QWidget *>(name)->findChild<QLineEdit *>();
      QVERIFY(entry);
      entry->clearFocus();
      QTest::mouseClick(entry, Qt::LeftButton);
      QVERIFY2(entry->hasFocus(), name);
      QTRY_VERIFY2(std::all_of(before.begin(), before.end(), [](auto &m) { return m.isNull(); }),
                   name);
      QCOMPARE(bench.bar().size(), 2);
    }
  }

  void helpEntriesShowTheHelpBox_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("Contents") << "&Contents";
    QTest::newRow("Search for Help On...") << "&Search for Help On...";
  }
  void helpEntriesShowTheHelpBox() {
    QFETCH(QString, entry);
    Workbench bench(kQuisset);
    QVERIFY(bench.choose("&Help", entry));
    QCOMPARE(bench.boxes, QStringList{kHelpBox});
    QVERIFY(bench.window.isOpen());
  }

  void exitClosesTheWindowAndShowsTheToolbar() {
    Workbench bench(kQuisset);
    QVERIFY(bench.window.isOpen());
    QVERIFY(!ToolbarVisible());
    QVERIFY(bench.choose("&File", "E&xit"));
    QVERIFY(!bench.window.isOpen());
    QVERIFY(!bench.window.window()->isVisible());
    QVERIFY(ToolbarVisible());
    QCOMPARE(bench.boxes, QStringList());
  }

  // The Close command is no command of the bar: its default closes the window.
  void windowCloseCommandClosesItAsExitDoes() {
    Workbench bench(kQuisset);
    QVERIFY(!ToolbarVisible());
    bench.window.window()->close();
    QVERIFY(!bench.window.isOpen());
    QVERIFY(!bench.window.window()->isVisible());
    QVERIFY(ToolbarVisible());
    QCOMPARE(bench.boxes, QStringList());
  }

  void accessLettersReachTheCommands() {
    Workbench bench(kQuisset);
    QVERIFY(bench.chooseByLetters(Qt::Key_H, Qt::Key_C));
    QVERIFY(bench.chooseByLetters(Qt::Key_H, Qt::Key_S));
    QCOMPARE(bench.boxes, QStringList({kHelpBox, kHelpBox}));
    AboutDriver driver([](QWidget *about) { QTest::keyClick(about, Qt::Key_Space); });
    QVERIFY(bench.chooseByLetters(Qt::Key_H, Qt::Key_A));
    QCOMPARE(driver.shown, 1);
    QVERIFY(bench.chooseByLetters(Qt::Key_F, Qt::Key_X));
    QVERIFY(!bench.window.isOpen());
  }

  void noKeyCombinationIssuesACommand() {
    Workbench bench(kQuisset);
    AboutDriver driver([](QWidget *about) { about->close(); });
    QVERIFY(QTest::qWaitForWindowActive(bench.window.window()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_X, Qt::AltModifier},     {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::AltModifier},     {Qt::Key_S, Qt::AltModifier},
        {Qt::Key_A, Qt::AltModifier},     {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Q, Qt::ControlModifier}, {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_F4, Qt::AltModifier},    {Qt::Key_W, Qt::ControlModifier},
    };
    for (const auto &[key, modifiers] : keys) {
      QTest::keyClick(focus, key, modifiers);
      QCoreApplication::processEvents();
      if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
      const QString combination = QKeySequence(modifiers | key).toString();
      QVERIFY2(bench.window.isOpen(), qPrintable(combination));
      QVERIFY2(bench.boxes.isEmpty(), qPrintable(combination + ": " + bench.boxes.join("; ")));
    }
    QTest::qWait(20);
    QCOMPARE(driver.shown, 0);
  }

  void theAboutWindowIsADialogOfTheMainWindowCentredOverIt() {
    Workbench bench(kQuisset);
    QWidget *main = bench.window.window();
    QWindow *transientParent = nullptr;
    Qt::WindowType type = Qt::Widget;
    QPoint offCentre;
    AboutDriver driver([&](QWidget *about) {
      transientParent = about->windowHandle()->transientParent();
      type = about->windowType();
      offCentre = about->geometry().center() - main->geometry().center();
      QTest::keyClick(about, Qt::Key_Space);
    });
    QVERIFY(bench.choose("&Help", "&About"));
    QCOMPARE(driver.shown, 1);
    QCOMPARE(transientParent, main->windowHandle());
    QCOMPARE(type, Qt::Dialog);
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
  }

  // Each About command opens the module afresh and waits until the About window returns;
  // the main window then closes it and the module is released.
  void aboutTwiceOpensAndClosesTheModuleEachTime() {
    Workbench bench(kQuisset);
    bool commandEnded = false;
    QStringList seen;
    AboutDriver driver([&](QWidget *about) {
      seen << QString("%1 loaded=%2 main open=%3 command ended=%4")
                  .arg(about->windowTitle())
                  .arg(moduleLoaded(kQuisset))
                  .arg(bench.window.isOpen())
                  .arg(commandEnded);
      QTest::keyClick(about, Qt::Key_A);
    });
    for (int round = 1; round <= 2; ++round) {
      commandEnded = false;
      QVERIFY(bench.choose("&Help", "&About"));
      commandEnded = true;
      const QString context = QString("round %1").arg(round);
      QCOMPARE(driver.shown, round);
      QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(context));
      QVERIFY2(!moduleLoaded(kQuisset), qPrintable(context));
    }
    const QString once = "About Meridane loaded=1 main open=1 command ended=0";
    QCOMPARE(seen, QStringList({once, once}));
    QCOMPARE(driver.leftStanding, 0);
    QCOMPARE(bench.boxes, QStringList());
    QVERIFY(bench.window.isOpen());
  }

  void aboutReturnsOnAClickAndOnItsOwnCloseCommand_data() {
    QTest::addColumn<std::function<void(QWidget *)>>("dismiss");
    QTest::newRow("left release on the title")
        << std::function<void(QWidget *)>([](QWidget *about) {
             QTest::mouseClick(about->findChild<QWidget *>("TitleTXT"), Qt::LeftButton);
           });
    QTest::newRow("its Close command")
        << std::function<void(QWidget *)>([](QWidget *about) { about->close(); });
  }
  void aboutReturnsOnAClickAndOnItsOwnCloseCommand() {
    QFETCH(std::function<void(QWidget *)>, dismiss);
    Workbench bench(kQuisset);
    AboutDriver driver(dismiss);
    QVERIFY(bench.choose("&Help", "&About"));
    QCOMPARE(driver.shown, 1);
    QCOMPARE(driver.leftStanding, 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!moduleLoaded(kQuisset));
    QCOMPARE(bench.boxes, QStringList());
    QVERIFY(bench.window.isOpen());
  }

  void aboutThatCannotBeOpenedShowsOnlyTheStopBox_data() {
    QTest::addColumn<QString>("quisset");
    QTest::newRow("no stQuisset line") << QString();
    QTest::newRow("empty path") << "";
    QTest::newRow("missing file") << "/nonexistent/libquisset.so";
    QTest::newRow("bare name not in the working directory") << "libquisset.so";
    QTest::newRow("text file") << "NOTES.TXT";
    QTest::newRow("library without the factory") << kPelmira;
  }
  void aboutThatCannotBeOpenedShowsOnlyTheStopBox() {
    QFETCH(QString, quisset);
    Workbench bench(quisset);
    QFile notes(bench.path("NOTES.TXT"));
    notes.open(QIODevice::WriteOnly);
    notes.write("not a module\n");
    notes.close();
    AboutDriver driver([](QWidget *about) { about->close(); });
    QVERIFY(bench.choose("&Help", "&About"));
    QCOMPARE(bench.boxes, QStringList{kAboutFailure});
    QVERIFY(bench.window.isOpen());
    QCOMPARE(bench.bar().size(), 2);
    // Nothing changed: About can be chosen again, with the same result.
    QVERIFY(bench.choose("&Help", "&About"));
    QCOMPARE(bench.boxes, QStringList({kAboutFailure, kAboutFailure}));
    QCOMPARE(driver.shown, 0);
  }

  void aboutByBareNameIsTakenFromTheWorkingDirectory() {
    Workbench bench("Quisset.so");
    QVERIFY(QFile::copy(kQuisset, bench.path("quisset.so")));
    AboutDriver driver([](QWidget *about) { QTest::keyClick(about, Qt::Key_F2); });
    QVERIFY(bench.choose("&Help", "&About"));
    QCOMPARE(driver.shown, 1);
    QCOMPARE(bench.boxes, QStringList());
  }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
