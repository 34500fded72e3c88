// What loading the project settings needs from subsystems built later, as
// replaceable functions (one program-wide set; tests put back the defaults).
#pragma once
#include <functional>
#include <string>

namespace vlm {

struct WebIniServices {
  // The application setting behind the default administration password;
  // empty until the back-end's settings provide it.
  std::function<std::string()> defaultAdminPassword;
};

WebIniServices& webIniServices();
// Puts back the defaults above.
void ResetWebIniServices();

}  // namespace vlm
