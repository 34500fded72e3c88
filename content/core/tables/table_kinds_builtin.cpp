// The container kinds the program writes. One line per kind:
//   registry.Register("<kind>", <writer>);
#include "content/core/containers/block_html.h"
#include "content/core/containers/box_list_html.h"
#include "content/core/containers/container_kinds.h"
#include "content/core/containers/scroller_html.h"
#include "content/core/containers/tabs_html.h"
#include "content/core/tables/table_kinds.h"

namespace vlm {

// Fills the registry that tableKindWriters builds on first use. It must work on the registry
// passed in: calling tableKindWriters from here would re-enter a static initialisation still in
// progress. Each key has to match a kind listed in TableKindOf, or a table will not reach its
// writer.
void RegisterContainerWriters(TableKindRegistry& registry) {
  registry.Register("scr", ContainerKindWriter(WriteScrollerHtml));
  registry.Register("tab", ContainerKindWriter(WriteTabsHtml));
  registry.Register("vtab", ContainerKindWriter(WriteVerticalTabsHtml));
  registry.Register("div", ContainerKindWriter(WriteBlockHtml));
  registry.Register("ul", ContainerKindWriter(WriteBoxListHtml));
  registry.Register("hul", ContainerKindWriter(WriteAccordionHtml));
}

}  // namespace vlm
