// Values of a form's settings written into its PHP handler. Every text goes
// into a single-quoted PHP literal of the handler templates; the field lists
// of visual forms (stored as PHP fragments) are read item by item and written
// anew, so no stored text can end a literal early.
#pragma once
#include <string>

namespace vlm {

// The URL-decoded setting escaped for a single-quoted literal; "##" (with
// LineMarks) becomes CRLF, the older "#13#10" (with OldBreaks) "<br>".
std::string PhpSettingText(const std::string& settings, const std::string& key, const std::string& defaultValue,
                           bool lineMarks = false, bool oldBreaks = false);
// The quoted items of a list ('a',"b",…) as single-quoted PHP literals joined with ",".
std::string PhpNameList(const std::string& list);
// The "key"=>"text" pairs of a fragment as double-quoted PHP literals joined with ",".
std::string PhpLabelPairs(const std::string& pairs);
// The text between the first two double quotes.
std::string FirstQuoted(const std::string& text);
// The text without its last character ("" stays "").
std::string WithoutLast(const std::string& text);

}  // namespace vlm
