/*
 * Takes the slide list out of a slideshow's parameter text, reads and edits single entries, and
 * puts the list back. ReadSlideList splits the list and undoes the outer escaping; the getters and
 * setters work on such decoded entries, and ReplaceSlideList escapes them again through
 * SlideListText. A second escaping, of quotes and commas inside the texts, stays in place while an
 * entry is split into fields and is undone on the single text only.
 */
#include "properties/core/media/slide_list.h"

#include "document/core/item_tag.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

constexpr std::string_view kSlideListKey = "&SLIDEIMAGES=";
// The "|" closes the last entry and the "&" starts the next parameter, so the list is taken and
// replaced up to the "|" and the "&" stays.
constexpr std::string_view kSlideListEnd = "|&";

// The entry's comma-separated fields (commas inside texts are "&#44").
std::vector<std::string> SlideFields(std::string_view entry) {
  // Empty fields are kept, so positions hold: "a,,b" gives three fields, and an empty entry gives
  // one empty field.
  std::vector<std::string> fields;
  size_t from = 0;
  while (true) {
    const size_t comma = entry.find(',', from);
    fields.emplace_back(entry.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return fields;
    from = comma + 1;
  }
}

std::string JoinSlideFields(const std::vector<std::string>& fields) {
  std::string entry;
  for (size_t i = 0; i < fields.size(); ++i) entry += (i ? "," : "") + fields[i];
  return entry;
}

// The index counts from 0. A field the entry does not have reads as "", which is how an entry
// without a link gives an empty address.
std::string SlideFieldText(std::string_view entry, size_t index) {
  const std::vector<std::string> fields = SlideFields(entry);
  return index < fields.size() ? ExtractBetweenCS(fields[index], "\"", "\"", {}, true) : std::string();
}

// A raw comma would split the field and a raw quote would end it, so Sea, "blue" is stored as
// Sea&#44 &quot;blue&quot;. TypedSlideText turns the same two codes back.
std::string StoredSlideText(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\"", "&quot;"), ",", "&#44"); }

std::string TypedSlideText(std::string_view text) { return ReplaceAll(ReplaceAll(text, "&quot;", "\""), "&#44", ","); }

}  // namespace

std::vector<std::string> ReadSlideList(std::string_view params) {
  std::vector<std::string> entries;
  const size_t key = FindAsciiNoCase(params, kSlideListKey);
  if (key == std::string_view::npos) return entries;
  const size_t start = key + kSlideListKey.size();
  const size_t end = params.find(kSlideListEnd, start);
  if (end == std::string_view::npos) return entries;  // a cut list holds no slide we can trust
  // Keeps the closing "|" so that the loop finds a bar after the last entry too: "a|b|&" gives the
  // list "a|b|" and the entries "a" and "b".
  const std::string_view list = params.substr(start, end + 1 - start);
  size_t from = 0;
  // Splits before decoding, so a bar escaped inside an entry does not cut it. Two bars in a row
  // give no entry.
  for (size_t bar; (bar = list.find('|', from)) != std::string_view::npos; from = bar + 1)
    if (bar > from) entries.push_back(UrlDecode(list.substr(from, bar - from)));
  return entries;
}

std::string SlideListText(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& entry : entries) list += EscapeNonWordChars(entry, "%") + "|";
  return list;
}

std::string ReplaceSlideList(std::string_view params, const std::vector<std::string>& entries) {
  std::string out(params);
  const size_t key = FindAsciiNoCase(out, kSlideListKey);
  if (key == std::string::npos) return out;
  const size_t start = key + kSlideListKey.size();
  const size_t end = out.find(kSlideListEnd, start);
  if (end == std::string::npos) return out;
  // The key keeps the spelling it had; no entries leave its value empty.
  out.replace(start, end + 1 - start, SlideListText(entries));
  return out;
}

std::string SlidePicture(std::string_view entry) { return SlideFieldText(entry, 0); }

std::string SlideCaption(std::string_view entry) {
  // Cut at the first "~" before the codes are turned back. Without a "~" the whole text is the
  // caption and SlideDescription gives "".
  const std::string texts = SlideFieldText(entry, 3);
  return TypedSlideText(texts.substr(0, texts.find('~')));
}

std::string SlideDescription(std::string_view entry) {
  const std::string texts = SlideFieldText(entry, 3);
  const size_t tilde = texts.find('~');
  return tilde == std::string::npos ? std::string() : TypedSlideText(texts.substr(tilde + 1));
}

// Removes a further layer of URL escaping, beneath the one ReadSlideList took off the entry.
std::string SlideUrl(std::string_view entry) { return UrlDecode(TypedSlideText(SlideFieldText(entry, 4))); }

std::string SetSlideTexts(std::string_view entry, std::string_view caption, std::string_view description) {
  std::vector<std::string> fields = SlideFields(entry);
  // Missing fields are filled in empty so that the texts land in fourth place: "a,b" becomes
  // "a,b,," and then the quoted texts. The "~" is written even when both texts are empty.
  if (fields.size() < 4) fields.resize(4);
  fields[3] = "\"" + StoredSlideText(caption) + "~" + StoredSlideText(description) + "\"";
  return JoinSlideFields(fields);
}

std::string SetSlideUrl(std::string_view entry, std::string_view url) {
  std::vector<std::string> fields = SlideFields(entry);
  if (fields.size() < 5) fields.resize(5);
  fields[4] = "\"" + StoredSlideText(url) + "\"";
  return JoinSlideFields(fields);
}

std::string SetParamValue(std::string_view params, std::string_view key, std::string_view value) {
  const std::string pair = "&" + std::string(key) + "=";
  // The "&" and "=" around the key keep it from matching the tail or the start of a longer one.
  if (FindAsciiNoCase(params, pair) == std::string_view::npos) {
    // The new pair needs no closing "&", as the first of the two that follow serves: x=2 set in
    // "&a=1&&b" gives "&a=1&x=2&&b".
    if (const size_t gap = params.find("&&"); gap != std::string_view::npos)
      return std::string(params.substr(0, gap)) + pair + std::string(value) + std::string(params.substr(gap));
  }
  return richdoc::SetObjectParam(params, key, value);
}

}  // namespace vlm::props
