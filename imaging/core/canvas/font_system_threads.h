// The font system made ready before worker threads start, without Qt in
// the header (callers' own names may clash with Qt's keywords).
#pragma once

namespace vlm {

// EnsureFontSystem for a build about to start worker threads: Qt's
// application must be made on the main thread, never by the first worker
// that draws text. A non-GUI application is left as it is.
void EnsureFontSystemBeforeThreads();

}  // namespace vlm
