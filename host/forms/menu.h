// Menus of a form: pop-up menus of text entries, hung on the form's menu bar.
//
// A bar is described first and then shown, which replaces whatever the form's bar held:
//
//   PopUpMenu help;
//   help.AddText("&About", MenuEnabled | MenuNotChecked | MenuNotHilited, MenuHelpAbout);
//   Menu bar(form);
//   bar.AddPopUp("&Help", help);
//   bar.show();
//
// Choosing an entry sends its command id to the form (Form::menuCommand), which raises
// `menuAction` from the event loop once the menu has closed. An "&" in a text marks the access
// letter; no entry gets a key combination of its own, so from the keyboard the commands are reached
// through the bar only.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace host::forms {

class Form;

// How an entry looks. Each flag turns on one property; an entry without MenuEnabled is
// greyed out, one without MenuNotChecked carries a check mark, one without MenuNotHilited is
// drawn highlighted.
enum MenuFlag : unsigned {
  MenuEnabled = 1u << 0,
  MenuNotChecked = 1u << 1,
  MenuNotHilited = 1u << 2,
};

class PopUpMenu {
 public:
  struct Entry {
    QString text;
    unsigned flags;
    int id;
  };

  // Appends an entry that sends command `id`.
  void AddText(const QString &text, unsigned flags, int id);
  const std::vector<Entry> &entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

class Menu {
 public:
  explicit Menu(Form &form) : form_(form) {}

  // Appends `popup` to the bar under the title `text`; the bar keeps a copy.
  void AddPopUp(const QString &text, const PopUpMenu &popup);
  // Puts the bar on the form, in place of the one it showed.
  void show() const;

 private:
  Form &form_;
  std::vector<std::pair<QString, PopUpMenu>> popups_;
};

}  // namespace host::forms
