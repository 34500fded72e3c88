/*
 * Hands the global ports pointers to three function-local statics. Static storage keeps those
 * pointers valid after the call, and calling again registers the same objects.
 */
#include "specialpages/core/generators/install_generators.h"

#include "specialpages/core/generators/generator_services.h"
#include "specialpages/core/settings/sp_ini_store.h"

namespace vlm {

void InstallSpecialPageGenerators() {
  static SpIniPageSettingsStore store;
  static GeneratorOutsideServices outside;
  static GeneratorSiteServices site;
  setPageSettingsStore(&store);
  setOutsideServices(&outside);
  setSpecialPageServices(&site);
}

}  // namespace vlm
