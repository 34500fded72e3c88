#include "imaging/core/canvas/font_system.h"
#include "imaging/core/canvas/font_system_threads.h"

#include <QGuiApplication>

#include "imaging/core/pictures/picture_error.h"

namespace vlm {

void EnsureFontSystem() {
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(existing)) throw PictureError({}, "text drawing needs a GUI application");
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vellomar";
  static char* argv[] = {name, nullptr};
  // Lives for the rest of the run, like the application a GUI program makes.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

void EnsureFontSystemBeforeThreads() {
  try {
    EnsureFontSystem();
  } catch (const PictureError&) {
    // Text drawing reports this itself, page by page.
  }
}

void SetScreenResolution(QImage& image) {
  constexpr int kDotsPerMetreAt96Dpi = 3780;
  image.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
}

}  // namespace vlm
