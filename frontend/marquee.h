// The title that runs across the top of the main window.
//
// The title is a text object of its own whose value, read as a ring, is the product's
// title followed by a separator, 30 characters. It centres itself across its container
// when it opens and moves its first character to its end every 300 ms, until a release
// of the right mouse button over it stops it for good.
#pragma once

#include "host/forms/form.h"

namespace orlavo {

class Marquee {
 public:
  static constexpr int kPeriodMs = 300;
  static inline const QString kTitle = "Meridane: Dates and Times *** ";

  // Takes over the handlers of `text`, which must outlive the marquee.
  explicit Marquee(host::forms::TextObject &text);

  // Moves the title to the middle of its container across and/or down; its size stays.
  // In a container 600 wide, a title 400 wide goes to x = 100.
  void centerText(bool centerHorz, bool centerVert);
  void startMarquee();
  void stopMarquee();

  // One rotation: "abcd" becomes "bcda".
  static QString Rotated(const QString &value);

 private:
  host::forms::TextObject &MarqueeTXT;
};

}  // namespace orlavo
