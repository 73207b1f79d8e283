// Choosing menu entries as a user does: by mouse clicks on the bar and on the opened menu.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

namespace testing_menus {

// The action of `widget` whose text is `text` ("&Help"), or nullptr.
QAction *FindAction(const QWidget *widget, const QString &text);

// Opens the bar's menu `title` with a click and chooses `entry` with another; returns once
// the command has had its turn. False when the menu or the entry is not there to click.
bool ClickMenuEntry(QMenuBar *bar, const QString &title, const QString &entry);

}  // namespace testing_menus
