/*
 * Turns the parameter string of a map marker into the page's element and the script that draws in
 * it. GenerateMapPlugin is the entry: without a service key it returns one iframe and no script;
 * with a key it fills the template's HTML section and has BuildMapScript fill a script section.
 * Both take the id from MapIdOf, so markup and script agree on it. Values are read raw through
 * MapParam and encoded for the place they land in: address, attribute or script string.
 */
#include "plugins/core/maps/map_widget.h"

#include <cctype>

#include "foundation/core/css/css_units.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/maps/map_service.h"
#include "plugins/core/maps/map_style.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

// The map id names an element and a script variable: letters, digits and "_",
// not starting with a digit.
std::string MapIdOf(const std::string& params) {
  // Other characters are dropped, not replaced: "my map-1" becomes "mymap1". A result that is
  // empty or starts with a digit, such as "2nd", gives "map" instead.
  std::string id;
  for (char c : MapParam(params, "id", "map"))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') id += c;
  return id.empty() || std::isdigit(static_cast<unsigned char>(id[0])) ? "map" : id;
}

// A snippet of the ADDONS section, "<name>" .. "</name>", its markers found in any case.
std::string MapAddonSnippet(const std::string& addons, const std::string& name) {
  return ExtractBetween(addons, name + ">", "</" + name + ">");
}

// The texts the dialog stores in the page's encoding; older parameters held
// them in the system's code page.
std::string MapStoredText(const std::string& params, const char* key, int charset) {
  const std::string decoded = DecodedMapParam(params, key);
  return ParseBoolExpr(MapParam(params, "converted", "false")) ? decoded : EncodePageText(decoded, charset);
}

// For a chosen language the value goes on with a second address parameter whose "&" is already
// written as "&amp;", so the result must not be HTML-encoded again. A missing lang counts as
// "|Auto".
std::string MapSensorValue(const std::string& params) {
  const std::string lang = MapParam(params, "lang", "|Auto");
  if (lang == "|Auto") return "true";
  return "false&amp;language=" + UrlEncode(GetField(lang, 1));
}

std::string MapLengthOf(const std::string& params, const char* key) {
  return HtmlEncode(AddPxUnit(MapParam(params, key)));
}

}  // namespace

// The "&" before the key keeps "id" from matching the end of "grid=", so the first parameter needs
// a leading "&" too. The value comes back still escaped; DecodedMapParam decodes after the cut, so
// an escaped "&" inside a value does not end it.
std::string MapParam(const std::string& params, const char* key, const char* fallback) {
  return ExtractBetween(params, std::string("&") + key + "=", "&", fallback);
}

std::string DecodedMapParam(const std::string& params, const char* key) { return UrlDecode(MapParam(params, key)); }

// Looks at the characters alone, not at their order or count. Empty text passes, so
// GenerateMapPlugin tests for that itself before it takes the position as known.
bool IsValidGeoKey(const std::string& text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != '.' && c != '+' && c != '-') return false;
  return true;
}

// The section is filled from the outside in: %options% and %addons% bring in snippets that may
// hold placeholders of their own, so %id% and %SENSOR% are replaced after them. Moving those two
// up would leave such placeholders in the finished script.
std::string BuildMapScript(const std::string& section, const std::string& addons, const std::string& initialAddons,
                           const std::string& params, const std::string& geo, int charset) {
  std::string script = ReplaceAllNoCase(section, "%LOADER%", mapService().scriptLoader);
  script = ReplaceAllNoCase(script, "%key%", UrlEncode(MapParam(params, "key")));
  script = ReplaceAllNoCase(script, "%geokey%", IsValidGeoKey(geo) ? geo : JsStringText(geo));
  script = ReplaceAllNoCase(script, "%geoscale%", std::to_string(ParseInt(MapParam(params, "zoom"), 14)));

  std::string added = initialAddons;
  // Texts go into script strings: escaped, so a quote or "</script>" ends nothing.
  const std::string info = JsStringText(MapStoredText(params, "info", charset));
  const std::string caption = JsStringText(MapStoredText(params, "info_cap", charset));
  const int infoKind = ParseInt(MapParam(params, "fotype", "0"), 0);
  // Kind 0, also used when fotype is missing, takes the "info" snippet and kind 1 the one with a
  // title; other numbers add neither.
  if (infoKind == 0) added += ReplaceAllNoCase(MapAddonSnippet(addons, "info"), "%hello%", info);
  if (infoKind == 1) {
    added += ReplaceAllNoCase(MapAddonSnippet(addons, "info_marker"), "%hello%", info);
    added = ReplaceFirst(added, "%title%", caption);
  }
  std::string options;
  const int navigation = ParseInt(MapParam(params, "navc", "0"), 0);
  if (navigation == 1) options += MapAddonSnippet(addons, "small zoom controls");
  if (navigation == 2) options += MapAddonSnippet(addons, "no controls");
  if (ParseBoolExpr(MapParam(params, "scale", "false"))) options += MapAddonSnippet(addons, "scale controls");
  if (!ParseBoolExpr(MapParam(params, "scrollwheel", "true"))) options += "scrollwheel: false,";
  const int typeControl = ParseInt(MapParam(params, "maptype", "0"), 0);
  if (typeControl == 1) options += MapAddonSnippet(addons, "map type dropdown");
  if (typeControl == 2) options += ReplaceFirst(MapAddonSnippet(addons, "map type controls"), "%bool%", "false");
  static constexpr const char* kTypes[] = {"ROADMAP", "SATELLITE", "HYBRID", "TERRAIN"};
  const int type = ParseInt(MapParam(params, "defmt", "0"), 0);
  // HYBRID is both type 2 and the answer to numbers outside the table, so defmt=7 gives HYBRID and
  // not an index past the end.
  const char* typeId = type == 0 || type == 1 || type == 3 ? kTypes[type] : "HYBRID";
  if (ParseBoolExpr(MapParam(params, "oview", "false"))) added += MapAddonSnippet(addons, "map overview");
  // The user's own overlay script runs as written, but cannot end its element.
  added += ReplaceAllNoCase(MapStoredText(params, "cusscript", charset), "</script", "<\\/script");

  script = ReplaceAllNoCase(script, "%options%", options);
  script = ReplaceAllNoCase(script, "%MAPTYPEID%", typeId);
  script = ReplaceAllNoCase(script, "%addons%", added);
  script = ReplaceAllNoCase(script, "%id%", MapIdOf(params));
  script = ReplaceAll(script, "%SENSOR%", MapSensorValue(params));

  const std::string styleText = MapParam(params, "customStyle");
  if (!styleText.empty()) {
    MapStyle style;
    style.SetText(styleText);
    // The marker is put back ahead of the rules, so it survives the replacement; a style text
    // without rules adds only a line break.
    script = ReplaceFirst(script, "<!--addnew-->", "<!--addnew-->\r\n" + style.ToScript());
  }
  return script;
}

MapOutput GenerateMapPlugin(const std::string& params, const std::string& templateText, int charset, bool xhtml) {
  MapOutput out;
  const std::string id = MapIdOf(params);
  const std::string geo = Trim(MapParam(params, "geo"));
  const bool knownPlace = !geo.empty() && IsValidGeoKey(geo);
  // A usable position wins over the address. The address is decoded here because each use encodes
  // it anew, for a link or for a script string.
  const std::string place = knownPlace ? geo : DecodedMapParam(params, "address");
  const std::string style = HtmlEncode(MapParam(params, "style"));
  if (MapParam(params, "key").empty()) {
    // Without a key only the service's public frame shows the place.
    const std::string zoom = std::to_string(ParseInt(MapParam(params, "zoom"), 14));
    out.html = "<iframe id=\"" + id + "\" title=\"Map\" src=\"" + mapService().embedFrame + "?q=" + UrlEncode(place) +
               "&amp;z=" + zoom + "&amp;output=embed\" style=\"height:" + MapLengthOf(params, "mapheight") +
               ";width:" + MapLengthOf(params, "mapwidth") + ";" + style + "\"></iframe>";
    return out;
  }
  std::string html = GetTextSection(templateText, "HTML", true);
  html = ReplaceAllNoCase(html, "%height%", MapLengthOf(params, "mapheight"));
  html = ReplaceAllNoCase(html, "%width%", MapLengthOf(params, "mapwidth"));
  html = ReplaceAllNoCase(html, "%style%", style);
  html = ReplaceAllNoCase(html, "%id%", id);
  html = ReplaceAll(html, "%SENSOR%", MapSensorValue(params));
  const bool route = ParseBoolExpr(MapParam(params, "route", "false"));
  if (route) {
    std::string panel = GetTextSection(templateText, xhtml ? "DIRECTIONS_DIV_XHTML" : "DIRECTIONS_DIV", true);
    // The panel joins after the replacements above have run, so it needs its own id and width
    // here.
    panel = ReplaceFirst(ReplaceAllNoCase(panel, "%id%", id), "%width%", MapLengthOf(params, "mapwidth"));
    html += panel;
    std::string caption = DecodedMapParam(params, "dir_cap");
    html = ReplaceFirst(html, "%DIRBUTTONCAP%", HtmlEncode(caption.empty() ? "Show Route" : caption));
  }
  // An address has to be looked up when the page loads, so without a known position SCRIPT_RUNTIME
  // is taken even if a route is asked for.
  const char* section = knownPlace ? (route ? "SCRIPT_DIRECTIONS" : "SCRIPT") : "SCRIPT_RUNTIME";
  out.script = BuildMapScript(GetTextSection(templateText, section, false),
                              GetTextSection(templateText, "ADDONS", false), "", params, place, charset);
  out.html = ReplaceAllNoCase(html, "%HTML%", "");
  return out;
}

}  // namespace vlm
