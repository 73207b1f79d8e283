// What the program tells the desktop about itself.
#pragma once

#include <QIcon>

namespace orlavo {

// Names the program "orlavo" at `version` and ties its windows to the orlavo.desktop entry.
// No display name is set: the window system would append it to every window's and box's
// title.
void NameApplication(const QString &version);

// The program's icon, the picture that orlavo.desktop names too.
QIcon ProgramIcon();

}  // namespace orlavo
