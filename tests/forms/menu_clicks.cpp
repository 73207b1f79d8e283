#include "tests/forms/menu_clicks.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

namespace testing_menus {

QAction *FindAction(const QWidget *widget, const QString &text) {
  for (QAction *action : widget->actions())
    if (action->text() == text) return action;
  return nullptr;
}

bool ClickMenuEntry(QMenuBar *bar, const QString &title, const QString &entry) {
  QAction *menuAction = FindAction(bar, title);
  if (!menuAction) return false;
  // A bar just filled is laid out by the next pass of the event loop.
  const auto laidOut = [&] { return bar->rect().contains(bar->actionGeometry(menuAction)); };
  if (!QTest::qWaitFor(laidOut)) return false;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
  QMenu *menu = menuAction->menu();
  if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return false;
  QAction *action = FindAction(menu, entry);
  if (!action) return false;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  QCoreApplication::processEvents();  // the command follows the click
  return true;
}

}  // namespace testing_menus
