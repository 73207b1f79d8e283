// The host's menus: a bar described by pop-ups and entries, shown on a form, choosing an
// entry by mouse or by access letters raises `menuAction` with its id, and nothing is bound
// to a key combination.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "host/forms/form.h"
#include "host/forms/menu.h"
#include "tests/forms/menu_clicks.h"

using namespace host::forms;

namespace {

constexpr unsigned kPlain = MenuEnabled | MenuNotChecked | MenuNotHilited;

class MenuForm : public Form {
 public:
  MenuForm() : Form("Menus", QSize(4320, 2880)) {}

  std::vector<int> commands;
  std::function<void()> onCommand;

 protected:
  void menuAction(MenuEvent &event) override {
    commands.push_back(event.id());
    if (onCommand) onCommand();
  }
};

void showBar(Form &form) {
  PopUpMenu file;
  file.AddText("&Open", kPlain, 11);
  file.AddText("E&xit", kPlain, 12);
  PopUpMenu help;
  help.AddText("&Index", kPlain, 21);
  Menu bar(form);
  bar.AddPopUp("&File", file);
  bar.AddPopUp("&Help", help);
  bar.show();
}

using testing_menus::FindAction;

// Opens the form's window and makes it the active one, as a user finds it.
bool openActive(Form &form) {
  form.Open();
  QApplication::setActiveWindow(form.window());
  return QTest::qWaitForWindowActive(form.window());
}

bool clickEntry(Form &form, const QString &title, const QString &entry) {
  return testing_menus::ClickMenuEntry(form.menuBar(), title, entry);
}

// Opens a menu with Alt and its access letter, then chooses an entry by its own letter.
bool typeEntry(Form &form, Qt::Key menuLetter, Qt::Key entryLetter) {
  // The offscreen platform gives the activation back to no window when a menu closes, as a
  // desktop does; the bar's letters work in the active window only.
  form.window()->activateWindow();
  QApplication::setActiveWindow(form.window());
  if (!QTest::qWaitForWindowActive(form.window())) return false;
  QTest::keyClick(form.window(), menuLetter, Qt::AltModifier);
  QWidget *menu = QApplication::activePopupWidget();
  if (!menu) return false;
  QTest::keyClick(menu, entryLetter);
  QCoreApplication::processEvents();
  return true;
}

}  // namespace

class MenuLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void showPutsThePopUpsOnTheBarInOrder() {
    MenuForm form;
    showBar(form);
    QStringList seen;
    for (QAction *title : form.menuBar()->actions()) {
      seen << title->text();
      for (QAction *entry : title->menu()->actions()) seen << "  " + entry->text();
    }
    QCOMPARE(seen, QStringList({"&File", "  &Open", "  E&xit", "&Help", "  &Index"}));
  }

  void showingAgainReplacesTheBar() {
    MenuForm form;
    showBar(form);
    showBar(form);
    QCOMPARE(form.menuBar()->actions().size(), 2);
  }

  void flagsSetEachProperty_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("plain") << kPlain << true << false << false;
    QTest::newRow("greyed") << unsigned(MenuNotChecked | MenuNotHilited) << false << false << false;
    QTest::newRow("checked") << unsigned(MenuEnabled | MenuNotHilited) << true << true << false;
    QTest::newRow("highlighted") << unsigned(MenuEnabled | MenuNotChecked) << true << false << true;
  }
  void flagsSetEachProperty() {
    QFETCH(unsigned, flags);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(bool, highlighted);
    MenuForm form;
    PopUpMenu popup;
    popup.AddText("&Entry", flags, 1);
    Menu bar(form);
    bar.AddPopUp("&Menu", popup);
    bar.show();
    QAction *entry = form.menuBar()->actions().at(0)->menu()->actions().at(0);
    QCOMPARE(entry->isEnabled(), enabled);
    QCOMPARE(entry->isChecked(), checked);
    QCOMPARE(entry->font().bold(), highlighted);
  }

  void clickingAnEntrySendsItsCommand() {
    MenuForm form;
    QVERIFY(openActive(form));
    showBar(form);
    QVERIFY(clickEntry(form, "&File", "E&xit"));
    QVERIFY(clickEntry(form, "&Help", "&Index"));
    QCOMPARE(form.commands, std::vector<int>({12, 21}));
  }

  void accessLettersReachTheEntries() {
    MenuForm form;
    QVERIFY(openActive(form));
    showBar(form);
    QVERIFY(typeEntry(form, Qt::Key_F, Qt::Key_X));
    QVERIFY(typeEntry(form, Qt::Key_H, Qt::Key_I));
    QCOMPARE(form.commands, std::vector<int>({12, 21}));
  }

  void noKeyCombinationSendsACommand() {
    MenuForm form;
    QVERIFY(openActive(form));
    showBar(form);
    for (QAction *title : form.menuBar()->actions())
      for (QAction *entry : title->menu()->actions())
        QVERIFY2(entry->shortcuts().isEmpty(), qPrintable(entry->text()));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_X, Qt::AltModifier},     {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_I, Qt::AltModifier},
        {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_Q, Qt::ControlModifier},
    };
    for (const auto &[key, modifiers] : keys) {
      QTest::keyClick(form.window(), key, modifiers);
      QCoreApplication::processEvents();
      QVERIFY2(form.commands.empty(), qPrintable(QKeySequence(modifiers | key).toString()));
    }
  }

  // While a command lets the host handle pending events, a handler may rebuild the bar of
  // the menu the command came from, as `arrive` does.
  void aCommandMayRebuildItsOwnBar() {
    MenuForm form;
    QVERIFY(openActive(form));
    showBar(form);
    std::vector<QPointer<QMenu>> replaced;
    form.onCommand = [&] {
      for (QAction *title : form.menuBar()->actions()) replaced.emplace_back(title->menu());
      QTimer::singleShot(0, &form, [&] { showBar(form); });
      QTest::qWait(10);
    };
    QVERIFY(clickEntry(form, "&Help", "&Index"));
    QVERIFY(typeEntry(form, Qt::Key_H, Qt::Key_I));
    QCOMPARE(form.commands, std::vector<int>({21, 21}));
    QCOMPARE(replaced.size(), 4u);
    QTRY_VERIFY(std::all_of(replaced.begin(), replaced.end(), [](auto &m) { return m.isNull(); }));
  }
};

QTEST_MAIN(MenuLayerTest)
#include "menu_test.moc"
