// Settings texts of tagged entries, "<name>value</name>" one after the other,
// as plugin tags, object parameters and settings files carry them. Names are
// matched without regard to case; the first entry of a name counts; values
// are stored as given and read back trimmed.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The trimmed value of Name (an opening tag without its closing tag gives the
// rest of the text). With AllowParamForm an empty result falls back to the
// older "&name=value&" form, taken untrimmed, when the text holds "&" + Name +
// "=" spelt exactly as asked. Default when still empty.
std::string ReadTagValue(std::string_view settings, std::string_view name, std::string_view defaultValue = {},
                         bool allowParamForm = false);

// ReadTagValue over the lines of a file joined with CRLF; "" when the file is
// missing.
std::string ReadTagValueFromFile(const std::string& fileName, std::string_view name);

// The whole first entry of TagName, both tags included as the caller spells
// them, trimmed; Default when the text has no opening tag.
std::string GetTagValueDefault(std::string_view text, std::string_view tagName, std::string_view defaultValue = {});

// "<name>value</name>".
std::string MakeTagValue(std::string_view value, std::string_view name);

}  // namespace vlm
