// The About plug-in as the host opens it: found by its path only, refused when the file is no
// form module, shown as a modal window of its own, returning control on the first key,
// left-button release or Close command, and unloaded once closed.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <functional>

#include "host/forms/form_module.h"

using host::forms::FormModule;

namespace {

const QString kQuisset = QStringLiteral(QUISSET_MODULE);
const QString kPelmira = QStringLiteral(PELMIRA_MODULE);

bool moduleLoaded(const QString &path) {
  void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Drives the opened form with `drive` while its caller waits on it, and says whether the
// wait ended there and then. A wait that `drive` did not end is ended afterwards.
bool waitEndsOn(FormModule &module, const std::function<void()> &drive) {
  bool waiting = false;
  bool ended = false;
  host::forms::Form *form = module.form();
  QTimer::singleShot(0, form, [&] {
    waiting = form->isWaitedOn();
    drive();
    ended = !form->isWaitedOn();
    form->FormReturn();
  });
  module.Wait();
  return waiting && ended;
}

QWidget *objectWidget(FormModule &module, const char *name) {
  return module.form()->window()->findChild<QWidget *>(QString::fromLatin1(name));
}

// A point of `widget` that no child covers.
QPoint barePoint(QWidget *widget) {
  const QPoint point(3, widget->height() - 3);
  return widget->childAt(point) ? QPoint(-1, -1) : point;
}

// Changes the working directory for the life of a test.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const QString &path) : saved_(QDir::currentPath()) {
    QDir::setCurrent(path);
  }
  ~WorkingDirectory() { QDir::setCurrent(saved_); }

 private:
  QString saved_;
};

}  // namespace

class AboutWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAsAModalWindowOfItsOwn() {
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    QWidget *window = about.form()->window();
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QVERIFY2(window->windowTitle().contains("Meridane"), qPrintable(window->windowTitle()));
  }

  void showsTheNameVersionAndMakerInTwoBoxes() {
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    auto text = [&](const char *name) {
      auto *label = qobject_cast<QLabel *>(objectWidget(about, name));
      return label ? label->text() : QString("<no %1>").arg(name);
    };
    QCOMPARE(text("TitleTXT"), QString("Meridane"));
    const QStringList version = text("VersionTXT").split('\n');
    QCOMPARE(version.size(), 2);
    QVERIFY2(version[0].contains("1.0"), qPrintable(version[0]));
    QVERIFY2(version[1].contains("rights", Qt::CaseInsensitive), qPrintable(version[1]));
    QCOMPARE(text("MakerTXT"), QString("Meridane\n+44 20 7946 0000\nwww.meridane.example"));

    QWidget *upper = objectWidget(about, "UpperBOX");
    QWidget *lower = objectWidget(about, "LowerBOX");
    QVERIFY(upper && lower);
    QVERIFY(upper->isAncestorOf(objectWidget(about, "TitleTXT")));
    QVERIFY(upper->isAncestorOf(objectWidget(about, "VersionTXT")));
    QVERIFY(lower->isAncestorOf(objectWidget(about, "MakerTXT")));
    QVERIFY(upper->geometry().bottom() < lower->geometry().top());
  }

  void titleIsLargeAndInAnotherFaceThanTheTexts() {
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    const QFont title = objectWidget(about, "TitleTXT")->font();
    const QFont body = objectWidget(about, "MakerTXT")->font();
    QVERIFY2(title.pointSizeF() >= 2 * body.pointSizeF(),
             qPrintable(QString("%1 / %2").arg(title.pointSizeF()).arg(body.pointSizeF())));
    QCOMPARE(title.styleHint(), QFont::Serif);
    QCOMPARE(body.styleHint(), QFont::SansSerif);
    QVERIFY2(QFontInfo(title).family() != QFontInfo(body).family(),
             qPrintable(QFontInfo(title).family()));
  }

  void refusesWhatIsNoFormModule_data() {
    QTest::addColumn<QString>("path");
    static QTemporaryDir dir;
    QFile text(dir.filePath("libquisset.so"));
    text.open(QIODevice::WriteOnly);
    text.write("not a module\n");
    text.close();
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << dir.filePath("missing.so");
    QTest::newRow("text file") << text.fileName();
    QTest::newRow("directory") << dir.path();
    QTest::newRow("library without the factory") << kPelmira;
  }
  void refusesWhatIsNoFormModule() {
    QFETCH(QString, path);
    const int windows = QApplication::topLevelWidgets().size();
    FormModule about;
    QVERIFY2(!about.Open(path), qPrintable(path));
    QCOMPARE(about.form(), nullptr);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    about.Wait();  // nothing to wait on: returns at once
  }

  void bareNameIsAFileOfTheWorkingDirectory() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kQuisset, dir.filePath("Quisset.so")));
    WorkingDirectory here(dir.path());
    for (const char *name : {"Quisset.so", "QUISSET.SO", "./quisset.so"}) {
      FormModule about;
      QVERIFY2(about.Open(QString::fromLatin1(name)), name);
    }
  }

  // The test runs with the plug-in's folder on LD_LIBRARY_PATH: a bare name must not be
  // looked for there.
  void bareNameIsNotLookedForOnTheLibraryPath() {
    const QString folder = QFileInfo(kQuisset).absolutePath();
    QVERIFY2(qEnvironmentVariable("LD_LIBRARY_PATH").split(':').contains(folder),
             qPrintable(qEnvironmentVariable("LD_LIBRARY_PATH")));
    QTemporaryDir empty;
    WorkingDirectory here(empty.path());
    FormModule about;
    QVERIFY(!about.Open(QFileInfo(kQuisset).fileName()));
  }

  void returnsControlOn_data() {
    QTest::addColumn<std::function<void(FormModule &)>>("drive");
    const auto click = [](const char *name) {
      return std::function<void(FormModule &)>([name](FormModule &about) {
        QWidget *widget = objectWidget(about, name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
      });
    };
    const auto clickBare = [](const char *name) {
      return std::function<void(FormModule &)>([name](FormModule &about) {
        QWidget *widget = objectWidget(about, name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, barePoint(widget));
      });
    };
    const auto key = [](Qt::Key key) {
      return std::function<void(FormModule &)>(
          [key](FormModule &about) { QTest::keyClick(about.form()->window(), key); });
    };
    QTest::newRow("letter key") << key(Qt::Key_Q);
    QTest::newRow("function key") << key(Qt::Key_F5);
    QTest::newRow("escape") << key(Qt::Key_Escape);
    QTest::newRow("left release on the title") << click("TitleTXT");
    QTest::newRow("left release on the version text") << click("VersionTXT");
    QTest::newRow("left release on the maker block") << click("MakerTXT");
    QTest::newRow("left release on the upper box") << clickBare("UpperBOX");
    QTest::newRow("left release on the lower box") << clickBare("LowerBOX");
    QTest::newRow("left release on the bare page") << clickBare("Page");
  }
  void returnsControlOn() {
    QFETCH(std::function<void(FormModule &)>, drive);
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    QVERIFY(waitEndsOn(about, [&] { drive(about); }));
    QVERIFY2(about.form()->isOpen(), "the caller closes the window, not the return");
  }

  void rightReleaseAndBarePressDoNotReturn_data() {
    QTest::addColumn<QString>("object");
    QTest::newRow("title") << "TitleTXT";
    QTest::newRow("maker block") << "MakerTXT";
    QTest::newRow("bare page") << "Page";
  }
  void rightReleaseAndBarePressDoNotReturn() {
    QFETCH(QString, object);
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    QWidget *widget = about.form()->window()->findChild<QWidget *>(object);
    QVERIFY(widget);
    const QPoint point = object == "Page" ? barePoint(widget) : widget->rect().center();
    QVERIFY(!waitEndsOn(about, [&] {
      QTest::mouseClick(widget, Qt::RightButton, {}, point);
      QTest::mousePress(widget, Qt::LeftButton, {}, point);
    }));
    QVERIFY(waitEndsOn(about, [&] { QTest::mouseRelease(widget, Qt::LeftButton, {}, point); }));
  }

  void closeCommandReturnsAndClosesTheWindow() {
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    QVERIFY(waitEndsOn(about, [&] { about.form()->window()->close(); }));
    QVERIFY(!about.form()->isOpen());
    QVERIFY(!about.form()->window()->isVisible());
    about.Close();
    QCOMPARE(about.form(), nullptr);
  }

  void furtherKeysAfterTheReturnHaveNoEffect() {
    FormModule about;
    QVERIFY(about.Open(kQuisset));
    QWidget *window = about.form()->window();
    QVERIFY(waitEndsOn(about, [&] {
      QTest::keyClick(window, Qt::Key_A);
      QTest::keyClick(window, Qt::Key_B);
      QTest::mouseClick(objectWidget(about, "TitleTXT"), Qt::LeftButton);
    }));
    QVERIFY(about.form()->isOpen());
    QVERIFY(window->isVisible());
    // The extra key left nothing behind: the next wait lasts until its own key.
    QVERIFY(waitEndsOn(about, [&] { QTest::keyClick(window, Qt::Key_C); }));
  }

  void closeDestroysTheWindowAndUnloadsTheModule() {
    for (int round = 1; round <= 2; ++round) {
      FormModule about;
      QVERIFY(about.Open(kQuisset));
      QVERIFY2(moduleLoaded(kQuisset), qPrintable(QString("round %1").arg(round)));
      QPointer<QWidget> window = about.form()->window();
      about.Close();
      QVERIFY(window.isNull());
      QVERIFY2(!moduleLoaded(kQuisset), qPrintable(QString("round %1").arg(round)));
    }
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
