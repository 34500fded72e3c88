/*
 * Reads and rewrites the play list and the loop flag inside a player's parameter text. Reading
 * splits the list at commas into names; storing joins them again and replaces just those two
 * stretches, so the text around them survives. Both use the same keys and end marks, which
 * therefore must change together.
 */
#include "properties/core/media/audio_list_params.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm::props {
namespace {

constexpr std::string_view kAudioListKey = "mp3list=";
constexpr std::string_view kAudioListEnd = "%26";
constexpr std::string_view kAudioLoopKey = "loop=";

}  // namespace

AudioListValues ReadAudioListParams(std::string_view params) {
  AudioListValues values;
  const std::string list = ReplaceAll(ExtractBetween(params, kAudioListKey, kAudioListEnd), "+", " ");
  size_t from = 0;
  while (from <= list.size()) {
    // Without a further comma the name runs to the list's end, and from then passes the size and
    // ends the loop. "a,,b" gives two names, as an empty stretch is skipped.
    const size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) values.names.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  values.loop = ParseBoolExpr(ExtractBetween(params, kAudioLoopKey, "&"));
  return values;
}

std::string StoreAudioListParams(std::string_view params, const AudioListValues& values) {
  std::string list;
  for (const std::string& name : values.names) list += (list.empty() ? "" : ",") + ReplaceAll(name, " ", "+");
  std::string out(params);
  if (const size_t key = FindAsciiNoCase(out, kAudioListKey); key != std::string::npos) {
    const size_t start = key + kAudioListKey.size();
    const size_t end = FindAsciiNoCase(out, kAudioListEnd, start);
    out.replace(start, (end == std::string::npos ? out.size() : end) - start, list);
  }
  if (const size_t key = FindAsciiNoCase(out, kAudioLoopKey); key != std::string::npos) {
    const size_t end = out.find('&', key);
    // The replaced stretch includes the "&" and the new text brings its own, so a flag that ended
    // the text gains one.
    out.replace(key, (end == std::string::npos ? out.size() : end + 1) - key,
                std::string(kAudioLoopKey) + BoolToText(values.loop) + "&");
  }
  return out;
}

}  // namespace vlm::props
