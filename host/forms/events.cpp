#include "host/forms/events.h"

namespace host::forms {

Event::Event(UIObject *target, std::function<void()> defaultAction)
    : target_(target), default_(std::move(defaultAction)) {}

void Event::DoDefault() {
  if (done_ || disabled_) return;
  done_ = true;
  if (default_) default_();
}

void Event::finish() {
  DoDefault();
}

}  // namespace host::forms
