// The end of a publishing build.
#pragma once

namespace vlm {

// The publish tail: the optimiser (with optimize and OPTIMIZATION_ON), the
// progress closed, the XML sitemaps and the mobile index written, then the
// upload window opened (started at once with autoStart).
void FinishBuild(bool optimize, bool autoStart);

}  // namespace vlm
