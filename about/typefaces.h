// The two typefaces of the About window, with stand-ins for machines that lack them.
#pragma once

#include <QFont>

namespace quisset {

enum class Face { TimesNewRoman, Arial };

// `face` at `points` when it is installed, else the generic serif or sans-serif family that
// stands for it, so that the window keeps its contrast of faces anywhere.
QFont typeface(Face face, qreal points);

}  // namespace quisset
