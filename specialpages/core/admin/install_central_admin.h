// Makes the central administration the site's back-end: every build then
// installs it through the site model's back-end port.
#pragma once

namespace vlm {

void InstallCentralAdmin();

}  // namespace vlm
