// The number of pages the last full build processed: reset when a full
// build starts, counted by page generation for each page it writes, shown
// by the main window's status bar after the build. Beside it, the pages
// whose files could not be written, so a caller can tell a build that
// left pages out from one that wrote them all.
#pragma once

namespace vlm {

int PagesProcessed();
void ResetPagesProcessed();
void CountPageProcessed();
int PagesNotWritten();
void CountPagesNotWritten(int count);

}  // namespace vlm
