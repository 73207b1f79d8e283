// Start-up, configuration and shutdown of the workbench, each in a working directory of its
// own.
#include <QToolBar>

#include "workbench_fixture.h"

using namespace testing_workbench;
using host::forms::MessageKind;

namespace {

const QString kNoFile = "Cannot open ORLAVO.INI.\nThe Meridane cannot continue";
const QString kCorrupt = "Ini file may be corrupt, please check it.\nThe Meridane cannot continue";
const QString kNoLibrary =
    "Cannot open the PELMIRA library. Check that the library is installed correctly.";

QByteArray lib() {
  return builtLibrary().toUtf8();
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startsInDatesModeOnTheEasterPage() {
    Workbench w;
    w.open();
    QVERIFY(w.window().isOpen());
    QVERIFY(w.boxes.empty());
    QVERIFY(w.window().library().isOpen());
    QVERIFY(w.window().window()->isMaximized());
    QVERIFY(!host::forms::ToolbarVisible());
    QVERIFY(w.window().toolbar()->isHidden());

    QVERIFY(w.object("SelectFLD")->findChild<QRadioButton *>("Dates")->isChecked());
    QVERIFY(w.object("DateRoutinesFLD")->findChild<QRadioButton *>("atEaster")->isChecked());
    QVERIFY(w.object("TimesRoutinesFLD")->findChild<QRadioButton *>("nuTimeDiff")->isChecked());
    QVERIFY(w.shown("DateGroupBOX"));
    QVERIFY(!w.shown("TimeGroupBOX"));
    QVERIFY(w.shown("Input1FLD"));
    QVERIFY(!w.shown("Input2FLD"));
    QVERIFY(!w.shown("Input3FLD"));
    QCOMPARE(w.label("Input1FLD"), "\nEnter Year\n####");
    QCOMPARE(w.edit(1)->text(), "");
    QCOMPARE(w.label("OutputFLD"), "Easter Sunday");
    QCOMPARE(w.output(), "");
    QVERIFY(w.description().startsWith("TITLE:\natEaster\n\nRETURNS:\nA date variable"));
    QVERIFY(!w.scrollBar());
  }

  void theWindowCarriesTheProgramsIcon() {
    Workbench w;
    w.open();
    const QIcon icon = w.window().window()->windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(48).isNull());
  }

  void everyObjectHasItsName() {
    Workbench w;
    for (const char *name : {"SelectFLD", "DateGroupBOX", "DateRoutinesFLD", "TimeGroupBOX",
                             "TimesRoutinesFLD", "Input1FLD", "Input2FLD", "Input3FLD", "OutputFLD",
                             "DescriptionTXT", "RunBTN", "CancelBTN", "MarqueeTXT"})
      QVERIFY2(w.object(name), name);
  }

  void aFailedStartShowsItsOneBoxAndCloses_data() {
    QTest::addColumn<std::optional<QByteArray>>("ini");
    QTest::addColumn<QString>("text");
    QTest::newRow("no file") << std::optional<QByteArray>() << kNoFile;
    QTest::newRow("empty file") << std::optional<QByteArray>("") << kCorrupt;
    QTest::newRow("empty first line")
        << std::optional<QByteArray>("\n[ORLAVO]\nstPelmira=" + lib()) << kCorrupt;
    QTest::newRow("other section")
        << std::optional<QByteArray>("[PELMIRA]\nstPelmira=" + lib()) << kCorrupt;
    QTest::newRow("header with a blank")
        << std::optional<QByteArray>("[ORLAVO] \nstPelmira=" + lib()) << kCorrupt;
    QTest::newRow("wrong library path")
        << std::optional<QByteArray>("[ORLAVO]\nstPelmira=/nonexistent/libpelmira.so\n")
        << kNoLibrary;
    QTest::newRow("no library line")
        << std::optional<QByteArray>("[ORLAVO]\nstQuisset=q.so\n") << kNoLibrary;
    QTest::newRow("header only") << std::optional<QByteArray>("[ORLAVO]") << kNoLibrary;
    QTest::newRow("a file that is no library")
        << std::optional<QByteArray>("[ORLAVO]\nstPelmira=Orlavo.Ini\n") << kNoLibrary;
    QTest::newRow("blank before the =")
        << std::optional<QByteArray>("[ORLAVO]\nstPelmira =" + lib() + "\n") << kNoLibrary;
    QTest::newRow("blank behind the =")
        << std::optional<QByteArray>("[ORLAVO]\nstPelmira= " + lib() + "\n") << kNoLibrary;
    QTest::newRow("later line wins, wrong")
        << std::optional<QByteArray>("[ORLAVO]\nstPelmira=" + lib() + "\nstPelmira=nothing.so\n")
        << kNoLibrary;
  }
  void aFailedStartShowsItsOneBoxAndCloses() {
    QFETCH(std::optional<QByteArray>, ini);
    QFETCH(QString, text);
    Workbench w(ini);
    w.open();
    QCOMPARE(w.boxes.size(), 1u);
    QCOMPARE(w.boxes[0].kind, MessageKind::Info);
    QCOMPARE(w.boxes[0].title, "Error");
    QCOMPARE(w.boxes[0].text, text);
    QVERIFY2(!w.boxes[0].toolbarVisible, "the toolbar is hidden before the file is read");
    QVERIFY(!w.window().isOpen());
    QVERIFY(!w.window().window()->isVisible());
    QVERIFY(host::forms::ToolbarVisible());
    QVERIFY(!w.window().library().isOpen());
  }

  void theConfigurationIsReadByItsRules_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("quisset");
    QTest::newRow("lower-case header") << "[orlavo]\nstPelmira=" + lib() + "\nstQuisset=q.so\n"
                                       << "q.so";
    QTest::newRow("mixed-case header") << "[OrLaVo]\nstPelmira=" + lib() + "\n"
                                       << "";
    QTest::newRow("later line wins, right")
        << "[ORLAVO]\nstPelmira=wrong.so\nstPelmira=" + lib() + "\n"
        << "";
    QTest::newRow("text behind a second = is dropped")
        << "[ORLAVO]\nstPelmira=" + lib() + "=junk\nstQuisset=a=b\n"
        << "a";
    QTest::newRow("blanks stay in the value")
        << "[ORLAVO]\nstPelmira=" + lib() + "\nstQuisset= about .so \n"
        << " about .so ";
    QTest::newRow("other names and lines without = change nothing")
        << "[ORLAVO]\nnotes\n\nstOther=x\nstPelmira=" + lib() + "\nstquisset=lower.so\n"
        << "";
    QTest::newRow("CRLF line ends") << "[ORLAVO]\r\nstPelmira=" + lib() + "\r\nstQuisset=q.so\r\n"
                                    << "q.so";
    QTest::newRow("a wrong About path does not stop the start")
        << "[ORLAVO]\nstPelmira=" + lib() + "\nstQuisset=/nonexistent/quisset.so\n"
        << "/nonexistent/quisset.so";
  }
  void theConfigurationIsReadByItsRules() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, quisset);
    Workbench w(ini);
    w.open();
    QVERIFY2(w.boxes.empty(), qPrintable(w.boxes.empty() ? "" : w.boxes[0].text));
    QVERIFY(w.window().isOpen());
    QVERIFY(w.window().library().isOpen());
    QCOMPARE(w.window().quissetPath(), quisset);
  }

  void theFileNameMatchesInAnyLetterCase() {
    Workbench w(standardIni(), "ORLAVO.INI");
    w.open();
    QVERIFY(w.boxes.empty());
    QVERIFY(w.window().isOpen());
  }

  void aBareLibraryNameIsFoundInTheWorkingDirectory() {
    Workbench w("[ORLAVO]\nstPelmira=libpelmira.so.1\n");
    QVERIFY(QFile::copy(builtLibrary(), w.dir().filePath("libpelmira.so.1")));
    w.open();
    QVERIFY(w.boxes.empty());
    QVERIFY(w.window().library().isOpen());
  }

  void theWindowsCloseCommandShowsTheToolbarAndClosesTheLibrary() {
    Workbench w;
    w.open();
    QVERIFY(!host::forms::ToolbarVisible());
    w.window().window()->close();
    QVERIFY(!w.window().isOpen());
    QVERIFY(host::forms::ToolbarVisible());
    QVERIFY(!w.window().toolbar()->isHidden());
    QVERIFY(!w.window().library().isOpen());
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
