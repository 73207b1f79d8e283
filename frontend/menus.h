// The main window's menu bar, its commands, and the About box that Help, About opens.
//
// The bar holds File (Exit) and Help (Contents, Search for Help On..., About). No key
// combination is bound to a command: the keyboard reaches them through the bar's access
// letters only.
#pragma once

#include "host/forms/events.h"

namespace host::forms {
class Form;
}

namespace orlavo {

class OrlavoWindow;

// Builds the bar and shows it on `window`, in place of the one it showed.
void appExpertBuildMenu(host::forms::Form &window);

// Carries out the bar's command `event` on `window`. True when it was one of the bar's;
// false for any other command, whose default handling then goes on.
bool appExpertMenuAction(OrlavoWindow &window, const host::forms::MenuEvent &event);

// Opens the About module at the window's `stQuisset` as a dialog of `window`, waits until the
// user has dismissed it and closes it; or reports that it cannot be opened.
void uvHelpAbout(const OrlavoWindow &window);

}  // namespace orlavo
