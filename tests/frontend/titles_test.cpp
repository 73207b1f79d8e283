// Titles and window ties as the window system sees them: the properties on a real X server,
// not only what the widgets hold.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "frontend/application.h"
#include "tests/forms/menu_clicks.h"
#include "workbench_fixture.h"

using namespace testing_workbench;

namespace {

xcb_connection_t *connection() {
  return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char *name) {
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      connection(), xcb_intern_atom(connection(), 0, std::strlen(name), name), nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

// The raw value of property `name` on `widget`'s X window.
QByteArray windowProperty(QWidget *widget, const char *name) {
  xcb_get_property_reply_t *reply =
      xcb_get_property_reply(connection(),
                             xcb_get_property(connection(), 0, widget->winId(), atom(name),
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                             nullptr);
  QByteArray value;
  if (reply)
    value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  std::free(reply);
  return value;
}

QString title(QWidget *widget) {
  return QString::fromUtf8(windowProperty(widget, "_NET_WM_NAME"));
}

template <class T>
T first(const QByteArray &value) {
  T t{};
  if (value.size() >= int(sizeof t)) std::memcpy(&t, value.constData(), sizeof t);
  return t;
}

// Runs `act` on the modal window that the next call opens, once it is on screen. A window
// that the action leaves standing is closed after a while, so that a failure cannot hang.
void onModalWindow(std::function<void(QWidget *)> act) {
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(modal);
    QTimer::singleShot(2000, modal, [modal] { modal->close(); });
  });
  poll->start(10);
}

}  // namespace

class TitlesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", qPrintable(QGuiApplication::platformName()));
    orlavo::NameApplication("test");
  }

  void theMainWindowAndItsBoxesCarryTheirOwnTitlesOnly() {
    Workbench w;
    w.open();
    QCOMPARE(title(w.window().window()), "Meridane Orlavo - Date and Time Workbench");

    host::forms::SetMessageSink({});
    QString boxTitle;
    onModalWindow([&](QWidget *box) {
      boxTitle = title(box);
      static_cast<QMessageBox *>(box)->accept();
    });
    w.type(1, "abc");
    w.tab(1);
    QCOMPARE(boxTitle, "Incorrect value entered");
  }

  void theAboutWindowIsADialogTiedToTheMainWindow() {
    Workbench w("[ORLAVO]\nstPelmira=" + builtLibrary().toUtf8() +
                "\nstQuisset=" QUISSET_MODULE "\n");
    w.open();
    QWidget *main = w.window().window();
    QString aboutTitle;
    xcb_window_t transientFor = 0;
    xcb_atom_t type = 0;
    onModalWindow([&](QWidget *about) {
      aboutTitle = title(about);
      transientFor = first<xcb_window_t>(windowProperty(about, "WM_TRANSIENT_FOR"));
      type = first<xcb_atom_t>(windowProperty(about, "_NET_WM_WINDOW_TYPE"));
      QTest::keyClick(about, Qt::Key_Space);
    });
    QVERIFY(testing_menus::ClickMenuEntry(w.window().menuBar(), "&Help", "&About"));
    QCOMPARE(aboutTitle, "About Meridane");
    QCOMPARE(transientFor, xcb_window_t(main->winId()));
    QCOMPARE(type, atom("_NET_WM_WINDOW_TYPE_DIALOG"));
  }
};

QTEST_MAIN(TitlesTest)
#include "titles_test.moc"
