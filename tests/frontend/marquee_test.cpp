// The title marquee: rotation, centring and the right-button stop.
#include <QElapsedTimer>

#include "workbench_fixture.h"

using namespace testing_workbench;
using host::forms::Box;
using host::forms::Form;
using host::forms::TextObject;
using orlavo::Marquee;

namespace {

// Counts the mouse releases that reach a widget itself.
class Releases : public QObject {
 public:
  explicit Releases(QObject *watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonRelease) ++count;
    return false;
  }
};

}  // namespace

class MarqueeTest : public QObject {
  Q_OBJECT

  static QString title(Workbench &w) {
    return static_cast<QLabel *>(w.object("MarqueeTXT"))->text();
  }

 private slots:
  void oneStepMovesTheFirstCharacterToTheEnd() {
    QCOMPARE(Marquee::Rotated("abcd"), "bcda");
    QCOMPARE(Marquee::Rotated("a"), "a");
    QCOMPARE(Marquee::Rotated(""), "");
  }

  void thirtyStepsBringTheTitleBack() {
    QCOMPARE(Marquee::kTitle.size(), 30);
    QString value = Marquee::kTitle;
    for (int step = 1; step <= 30; ++step) {
      value = Marquee::Rotated(value);
      QCOMPARE(value.size(), 30);
      if (step < 30) QVERIFY2(value != Marquee::kTitle, qPrintable(QString::number(step)));
    }
    QCOMPARE(value, Marquee::kTitle);
  }

  void centringUsesOnlyTheContainersSize_data() {
    QTest::addColumn<int>("containerWidth");
    QTest::addColumn<int>("titleWidth");
    QTest::addColumn<int>("x");
    QTest::newRow("narrower") << 600 << 400 << 100;
    QTest::newRow("as wide") << 600 << 600 << 0;
    QTest::newRow("wider") << 600 << 800 << -100;
    QTest::newRow("odd remainder") << 601 << 400 << 100;
  }
  void centringUsesOnlyTheContainersSize() {
    QFETCH(int, containerWidth);
    QFETCH(int, titleWidth);
    QFETCH(int, x);
    Form form("centring", QSize(2000, 2000));
    auto &box = form.page().add<Box>("BOX", QRect(700, 300, containerWidth, 900));
    auto &text = box.add<TextObject>("TXT", QRect(35, 40, titleWidth, 200), "title");
    Marquee marquee(text);
    marquee.centerText(true, false);
    QCOMPARE(text.getPosition(), QRect(x, 40, titleWidth, 200));
    marquee.centerText(false, true);
    QCOMPARE(text.getPosition(), QRect(x, 350, titleWidth, 200));
  }

  void theTitleIsCentredAcrossThePageWhenItOpens() {
    Workbench w;
    w.open();
    QCOMPARE(w.window().page().getPosition().width(), 9604);
    auto *marquee = w.object("MarqueeTXT");
    QCOMPARE(marquee->geometry(), w.window().toPixels(QRect(2342, 15, 4920, 465)));
  }

  void theTitleRotatesEvery300Milliseconds() {
    Workbench w;
    w.open();
    const QString start = title(w);
    QCOMPARE(start, Marquee::kTitle);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(title(w), Marquee::Rotated(start), 3000);
    const qint64 first = clock.elapsed();
    QTRY_COMPARE_WITH_TIMEOUT(title(w), Marquee::Rotated(Marquee::Rotated(start)), 3000);
    QVERIFY2(clock.elapsed() - first >= 250, qPrintable(QString::number(clock.elapsed() - first)));
  }

  void aRightReleaseOverTheTitleStopsItForGood() {
    Workbench w;
    w.open();
    auto *marquee = w.object("MarqueeTXT");
    Releases releases(marquee);
    QTRY_VERIFY_WITH_TIMEOUT(title(w) != Marquee::kTitle, 3000);
    QTest::mouseClick(marquee, Qt::RightButton);
    QCOMPARE(releases.count, 0);  // the host's own handling of the release does not run
    const QString stopped = title(w);
    QTest::qWait(700);
    QCOMPARE(title(w), stopped);
    QTest::mouseClick(marquee, Qt::RightButton);
    QTest::qWait(400);
    QCOMPARE(title(w), stopped);
  }

  void otherClicksDoNotStopIt() {
    Workbench w;
    w.open();
    QTest::mouseClick(w.object("MarqueeTXT"), Qt::LeftButton);
    QTest::mouseClick(w.object("DescriptionTXT")->findChild<QWidget *>("qt_scrollarea_viewport"),
                      Qt::RightButton);
    QTest::mouseClick(w.window().page().widget(), Qt::RightButton, {}, QPoint(3, 3));
    const QString before = title(w);
    QTRY_VERIFY_WITH_TIMEOUT(title(w) != before, 3000);
  }

  void stopMarqueeStopsItForCallers() {
    Workbench w;
    w.open();
    w.window().marquee().stopMarquee();
    const QString stopped = title(w);
    QTest::qWait(700);
    QCOMPARE(title(w), stopped);
  }
};

QTEST_MAIN(MarqueeTest)
#include "marquee_test.moc"
