// Told the page id after every write of a page's block (PutPageSettings and
// MergePageSettings of any store), so the special page settings tab shows
// its page anew. An empty hook tells nobody.
#pragma once
#include <functional>

namespace vlm {

void SetPageSettingsWrittenHook(std::function<void(int pageId)> hook);
void PageSettingsWritten(int pageId);

}  // namespace vlm
