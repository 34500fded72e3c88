// vellomar: the desktop program.
#include <QApplication>

#include "shell/program/run_vellomar.h"

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the embedded browser needs it before the application
  QApplication application(argc, argv);
  return vlm::RunVellomar();
}
