/*
 * Keeps one number per slideshow inside a shared text, read by GetSlideCounter and raised by
 * IncSlideCounter. An absent run counts as 0 and the first increment appends it with 1, so a
 * caller must read before it increments to number from 0.
 */
#include "content/core/links/slide_counters.h"

#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

namespace {
std::string OpenTag(std::string_view id) { return "<" + std::string(id) + ">"; }
std::string CloseTag(std::string_view id) { return "</" + std::string(id) + ">"; }
}  // namespace

int GetSlideCounter(const std::string& counters, std::string_view id) {
  if (FindAsciiNoCase(counters, OpenTag(id)) == std::string::npos) return 0;
  return StrToIntNone(ExtractBetween(counters, OpenTag(id), CloseTag(id), "0"), 0);
}

void IncSlideCounter(std::string& counters, std::string_view id) {
  if (FindAsciiNoCase(counters, OpenTag(id)) == std::string::npos) {
    counters += OpenTag(id) + "1" + CloseTag(id);
    return;
  }
  std::string value = ExtractBetween(counters, OpenTag(id), CloseTag(id), "-1");
  int next = StrToIntNone(value, 0) + 1;
  // The whole run is matched, "<s>2</s>" becoming "<s>3</s>", so an equal number under another id
  // stays untouched.
  std::string old = OpenTag(id) + value + CloseTag(id);
  if (auto at = counters.find(old); at != std::string::npos)
    counters.replace(at, old.size(), OpenTag(id) + std::to_string(next) + CloseTag(id));
}

}  // namespace vlm
