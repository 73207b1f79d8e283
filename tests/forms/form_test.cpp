// The form layer driven as a user drives it: real widgets, real key and mouse events.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <tuple>

#include "host/forms/form.h"

using namespace host::forms;

namespace {

// A form that writes down every event its hooks see: "branch hook target".
class Probe : public Form {
 public:
  Probe() : Form("Probe", QSize(6000, 4000)) {
    box = &page().add<Box>("BOX", QRect(100, 100, 3000, 2500), "Box");
    entry = &box->add<EntryField>("EntryFLD", QRect(100, 300, 1335, 1080));
    other = &page().add<EntryField>("OtherFLD", QRect(3300, 300, 1335, 1080));
    radio = &page().add<RadioField>("RadioFLD", QRect(3300, 1500, 1500, 1000),
                                    QStringList{"a", "b", "c"}, QStringList{"c", "b", "a"});
    text = &page().add<TextObject>("TXT", QRect(100, 2800, 2000, 400), "some text");
    button = &page().add<PushButton>("BTN", QRect(3300, 2800, 960, 315), "Push");
  }

  QStringList log;
  std::function<void(MenuEvent &)> onMenu;
  std::function<void(KeyEvent &)> onKey;
  std::function<void(Event &)> onOpen;

  QLineEdit *editor() const { return entry->editor(); }

  Box *box;
  EntryField *entry, *other;
  RadioField *radio;
  TextObject *text;
  PushButton *button;

 protected:
  void note(const char *hook, const Event &e) {
    log << QString("%1 %2 %3")
               .arg(e.isPreFilter() ? "pre" : "own", hook,
                    e.target() ? e.target()->name() : QString("form"));
  }
  void open(Event &e) override {
    note("open", e);
    if (onOpen && !e.isPreFilter()) onOpen(e);
  }
  void arrive(Event &e) override { note("arrive", e); }
  void close(Event &e) override { note("close", e); }
  void menuAction(MenuEvent &e) override {
    log << QString("menu %1").arg(e.id());
    if (onMenu) onMenu(e);
  }
  void keyPhysical(KeyEvent &e) override {
    note("key", e);
    if (onKey) onKey(e);
  }
  void mouseUp(MouseEvent &e) override { note("mouseUp", e); }
  void mouseRightUp(MouseEvent &e) override { note("mouseRightUp", e); }
};

struct Shown {
  MessageKind kind;
  QString title, text;
};

// Counts the events of one type that reach a widget itself, after the form's filter.
class Arrivals : public QObject {
 public:
  Arrivals(QObject *watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

// A click lands on a radio button only over its circle or its text.
void clickRadio(QRadioButton *button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The sides of `field`'s frame that the drawn window `image` does not show. A side shows when
// a pixel within a device pixel of its middle is darker than both the field's base colour
// and the window's background.
QStringList missingSides(const QImage &image, QWidget *window, QWidget *field) {
  const qreal ratio = image.devicePixelRatio();
  const QRectF r(QPointF(field->mapTo(window, QPoint())) * ratio, QSizeF(field->size()) * ratio);
  const int light = std::min(field->palette().color(QPalette::Base).lightness(),
                             window->palette().color(QPalette::Window).lightness());
  const auto shows = [&](QPointF at, QPointF step) {
    for (int i = -1; i <= 1; ++i)
      if (image.pixelColor((at + step * i).toPoint()).lightness() < light - 20) return true;
    return false;
  };
  const std::tuple<const char *, QPointF, QPointF> sides[] = {
      {"left", {r.left(), r.center().y()}, {1, 0}},
      {"top", {r.center().x(), r.top()}, {0, 1}},
      {"right", {r.right() - 1, r.center().y()}, {1, 0}},
      {"bottom", {r.center().x(), r.bottom() - 1}, {0, 1}},
  };
  QStringList missing;
  for (const auto &[side, at, step] : sides)
    if (!shows(at, step))
      missing << QString("%1 %2").arg(field->parentWidget()->objectName(), side);
  return missing;
}

QStringList only(const QStringList &log, const QString &word) {
  QStringList out;
  for (const QString &line : log)
    if (line.contains(word)) out << line;
  return out;
}

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Probe> form;
  std::vector<Shown> boxes;
  MessageSink previousSink;

  void openShown() {
    form->Open();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    form->editor()->setFocus();
    QTRY_VERIFY(form->editor()->hasFocus());
    form->log.clear();
  }

 private slots:
  void init() {
    boxes.clear();
    previousSink = SetMessageSink([this](MessageKind k, const QString &t, const QString &x) {
      boxes.push_back({k, t, x});
    });
    form = std::make_unique<Probe>();
  }
  void cleanup() {
    form->ShowToolbar();
    form.reset();
    SetMessageSink(previousSink);
  }

  void openRunsEveryObjectsOpenInsideTheFormsDefault() {
    QStringList objectOpens;
    for (UIObject *o : std::initializer_list<UIObject *>{form->box, form->entry, form->text})
      o->onOpen([&objectOpens, o](Event &) { objectOpens << o->name(); });
    form->onOpen = [&](Event &e) {
      form->log << "before default";
      e.DoDefault();
      form->log << "after default";
    };
    form->Open();
    const QStringList log = form->log;
    QCOMPARE(log.first(), "own open form");
    QCOMPARE(log[1], "before default");
    QVERIFY2(log.indexOf("pre open EntryFLD") > 1 &&
                 log.indexOf("pre open EntryFLD") < log.indexOf("after default"),
             qPrintable(log.join(" | ")));
    QCOMPARE(objectOpens, (QStringList{"BOX", "EntryFLD", "TXT"}));
    QCOMPARE(log.last(), "own arrive form");
    QVERIFY(form->window()->isVisible());
  }

  void openWithoutDoDefaultStillOpensObjectsAfterTheHandler() {
    form->Open();
    const QStringList log = form->log;
    QCOMPARE(log.first(), "own open form");
    QVERIFY(log.contains("pre open RadioFLD"));
    QVERIFY(log.indexOf("pre open RadioFLD") > 0);
  }

  void aClosingOpenHandlerEndsTheStartWithoutArrivalOrWindow() {
    form->onOpen = [&](Event &e) {
      e.DoDefault();
      form->Close();
    };
    form->Open();
    QVERIFY(!form->isOpen());
    QVERIFY(!form->window()->isVisible());
    QVERIFY(form->log.contains("own close form"));
    QVERIFY(!form->log.contains("own arrive form"));
  }

  void arrivingAtAnObjectRunsTheFormsPrefilter() {
    openShown();
    QTest::mouseClick(form->other->editor(), Qt::LeftButton);
    QVERIFY2(form->log.contains("pre arrive OtherFLD"), qPrintable(form->log.join(" | ")));
  }

  void leftReleaseOverAnObjectWithoutHandlerPassesUpToTheForm() {
    openShown();
    QTest::mouseClick(form->text->widget(), Qt::LeftButton);
    QCOMPARE(only(form->log, "mouseUp"), (QStringList{"pre mouseUp TXT", "own mouseUp TXT"}));
  }

  void releaseOverTheBarePageReachesTheFormWithThePageAsTarget() {
    openShown();
    QTest::mouseClick(form->page().widget(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(only(form->log, "mouseUp"), (QStringList{"pre mouseUp Page", "own mouseUp Page"}));
  }

  void anObjectsOwnHandlerStopsTheEventFromPassingUp() {
    openShown();
    int seen = 0;
    form->box->onMouseUp([&](MouseEvent &) { ++seen; });
    QTest::mouseClick(form->entry->label().widget(), Qt::LeftButton);
    QCOMPARE(seen, 1);
    QCOMPARE(only(form->log, "mouseUp"), QStringList{"pre mouseUp label"});
  }

  void refusedRightReleaseNeverReachesTheWidget() {
    openShown();
    Arrivals releases(form->text->widget(), QEvent::MouseButtonRelease);
    form->text->onMouseRightUp([](MouseEvent &e) { e.DisableDefault(); });
    QTest::mouseClick(form->text->widget(), Qt::RightButton);
    QCOMPARE(releases.count, 0);
    QTest::mouseClick(form->text->widget(), Qt::LeftButton);
    QCOMPARE(releases.count, 1);
  }

  void keysGoToTheFormsPrefilterAndARefusedKeyIsNotTyped() {
    openShown();
    form->onKey = [](KeyEvent &e) {
      if (e.isPreFilter() && e.text() == "x") e.DisableDefault();
    };
    QTest::keyClicks(form->editor(), "axb");
    QCOMPARE(form->editor()->text(), "ab");
    // The entry has no key handler of its own, so each key passes up to the form.
    QCOMPARE(only(form->log, "key").mid(0, 2),
             (QStringList{"pre key EntryFLD", "own key EntryFLD"}));
  }

  void aKeyOnAWindowWithoutFocusReachesTheFormItself() {
    openShown();
    form->editor()->clearFocus();
    QTest::keyClick(form->window(), Qt::Key_F5);
    QCOMPARE(only(form->log, "key"), QStringList{"own key form"});
  }

  void tabCommitsAChangedEntryThroughChangeValueThenNewValue() {
    openShown();
    QStringList seen;
    form->entry->onChangeValue([&](ValueEvent &e) {
      seen << "change " + e.newValue();
      e.SetNewValue(e.newValue().toUpper());
    });
    form->entry->onNewValue([&](ValueEvent &e) { seen << "new " + e.newValue(); });
    QTest::keyClicks(form->editor(), "abc");
    QVERIFY(seen.isEmpty());
    QTest::keyClick(form->editor(), Qt::Key_Tab);
    QCOMPARE(seen, (QStringList{"change abc", "new ABC"}));
    QCOMPARE(form->entry->Value(), "ABC");
    QCOMPARE(form->editor()->text(), "ABC");
    QVERIFY(!form->editor()->hasFocus());
  }

  void anUnchangedEntryRaisesNoChangeValue() {
    openShown();
    int changes = 0;
    form->entry->onChangeValue([&](ValueEvent &) { ++changes; });
    form->entry->setValue("same");
    QTest::keyClicks(form->editor(), "x");
    QTest::keyClick(form->editor(), Qt::Key_Backspace);
    QTest::keyClick(form->editor(), Qt::Key_Tab);
    QCOMPARE(changes, 0);
  }

  void settingAValueByCodeRaisesNewValueButNoCheck() {
    int changes = 0, news = 0;
    form->entry->onChangeValue([&](ValueEvent &) { ++changes; });
    form->entry->onNewValue([&](ValueEvent &) { ++news; });
    form->entry->setValue("12");
    QCOMPARE(form->editor()->text(), "12");
    QCOMPARE(changes, 0);
    QCOMPARE(news, 1);
    form->entry->setValue({});
    QVERIFY(form->entry->isBlank());
  }

  void aRefusalKeepsTheOldValueTheTypedTextAndTheFocus() {
    openShown();
    form->entry->setValue("old");
    form->entry->onChangeValue([](ValueEvent &e) {
      e.DisableDefault();
      e.SetErrorCode(CanNotDepart);
    });
    int news = 0;
    form->entry->onNewValue([&](ValueEvent &) { ++news; });
    form->editor()->selectAll();
    QTest::keyClicks(form->editor(), "bad");
    QTest::keyClick(form->editor(), Qt::Key_Tab);
    QVERIFY(form->editor()->hasFocus());
    QCOMPARE(form->entry->Value(), "old");
    QCOMPARE(form->editor()->text(), "bad");
    QCOMPARE(news, 0);

    // A click on a radio button cannot take the focus away either, and chooses nothing.
    auto *b = form->radio->widget()->findChild<QRadioButton *>("b");
    clickRadio(b);
    QVERIFY(form->editor()->hasFocus());
    QVERIFY(form->radio->Value().isEmpty());

    // Escape undoes the typing; then the entry may be left.
    QTest::keyClick(form->editor(), Qt::Key_Escape);
    QCOMPARE(form->editor()->text(), "old");
    clickRadio(b);
    QCOMPARE(form->radio->Value(), "b");
  }

  // Through the window system, as a user clicks: the refusal's box is modal, so the release
  // of the refused click never reaches the form. The next click must still choose.
  void aClickAfterARefusalBoxWasClosedChooses() {
    openShown();
    SetMessageSink({});
    form->entry->onChangeValue([](ValueEvent &e) {
      if (e.newValue() != "bad") return;
      e.DisableDefault();
      e.SetErrorCode(CanNotDepart);
      MsgStop("Refused", "bad");
    });
    QTest::keyClicks(form->editor(), "bad");
    auto *b = form->radio->widget()->findChild<QRadioButton *>("b");
    QWindow *window = form->window()->windowHandle();
    const QPoint onB = b->mapTo(form->window(), QPoint(6, b->height() / 2));
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      boxShown = box != nullptr;
      QTest::mouseRelease(window, Qt::LeftButton, {}, onB);
      if (box) box->accept();
    });
    QTest::mousePress(window, Qt::LeftButton, {}, onB);
    QVERIFY(boxShown);
    // No window manager gives the window back its activation here.
    form->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window()));
    QVERIFY(form->editor()->hasFocus());
    QVERIFY(form->radio->Value().isEmpty());

    QTest::keyClick(form->editor(), Qt::Key_Escape);
    QTest::mouseClick(window, Qt::LeftButton, {}, onB);
    QCOMPARE(form->radio->Value(), "b");
  }

  void aClickOnARadioButtonCommitsTheEntryBeforeTheChoice() {
    openShown();
    QStringList seen;
    form->entry->onChangeValue([&](ValueEvent &e) {
      seen << "change " + e.newValue() + " while " + form->radio->Value();
    });
    form->radio->onNewValue([&](ValueEvent &e) { seen << "radio " + e.newValue(); });
    QTest::keyClicks(form->editor(), "7");
    clickRadio(form->radio->widget()->findChild<QRadioButton *>("c"));
    QCOMPARE(seen, (QStringList{"change 7 while ", "radio c"}));
  }

  void aClickOnAButtonNeitherMovesTheFocusNorCommits() {
    openShown();
    int changes = 0, pushes = 0;
    form->entry->onChangeValue([&](ValueEvent &) { ++changes; });
    form->button->onPushButton([&](Event &) {
      ++pushes;
      QCOMPARE(Active.object(), form->entry);
      Active.Action(EditCommitField);
    });
    QTest::keyClicks(form->editor(), "5");
    QTest::mouseClick(static_cast<QPushButton *>(form->button->widget()), Qt::LeftButton);
    QCOMPARE(pushes, 1);
    QCOMPARE(changes, 1);
    QVERIFY(form->editor()->hasFocus());
    QCOMPARE(form->entry->Value(), "5");
  }

  // Run at 144 dots per inch too, where device pixels are finer than the layout's.
  void aDisplayFieldKeepsItsFrameWherever() {
    std::vector<EntryField *> displays;
    for (int i = 0; i < 4; ++i)
      displays.push_back(&form->page().add<EntryField>(
          QString("Display%1").arg(i), QRect(4850 + 15 * i, 100 + 915 * i, 1000, 800), 2));
    openShown();
    QWidget *window = form->window();
    const QImage drawn = window->grab().toImage();
    QStringList missing;
    for (EntryField *display : displays)
      missing << missingSides(drawn, window, display->widget()->findChild<QWidget *>("edit"));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  void radioValuesSetByCodeRaiseNewValueEveryTime() {
    QStringList seen;
    form->radio->onNewValue([&](ValueEvent &e) { seen << e.newValue(); });
    form->radio->setValue("a");
    form->radio->setValue("a");
    form->radio->setValue("not a value");
    QCOMPARE(seen, (QStringList{"a", "a"}));
    QVERIFY(form->radio->widget()->findChild<QRadioButton *>("a")->isChecked());
  }

  void radioButtonsStandInScreenOrder() {
    const auto buttons = form->radio->widget()->findChildren<QRadioButton *>();
    QStringList top;
    auto sorted = buttons;
    std::sort(sorted.begin(), sorted.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    for (QWidget *b : sorted) top << b->objectName();
    QCOMPARE(top, (QStringList{"c", "b", "a"}));
    QCOMPARE(form->radio->values(), (QStringList{"a", "b", "c"}));
  }

  void theWindowsCloseCommandArrivesAsMenuActionAndCloses() {
    openShown();
    form->window()->close();
    QVERIFY(form->log.contains(QString("menu %1").arg(MenuControlClose)));
    QVERIFY(form->log.contains("own close form"));
    QVERIFY(!form->isOpen());
    QVERIFY(!form->window()->isVisible());
  }

  void aRefusedCloseCommandLeavesTheWindowOpen() {
    openShown();
    form->onMenu = [](MenuEvent &e) { e.DisableDefault(); };
    form->window()->close();
    QVERIFY(form->isOpen());
    QVERIFY(form->window()->isVisible());
    QVERIFY(!form->log.contains("own close form"));
    form->menuCommand(MenuFileExit);
    QVERIFY(form->isOpen());
  }

  void closeRunsTheCloseHandlersOnceAndStopsTimers() {
    openShown();
    form->text->setTimer(10);
    form->Close();
    form->Close();
    QCOMPARE(only(form->log, "own close").size(), 1);
    QVERIFY(form->log.contains("pre close TXT"));
    QVERIFY(!form->text->timerRunning());
  }

  void waitReturnsOnFormReturnAndOnClose() {
    openShown();
    QTimer::singleShot(0, form.get(), [&] {
      QVERIFY(form->isWaitedOn());
      form->FormReturn();
    });
    form->Wait();
    QVERIFY(form->isOpen());
    QVERIFY(!form->isWaitedOn());
    form->FormReturn();  // nobody waits: no effect

    QTimer::singleShot(0, form.get(), [&] { form->Close(); });
    form->Wait();
    QVERIFY(!form->isOpen());
    form->Wait();  // a closed form returns at once
  }

  void timersRaiseTimerUntilKilled() {
    int ticks = 0;
    form->text->onTimer([&](Event &) {
      if (++ticks == 3) form->text->killTimer();
    });
    form->text->setTimer(5);
    QTRY_COMPARE(ticks, 3);
    QTest::qWait(40);
    QCOMPARE(ticks, 3);
  }

  void theHostToolbarHidesAndShowsInEveryForm() {
    openShown();
    Probe second;
    second.Open();
    form->HideToolBar();
    QVERIFY(!ToolbarVisible());
    QVERIFY(form->toolbar()->isHidden());
    QVERIFY(second.toolbar()->isHidden());
    form->ShowToolbar();
    QVERIFY(ToolbarVisible());
    QVERIFY(!form->toolbar()->isHidden());
    QVERIFY(!second.toolbar()->isHidden());
  }

  void aFormOpenedLaterShowsTheToolbarAsTheHostHasIt() {
    Probe later;  // made while the toolbar is shown
    form->HideToolBar();
    later.Open();
    QVERIFY(later.toolbar()->isHidden());
  }

  void onlyOpenFormsAreListedAsOpen() {
    Probe other;
    QVERIFY(Form::openForms().empty());
    form->Open();
    other.Open();
    QCOMPARE(Form::openForms(), (std::vector<Form *>{form.get(), &other}));
    form->Close();
    QCOMPARE(Form::openForms(), (std::vector<Form *>{&other}));
  }

  void delayedScreenUpdatesHoldBackPainting() {
    form->Open();
    DelayScreenUpdates(true);
    QVERIFY(!form->window()->updatesEnabled());
    DelayScreenUpdates(false);
    QVERIFY(form->window()->updatesEnabled());
  }

  void positionsAreTwipsWithinTheContainer() {
    QCOMPARE(form->entry->getPosition(), QRect(100, 300, 1335, 1080));
    QCOMPARE(form->entry->container(), form->box);
    QCOMPARE(form->box->container(), &form->page());
    form->text->setPosition(QRect(1440, 720, 2880, 360));
    QCOMPARE(form->text->getPosition(), QRect(1440, 720, 2880, 360));
    QCOMPARE(form->text->widget()->geometry(), form->toPixels(QRect(1440, 720, 2880, 360)));
    const double inch = form->toPixels(QRect(0, 0, 1440, 1440)).width();
    QVERIFY2(inch >= 90, qPrintable(QString::number(inch)));
  }

  void visibilityIsTheObjectsOwnFlag() {
    form->box->setVisible(false);
    QVERIFY(!form->box->Visible());
    QVERIFY(form->entry->Visible());
    form->entry->setVisible(false);
    QVERIFY(!form->entry->Visible());
  }

  void messagesGoToTheInstalledSink() {
    MsgInfo("Title", "Info text");
    MsgStop("Stop title", "Stop text");
    QCOMPARE(boxes.size(), 2u);
    QCOMPARE(boxes[0].kind, MessageKind::Info);
    QCOMPARE(boxes[0].title, "Title");
    QCOMPARE(boxes[0].text, "Info text");
    QCOMPARE(boxes[1].kind, MessageKind::Stop);
  }

  void theDefaultSinkShowsAModalBoxWithTheKindsIcon() {
    SetMessageSink({});
    for (auto [show, icon] : {std::pair{&MsgInfo, QMessageBox::Information},
                              std::pair{&MsgStop, QMessageBox::Critical}}) {
      QMessageBox::Icon seen = QMessageBox::NoIcon;
      QString title;
      QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = box->icon();
        title = box->windowTitle();
        box->accept();
      });
      show("Boxed", "text");
      QCOMPARE(seen, icon);
      QCOMPARE(title, "Boxed");
    }
  }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
