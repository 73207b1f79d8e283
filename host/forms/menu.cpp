#include "host/forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "host/forms/form.h"

namespace host::forms {

namespace {

void applyFlags(QAction &action, unsigned flags) {
  action.setEnabled(flags & MenuEnabled);
  const bool checked = !(flags & MenuNotChecked);
  action.setCheckable(checked);
  action.setChecked(checked);
  if (!(flags & MenuNotHilited)) {
    QFont font = action.font();
    font.setBold(true);
    action.setFont(font);
  }
}

}  // namespace

void PopUpMenu::AddText(const QString &text, unsigned flags, int id) {
  entries_.push_back({text, flags, id});
}

void Menu::AddPopUp(const QString &text, const PopUpMenu &popup) {
  popups_.emplace_back(text, popup);
}

void Menu::show() const {
  QMenuBar *bar = form_.menuBar();
  // The bar may be rebuilt from a handler that one of its menus is running.
  for (QAction *old : bar->actions()) {
    if (QMenu *menu = old->menu()) menu->deleteLater();
  }
  bar->clear();
  Form *form = &form_;
  for (const auto &[title, popup] : popups_) {
    auto *menu = new QMenu(title, bar);
    for (const PopUpMenu::Entry &entry : popup.entries()) {
      QAction *action = menu->addAction(entry.text);
      applyFlags(*action, entry.flags);
      // Queued: the command runs after the menu has finished with the key or click that
      // chose it, so that it may wait on another window or rebuild this bar.
      QObject::connect(
          action, &QAction::triggered, form, [form, id = entry.id] { form->menuCommand(id); },
          Qt::QueuedConnection);
    }
    bar->addMenu(menu);
  }
}

}  // namespace host::forms
