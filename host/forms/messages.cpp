#include "host/forms/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace host::forms {

namespace {

void showBox(MessageKind kind, const QString &title, const QString &text) {
  QMessageBox box(kind == MessageKind::Info ? QMessageBox::Information : QMessageBox::Critical,
                  title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

MessageSink &sink() {
  static MessageSink current = showBox;
  return current;
}

}  // namespace

MessageSink SetMessageSink(MessageSink replacement) {
  MessageSink previous = std::move(sink());
  sink() = replacement ? std::move(replacement) : MessageSink(showBox);
  return previous;
}

// A copy runs, so that a sink may replace itself while its box is up.
void MsgInfo(const QString &title, const QString &text) {
  MessageSink show = sink();
  show(MessageKind::Info, title, text);
}

void MsgStop(const QString &title, const QString &text) {
  MessageSink show = sink();
  show(MessageKind::Stop, title, text);
}

}  // namespace host::forms
