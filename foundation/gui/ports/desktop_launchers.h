// The GUI's URL opener (the desktop's default handler) and process starter
// (QProcess, detached, with an argument list).
#pragma once
#include <memory>

namespace vlm {

// Installs both ports for its lifetime and puts back what was there before.
class DesktopLaunchers {
 public:
  DesktopLaunchers();
  ~DesktopLaunchers();
  DesktopLaunchers(const DesktopLaunchers&) = delete;
  DesktopLaunchers& operator=(const DesktopLaunchers&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
