// What the request and newsletter handlers share: their templates in the
// program's shared folder and the upload rules.
#pragma once
#include <string>

#include "foundation/core/text/search/placeholder_fill.h"

namespace vlm {

// The program's webtemplates/___shared/ + Name.
std::string SharedTemplateFile(const std::string& name);
// "$max_imagesize=0;" of a template with the settings' positive IMASIZELIMIT.
Placeholder ImageSizeLimit(const std::string& settings);
// The settings' ALLOWEDEXT (or the request tab's default) with "|" between the extensions,
// for a single-quoted literal.
std::string AllowedExtensions(const std::string& settings);

}  // namespace vlm
