// The image factories as the site model reaches them (ImageFactoryServices).
#pragma once

namespace vlm {

// Installs the picture routines behind the site's image factory port; the
// program and tools/vlm-build call it once at start.
void InstallImageFactoryServices();

}  // namespace vlm
