// Entry checks: the rule table through the window, and the readers behind it.
#include "frontend/validation.h"
#include "host/values/failure.h"
#include "workbench_fixture.h"

using namespace testing_workbench;
using host::forms::MessageKind;

namespace {

const QString kTitle = "Incorrect value entered";
const QString kInteger = "Please enter an integer value.";
const QString kDate = "Please enter a date value.";
const QString kTime = "Please enter a time value.";
const QString kNumber = "Please enter a number value.";

}  // namespace

class ValidationTest : public QObject {
  Q_OBJECT

 private slots:
  void eachRuleRefusesItsWrongValuesAndTakesItsRightOnes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("routine");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char *name, const char *mode, const char *routine, int entry,
                        const char *wrong, const QString &message, const char *right,
                        const char *shown) {
      QTest::newRow(name) << QString(mode) << QString(routine) << entry << QString(wrong) << message
                          << QString(right) << QString(shown);
    };
    row("year out of range", "Dates", "atEaster", 1, "40000", kInteger, "1500", "1500");
    row("year with a fraction", "Dates", "atEaster", 1, "1995.5", kInteger, "+1995", "1995");
    row("day its month lacks", "Dates", "daFirstDOM", 1, "2/30/1995", kDate, "6/18/95",
        "6/18/1995");
    row("day of June 31", "Dates", "stAbrYear", 1, "6/31/1995", kDate, "1995-06-18", "6/18/1995");
    row("two-digit year pivot", "Dates", "siDaysRem", 1, "x", kDate, "1/1/49", "1/1/2049");
    row("time text", "Times", "nuCTtoDT", 1, "x", kTime, "14:30", "2:30:00 PM");
    row("hour 25", "Times", "stCTtoMT", 1, "25:00", kTime, "9:05 am", "9:05:00 AM");
    row("decimal time", "Times", "stDTtoMT", 1, "abc", kNumber, "12.5", "12.5");
    row("exponent", "Times", "tmDTtoCT", 1, "1e3", kNumber, "-.25", "-0.25");
    row("quarter shift", "Dates", "daFirstDOQ", 2, "1.5", kInteger, "-2", "-2");
    row("month shift", "Dates", "daNewMonth", 2, "one", kInteger, "12", "12");
    row("week-ending day", "Dates", "siWeekNum", 2, "Sun", kInteger, "9", "9");
    row("places", "Times", "nuCTtoDT", 2, "two", kInteger, "2", "2");
    row("places of 24-hour time", "Times", "nuMTtoDT", 2, "2.5", kInteger, "3", "3");
    row("last working day", "Dates", "liWorkDays", 2, "13/1/1995", kDate, "1995-06-30",
        "6/30/1995");
    row("finish time", "Times", "nuTimeDiff", 2, "x", kTime, "5:30 pm", "5:30:00 PM");
    row("places of a difference", "Times", "nuTimeDiff", 3, "x", kInteger, "4", "4");
    row("decimals of a time", "Times", "nuTimeToNum", 3, "x", kInteger, "0", "0");
  }
  void eachRuleRefusesItsWrongValuesAndTakesItsRightOnes() {
    QFETCH(QString, mode);
    QFETCH(QString, routine);
    QFETCH(int, entry);
    QFETCH(QString, wrong);
    QFETCH(QString, message);
    QFETCH(QString, right);
    QFETCH(QString, shown);
    Workbench w;
    w.open();
    w.goTo(mode, routine);

    w.type(entry, wrong);
    w.tab(entry);
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].kind, MessageKind::Stop);
    QCOMPARE(w.boxes[0].title, kTitle);
    QCOMPARE(w.boxes[0].text, message);
    QVERIFY2(w.edit(entry)->hasFocus(), "the focus stays in the refused entry");
    QCOMPARE(w.edit(entry)->text(), wrong);

    w.boxes.clear();
    w.type(entry, right);
    w.tab(entry);
    QVERIFY2(w.boxes.empty(), qPrintable(right));
    QCOMPARE(w.edit(entry)->text(), shown);
    QVERIFY(!w.edit(entry)->hasFocus());
  }

  void entriesThatRunPassesAsTextAreNotChecked_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("routine");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("24-hour time") << "Times"
                                  << "nuMTtoDT" << 1 << "14:30";
    QTest::newRow("military time") << "Times"
                                   << "tmMTtoCT" << 1 << "14 23";
    QTest::newRow("output option") << "Dates"
                                   << "stAbrDOM" << 2 << "MTH";
    QTest::newRow("unit of a number") << "Times"
                                      << "nuTimeToNum" << 2 << "M";
    QTest::newRow("unit of a decimal time") << "Times"
                                            << "stDTtoMT" << 2 << "x";
    QTest::newRow("unit of a civilian time") << "Times"
                                             << "tmDTtoCT" << 2 << "m";
  }
  void entriesThatRunPassesAsTextAreNotChecked() {
    QFETCH(QString, mode);
    QFETCH(QString, routine);
    QFETCH(int, entry);
    QFETCH(QString, text);
    Workbench w;
    w.open();
    w.goTo(mode, routine);
    w.type(entry, text);
    w.tab(entry);
    QVERIFY(w.boxes.empty());
    QCOMPARE(w.edit(entry)->text(), text);
  }

  void aRuleReadsOnlyTheRoutineOfTheModeInForce() {
    Workbench w;
    w.open();
    w.chooseRoutine("liWorkDays");
    w.goTo("Times", "nuTimeToNum");
    w.type(2, "M");
    w.tab(2);
    QVERIFY(w.boxes.empty());
  }

  void anEmptiedEntryPassesAndRunHandsOverABlank() {
    Workbench w(standardIni(echoLibrary()));
    w.open();
    w.type(1, "1995");
    w.tab(1);
    w.type(1, "");
    w.tab(1);
    QVERIFY(w.boxes.empty());
    w.run();
    QCOMPARE(w.output(), "atEaster(SI blank)");
  }

  void aClickOnAnotherRoutineChecksByThePageBeforeTheClick() {
    Workbench w;
    w.open();
    w.chooseRoutine("daFirstDOM");
    w.type(1, "1995");  // an integer, but this page wants a date
    w.chooseRoutine("atEaster");
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].text, kDate);
    QVERIFY(w.edit(1)->hasFocus());
    QVERIFY2(w.object("DateRoutinesFLD")->findChild<QRadioButton *>("daFirstDOM")->isChecked(),
             "the refused entry keeps the focus, so the click chooses nothing");
  }

  void aRefusedEntryStopsRunWithoutACall() {
    Workbench w;
    w.open();
    w.chooseRoutine("daFirstDOM");
    w.type(1, "6/18/1995");
    w.run();
    QCOMPARE(w.output(), "6/1/1995");
    w.type(1, "2/30/1995");
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].text, kDate);
    QCOMPARE(w.output(), "6/1/1995");
    QVERIFY(w.edit(1)->hasFocus());
    QCOMPARE(w.edit(1)->text(), "2/30/1995");
    // Pressed again with the text still there, Run checks again and still calls nothing.
    w.run();
    QCOMPARE(w.boxes.size(), 2u);
    QCOMPARE(w.output(), "6/1/1995");
    w.type(1, "2/28/1995");
    w.run();
    QCOMPARE(w.output(), "2/1/1995");
  }

  void aRefusedThirdEntryStopsRun() {
    Workbench w(standardIni(echoLibrary()));
    w.open();
    w.chooseMode("Times");
    w.type(1, "9:00 AM");
    w.type(2, "10:00 AM");
    w.type(3, "x");
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].text, kInteger);
    QCOMPARE(w.output(), "");
  }

  void aFailureOutsideRunDoesNotStopTheNextRun() {
    Workbench w;
    w.open();
    w.type(1, "abc");
    w.tab(1);
    QCOMPARE(w.boxes.size(), 1u);
    w.type(1, "1995");
    w.tab(1);
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.output(), "4/16/1995");
  }

  void yearsBeforeTheCalendarPassTheCheckAndReachTheRoutine() {
    Workbench w;
    w.open();
    w.type(1, "1500");
    w.run();
    QCOMPARE(w.boxes.size(), 1u);
    QVERIFY2(w.boxes[0].title != kTitle, "the routine itself reports the year");
  }

  void readersAcceptTheirFormsAndRefuseOthers_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // empty: refused
    using orlavo::EntryType;
    const auto row = [](EntryType type, const char *text, const char *shown) {
      QTest::newRow(text) << static_cast<int>(type) << QString(text) << QString(shown);
    };
    row(EntryType::SmallInt, "32767", "32767");
    row(EntryType::SmallInt, "-32768", "-32768");
    row(EntryType::SmallInt, "32768", "");
    row(EntryType::SmallInt, " 12 ", "12");
    row(EntryType::SmallInt, "1,000", "");
    row(EntryType::Date, "2/29/1996", "2/29/1996");
    row(EntryType::Date, "2/29/1995", "");
    row(EntryType::Date, "12/31/99", "12/31/1999");
    row(EntryType::Date, "1/1/50", "1/1/1950");
    row(EntryType::Date, "01/02/2003", "1/2/2003");
    row(EntryType::Date, "1/2/003", "");
    row(EntryType::Date, "2003-1-2", "");
    row(EntryType::Date, "2003-02-29", "");
    row(EntryType::Date, "1.2.2003", "");
    row(EntryType::Time, "12:00 AM", "12:00:00 AM");
    row(EntryType::Time, "12:00:00 pm", "12:00:00 PM");
    row(EntryType::Time, "0:00", "12:00:00 AM");
    row(EntryType::Time, "23:59:59", "11:59:59 PM");
    row(EntryType::Time, "24:00", "");
    row(EntryType::Time, "13:00 PM", "");
    row(EntryType::Time, "9:60", "");
    row(EntryType::Number, "+3", "3");
    row(EntryType::Number, "5.", "5");
    row(EntryType::Number, "0.1", "0.1");
    row(EntryType::Number, "1,5", "");
    row(EntryType::Number, "inf", "");
    row(EntryType::Number, "-", "");
  }
  void readersAcceptTheirFormsAndRefuseOthers() {
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const auto entryType = static_cast<orlavo::EntryType>(type);
    if (shown.isEmpty()) {
      QVERIFY_THROWS_EXCEPTION(host::Failure, orlavo::Normalise(entryType, text));
    } else {
      QCOMPARE(orlavo::Normalise(entryType, text), shown);
    }
  }
};

QTEST_MAIN(ValidationTest)
#include "validation_test.moc"
