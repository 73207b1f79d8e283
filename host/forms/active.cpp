// The host's services across its forms: the object with the focus, held-back repainting and
// pending events.
#include <QApplication>

#include "host/forms/form.h"

namespace host::forms {

UIObject *ActiveObject::object() const {
  QWidget *focus = QApplication::focusWidget();
  for (Form *form : Form::openForms()) {
    if (form->ownsWidget(focus)) return form->objectAt(focus);
  }
  return nullptr;
}

void ActiveObject::MoveTo() const {
  QWidget *focus = QApplication::focusWidget();
  if (!focus || !object()) return;
  focus->activateWindow();
  focus->setFocus(Qt::OtherFocusReason);
}

void ActiveObject::Action(ActionCode code) const {
  if (code != EditCommitField) return;
  if (auto *entry = dynamic_cast<EntryField *>(object())) entry->commit();
}

void DelayScreenUpdates(bool delay) {
  for (Form *form : Form::openForms()) form->window()->setUpdatesEnabled(!delay);
}

void Sleep() {
  QCoreApplication::processEvents();
}

}  // namespace host::forms
