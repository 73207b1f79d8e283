// The About window: the product's name, version and maker. It takes no input; the first key,
// left-button release or Close command hands control back to the window waiting on it.
#include "about/typefaces.h"
#include "host/forms/form_module.h"

namespace quisset {

namespace {

using host::forms::Form;
using host::forms::KeyEvent;
using host::forms::MenuEvent;
using host::forms::MouseEvent;

struct Text {
  const char *name;
  QRect twips;  // within its box
  const char *value;
  Face face;
  qreal points;
  bool bold;
};

constexpr QSize kPageTwips(5400, 3900);
constexpr QRect kUpperBox(240, 180, 4920, 2280);
constexpr QRect kLowerBox(240, 2640, 4920, 1080);

constexpr Text kUpperTexts[] = {
    {"TitleTXT", QRect(120, 240, 4680, 960), "Meridane", Face::TimesNewRoman, 30, true},
    {"VersionTXT", QRect(120, 1380, 4680, 660),
     "Version " MERIDANE_RELEASE "\n\u00a9 Meridane. All rights reserved.", Face::Arial, 10, false},
};
constexpr Text kLowerTexts[] = {
    {"MakerTXT", QRect(120, 180, 4680, 780), "Meridane\n+44 20 7946 0000\nwww.meridane.example",
     Face::Arial, 10, false},
};

class AboutForm : public Form {
 public:
  AboutForm() : Form(QStringLiteral("About Meridane"), kPageTwips) {
    setMenuBarVisible(false);
    auto &upper = page().add<host::forms::Box>("UpperBOX", kUpperBox);
    for (const Text &text : kUpperTexts) addText(upper, text);
    auto &lower = page().add<host::forms::Box>("LowerBOX", kLowerBox);
    for (const Text &text : kLowerTexts) addText(lower, text);
  }

 protected:
  void keyPhysical(KeyEvent &event) override {
    if (!event.isPreFilter()) FormReturn();
  }
  void mouseUp(MouseEvent &event) override {
    if (!event.isPreFilter()) FormReturn();
  }
  // The Close command's default, closing the window, goes on after the return.
  void menuAction(MenuEvent &event) override {
    if (!event.isPreFilter() && event.id() == host::forms::MenuControlClose) FormReturn();
  }

 private:
  void addText(host::forms::UIObject &box, const Text &text) {
    auto &object =
        box.add<host::forms::TextObject>(text.name, text.twips, QString::fromUtf8(text.value));
    QFont font = typeface(text.face, text.points * zoom());
    font.setBold(text.bold);
    object.setFont(font);
    object.setAlignment(Qt::AlignCenter);
  }
};

}  // namespace

}  // namespace quisset

host::forms::Form *meridane_form_create() {
  return new quisset::AboutForm;
}
