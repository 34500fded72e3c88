// The container kinds the program writes. One line per kind:
//   registry.Register("<kind>", <writer>);
#include "content/core/tables/table_kinds.h"

namespace vlm {

void RegisterContainerWriters(TableKindRegistry& registry) { (void)registry; }

}  // namespace vlm
