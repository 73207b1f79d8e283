#include "frontend/marquee.h"

namespace orlavo {

using namespace host::forms;

Marquee::Marquee(TextObject &text) : MarqueeTXT(text) {
  MarqueeTXT.setValue(kTitle);
  MarqueeTXT.onOpen([this](Event &) {
    centerText(true, false);
    startMarquee();
  });
  MarqueeTXT.onTimer([this](Event &) { MarqueeTXT.setValue(Rotated(MarqueeTXT.Value())); });
  MarqueeTXT.onMouseRightUp([this](MouseEvent &e) {
    e.DisableDefault();
    MarqueeTXT.killTimer();
  });
}

void Marquee::centerText(bool centerHorz, bool centerVert) {
  const QRect own = MarqueeTXT.getPosition();
  const QRect container = MarqueeTXT.container()->getPosition();
  // Integer halves: an odd remainder leaves the extra unit on the right (or below).
  const int x = centerHorz ? (container.width() - own.width()) / 2 : own.x();
  const int y = centerVert ? (container.height() - own.height()) / 2 : own.y();
  MarqueeTXT.setPosition(QRect(x, y, own.width(), own.height()));
}

void Marquee::startMarquee() {
  MarqueeTXT.setTimer(kPeriodMs);
}

void Marquee::stopMarquee() {
  MarqueeTXT.killTimer();
}

QString Marquee::Rotated(const QString &value) {
  return value.isEmpty() ? value : value.mid(1) + value.front();
}

}  // namespace orlavo
