// Pages that count as changed although their records are not marked: main
// pages whose sub-records were posted since the last build.
#pragma once

namespace vlm {

// True when the page's id is in the pending list (ChangedSubPageIds).
bool IsPendingRender(int pageId);

}  // namespace vlm
