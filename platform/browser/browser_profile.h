// The program's one browser profile: nothing kept on disk, no page cache,
// same-origin rules in force, local pages may read local files but not
// remote addresses.
#pragma once

class QWebEngineProfile;

namespace vlm::browser {

// Call before the application object exists: the engine shares its
// graphics context with the widgets and, run by root (where its sandbox
// cannot start), runs without the sandbox.
void PrepareBrowserEngine();

QWebEngineProfile& BrowserProfile();

}  // namespace vlm::browser
