// vellomar: the desktop program.
#include <QApplication>

#include "shell/program/run_vellomar.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return vlm::RunVellomar();
}
