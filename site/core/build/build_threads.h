// How many threads compose the pages of a build: BUILDTHREADS of the
// application settings, 0 (the default) for one per CPU the process may use
// (UsableCpuCount), 1 for one page after the other. A developer tool may ask
// for a count of its own.
#pragma once

namespace vlm {

// At least 1.
int BuildThreadCount();
// Threads: the count to use instead of the settings' (0 = automatic);
// a negative count goes back to the settings.
void SetBuildThreadCount(int threads);

}  // namespace vlm
