#include "routines/opening.h"

#include <cstdio>

namespace routines {

void Opening::Show(int kind, const std::string &title, const std::string &text) const {
  if (host_.message) {
    host_.message(host_.context, kind, title.c_str(), text.c_str());
    return;
  }
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

}  // namespace routines
