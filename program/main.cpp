// vellomar: the desktop program.
#include <QApplication>

#include "platform/browser/browser_profile.h"
#include "program/gui/run_vellomar.h"

int main(int argc, char** argv) {
  vlm::browser::PrepareBrowserEngine();  // before the application object: the embedded browser needs it
  QApplication application(argc, argv);
  return vlm::RunVellomar();
}
