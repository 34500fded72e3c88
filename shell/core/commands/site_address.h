// The address of the published site: where Online Preview goes and what the
// settings dialog's account test reports.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// ALTSITEURL when the site is published into a folder and ALTSITEURL is
// set, else COMPANYURL; "http://" in front when the address holds no ":".
// Empty when neither is set.
std::string SiteAddress(const TWebIni& settings);

// Opens the bound project's site address in the default browser; false when
// there is none or it is no web address.
bool OpenOnlinePreview();

}  // namespace vlm
