/*
 * Holds the replaceable functions in one static set; a reset assigns into it, so references
 * already taken stay valid.
 */
#include "site/core/settings/web_ini_services.h"

namespace vlm {
namespace {
WebIniServices Defaults() {
  return WebIniServices{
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
