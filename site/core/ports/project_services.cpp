#include "site/core/ports/project_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

ProjectServices& projectServices() { return SlotWithDefault<ProjectServices>().get(); }
ProjectServices* setProjectServices(ProjectServices* services) {
  return SlotWithDefault<ProjectServices>().set(services);
}

}  // namespace vlm
