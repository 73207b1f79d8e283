// The page as it is drawn: every text shows whole, on every page, at the resolution the test
// runs at (QT_FONT_DPI; registered at 96 and at 144 dots per inch).
#include "workbench_fixture.h"

using namespace testing_workbench;

namespace {

struct PageName {
  const char *mode, *routine;
};
const PageName kPages[] = {
    {"Dates", "atEaster"},   {"Dates", "daFirstDOM"}, {"Dates", "daFirstDOQ"},
    {"Dates", "daFirstDOY"}, {"Dates", "daLastDOM"},  {"Dates", "daLastDOQ"},
    {"Dates", "daLastDOY"},  {"Dates", "daNewMonth"}, {"Dates", "daNewYear"},
    {"Dates", "liWorkDays"}, {"Dates", "siDaysRem"},  {"Dates", "siWeekNum"},
    {"Dates", "stAbrDOM"},   {"Dates", "stAbrYear"},  {"Times", "nuCTtoDT"},
    {"Times", "nuMTtoDT"},   {"Times", "nuTimeDiff"}, {"Times", "nuTimeToNum"},
    {"Times", "stCTtoMT"},   {"Times", "stDTtoMT"},   {"Times", "tmDTtoCT"},
    {"Times", "tmMTtoCT"},
};

// Where `label`'s text does not fit inside it, a description of the overhang; else empty.
QString overhang(const QLabel *label) {
  const QRect room = label->contentsRect();
  int flags = int(label->alignment());
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
  if (room.contains(needed)) return {};
  return QString("\"%1\" needs %2x%3, has %4x%5")
      .arg(label->text().replace('\n', "\\n"))
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

// The labels on screen that do not show whole, with where they are.
QStringList cutLabels(Workbench &w, const QString &where) {
  QStringList cut;
  for (const QLabel *label : w.window().window()->findChildren<QLabel *>()) {
    if (!label->isVisible() || label->objectName() == "MarqueeTXT") continue;
    const QString problem = overhang(label);
    if (!problem.isEmpty())
      cut << QString("%1 %2 in %3: %4")
                 .arg(where, label->objectName(), label->parentWidget()->objectName(), problem);
  }
  return cut;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void everyLabelShowsWholeOnEveryPage() {
    Workbench w;
    w.open();
    QStringList cut;
    for (const PageName &p : kPages) {
      w.goTo(p.mode, p.routine);
      cut << cutLabels(w, p.routine);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
