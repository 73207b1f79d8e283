// The workbench's pages, mode changes, Reset and Run, driven through the window.
#include <sqlite3.h>

#include <QClipboard>

#include "workbench_fixture.h"

using namespace testing_workbench;

namespace {

const char *const kHidden = nullptr;

struct ExpectedPage {
  const char *mode, *routine, *input1, *input2, *input3, *output;
  bool scrollBar;
};

// The pages as the window must show them.
const ExpectedPage kExpected[] = {
    {"Dates", "atEaster", "\nEnter Year\n####", kHidden, kHidden, "Easter Sunday", false},
    {"Dates", "daFirstDOM", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "First Day of Month",
     false},
    {"Dates", "daFirstDOQ", "\nEnter Date\nmm/dd/yy", "\n# of Qtrs. to Shift", kHidden,
     "First Day of Quarter", false},
    {"Dates", "daFirstDOY", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "First Day of Year", false},
    {"Dates", "daLastDOM", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "Last Day of Month", false},
    {"Dates", "daLastDOQ", "\nEnter Date\nmm/dd/yy", "\n# of Qtrs. to Shift", kHidden,
     "Last Day of Quarter", false},
    {"Dates", "daLastDOY", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "Last Day of Year", false},
    {"Dates", "daNewMonth", "\nEnter Date\nmm/dd/yy", "# Months\nBack or Forward", kHidden,
     "New Month", false},
    {"Dates", "daNewYear", "\nEnter Date\nmm/dd/yy", "# Years\nBack or Forward", kHidden,
     "New year", false},
    {"Dates", "liWorkDays", "Enter First\nDate dd/mm/yy", "Enter Last\nDate dd/mm/yy", kHidden,
     "Working Days", true},
    {"Dates", "siDaysRem", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "Days Remaining", false},
    {"Dates", "siWeekNum", "\nEnter Date\nmm/dd/yy", "\nWeek Ends On Day #", kHidden, "Week Number",
     true},
    {"Dates", "stAbrDOM", "\nEnter Date\nmm/dd/yy", "\nDAY/MTH/\nALL", kHidden, "Formatted Date",
     false},
    {"Dates", "stAbrYear", "\nEnter Date\nmm/dd/yy", kHidden, kHidden, "2 Digit Year", false},
    {"Times", "nuCTtoDT", "Enter Time\nhh:mm:ss am/pm", "\n# Decimal Places", kHidden,
     "Decimal Time", false},
    {"Times", "nuMTtoDT", "\nEnter time\nhh:mm", "\n# Decimal places", kHidden, "Decimal Time",
     false},
    {"Times", "nuTimeDiff", "Start Time\nhh:mm:ss am/pm", "Finish Time\nhh:mm:ss am/pm",
     "\n# Decimal Places", "Time Diff", false},
    {"Times", "nuTimeToNum", "Enter Time\nhh:mm:ss am/pm", "\n\nH, M, or S", "# of Decimals",
     "Decimal Time", false},
    {"Times", "stCTtoMT", "Enter Time\nhh:mm:ss am/pm", kHidden, kHidden, "Military Time", false},
    {"Times", "stDTtoMT", "Enter Decimal Time", "\n\nH/M/S", kHidden, "Military Time", false},
    {"Times", "tmDTtoCT", "Enter Decimal Time", "\n\nH/M/S", kHidden, "Civilian Time", false},
    {"Times", "tmMTtoCT", "Enter Military Time\nhh:mm", kHidden, kHidden, "Civilian Time", false},
};

// Typical entries for every page and the result the library gives for them.
struct RunCase {
  const char *mode, *routine, *in1, *in2, *in3, *result;
};
const RunCase kRuns[] = {
    {"Dates", "atEaster", "1995", "", "", "4/16/1995"},
    {"Dates", "daFirstDOM", "6/18/1995", "", "", "6/1/1995"},
    {"Dates", "daFirstDOQ", "5/15/1995", "2", "", "10/1/1995"},
    {"Dates", "daFirstDOY", "6/18/95", "", "", "1/1/1995"},
    {"Dates", "daLastDOM", "2/10/1996", "", "", "2/29/1996"},
    {"Dates", "daLastDOQ", "11/15/1995", "0", "", "12/31/1995"},
    {"Dates", "daLastDOY", "1995-06-18", "", "", "12/31/1995"},
    {"Dates", "daNewMonth", "5/31/1995", "-13", "", "4/30/1994"},
    {"Dates", "daNewYear", "2/29/1992", "2", "", "2/28/1994"},
    {"Dates", "siDaysRem", "1/1/1996", "", "", "365"},
    {"Dates", "siWeekNum", "1/2/1995", "1", "", "2"},
    {"Dates", "stAbrDOM", "6/18/1995", "MTH", "", "June 18th, 1995"},
    {"Dates", "stAbrYear", "6/18/2005", "", "", "05"},
    {"Times", "nuCTtoDT", "2:20:00 PM", "2", "", "14.33"},
    {"Times", "nuMTtoDT", "7:20", "", "", "7.3333333333333"},
    {"Times", "nuTimeDiff", "9:00:00 AM", "5:30 PM", "", "8.5"},
    {"Times", "nuTimeToNum", "2:30:45 PM", "m", "2", "870.75"},
    {"Times", "stCTtoMT", "2:30:00 PM", "", "", "14:30 Hrs"},
    {"Times", "stDTtoMT", "14.75", "H", "", "14:45 Hrs"},
    {"Times", "tmDTtoCT", "13.75", "", "", "1:45:00 PM"},
    {"Times", "tmMTtoCT", "14 23", "", "", "2:23:00 PM"},
};

void fill(Workbench &w, const char *in1, const char *in2, const char *in3) {
  const char *const values[] = {in1, in2, in3};
  for (int n = 1; n <= 3; ++n)
    if (*values[n - 1]) w.type(n, values[n - 1]);
}

}  // namespace

class WorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageShowsItsEntriesLabelsAndDescription() {
    Workbench w;
    w.open();
    for (const ExpectedPage &p : kExpected) {
      w.goTo(p.mode, p.routine);
      const QString where = QString("on the %1 page").arg(p.routine);
      const char *const labels[] = {p.input1, p.input2, p.input3};
      for (int n = 1; n <= 3; ++n) {
        const QString field = QString("Input%1FLD").arg(n);
        QVERIFY2(w.shown(field) == (labels[n - 1] != nullptr), qPrintable(field + " " + where));
        if (labels[n - 1]) QCOMPARE(w.label(field), labels[n - 1]);
      }
      QCOMPARE(w.label("OutputFLD"), p.output);
      QVERIFY2(w.scrollBar() == p.scrollBar, qPrintable(where));
      const QString head = QString("TITLE:\n%1\n\nRETURNS:\n").arg(p.routine);
      QVERIFY2(w.description().startsWith(head), qPrintable(where));
      QVERIFY2(w.description().contains("DESCRIPTION:\n"), qPrintable(where));
      QVERIFY2(w.shown("DateGroupBOX") == (QString(p.mode) == "Dates"), qPrintable(where));
      QVERIFY2(w.shown("TimeGroupBOX") == (QString(p.mode) == "Times"), qPrintable(where));
    }
  }

  void descriptionsKeepTheirBreaksTabsAndQuotes() {
    Workbench w;
    w.open();
    w.goTo("Dates", "daLastDOY");
    QCOMPARE(w.description(),
             "TITLE:\ndaLastDOY\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\n\nGiven a valid "
             "date variable returns the date of the last day of the year.");
    w.chooseRoutine("stAbrDOM");
    QVERIFY(w.description().contains(
        "following formats:\n\n\t23rd - Abbreviated day of month\n\tJune 18th, 1995 - Full "
        "month\n\tSunday, June 18th, 1995 -\n\t\tFull day & Month\nDESCRIPTION:\n"));
    w.chooseMode("Times");
    QVERIFY(
        w.description().contains("If stOutput = \"\" then the result will be expressed in "
                                 "milliseconds."));
    for (const char *page : {"daFirstDOY", "nuCTtoDT"}) {
      w.goTo(QString(page).startsWith("da") ? "Dates" : "Times", page);
      const QString body = w.description().section("DESCRIPTION:\n", 1);
      QVERIFY2(body.size() > 40, page);
    }
  }

  void aChangeOfModeLandsOnTheGroupsFirstPage() {
    Workbench w;
    w.open();
    w.chooseRoutine("daNewMonth");
    w.type(1, "5/31/1995");
    w.chooseMode("Times");
    QVERIFY(w.object("TimesRoutinesFLD")->findChild<QRadioButton *>("nuTimeDiff")->isChecked());
    for (int n = 1; n <= 3; ++n) QVERIFY(w.shown(QString("Input%1FLD").arg(n)));
    QCOMPARE(w.label("Input1FLD"), "Start Time\nhh:mm:ss am/pm");
    QCOMPARE(w.label("Input2FLD"), "Finish Time\nhh:mm:ss am/pm");
    QCOMPARE(w.label("Input3FLD"), "\n# Decimal Places");
    for (int n = 1; n <= 3; ++n) QCOMPARE(w.edit(n)->text(), "");
    w.chooseRoutine("tmMTtoCT");
    w.chooseMode("Dates");
    QVERIFY(w.object("DateRoutinesFLD")->findChild<QRadioButton *>("atEaster")->isChecked());
    QCOMPARE(w.label("Input1FLD"), "\nEnter Year\n####");
    QVERIFY(w.description().startsWith("TITLE:\natEaster\n"));
  }

  void resetReturnsToTheGroupsFirstPageInTheSameMode() {
    Workbench w;
    w.open();
    w.goTo("Times", "tmDTtoCT");
    w.type(1, "13.75");
    w.run();
    QCOMPARE(w.output(), "1:45:00 PM");
    w.reset();
    QVERIFY(w.object("SelectFLD")->findChild<QRadioButton *>("Times")->isChecked());
    QVERIFY(w.object("TimesRoutinesFLD")->findChild<QRadioButton *>("nuTimeDiff")->isChecked());
    QCOMPARE(w.label("OutputFLD"), "Time Diff");
    QCOMPARE(w.output(), "");
    for (int n = 1; n <= 3; ++n) QCOMPARE(w.edit(n)->text(), "");

    w.goTo("Dates", "stAbrYear");
    w.reset();
    QVERIFY(w.object("DateRoutinesFLD")->findChild<QRadioButton *>("atEaster")->isChecked());
    QCOMPARE(w.label("OutputFLD"), "Easter Sunday");
  }

  void theWeekNumberPageKeepsTheSecondEntry() {
    Workbench w;
    w.open();
    w.chooseRoutine("daFirstDOQ");
    w.type(2, "2");
    w.chooseRoutine("siDaysRem");
    QVERIFY(!w.shown("Input2FLD"));
    w.chooseRoutine("siWeekNum");
    QVERIFY(w.shown("Input2FLD"));
    QCOMPARE(w.label("Input2FLD"), "\nWeek Ends On Day #");
    QCOMPARE(w.edit(2)->text(), "2");
    w.chooseRoutine("daNewMonth");
    QCOMPARE(w.edit(2)->text(), "");
  }

  void runGivesTheLibrarysResultOnEveryPage() {
    Workbench w;
    w.open();
    for (const RunCase &c : kRuns) {
      w.goTo(c.mode, c.routine);
      fill(w, c.in1, c.in2, c.in3);
      w.run();
      QVERIFY2(w.boxes.empty(), qPrintable(QString("%1: %2").arg(
                                    c.routine, w.boxes.empty() ? "" : w.boxes[0].text)));
      QCOMPARE(w.output(), c.result);
    }
  }

  void theWorkingDaysPageCountsWithoutTheFirstDay() {
    Workbench w;  // no holiday table: the library advises, then counts weekdays
    w.open();
    w.chooseRoutine("liWorkDays");
    w.type(1, "6/1/1995");
    w.type(2, "6/30/1995");
    w.run();
    QCOMPARE(w.output(), "21");
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].kind, host::forms::MessageKind::Info);
  }

  void countingWithAWalHolidayTableCreatesAndChangesNoFile() {
    Workbench w;
    const QString table = w.dir().filePath("SYCFHOLS.DB");
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(table.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "PRAGMA journal_mode = WAL;"
                          "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT, "
                          "HOLSTAT TEXT);"
                          "INSERT INTO SYCFHOLS VALUES ('1995-06-20', 'x', 'W')",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    const QStringList entries = w.dir().entryList(QDir::Files | QDir::Hidden);
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    w.open();
    w.chooseRoutine("liWorkDays");
    w.type(1, "6/1/1995");
    w.type(2, "6/30/1995");
    w.run();
    QVERIFY2(w.boxes.empty(), w.boxes.empty() ? "" : qPrintable(w.boxes[0].text));
    QCOMPARE(w.output(), "20");
    QCOMPARE(w.dir().entryList(QDir::Files | QDir::Hidden), entries);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
  }

  void aTextResultShowsItsLineBreak() {
    Workbench w;
    w.open();
    w.chooseRoutine("stAbrDOM");
    w.type(1, "6/18/1995");
    w.type(2, "ALL");
    w.run();
    QCOMPARE(w.output(), "Sunday, \nJune 18th, 1995");
    QCOMPARE(w.object("OutputFLD")->findChild<QPlainTextEdit *>("edit")->blockCount(), 2);
  }

  void theResultCanBeSelectedAndCopiedButNotChanged() {
    Workbench w;
    w.open();
    w.type(1, "1995");
    w.run();
    auto *result = w.object("OutputFLD")->findChild<QPlainTextEdit *>("edit");
    QWidget *area = result->viewport();
    const int y = result->cursorRect(QTextCursor(result->document())).center().y();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, y));
    QTest::mouseMove(area, QPoint(area->width() - 2, y));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 2, y));
    QCOMPARE(result->textCursor().selectedText(), "4/16/1995");
    // The keyboard goes where the focus is, as a user's does.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "4/16/1995");
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(w.output(), "4/16/1995");
  }

  void runTwiceGivesTheSameResult() {
    Workbench w;
    w.open();
    w.type(1, "2000");
    w.run();
    QCOMPARE(w.output(), "4/23/2000");
    w.run();
    QCOMPARE(w.output(), "4/23/2000");
    w.type(1, "1995");
    w.run();
    QCOMPARE(w.output(), "4/16/1995");
  }

  void aFailureInTheRoutineShowsTheLibrarysMessageAndKeepsTheResult() {
    Workbench w;
    w.open();
    w.goTo("Times", "nuMTtoDT");
    w.type(1, "14:45");
    w.type(2, "2");
    w.run();
    QCOMPARE(w.output(), "14.75");
    w.type(1, "1430");
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].kind, host::forms::MessageKind::Stop);
    QCOMPARE(w.boxes[0].title, "Error");
    QVERIFY2(w.boxes[0].text.startsWith("nuMTtoDT"), qPrintable(w.boxes[0].text));
    QCOMPARE(w.output(), "14.75");
  }

  void runHandsTheRoutineItsArguments_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("call");
    const auto row = [](const char *mode, const char *routine, QStringList entries,
                        const char *call) {
      QTest::newRow(routine) << QString(mode) << QString(routine) << entries << QString(call);
    };
    row("Dates", "atEaster", {"1995"}, "atEaster(SI 1995)");
    row("Dates", "daFirstDOQ", {"1/1/1970", "-1"}, "daFirstDOQ(D 0, SI -1)");
    row("Dates", "liWorkDays", {"1/2/1970", "1/3/70"}, "liWorkDays(D 1, D 2, L false)");
    row("Dates", "siWeekNum", {"1/1/1970", "+02"}, "siWeekNum(D 0, S \"2\")");
    row("Dates", "stAbrDOM", {"1/1/1970", "mth"}, "stAbrDOM(D 0, S \"mth\")");
    row("Dates", "stAbrYear", {""}, "stAbrYear(D blank)");
    row("Times", "nuCTtoDT", {"12:00:01 AM", ""}, "nuCTtoDT(T 1000, SI blank)");
    row("Times", "nuMTtoDT", {"14:30", "2"}, "nuMTtoDT(S \"14:30\", SI 2)");
    row("Times", "nuTimeDiff", {"9:00 AM", "17:30", ""},
        "nuTimeDiff(T 32400000, T 63000000, S \"H\", SI blank)");
    row("Times", "nuTimeToNum", {"1:00 AM", "m", "3"}, "nuTimeToNum(T 3600000, S \"M\", SI 3)");
    row("Times", "stDTtoMT", {"-.5", "m"}, "stDTtoMT(N -0.5, S \"m\")");
    row("Times", "tmDTtoCT", {"12.5", ""}, "tmDTtoCT(N 12.5, S blank)");
    row("Times", "tmMTtoCT", {"17-45"}, "tmMTtoCT(S \"17-45\")");
  }
  void runHandsTheRoutineItsArguments() {
    QFETCH(QString, mode);
    QFETCH(QString, routine);
    QFETCH(QStringList, entries);
    QFETCH(QString, call);
    Workbench w(standardIni(echoLibrary()));
    w.open();
    w.goTo(mode, routine);
    for (int n = 1; n <= entries.size(); ++n)
      if (!entries[n - 1].isEmpty()) w.type(n, entries[n - 1]);
    w.run();
    QCOMPARE(w.output(), call);
  }

  void runWithALibraryThatDoesNotDeclareTheRoutineSaysSoAndShowsNoResult() {
    Workbench w(standardIni(FOREIGN_LIBRARY));
    w.open();
    w.type(1, "1995");
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].kind, host::forms::MessageKind::Stop);
    QCOMPARE(w.boxes[0].title, "Error");
    QCOMPARE(w.boxes[0].text, "atEaster: the routine library does not declare it");
    QCOMPARE(w.output(), "");
  }

  void runCommitsTheEntryInHand() {
    Workbench w(standardIni(echoLibrary()));
    w.open();
    w.type(1, "1995");
    w.run();
    QCOMPARE(w.output(), "atEaster(SI 1995)");
    QVERIFY(w.edit(1)->hasFocus());
    w.type(1, "007");
    w.run();
    QCOMPARE(w.output(), "atEaster(SI 7)");
    QCOMPARE(w.edit(1)->text(), "7");
  }
};

QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
