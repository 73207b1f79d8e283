#include "frontend/menus.h"

#include <iterator>

#include "frontend/orlavo_window.h"
#include "host/forms/form_module.h"
#include "host/forms/menu.h"

namespace orlavo {

using namespace host::forms;

namespace {

// The bar, its menus from left to right and each menu's entries from top to bottom.
struct BarEntry {
  const char *menu;
  const char *entry;
  MenuCommand id;
};
constexpr BarEntry kBar[] = {
    {"&File", "E&xit", MenuFileExit},
    {"&Help", "&Contents", MenuHelpContents},
    {"&Help", "&Search for Help On...", MenuHelpSearch},
    {"&Help", "&About", MenuHelpAbout},
};
constexpr unsigned kEntryFlags = MenuEnabled | MenuNotChecked | MenuNotHilited;

void helpNotImplemented(OrlavoWindow &) {
  MsgInfo("Help Contents", "Help not implemented.");
}

struct Command {
  MenuCommand id;
  void (*run)(OrlavoWindow &window);
};
constexpr Command kCommands[] = {
    // The window's close handler shows the host's toolbar again.
    {MenuFileExit, [](OrlavoWindow &window) { window.Close(); }},
    {MenuHelpAbout, [](OrlavoWindow &window) { uvHelpAbout(window); }},
    {MenuHelpContents, helpNotImplemented},
    {MenuHelpSearch, helpNotImplemented},
};

}  // namespace

void appExpertBuildMenu(Form &window) {
  Menu bar(window);
  for (std::size_t i = 0; i < std::size(kBar);) {
    const QString title = kBar[i].menu;
    PopUpMenu popup;
    for (; i < std::size(kBar) && title == kBar[i].menu; ++i)
      popup.AddText(kBar[i].entry, kEntryFlags, kBar[i].id);
    bar.AddPopUp(title, popup);
  }
  bar.show();
}

bool appExpertMenuAction(OrlavoWindow &window, const MenuEvent &event) {
  for (const Command &command : kCommands) {
    if (command.id != event.id()) continue;
    command.run(window);
    return true;
  }
  return false;
}

void uvHelpAbout(const OrlavoWindow &window) {
  FormModule fmQuisset;
  if (!fmQuisset.Open(window.quissetPath(), &window)) {
    MsgStop("Error", "Can't open the About form.");
    return;
  }
  Sleep();
  fmQuisset.Wait();
  // Closed already when the user gave the About window's own Close command.
  fmQuisset.Close();
  Sleep();
}

}  // namespace orlavo
