// The library handle: opening by path, calls by name, failures, and the library's boxes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <vector>

#include "host/forms/library.h"
#include "host/forms/messages.h"
#include "support/pelmira_args.h"

using namespace host::forms;
using testing_support::SmallIntArg;
using testing_support::StringArg;

namespace {

QString builtLibrary() {
  return qEnvironmentVariable("PELMIRA_LIBRARY");
}

// Runs the test in a working directory of its own.
class InDirectory {
 public:
  explicit InDirectory(const QString &dir) : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir);
  }
  ~InDirectory() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

}  // namespace

class LibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(QFile::exists(builtLibrary()), "PELMIRA_LIBRARY is not set"); }

  void opensByFullPathAndCallsByName() {
    Library lib;
    QVERIFY(lib.Open(builtLibrary()));
    const pelmira_value easter = lib.call("atEaster", {SmallIntArg(1995)});
    QCOMPARE(easter.type, PELMIRA_DATE);
    QCOMPARE(easter.as.date, 9236);  // 1995-04-16
    lib.Close();
    QVERIFY(!lib.isOpen());
    QVERIFY_THROWS_EXCEPTION(LibraryFailure, lib.call("atEaster", {SmallIntArg(1995)}));
  }

  void findsARoutinesDeclarationInTheLoadedCatalogue() {
    Library lib;
    QVERIFY(!lib.routine("nuTimeDiff"));
    QVERIFY(lib.Open(builtLibrary()));
    const pelmira_routine *declared = lib.routine("nuTimeDiff");
    QVERIFY(declared);
    QCOMPARE(declared->result_type, PELMIRA_NUMBER);
    const std::vector<int> types(declared->arg_types, declared->arg_types + declared->nargs);
    QCOMPARE(types,
             (std::vector<int>{PELMIRA_TIME, PELMIRA_TIME, PELMIRA_STRING, PELMIRA_SMALLINT}));
    QVERIFY(!lib.routine("nuTimeDif"));
    QVERIFY(!lib.routine(""));
    lib.Close();
    QVERIFY(!lib.routine("nuTimeDiff"));
  }

  void refusesWhatIsNotTheLibrary_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << "/nonexistent/libpelmira.so";
    QTest::newRow("a text file") << QFINDTESTDATA("library_test.cpp");
    QTest::newRow("a system library by bare name") << "libc.so.6";
  }
  void refusesWhatIsNotTheLibrary() {
    QFETCH(QString, path);
    Library lib;
    QVERIFY2(!lib.Open(path), qPrintable(path));
    QVERIFY(!lib.isOpen());
  }

  void aBareNameIsLookedForInTheWorkingDirectoryInAnyCase() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(builtLibrary(), dir.filePath("libpelmira.so.1")));
    InDirectory here(dir.path());
    Library lib;
    QVERIFY(lib.Open("LIBPELMIRA.SO.1"));
    QVERIFY(lib.Open("libpelmira.so.1"));
    QVERIFY(!lib.Open("libpelmira.so"));
  }

  void aFailingRoutineThrowsTheLibrarysMessage() {
    Library lib;
    QVERIFY(lib.Open(builtLibrary()));
    try {
      lib.call("nuMTtoDT", {StringArg("1430"), SmallIntArg(2)});
      QFAIL("nuMTtoDT(\"1430\") returned a value");
    } catch (const LibraryFailure &failure) {
      QVERIFY2(QString(failure.what()).startsWith("nuMTtoDT"), failure.what());
    }
    QVERIFY_THROWS_EXCEPTION(LibraryFailure, lib.call("noSuchRoutine", {}));
    QVERIFY_THROWS_EXCEPTION(LibraryFailure, lib.call("atEaster", {}));
  }

  void theLibrarysBoxesGoThroughTheMessageSink() {
    QStringList shown;
    const MessageSink previous =
        SetMessageSink([&](MessageKind kind, const QString &title, const QString &) {
          shown << QString("%1 %2").arg(kind == MessageKind::Info ? "info" : "stop", title);
        });
    Library lib;
    QVERIFY(lib.Open(builtLibrary()));
    lib.call("atEaster", {SmallIntArg(1500)});
    SetMessageSink(previous);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("info "), qPrintable(shown[0]));
  }
};

QTEST_GUILESS_MAIN(LibraryTest)
#include "library_test.moc"
