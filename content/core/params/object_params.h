// Reading an object's or layout block's parameter text: "&key=value" pairs,
// the stored text ending with "&", keys matched in any case, values up to the
// next "&", CSS and free text URL-encoded. One reader for every writer.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The value of "&key=" (first occurrence, any case) up to the next "&" or
// the end; Default when the key is absent or its value empty.
std::string ParamValue(std::string_view params, std::string_view key, std::string_view defaultValue = {});

// The same lookup without the leading "&" ("full_css=", "div_widthpx="),
// which also matches inside a longer key that ends in Key.
std::string BareParamValue(std::string_view params, std::string_view key, std::string_view defaultValue = {});

// ParamValue read through UrlDecode (CSS, captions, titles, file names).
std::string DecodedParamValue(std::string_view params, std::string_view key);
// BareParamValue read through UrlDecode.
std::string DecodedBareParamValue(std::string_view params, std::string_view key);

// Whether ParamValue(key, default) reads as true ("true", "1", "yes", any case).
bool ParamIsTrue(std::string_view params, std::string_view key, std::string_view defaultValue = "false");

// Exact presence test of a text such as "full_css=" (case included).
bool ParamsHold(std::string_view params, std::string_view exactText);

// Section N of a container text: between "[N]" and "[/N]" (any case);
// empty when the section is missing or never closed.
std::string ParamSection(std::string_view params, int n);

}  // namespace vlm
