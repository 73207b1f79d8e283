#include "about/typefaces.h"

#include <QFontDatabase>

namespace quisset {

namespace {

struct FaceInfo {
  const char *family;
  const char *generic;
  QFont::StyleHint hint;
};

constexpr FaceInfo kFaces[] = {
    {"Times New Roman", "serif", QFont::Serif},
    {"Arial", "sans-serif", QFont::SansSerif},
};

}  // namespace

QFont typeface(Face face, qreal points) {
  const FaceInfo &info = kFaces[static_cast<int>(face)];
  const QString family = QString::fromLatin1(info.family);
  QFont font(QFontDatabase::hasFamily(family) ? family : QString::fromLatin1(info.generic));
  font.setStyleHint(info.hint);
  font.setPointSizeF(points);
  return font;
}

}  // namespace quisset
