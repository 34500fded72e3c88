/*
 * Turns tooltip fields into one onmouseover attribute and back, and finds, replaces or takes out
 * that attribute in an item's events text. Texts pass through the page charset, the overlib
 * escapes and percent escapes when stored, and through the reverse steps when read. Finding and
 * replacing share one span search, so both agree on where the call starts and ends.
 */
#include "properties/core/links/tooltip_call.h"

#include "content/core/links/overlib_tooltips.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

std::string StoredTooltipText(const std::string& text, int charset) {
  return EscapeNonWordChars(EscapeOverlibText(EncodePageText(text, charset)), "%");
}

// Must undo StoredTooltipText in exactly the reverse order: the percent escapes were put on last,
// so they come off first.
std::string ShownTooltipText(const std::string& stored, int charset) {
  return DecodePageText(UnescapeOverlibText(UrlDecode(stored)), charset);
}

constexpr std::string_view kTooltipCallStart = "onmouseover=\"return overlib(";
constexpr std::string_view kTooltipCallEnd = ");\"";

// Where the call lies in the events: its start and its length; npos for none.
std::pair<size_t, size_t> TooltipCallSpan(const std::string& events) {
  const size_t start = FindAsciiNoCase(events, kTooltipCallStart);
  if (start == std::string::npos) return {start, 0};
  const size_t end = events.find(kTooltipCallEnd, start);
  // A call without its closing mark runs to the end of the events, so a replacement then takes
  // everything from the start mark on.
  return {start, (end == std::string::npos ? events.size() : end + kTooltipCallEnd.size()) - start};
}

// The quoted argument after Name (found in any case); Default when the call
// does not name it.
std::string TooltipArgument(const std::string& call, std::string_view name, std::string_view defaultValue) {
  const size_t at = FindAsciiNoCase(call, name);
  if (at == std::string::npos) return std::string(defaultValue);
  // For ",WIDTH,'200'" found at 0 the name takes 6 characters and the value starts at 8. A call
  // that breaks off before that point gives an empty value; the check also keeps substr from
  // throwing.
  const size_t from = at + name.size() + 2;  // past the comma or parenthesis and the quote
  return from < call.size() ? CutAtUnescapedQuote(std::string_view(call).substr(from), '\'') : std::string();
}

}  // namespace

// CRLF is folded to LF first, so "a\r\nb" gives "a<br>b" without a stray CR.
std::string BuildTooltipCall(const TooltipFields& fields, int charset) {
  std::string call = "onmouseover=\"return overlib('" +
                     StoredTooltipText(ReplaceAll(ReplaceAll(fields.text, "\r\n", "\n"), "\n", "<br>"), charset) + "'";
  if (!fields.title.empty()) call += ",CAPTION,'" + StoredTooltipText(fields.title, charset) + "'";
  if (!fields.image.empty()) call += ",FGBACKGROUND,'" + fields.image + "'";
  call += ",WIDTH,'" + std::to_string(fields.width) + "',HEIGHT,'" + std::to_string(fields.height) + "',STYLE,'" +
          fields.style + "');\"";
  return call;
}

TooltipFields ReadTooltipCall(const std::string& call, int charset) {
  TooltipFields fields;
  // The picture and the style are taken as they stand, because BuildTooltipCall writes them
  // unescaped.
  fields.image = TooltipArgument(call, ",FGBACKGROUND", "");
  fields.title = ShownTooltipText(TooltipArgument(call, ",CAPTION", ""), charset);
  fields.width = ParseInt(TooltipArgument(call, ",WIDTH", "200"), 200);
  fields.height = ParseInt(TooltipArgument(call, ",HEIGHT", "-1"), -1);
  fields.style = TooltipArgument(call, ",STYLE", "hhint");
  const std::string text = ReplaceAll(TooltipArgument(call, "overlib", ""), "\\", "");
  fields.text = ReplaceAllNoCase(ShownTooltipText(text, charset), "<br>", "\n");
  return fields;
}

std::string TooltipCallOf(const std::string& events) {
  const auto [start, length] = TooltipCallSpan(events);
  return start == std::string::npos ? std::string() : events.substr(start, length);
}

std::string WithTooltipCall(const std::string& events, const std::string& call) {
  std::string result = events;
  const auto [start, length] = TooltipCallSpan(events);
  // An existing call is replaced where it stands, so the other events keep their order. An empty
  // call with nothing to replace adds nothing.
  if (start != std::string::npos)
    result.replace(start, length, call);
  else if (!call.empty())
    result += (result.empty() ? "" : " ") + call;
  return Trim(result);
}

}  // namespace vlm
