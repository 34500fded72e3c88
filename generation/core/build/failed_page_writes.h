// The pages of the running build whose output could not be written. They
// keep their changed mark when the build clears the others, and one message
// names them, so a page that failed is taken again by the next build.
#pragma once
#include <vector>

namespace vlm {

class Dataset;

// The ids noted since the list was last taken; a page is noted once.
std::vector<int>& FailedPageWrites();
void NoteFailedPageWrite(int pageId);

// W_CHANGED set again on the noted pages of Pages (the live table, unfiltered
// cursor), one message naming them (their menu names and ids), the build's
// count of unwritten pages raised, and the list emptied. Nothing when no
// page failed.
void KeepFailedPagesChanged(Dataset& pages);

}  // namespace vlm
