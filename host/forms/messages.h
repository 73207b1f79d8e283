// Message boxes.
//
// Every box of the system, the library's own included, goes through one sink. The default
// sink shows a real modal QMessageBox with one OK button and the information or the stop
// (critical) icon, and returns when the user has closed it. Tests install a recorder, so
// that no box ever blocks them.
#pragma once

#include <QString>

#include <functional>

namespace host::forms {

enum class MessageKind { Info, Stop };

using MessageSink =
    std::function<void(MessageKind kind, const QString &title, const QString &text)>;

// Installs `sink` for every later box and returns the sink it replaces; an empty sink
// brings back the default boxes.
MessageSink SetMessageSink(MessageSink sink);

void MsgInfo(const QString &title, const QString &text);
void MsgStop(const QString &title, const QString &text);

}  // namespace host::forms
