/*
 * Reads a Flash movie's settings from its "&key=value" tag text and writes them back into the same
 * text. Lookups match a key together with its leading "&" and run to the next "&". Storing chains
 * one replacement per key, each working on the result of the one before, so keys it does not set
 * stay as they were.
 */
#include "properties/core/media/flash_movie_params.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// The added "&" closes a value that ends the tag. The "&" before the key keeps a short key from
// matching the tail of a longer one.
std::string Value(const std::string& tag, const char* key) {
  return ExtractBetween(tag + "&", std::string("&") + key + "=", "&");
}

bool IsTrue(const std::string& tag, const char* key) { return ParseBoolExpr(Value(tag, key)); }

// Drops signs, units and blanks too: "100%" gives "100", and text without digits gives "".
std::string Digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::string Set(const std::string& tag, const char* key, const std::string& value) {
  std::string base = tag;
  // SetBetween is given "&%" as the closing mark, so a tag must end in "%" before a missing key
  // can be placed.
  if (!base.ends_with("%")) base += "%";
  return SetBetween(base, std::string("&") + key + "=", "&", value, "&%");
}

}  // namespace

FlashMovieValues ReadFlashMovieTag(const std::string& tag) {
  FlashMovieValues v;
  v.src = UrlDecode(Value(tag, "src"));
  v.width = Digits(Value(tag, "width"));
  v.height = Digits(Value(tag, "height"));
  v.percent = IsTrue(tag, "w_pro");
  v.params = UrlDecode(Value(tag, "params"));
  // Another scale, or none, leaves the field's "default".
  if (const std::string scale = LowerAscii(Value(tag, "scale")); scale == "noborder" || scale == "exactfit")
    v.scale = scale;
  const std::string mode = UpperAscii(Value(tag, "wmode"));
  // The mode may be stored as a word or as a number: TRUE counts as 2, FALSE as 1, and a number
  // outside 0 to 2 falls back to 0.
  v.wmode = mode == "TRUE" ? 2 : mode == "FALSE" ? 1 : ParseInt(mode, 0);
  if (v.wmode < 0 || v.wmode > 2) v.wmode = 0;
  v.bgcolor = Digits(Value(tag, "bgcolor"));
  v.loop = IsTrue(tag, "loop");
  v.allowFullScreen = IsTrue(tag, "allowFullScreen");
  v.hideMenu = IsTrue(tag, "hidemenu");
  v.noscript = UrlDecode(Value(tag, "noscript"));
  v.flashimage = UrlDecode(Value(tag, "flashimage"));
  v.player = tag.find("src=player.swf") != std::string::npos;
  // A missing or empty list key keeps the defaults, "right" and "250".
  if (const std::string position = Value(tag, "plistpos"); !position.empty()) v.listPosition = position;
  if (const std::string size = Digits(Value(tag, "plistsize")); !size.empty()) v.listSize = size;
  return v;
}

std::string StoreFlashMovieTag(const std::string& tag, const FlashMovieValues& v) {
  const auto flag = [](bool on) { return std::string(on ? "TRUE" : "FALSE"); };
  std::string out = Set(tag, "params", EscapeNonWordChars(v.params, "%"));
  out = Set(out, "width", Digits(v.width));
  out = Set(out, "height", Digits(v.height));
  out = Set(out, "w_pro", flag(v.percent));
  // One percent setting drives both flags, so width and height share their unit after storing;
  // reading looks at w_pro alone.
  out = Set(out, "h_pro", flag(v.percent));
  out = Set(out, "quality", "high");
  out = Set(out, "scale", v.scale);
  if (v.player) {
    out = Set(out, "plistpos", EscapeNonWordChars(v.listPosition, "%"));
    out = Set(out, "plistsize", Digits(v.listSize));
  }
  out = Set(out, "noscript", EscapeNonWordChars(v.noscript, "%"));
  out = Set(out, "flashimage", EscapeNonWordChars(v.flashimage, "%"));
  out = Set(out, "wmode", std::to_string(v.wmode));
  out = Set(out, "bgcolor", Digits(v.bgcolor));
  out = Set(out, "allowFullScreen", flag(v.allowFullScreen));
  out = Set(out, "loop", flag(v.loop));
  return Set(out, "hidemenu", flag(v.hideMenu));
}

}  // namespace vlm::props
