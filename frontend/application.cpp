#include "frontend/application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace orlavo {

void NameApplication(const QString &version) {
  QCoreApplication::setApplicationName("orlavo");
  QCoreApplication::setApplicationVersion(version);
  QGuiApplication::setDesktopFileName("orlavo");
}

QIcon ProgramIcon() {
  return QIcon(":/orlavo/orlavo.png");
}

}  // namespace orlavo
