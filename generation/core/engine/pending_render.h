// Pages that count as changed although their records are not marked: main
// pages whose sub-records were posted since the last build.
#pragma once
#include "foundation/core/text/lists/field_lookup.h"

namespace vlm {

// True when the page's id is in the pending list (ChangedSubPageIds).
bool IsPendingRender(int pageId);

// The pending list as it stands, taken apart once for a walk that asks about
// every record: the answers of IsPendingRender while the list is unchanged.
class PendingRenders {
 public:
  PendingRenders();
  bool Contains(int pageId) const;

 private:
  FieldLookup ids_;
};

}  // namespace vlm
