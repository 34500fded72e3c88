/*
 * Escapes a run's text for HTML in one pass over its bytes, keeping double blanks visible.
 */
#include "content/core/export/run_text.h"

namespace vlm {

std::string EscapeRunText(const std::string& text, bool wide) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  bool previousBlank = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') {
      if (previousBlank) {
        if (wide) {
          out += "&nbsp;";
        } else {
          // The last character written is the first blank of the pair, so it can be overwritten.
          out.back() = '&';  // the pair becomes "&nbsp; "
          out += "nbsp; ";
        }
        // The pair is finished, so in wide text three blanks give " &nbsp; ".
        previousBlank = false;
        continue;
      }
      out += ' ';
      previousBlank = true;
      continue;
    }
    previousBlank = false;
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      // The no-break space is two bytes in UTF-8, so the second is skipped.
      out += "&nbsp;";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vlm
