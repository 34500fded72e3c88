/*
 * Turns a tab block's stored text into fields and back. Read decodes the text, looks up the keys
 * ahead of the first CSS section and then cuts out the sections; Build writes keys and sections in
 * a fixed order that Read can take in again. PresetText trims what Build returns, and WithPreset
 * reads such a text and puts the block's own values back over it.
 */
#include "properties/core/blocks/tab_block_params.h"

#include "content/core/layout/tab_containers.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

std::string TabKey(std::string_view keys, std::string_view key, std::string_view fallback = {}) {
  return ExtractBetween(keys, key, "&", fallback);
}

std::string TabSection(std::string_view text, std::string_view name) {
  return ExtractBetween(text, "<c_" + std::string(name) + ">", "<end>", {}, true);
}

std::string TabBool(bool on) { return on ? "TRUE" : "FALSE"; }

// The "&id=..." chunk of the tag attributes, or "".
std::string IdChunk(const std::string& tags) {
  const size_t at = tags.find("&id=");
  // When the id comes last, find returns npos; the count then runs past the end and substr stops
  // at the end of the text.
  return at == std::string::npos ? std::string() : tags.substr(at, tags.find('&', at + 1) - at);
}

std::string WithoutIdChunk(std::string tags) {
  if (const std::string id = IdChunk(tags); !id.empty()) tags.erase(tags.find(id), id.size());
  return tags;
}

}  // namespace

TabBlockParams TabBlockParams::Read(std::string_view text, bool vertical) {
  if (!text.empty() && text.front() == '%') text.remove_prefix(1);
  std::string whole(text);
  if (whole.find("<c>") != std::string::npos) whole = MergeTabCssSections(whole, !vertical);
  whole = UrlDecode(whole);
  // Keys end where the sections start, so CSS text cannot be mistaken for a key; with no section,
  // npos keeps the whole text.
  const std::string keys = whole.substr(0, whole.find("<c_"));
  TabBlockParams p;
  p.vertical = vertical;
  p.contheight = TabKey(keys, "contheight=");
  p.autoHeight = ParseBoolExpr(TabKey(keys, "ah=", "true"));
  p.contwidth = TabKey(keys, "contwidth=");
  p.tabwidth = TabKey(keys, "tabwidth=");
  p.tabheight = TabKey(keys, "tabheight=");
  for (const char* tagKey : {"id", "title", "class", "tabletag"})
    if (const std::string value = TabKey(keys, std::string("&") + tagKey + "="); !value.empty())
      p.tagParams += std::string("&") + tagKey + "=" + value;
  p.contoverflow = TabKey(keys, "contoverflow=", "hidden");
  p.settingsShown = ParseBoolExpr(TabKey(keys, "pc_on="));
  p.bidi = ParseInt(TabKey(keys, "bidi="), 0);
  p.tabspos = ParseInt(TabKey(keys, "tabspos="), -1);
  // A missing or negative tabspos falls back on "tabsbottom=", which can only give 1 or 0.
  if (p.tabspos < 0) p.tabspos = ParseBoolExpr(TabKey(keys, "tabsbottom=")) ? 1 : 0;
  p.animated = ParseBoolExpr(TabKey(keys, "&mo_on="));
  p.autoplay = ParseBoolExpr(TabKey(keys, "&ani_on="));
  p.scriptParams = TabKey(keys, "&params=");
  // The leading "&" matters: a bare "dur=" would also match the end of "tab_dur=".
  p.duration = ParseInt(TabKey(keys, "&dur="), 1000);
  p.delay = ParseInt(TabKey(keys, "&tab_dur="), 3000);
  const std::string stop = TabKey(keys, "&stop_on=");
  p.stopOn = stop == "mouseover" ? stop : "click";
  p.quirkswidth = ParseInt(TabKey(keys, "quirkswidth="), 0);
  p.cont = UrlDecode(TabSection(whole, "cont"));
  p.tab = TabSection(whole, "tab");
  p.page = TabSection(whole, "page");
  // The strip's section name depends on the kind, so reading with the wrong `vertical` finds no
  // strip.
  p.strip = TabSection(whole, vertical ? "vtab" : "htab");
  p.acttab = TabSection(whole, "acttab");
  return p;
}

std::string TabBlockParams::Build(bool forPreset) const {
  std::string out = vertical ? "type=vtab" : "type=tab";
  out += "&contheight=" + contheight + "&ah=" + TabBool(autoHeight) + "&contwidth=" + contwidth +
         "&tabwidth=" + tabwidth + "&tabheight=" + tabheight;
  // A preset keeps the block's own id.
  out += forPreset ? WithoutIdChunk(tagParams) : tagParams;
  // This key and quirkswidth are written for vertical tabs only; a horizontal block reads them
  // back as "hidden" and 0.
  if (vertical) out += "&contoverflow=" + contoverflow;
  if (!forPreset) out += "&pc_on=" + TabBool(settingsShown) + "&bidi=" + std::to_string(bidi);
  out += "&tabspos=" + std::to_string(tabspos) + "&mo_on=" + TabBool(animated) + "&ani_on=" + TabBool(autoplay) +
         "&params=" + scriptParams + "&dur=" + std::to_string(duration) + "&tab_dur=" + std::to_string(delay) +
         "&stop_on=" + stopOn;
  if (vertical) out += "&quirkswidth=" + std::to_string(quirkswidth);
  out += "&<c_tab>" + tab + "<end>&<c_acttab>" + acttab + "<end>&<c_page>" + page + "<end>&<c_" +
         (vertical ? "vtab>" : "htab>") + strip + "<end>&<c_cont>" + cont + "<end>";
  return out;
}

std::string TabBlockParams::PresetText() const {
  const std::string text = Build(true);
  // Build writes "&tabwidth" for both kinds, so find has a hit and substr a valid start.
  return text.substr(text.find("&tabwidth"));
}

TabBlockParams TabBlockParams::WithPreset(std::string_view preset) const {
  TabBlockParams p = Read(preset, vertical);
  p.contheight = contheight;
  p.autoHeight = autoHeight;
  p.contwidth = contwidth;
  p.settingsShown = settingsShown;
  p.bidi = bidi;
  p.quirkswidth = quirkswidth;
  // The block gives only its id; title, class and tabletag come from the preset. "&id=a&title=x"
  // with a preset holding "&class=b" gives "&id=a&class=b".
  p.tagParams = IdChunk(tagParams) + WithoutIdChunk(p.tagParams);
  return p;
}

}  // namespace vlm::props
