/*
 * Measures page blocks as offsets into a text and rewrites texts from them, keeping no state
 * between calls. NextSettingsBlockMarker steps from one opening marker to the next and
 * SettingsBlockAt measures the block there; the lookup, the repair, the check and the package
 * reader all build on it. Encoding and decoding work on content alone, so content is encoded
 * before it is wrapped in markers and decoded after it is cut out.
 */
#include "site/core/settings/settings_blocks.h"

#include <set>

#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

std::string OpeningMarker(int pageId) { return "<ID:" + std::to_string(pageId) + ">"; }
std::string ClosingMarker(int pageId) { return "</ID:" + std::to_string(pageId) + ">"; }

// "ID:" or "/ID:" in any case at `at`: what follows the "<" of a marker.
bool MarkerTailAt(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '/') ++at;
  return at + 3 <= text.size() && (text[at] | 0x20) == 'i' && (text[at + 1] | 0x20) == 'd' && text[at + 2] == ':';
}

// For an "&" at `at` that starts ("amp;")* "lt;" and a marker tail: how many
// "amp;" it holds; -1 for any other "&".
int EscapeDepthAt(std::string_view text, std::size_t at) {
  std::size_t next = at + 1;
  int depth = 0;
  for (; text.substr(next, 4) == "amp;"; next += 4) ++depth;
  // With "&amp;amp;lt;ID:" the loop passes "amp;" twice and the depth is 2, with "&lt;ID:" it is
  // 0, and with "&lt;b" the result is -1.
  return text.substr(next, 3) == "lt;" && MarkerTailAt(text, next + 3) ? depth : -1;
}

}  // namespace

std::size_t NextSettingsBlockMarker(const std::string& text, std::size_t from) {
  for (std::size_t at = from; (at = FindAsciiNoCase(text, "<ID:", at)) != std::string::npos; ++at) {
    std::size_t digits = at + 4;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // At least one digit and the ">" are required, so "<ID:>" or "<ID:x>" is passed over and the
    // search goes on one character later.
    if (digits > at + 4 && digits < text.size() && text[digits] == '>') return at;
  }
  return std::string::npos;
}

SettingsBlockPlace SettingsBlockAt(const std::string& text, std::size_t start) {
  SettingsBlockPlace place;
  place.found = true;
  place.start = start;
  place.contentStart = text.find('>', start) + 1;
  const std::string closing = "</" + text.substr(start + 1, place.contentStart - start - 1);
  const std::size_t closeAt = FindAsciiNoCase(text, closing, place.contentStart);
  const std::size_t nextBlock = NextSettingsBlockMarker(text, place.contentStart);
  // A closing marker beyond the next opening one belongs to a later block, so this one counts as
  // unclosed. Without a next block nextBlock is npos, the largest value, and the test still holds.
  if (closeAt != std::string::npos && closeAt < nextBlock) {
    place.closed = true;
    place.contentEnd = closeAt;
    place.end = closeAt + closing.size();
    return place;
  }
  const std::size_t stop = nextBlock == std::string::npos ? text.size() : nextBlock;
  std::size_t last = stop;
  while (last > place.contentStart && (text[last - 1] == '\r' || text[last - 1] == '\n')) --last;
  // For "<ID:1>A=1", two CRLF and "<ID:2>", last goes back to 9, right after "A=1", then on to 11,
  // which leaves the blank line outside the block.
  if (last > place.contentStart) {  // the last line keeps its own line break
    if (text.compare(last, 2, "\r\n") == 0)
      last += 2;
    else if (last < stop && text[last] == '\n')
      last += 1;
  }
  place.contentEnd = place.end = last;
  return place;
}

SettingsBlockPlace FindSettingsBlock(const std::string& text, int pageId) {
  const std::size_t start = FindAsciiNoCase(text, OpeningMarker(pageId));
  return start == std::string::npos ? SettingsBlockPlace{} : SettingsBlockAt(text, start);
}

std::string WithSettingsBlocksClosed(const std::string& text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = NextSettingsBlockMarker(text, 0); at != std::string::npos;
       at = NextSettingsBlockMarker(text, at + 1)) {
    const SettingsBlockPlace place = SettingsBlockAt(text, at);
    if (place.closed) continue;
    out.append(text, copied, place.contentEnd - copied);
    out += "</ID:" + text.substr(at + 4, place.contentStart - at - 4);
    // Without this break, a next block that follows directly would open on the same line as the
    // closing marker.
    if (place.contentEnd < text.size() && text[place.contentEnd] != '\r' && text[place.contentEnd] != '\n')
      out += "\r\n";
    copied = place.contentEnd;
  }
  return copied == 0 ? text : out.append(text, copied);
}

bool SettingsBlocksWhole(const std::string& text) {
  std::set<std::string> opened;
  for (std::size_t at = NextSettingsBlockMarker(text, 0); at != std::string::npos;
       at = NextSettingsBlockMarker(text, at + 1)) {
    const SettingsBlockPlace place = SettingsBlockAt(text, at);
    // Lower case makes "<ID:1>" and "<id:1>" the same page; a text without markers passes as
    // whole.
    if (!place.closed || !opened.insert(LowerAscii(text.substr(at, place.contentStart - at))).second) return false;
  }
  return true;
}

std::string EncodeSettingsContent(std::string_view content) {
  std::string out;
  out.reserve(content.size());
  for (std::size_t at = 0; at < content.size(); ++at) {
    // No digits are asked for, so "<ID:x" is escaped too. An "&" gains one level: "&lt;ID:" is
    // stored as "&amp;lt;ID:".
    if (content[at] == '<' && MarkerTailAt(content, at + 1))
      out += "&lt;";
    else if (content[at] == '&' && EscapeDepthAt(content, at) >= 0)
      out += "&amp;";
    else
      out += content[at];
  }
  return out;
}

std::string DecodeSettingsContent(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (std::size_t at = 0; at < stored.size(); ++at) {
    const int depth = stored[at] == '&' ? EscapeDepthAt(stored, at) : -1;
    if (depth == 0) {
      out += '<';
      at += 3;  // "lt;"
    } else if (depth > 0) {
      // Just one level is taken off: the loop goes on behind "amp;", where the remaining "lt;" has
      // no "&" before it and is copied as it stands.
      out += '&';
      at += 4;  // "amp;"
    } else {
      out += stored[at];
    }
  }
  return out;
}

std::string SettingsBlock(int pageId, const std::string& content) {
  // Content goes in as given, so it must already be encoded and bring its own line breaks.
  return OpeningMarker(pageId) + content + ClosingMarker(pageId);
}

std::string PackageSettingsContent(const std::string& packageText) {
  const std::size_t first = NextSettingsBlockMarker(packageText, 0);
  if (first == std::string::npos) return DecodeSettingsContent(packageText);
  const SettingsBlockPlace place = SettingsBlockAt(packageText, first);
  return DecodeSettingsContent(
      std::string_view(packageText).substr(place.contentStart, place.contentEnd - place.contentStart));
}

}  // namespace vlm
