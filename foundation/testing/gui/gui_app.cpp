#include "foundation/testing/gui/gui_app.h"

#include <QApplication>

namespace vlm::testing {
namespace {

// The offscreen platform warns about every window it sizes; keep test output readable.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support propagateSizeHints")) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

QApplication& GuiApplication() {
  static int argc = 1;
  static char name[] = "vlm_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the embedded browser needs it before the application
    previousHandler = qInstallMessageHandler(QuietHandler);
    auto* created = new QApplication(argc, argv);
    QGuiApplication::setApplicationDisplayName("Vellomar");
    return created;
  }();
  return *app;
}

}  // namespace vlm::testing
