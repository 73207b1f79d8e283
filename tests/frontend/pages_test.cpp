// The pages against the catalogue of the built library: every routine it offers a caller has
// one page, and every page can serve its routine as the library declares it.
#include <QSet>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/pages.h"
#include "host/forms/library.h"
#include "pelmira_loader.h"
#include "workbench_fixture.h"

using namespace orlavo;

namespace {

// The library's own routines, which the workbench does not offer.
const QSet<QString> kNotOffered{"ynHolsArray", "Documentation"};

// `declared` with other argument types.
pelmira_routine withTypes(const pelmira_routine &declared, const std::vector<int> &types) {
  pelmira_routine changed = declared;
  changed.nargs = static_cast<int>(types.size());
  changed.arg_types = types.data();
  return changed;
}

}  // namespace

class PagesTest : public QObject {
  Q_OBJECT

  host::forms::Library lib;

  const pelmira_routine &declared(const char *routine) {
    const pelmira_routine *entry = lib.routine(routine);
    if (!entry) qFatal("the library does not declare %s", routine);
    return *entry;
  }

 private slots:
  void initTestCase() { QVERIFY(lib.Open(testing_workbench::builtLibrary())); }

  void everyPageFitsItsRoutineAsTheLibraryDeclaresIt() {
    for (const RoutinePage &page : Pages()) {
      const pelmira_routine *entry = lib.routine(page.routine);
      QVERIFY2(entry, page.routine);
      QVERIFY2(entry->nargs == static_cast<int>(page.arguments.size()), page.routine);
      QVERIFY2(FitsDeclaration(page, *entry), page.routine);
    }
  }

  void everyRoutineForCallersHasOnePage() {
    pelmira_loader::PelmiraModule module;
    std::string error;
    QVERIFY2(module.Load(testing_workbench::builtLibrary().toStdString(), error), error.c_str());
    QStringList offered;
    for (int i = 0, n = module.entries().routine_count(); i < n; ++i) {
      const QString name = module.entries().routine_at(i)->name;
      if (!kNotOffered.contains(name)) offered << name;
    }
    QStringList paged;
    for (const RoutinePage &page : Pages()) paged << page.routine;
    offered.sort();
    paged.sort();
    QCOMPARE(paged, offered);
  }

  void eachGroupsButtonsTakeEveryPlaceOnce() {
    for (const QString mode : {"Dates", "Times"}) {
      std::vector<int> places;
      for (const QString &routine : RoutinesOf(mode)) places.push_back(FindPage(routine)->place);
      std::sort(places.begin(), places.end());
      for (int i = 0; i < static_cast<int>(places.size()); ++i)
        QVERIFY2(places[i] == i, qPrintable(mode));
    }
    QCOMPARE(RoutinesOf("Dates").size(), 14);
    QCOMPARE(RoutinesOf("Times").size(), 8);
  }

  void aPageRefusesADeclarationItCannotServe_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<bool>("fits");
    const auto row = [](const char *name, const char *routine, std::vector<int> types, bool fits) {
      QTest::newRow(name) << QString(routine) << types << fits;
    };
    row("an argument short", "daFirstDOQ", {PELMIRA_DATE}, false);
    row("an argument over", "daFirstDOM", {PELMIRA_DATE, PELMIRA_SMALLINT}, false);
    row("another type than the check's", "daNewMonth", {PELMIRA_DATE, PELMIRA_NUMBER}, false);
    row("a checked entry as text", "daNewMonth", {PELMIRA_DATE, PELMIRA_STRING}, true);
    row("an unchecked entry as a time", "tmMTtoCT", {PELMIRA_TIME}, false);
    row("False as text", "liWorkDays", {PELMIRA_DATE, PELMIRA_DATE, PELMIRA_STRING}, false);
    row("a fixed text as a number", "nuTimeDiff",
        {PELMIRA_TIME, PELMIRA_TIME, PELMIRA_SMALLINT, PELMIRA_SMALLINT}, false);
    row("an upper-cased entry as a time", "nuTimeToNum",
        {PELMIRA_TIME, PELMIRA_TIME, PELMIRA_SMALLINT}, false);
  }
  void aPageRefusesADeclarationItCannotServe() {
    QFETCH(QString, routine);
    QFETCH(std::vector<int>, types);
    QFETCH(bool, fits);
    const QByteArray name = routine.toUtf8();
    QCOMPARE(FitsDeclaration(*FindPage(routine), withTypes(declared(name.constData()), types)),
             fits);
  }

  void anArgumentFromAHiddenEntryFitsNothing() {
    const RoutinePage page{"daFirstDOM",
                           "Dates",
                           0,
                           {"Date", EntryType::Date},
                           {},
                           {},
                           "Out",
                           false,
                           {{Argument::Entry, 1}, {Argument::Entry, 2}}};
    const int types[] = {PELMIRA_DATE, PELMIRA_STRING};
    pelmira_routine declaration = declared("daFirstDOQ");
    declaration.arg_types = types;
    QVERIFY(!FitsDeclaration(page, declaration));
  }
};

QTEST_GUILESS_MAIN(PagesTest)
#include "pages_test.moc"
