#include "site/core/settings/web_ini_services.h"

#include "foundation/core/text/text_trim.h"

namespace vlm {
namespace {
WebIniServices Defaults() {
  return WebIniServices{
      [](const std::string& found) { return Trim(found); },
      [] { return std::string(); },
  };
}
}  // namespace

WebIniServices& webIniServices() {
  static WebIniServices services = Defaults();
  return services;
}

void ResetWebIniServices() { webIniServices() = Defaults(); }

}  // namespace vlm
