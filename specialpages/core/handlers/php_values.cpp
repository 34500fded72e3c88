/*
 * Turns stored form settings into text that can stand inside PHP literals. Values are decoded
 * first and escaped last, so quotes that appear through decoding are escaped too.
 */
#include "specialpages/core/handlers/php_values.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::string PhpSettingText(const std::string& settings, const std::string& key, const std::string& defaultValue,
                           bool lineMarks, bool oldBreaks) {
  std::string text = UrlDecode(GetTextValue(settings, key, defaultValue));
  // Both marks are replaced after decoding, so an encoded "%23%23" also counts as "##".
  if (lineMarks) text = ReplaceAll(text, "##", "\r\n");
  if (oldBreaks) text = ReplaceAll(text, "#13#10", "<br>");
  return PhpSingleQuoted(text);
}

std::string PhpNameList(const std::string& list) {
  std::string out;
  size_t at = 0;
  // An item ends at the same kind of quote that opened it, so "it's" in double quotes stays whole.
  // For 'a',"b" the result is 'a','b'. An unclosed quote ends the list and keeps the items before
  // it.
  while ((at = list.find_first_of("'\"", at)) != std::string::npos) {
    const size_t end = list.find(list[at], at + 1);
    if (end == std::string::npos) break;
    if (!out.empty()) out += ',';
    out += "'" + PhpSingleQuoted(list.substr(at + 1, end - at - 1)) + "'";
    at = end + 1;
  }
  return out;
}

std::string PhpLabelPairs(const std::string& pairs) {
  std::string out;
  size_t at = 0;
  while ((at = pairs.find('"', at)) != std::string::npos) {
    const size_t keyEnd = pairs.find('"', at + 1);
    // In "n"=>"Name" the key closes at 2, the arrow and opening quote fill 3 to 5, and the text
    // starts at 6, hence keyEnd + 4. A pair of another shape stops the reading.
    if (keyEnd == std::string::npos || pairs.compare(keyEnd + 1, 3, "=>\"") != 0) break;
    const size_t textEnd = pairs.find('"', keyEnd + 4);
    if (textEnd == std::string::npos) break;
    if (!out.empty()) out += ',';
    out += "\"" + PhpDoubleQuoted(pairs.substr(at + 1, keyEnd - at - 1)) + "\"=>\"" +
           PhpDoubleQuoted(pairs.substr(keyEnd + 4, textEnd - keyEnd - 4)) + "\"";
    at = textEnd + 1;
  }
  return out;
}

std::string FirstQuoted(const std::string& text) { return ExtractBetweenCS(text, "\"", "\"", "", true); }

std::string WithoutLast(const std::string& text) { return text.empty() ? text : text.substr(0, text.size() - 1); }

}  // namespace vlm
