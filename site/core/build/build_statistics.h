// The number of pages the last full build processed: reset when a full
// build starts, counted by page generation for each page it writes, shown
// by the main window's status bar after the build.
#pragma once

namespace vlm {

int PagesProcessed();
void ResetPagesProcessed();
void CountPageProcessed();

}  // namespace vlm
