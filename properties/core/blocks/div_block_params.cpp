/*
 * Reads a div block's parameter text into keyed values, tag attributes and column blocks, and
 * writes them back in a fixed key order. The table kDivKeys drives both ways: Read looks up its
 * keys, Get takes its fallbacks, and Build walks its later rows in order. Read, then Set, then
 * Build is the usual path, with the values held in the DivBlockParams between the calls. The free
 * functions below work on a single column's block, from "<c_n>" to "<end>", or on the column
 * widths, and need no DivBlockParams.
 */
#include "properties/core/blocks/div_block_params.h"

#include <algorithm>
#include <cstdlib>

#include "content/core/params/style_params_css.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {
namespace {

enum class Written { Always, WhenSet, Own };  // Own: written by its group in Build

struct DivKey {
  const char* key;
  Written written;
  const char* fallback;  // the value read back when the text has none
  bool ampLookup;        // looked up as "&key=", so that longer keys never answer
};

// The main keys in the order they are written; the groups marked Own are
// written together where they stand.
constexpr DivKey kDivKeys[] = {
    {"div_width", Written::Own, "", false},
    {"div_height", Written::Own, "", false},
    {"background", Written::Own, "", false},
    {"background-repeat", Written::Own, "", false},
    {"background-position", Written::Own, "", false},
    {"background-att", Written::Own, "", false},
    {"active_pattern", Written::Always, "", false},
    {"bg_color", Written::Always, "none", false},
    {"backgroundcss", Written::Always, "", false},
    {"head_ima_h", Written::Own, "", false},
    {"head_ima_w", Written::Own, "", false},
    {"head_ima", Written::Own, "", false},
    {"headimage", Written::Own, "", false},
    {"foot_ima_h", Written::Own, "", false},
    {"foot_ima_w", Written::Own, "", false},
    {"foot_ima", Written::Own, "", false},
    {"border_radius", Written::WhenSet, "", false},
    {"box_shadow", Written::WhenSet, "", false},
    {"transitions", Written::WhenSet, "", false},
    {"hovercss", Written::WhenSet, "", false},
    {"bordercss", Written::Always, "", false},
    {"paddingcss", Written::Always, "", false},
    {"margincss", Written::Always, "", false},
    {"overflowx", Written::Always, "", false},
    {"div_display", Written::WhenSet, "", false},
    {"float", Written::Always, "none", false},
    {"headcolor", Written::Own, "", false},  // after the tag attributes
    {"retr", Written::Always, "false", false},
    {"retr_min", Written::Always, "40", true},
    {"retr_asize", Written::Always, "25", true},
    {"retr_acolor", Written::Always, "242424", true},
    {"prlx", Written::Always, "false", false},
    {"prlx_speed", Written::Always, "3", true},
    {"prlx_offset", Written::Always, "0", true},
    {"mrq", Written::Always, "false", true},
    {"mrq_pauseOnHover", Written::Always, "false", true},
    {"mrq_delayBeforeStart", Written::Always, "0", false},
    {"mrq_direction", Written::Always, "left", true},
    {"mrq_duration", Written::Always, "5000", false},
    {"mrq_continuous", Written::Always, "false", true},
    {"position", Written::Always, "static", true},
    {"left", Written::Always, "", true},
    {"right", Written::Always, "", true},
    {"top", Written::Always, "", true},
    {"bottom", Written::Always, "", true},
    {"zindex", Written::Always, "", false},
    {"clear", Written::Always, "", false},
    {"bidi", Written::Always, "0", false},
    {"pc_on", Written::Always, "", false},
    {"gp", Written::Own, "100", false},  // after pc_on
    {"opa", Written::Own, "", false},    // follows opa_value
    {"opa_value", Written::Always, "100", false},
    {"col_count", Written::Own, "", false},
    {"header_caption", Written::WhenSet, "", false},
    {"footer_caption", Written::WhenSet, "", false},
    {"h_event", Written::Always, "0", true},
    {"h_event_type", Written::Always, "0", false},
    {"h_event_close", Written::Always, "0", true},
    {"h_event_arrow", Written::Always, "0", true},
    {"bubble", Written::Own, "", false},
    {"header_css", Written::Always, "", true},
    {"footer_css", Written::Always, "", true},
};

// Compares the key exactly, case included, and gives null for a key outside the table.
const DivKey* FindDivKey(const std::string& key) {
  for (const DivKey& k : kDivKeys)
    if (key == k.key) return &k;
  return nullptr;
}

std::string Blanks(std::string value) { return ReplaceAll(value, "%20", " "); }

// The first chunk "&key=...&" of the text, markers included.
std::string DivChunk(std::string_view text, std::string_view key) {
  // The markers stay in the result so that Build can append the chunk as it is.
  return ExtractBetweenWithMarkers(text, "&" + std::string(key) + "=", "&", true);
}

// Writes no closing ampersand: the next key's own one ends the value, and Build adds one after the
// last.
void AddKey(std::string& out, const std::string& key, const std::string& value) { out += "&" + key + "=" + value; }

}  // namespace

DivBlockParams DivBlockParams::Read(std::string_view text) {
  // DivBlockTag puts this percent sign in front, so a whole tag can be read as well as bare
  // parameters.
  if (!text.empty() && text.front() == '%') text.remove_prefix(1);
  // The main keys end where the first column block begins, so a column's keys cannot answer for
  // the block's own. Without columns the main part is the whole text.
  const size_t columnsAt = text.find("<c_");
  const std::string main(text.substr(0, columnsAt));
  DivBlockParams params;
  for (const DivKey& k : kDivKeys) {
    // The leading ampersand matters for a key such as "position": a search for "position=" alone
    // would also hit "&background-position=".
    const std::string mark = (k.ampLookup ? "&" : "") + std::string(k.key) + "=";
    // An absent key is not stored, and Get then gives the table's fallback. A key that is present
    // but empty is stored as empty: "&float=&" reads as "", not as "none".
    if (FindAsciiNoCase(main, mark) == std::string::npos) continue;
    params.values_[k.key] = Blanks(ExtractBetween(main, mark, "&"));
  }
  // Empty attributes are dropped and the others collected in this order, ready for Build to insert
  // after "float".
  for (const char* tagKey : {"id", "title", "class", "tabletag"})
    if (const std::string value = ExtractBetween(main, std::string("&") + tagKey + "=", "&"); !value.empty())
      params.tagParams += std::string("&") + tagKey + "=" + Blanks(value);
  // One missing box key is enough to have the CSS worked out from the older style parameters as
  // well.
  if (!params.Has("bordercss") || !params.Has("paddingcss") || !params.Has("margincss"))
    params.legacyCss = StyleParamsToCss(main);
  params.afterChunk = Blanks(DivChunk(main, "after_css"));
  params.beforeChunk = Blanks(DivChunk(main, "before_css"));
  // Columns are numbered from 1 without gaps: the first missing number ends the loop, so with
  // blocks 1 and 3 only block 1 is kept.
  for (int n = 1; columnsAt != std::string_view::npos; ++n) {
    const std::string block = ExtractBetweenWithMarkers(text, "<c_" + std::to_string(n) + ">", "<end>", true);
    if (block.empty()) break;
    params.columns.push_back(Blanks(block));
  }
  return params;
}

std::string DivBlockParams::Get(const std::string& key) const {
  // A stored value wins even when it is empty.
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  const DivKey* k = FindDivKey(key);
  return k ? k->fallback : "";
}

// Accepts any key, but Build writes only keys of the table; another one can be read back with Get
// and goes no further.
void DivBlockParams::Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

std::string DivBlockParams::Build(const BuildOptions& options) const {
  std::string out = "type=div";
  const std::string width = Get("div_width");
  // For a table the height is left out, and the width is written only as "auto", when it is empty
  // or already that.
  if (!options.forTable) {
    AddKey(out, "div_width", width);
    AddKey(out, "div_height", Get("div_height"));
  } else if (width.empty() || LowerAscii(width) == "auto") {
    AddKey(out, "div_width", "auto");
  }
  // Repeat, position and attachment mean something only with a picture, so they are written only
  // beside one.
  if (const std::string picture = Get("background"); !picture.empty()) {
    AddKey(out, "background", EscapeNonWordChars(picture, "%"));
    AddKey(out, "background-repeat", Get("background-repeat"));
    AddKey(out, "background-position", Get("background-position"));
    if (Get("background-att") == "fixed") AddKey(out, "background-att", "fixed");
  }
  for (const char* key : {"active_pattern", "bg_color", "backgroundcss"}) AddKey(out, key, Get(key));
  // The head picture's keys go out together, and only for a name that starts with "div_"; the foot
  // picture follows the same rule.
  if (Get("head_ima").starts_with("div_")) {
    for (const char* key : {"head_ima_h", "head_ima_w", "head_ima", "headimage"}) AddKey(out, key, Get(key));
  }
  if (Get("foot_ima").starts_with("div_")) {
    for (const char* key : {"foot_ima_h", "foot_ima_w", "foot_ima"}) AddKey(out, key, Get(key));
  }
  bool afterFloat = false;
  // The rows ahead of border_radius were handled above, so the loop starts writing at that row.
  // Moving an Always row across it would write the key twice or not at all.
  for (const DivKey& k : kDivKeys) {
    if (std::string_view(k.key) == "border_radius") afterFloat = true;
    if (!afterFloat) continue;
    const std::string value = Get(k.key);
    if (k.written == Written::Always || (k.written == Written::WhenSet && !value.empty())) AddKey(out, k.key, value);
    if (std::string_view(k.key) == "float") {
      out += tagParams;
      AddKey(out, "headcolor", Get("headcolor"));
    } else if (std::string_view(k.key) == "pc_on") {
      AddKey(out, "gp", Get("gp"));
      const std::string opacity = Get("opa_value");
      // Derived from opa_value, whatever was stored under "opa": 80 gives TRUE, 100 or an
      // unreadable number gives FALSE.
      AddKey(out, "opa", ParseInt(opacity, 100) != 100 ? "TRUE" : "FALSE");
    } else if (std::string_view(k.key) == "opa_value" && options.withColCount) {
      // A block without column blocks still counts as one column.
      AddKey(out, "col_count", std::to_string(std::max<size_t>(columns.size(), 1)));
    } else if (std::string_view(k.key) == "h_event_arrow" && options.bubbleShown) {
      AddKey(out, "bubble", Get("bubble"));
    }
  }
  out += afterChunk + beforeChunk + "&";
  // A single column's block is not written; only two or more are appended, markers included.
  if (columns.size() > 1)
    for (const std::string& block : columns) out += block;
  return out;
}

std::string DivBlockTag(const std::string& params) { return "%" + params + "&"; }

// The sign of the width is dropped and a height of 0 or less is left out: column 2 with -50 and 0
// gives "<c_2>&s2_div_width=50&<end>".
std::string DefaultDivColumnBlock(int column, int bestWidth, int bestHeight) {
  const std::string n = std::to_string(column);
  std::string block = "<c_" + n + ">&s" + n + "_div_width=" + std::to_string(std::abs(bestWidth)) + "&";
  if (bestHeight > 0) block += "s" + n + "_div_height=" + std::to_string(std::abs(bestHeight));
  return block + "<end>";
}

// The key is the full one as it stands in the block, such as "s2_div_width"; no column prefix is
// added here.
std::string DivColumnValue(std::string_view block, std::string_view key) {
  return Blanks(ExtractBetween(block, "&" + std::string(key) + "=", "&"));
}

std::string SetDivColumnValue(std::string_view block, std::string_view key, std::string_view value) {
  const std::string chunk = "&" + std::string(key) + "=" + std::string(value);
  const std::string old = ExtractBetweenWithMarkers(block, "&" + std::string(key) + "=", "&", true);
  // The old text includes its markers, so a key with an empty value is still found and replaced in
  // place.
  if (!old.empty()) return ReplaceFirstNoCase(block, old, chunk + "&");
  const size_t end = block.rfind("<end>");
  std::string out(block.substr(0, end == std::string_view::npos ? block.size() : end));
  // The new chunk brings its own leading ampersand. Setting s1_div_height to 80 in
  // "<c_1>&s1_div_width=50&<end>" gives "<c_1>&s1_div_width=50&s1_div_height=80&<end>".
  if (!out.empty() && out.back() == '&') out.pop_back();
  return out + chunk + "&" + (end == std::string_view::npos ? "" : "<end>");
}

std::string DivColumnLegacyCss(std::string_view block, int column) {
  // Taking off the column's prefix turns "&s2_bg_color=" into "&bg_color=", the key names the main
  // text uses, so the same conversion serves both.
  return StyleParamsToCss(ReplaceAll(block, "&s" + std::to_string(column) + "_", "&"));
}

std::string WithoutColumnLooks(std::string_view block) {
  std::string out(block);
  // The colon is part of each name, so "border:" does not cover "border-radius:", which needs its
  // own entry.
  for (const char* property : {"background:", "border:", "border-radius:"})
    out = ReplaceMarkedBlocks(out, property, ";", "");
  return out;
}

// Spreads the difference between the new width and the old sum evenly, and gives no result when
// all columns are equally narrow and shrinking would take them below 10. Growing 100, 100, 100 to
// 400 adds 33 each and gives 133, 133, 134.
std::optional<std::vector<int>> RedistributeColumnWidths(const std::vector<int>& widths, int width) {
  const int n = static_cast<int>(widths.size());
  if (n == 0) return widths;
  int min = 10000, sum = 0;
  for (int w : widths) {
    min = std::min(min, w);
    sum += w;
  }
  if (width == sum) return widths;
  const int atMin = static_cast<int>(std::count(widths.begin(), widths.end(), min));
  int delta = (width - sum) / n;
  if (delta < 0 && min + delta < 10) {
    // This return also keeps the divisor below from being zero.
    if (atMin == n) return std::nullopt;
    // The narrowest columns stay as they are and the others share the whole loss. Shrinking 20,
    // 100, 100 to 160 first gives -20 each, which would take 20 down to 0; the two wide columns
    // then lose 30 each, giving 20, 70, 70.
    delta = (width - sum) / (n - atMin);
  }
  std::vector<int> result;
  int total = 0;
  for (int i = 0; i < n; ++i) {
    int w = widths[static_cast<size_t>(i)];
    const bool keepNarrow = delta < 0 && w == min && min + delta <= 9;
    // The last column takes what is left of the width, which absorbs the remainder of the integer
    // division.
    if (!keepNarrow) w = i == n - 1 ? std::abs(width - total) : w + delta;
    result.push_back(w);
    total += w;
  }
  return result;
}

int DivPixels(std::string_view text, int fallback) {
  // The unit goes before the trim, so "12 px" reads as 12 too.
  return ParseInt(Trim(ReplaceAllNoCase(text, "px", "")), fallback);
}

}  // namespace vlm::props
