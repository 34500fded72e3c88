/*
 * Carries a slide from its stored argument text to a line of JavaScript: the text is split at
 * commas, the pieces are read by position into a SlideEntry, and the entry is written out as a
 * constructor call.
 */
#include "generation/core/sliders/slide_entries.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::vector<std::string> SplitSlideArguments(std::string_view text) {
  std::vector<std::string> args;
  size_t i = 0;
  // The bound includes the end of the text, so a trailing comma yields a last empty argument and
  // an empty text yields one empty argument.
  while (i <= text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::string arg;
    if (i < text.size() && (text[i] == '\'' || text[i] == '"')) {
      const char quote = text[i++];
      while (i < text.size() && text[i] != quote) {
        // The backslash is dropped and the character behind it taken as it is, so an escaped quote
        // does not end the argument.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        arg += text[i++];
      }
      ++i;  // the closing quote
      while (i < text.size() && text[i] != ',') ++i;
    } else {
      const size_t end = std::min(text.find(',', i), text.size());
      arg = Trim(text.substr(i, end - i));
      i = end;
    }
    args.push_back(arg);
    ++i;  // the comma
  }
  return args;
}

SlideEntry ParseSlideEntry(std::string_view text) {
  const std::vector<std::string> args = SplitSlideArguments(text);
  // Missing arguments read as empty, so a short entry gets zero sizes and no link.
  const auto arg = [&args](size_t n) { return n < args.size() ? args[n] : std::string(); };
  SlideEntry entry;
  entry.image = arg(0);
  entry.height = ParseInt(arg(1), 0);
  entry.width = ParseInt(arg(2), 0);
  entry.caption = arg(3);
  entry.link = arg(4);
  return entry;
}

std::string SlideScriptLine(const std::string& arrayName, int index, const SlideEntry& entry) {
  const auto literal = [](std::string_view s) { return "\"" + JsStringText(s) + "\""; };
  std::string line = arrayName + "[" + std::to_string(index) + "] = new Slide(" +
                     literal(SafeLinkAddress(entry.image)) + "," + std::to_string(entry.height) + "," +
                     std::to_string(entry.width) + "," + literal(entry.caption);
  if (!entry.link.empty()) line += "," + literal(SafeLinkAddress(entry.link));
  return line + ");";
}

}  // namespace vlm
