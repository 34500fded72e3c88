// What the request and newsletter handlers share: their templates in the
// program's shared folder and the upload rules.
#pragma once
#include <string>

#include "foundation/core/text/search/placeholder_fill.h"

namespace vlm {

inline constexpr const char* kDefaultAllowedExtensions =
    "gif;jpg;jpeg;png;svg;mp3;swf;asf;avi;mpg;mpeg;wav;wma;mid;wmw;mov;ram;bmp;pdf;doc;docx;xls;csv;xlsx;txt;odt;zip;"
    "dwg;stp;x_t;";

// The program's webtemplates/___shared/ + Name.
std::string SharedTemplateFile(const std::string& name);
// "$max_imagesize=0;" of a template with the settings' positive IMASIZELIMIT.
Placeholder ImageSizeLimit(const std::string& settings);
// The settings' ALLOWEDEXT (or the default) with "|" between the extensions,
// for a single-quoted literal.
std::string AllowedExtensions(const std::string& settings);

}  // namespace vlm
