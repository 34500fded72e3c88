// The tests that run site scripts in the JavaScript engine: the engine wants
// an application object.
#pragma once
#include <QCoreApplication>

namespace vlm::testing {

inline void EnsureScriptApplication() {
  static int argc = 1;
  static char name[] = "vlm_plugins_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

}  // namespace vlm::testing
