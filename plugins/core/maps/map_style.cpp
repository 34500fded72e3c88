/*
 * Edits a map's style as tagged text, with one block of fields separated by "|" for each styled
 * feature, and turns it into script. The public fields hold one feature at a time: SelectFeature
 * loads them and StoreFeature writes them back into the text. Selecting does not store, so edits
 * must be stored before another feature is selected or the script is built. GetText does this
 * storing itself.
 */
#include "plugins/core/maps/map_style.h"

#include <cmath>
#include <cctype>
#include <cstdio>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string MapGammaText(double gamma) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", gamma);
  return text;
}

std::string MapServiceFeatureName(const std::string& feature) {
  return feature == "points of interest" ? "poi" : feature;
}

}  // namespace

void MapStyle::SetText(const std::string& text) {
  styleText_ = text;
  std::string first = "all";
  size_t best = std::string::npos;
  for (const char* feature : kFeatures) {
    const size_t at = FindAsciiNoCase(text, "<" + std::string(feature) + ">");
    // The feature that stands earliest in the text is selected. A missing one gives npos, the
    // largest value, and so cannot be less than best; with none found, "all" remains.
    if (at < best) {
      best = at;
      first = feature;
    }
  }
  SelectFeature(first);
}

std::string MapStyle::GetText() {
  StoreFeature();
  return styleText_;
}

std::string MapStyle::GetFeatureValues(std::string name) const {
  name = LowerAscii(name.empty() ? "all" : name);
  return ExtractBetween(styleText_, "<" + name + ">", "</" + name + ">");
}

void MapStyle::SelectFeature(const std::string& name) {
  currentFeature = LowerAscii(name.empty() ? "all" : name);
  std::string values = GetFeatureValues(currentFeature);
  // The neutral settings of a feature without a block: both switches off, no colours, and 1 for
  // saturation, lightness and gamma. StoreFeature treats exactly these as unset.
  if (values.empty()) values = "0|0|||1|1|1";
  simplified = ParseBoolExpr(GetField(values, 1));
  invertLightness = ParseBoolExpr(GetField(values, 2));
  color = GetField(values, 3);
  hue = GetField(values, 4);
  saturation = ParseInt(GetField(values, 5), 0);
  lightness = ParseInt(GetField(values, 6), 0);
  gamma = ParseFloat(GetField(values, 7), 0);
}

void MapStyle::StoreFeature() {
  if (color == "none") color.clear();
  if (hue == "none") hue.clear();
  std::string entry;
  // Neutral settings leave the entry empty, so storing them removes an existing block or adds
  // nothing. Changing only saturation to 20 on "road" gives "<road>0|0|||20|1|1.00|</road>".
  const bool unset = !simplified && !invertLightness && Trim(color).empty() && Trim(hue).empty() && saturation == 1 &&
                     lightness == 1 && std::fabs(gamma - 1.0) < 0.005;
  if (!unset)
    entry = "<" + currentFeature + ">" + (simplified ? "1|" : "0|") + (invertLightness ? "1|" : "0|") + color + "|" +
            hue + "|" + std::to_string(saturation) + "|" + std::to_string(lightness) + "|" + MapGammaText(gamma) +
            "|</" + currentFeature + ">";
  const std::string open = "<" + currentFeature + ">";
  if (styleText_.find(open) == std::string::npos) {
    styleText_ += entry;
    return;
  }
  const size_t start = FindAsciiNoCase(styleText_, open);
  const std::string close = "</" + currentFeature + ">";
  const size_t end = FindAsciiNoCase(styleText_, close, start);
  // The block is replaced with both its tags, as the entry brings its own.
  styleText_.replace(start, end == std::string::npos ? std::string::npos : end + close.size() - start, entry);
}

std::string MapStyle::FeatureToScript(const std::string& name) {
  // This overwrites the fields being edited and leaves the named feature selected.
  SelectFeature(name);
  std::string rules;
  if (simplified) rules += "{visibility: \"simplified\"},";
  if (invertLightness) rules += "{\"invert_lightness\":true},";
  // Colours reach the script as hex digits only.
  const auto hex = [](const std::string& value) {
    for (char c : value)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return !value.empty();
  };
  // Empty text and "none" fail the hex test as well, so they add no rule.
  if (hex(color)) rules += "{\"color\":\"#" + color + "\" },";
  if (hex(hue)) rules += "{\"hue\":\"#" + hue + "\" },";
  if (saturation != 1) rules += "{ \"saturation\": " + std::to_string(saturation) + " },";
  if (lightness != 1) rules += "{ \"lightness\": " + std::to_string(lightness) + " },";
  // The tolerance matches the two printed decimals: 1.004 would print as 1.00 and counts as
  // neutral.
  if (std::fabs(gamma - 1.0) >= 0.005) rules += "{ \"gamma\": " + MapGammaText(gamma) + " },";
  std::string script = "{ ";
  if (!name.empty()) script += "featureType: \"" + MapServiceFeatureName(LowerAscii(name)) + "\",";
  return script + "stylers: [" + rules + "]}";
}

std::string MapStyle::ToScript() {
  if (styleText_.empty()) return "";
  std::string rules;
  // Features appear in the order of kFeatures, not of the text. The comma after the last one is
  // harmless in a JavaScript array.
  for (const char* feature : kFeatures)
    if (!GetFeatureValues(feature).empty()) rules += FeatureToScript(feature) + ",";
  if (rules.empty()) return "";
  return "var styles = [" + rules + "]\r\nmap.setOptions({styles: styles});";
}

}  // namespace vlm
