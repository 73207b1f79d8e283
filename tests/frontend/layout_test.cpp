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

  // The design's page, 9604 twips across, at the window's scale.
  void aWiderWindowWidensTheColumnsAndCentresThePage() {
    Workbench w;
    w.open();
    QWidget *window = w.window().window();
    window->showNormal();
    const auto px = [&](int twips) { return w.window().scale(twips); };
    window->resize(px(9604) * 3 / 2, window->height() + px(6336) / 2);
    QTRY_COMPARE(w.window().page().widget()->width(), px(9604) * 3 / 2);
    QWidget *page = w.window().page().widget();

    for (auto [name, twips] :
         {std::pair{"Input1FLD", 1335}, {"DescriptionTXT", 3585}, {"OutputFLD", 1972}})
      QVERIFY2(w.object(name)->width() > px(twips) * 5 / 4, name);
    QCOMPARE(w.object("DateGroupBOX")->width(), px(1741));
    QCOMPARE(w.object("SelectBOX")->width(), px(1595));
    // Left to right as designed, each column beside the next.
    QVERIFY(w.object("DateGroupBOX")->geometry().right() < w.object("Input1FLD")->x());
    QVERIFY(w.object("Input1FLD")->geometry().right() < w.object("DescriptionTXT")->x());
    QVERIFY(w.object("DescriptionTXT")->geometry().right() < w.object("OutputFLD")->x());

    // The design's margins plus the same room on either side, above and below.
    const int left = w.object("SelectBOX")->x() - px(315);
    const int right = page->width() - w.object("OutputFLD")->geometry().right() - 1 - px(252);
    QVERIFY2(std::abs(left - right) <= 2, qPrintable(QString("%1 / %2").arg(left).arg(right)));
    const int top = w.object("SelectBOX")->y() - px(170);
    const int bottom = page->height() - top - px(6336);
    QVERIFY2(std::abs(top - bottom) <= 1, qPrintable(QString("%1 / %2").arg(top).arg(bottom)));

    QStringList cut;
    for (const PageName &p : kPages) {
      w.goTo(p.mode, p.routine);
      cut << cutLabels(w, p.routine);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
  }

  void theSmallestWindowShowsTheWholeDesignAndWorks() {
    Workbench w;
    w.open();
    QWidget *window = w.window().window();
    window->showNormal();
    window->resize(window->minimumSizeHint());
    QTRY_COMPARE(window->size(), window->minimumSizeHint());
    QCOMPARE(w.window().page().widget()->size(),
             QSize(w.window().scale(9604), w.window().scale(6336)));
    QCOMPARE(w.object("OutputFLD")->geometry(), w.window().toPixels(QRect(7380, 1635, 1972, 1020)));
    w.type(1, "1995");
    w.run();
    QCOMPARE(w.output(), "4/16/1995");
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
