/*
 * Builds the script of an ad widget by filling the "%" places of a template with the marker's
 * settings. GenerateAdsensePlugin picks the template section and then replaces one place after
 * another. Since the values end up inside script code, ids, sizes and colours are held to a fixed
 * form, and the free texts go through JsStringText.
 */
#include "plugins/core/embeds/ad_widget.h"

#include <cctype>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_js.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// Empty text is refused, which IsAdSlotId relies on for an unset slot. The cast is needed because
// isdigit is undefined for negative char values.
bool AdAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Drops whatever is not a digit: "728px" gives "728", "auto" gives "0".
std::string AdDigitsOnly(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits.empty() ? "0" : digits;  // the script takes a number
}

// Takes exactly six hex digits, so "#FF0000" with its seven characters gives "".
std::string AdColour(const std::string& marker, const char* key) {
  const std::string value = SettingParam(marker, key);
  if (value.size() != 6) return "";
  for (char c : value)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
  return value;
}

std::string CornerFeature(int style) {
  switch (style) {
    case 1: return "google_ui_features = \"rc:0\";";
    case 2: return "google_ui_features = \"rc:6\";";
    case 3: return "google_ui_features = \"rc:10\";";
    default: return "";
  }
}

}  // namespace

// Takes "pub-" and 16 digits, 20 characters in all, with or without "ca-" in front. The sample id
// is compared first, while a prefix is still on.
bool IsAdClientId(std::string_view id) {
  if (id == kSampleAdClientId) return false;
  if (id.starts_with("ca-")) id.remove_prefix(3);
  return id.size() == 20 && id.starts_with("pub-") && AdAllDigits(id.substr(4));
}

bool IsAdSlotId(std::string_view slot) { return slot.size() <= 20 && AdAllDigits(slot); }

std::string AdTemplatesFile() { return ProgramFolder() + "plugins/adsense.ini"; }

std::string GenerateAdsensePlugin(const std::string& marker, const std::string& templates) {
  const std::string type = DecodedSettingParam(marker, "ads_type");
  const std::string format = DecodedSettingParam(marker, "ads_format");
  // Any type but the exact text "Links Units" uses the SCRIPT section.
  std::string html = GetTextSectionCS(templates, type == "Links Units" ? "SCRIPT_LU" : "SCRIPT", true);
  const std::string client = DecodedSettingParam(marker, "CLIENTID");
  html = ReplaceAll(html, "%CLIENTID%", IsAdClientId(client) ? client : "");
  html = ReplaceAll(html, "%WIDTH%", AdDigitsOnly(GetFieldBy(format, 3, '|')));
  html = ReplaceAll(html, "%HEIGHT%", AdDigitsOnly(GetFieldBy(format, 4, '|')));
  html = ReplaceAll(html, "%FORMAT%", JsStringText(GetFieldBy(format, 2, '|')));
  html = ReplaceAll(html, "%TYPE%", JsStringText(GetFieldBy(format, 5, '|')));
  html = ReplaceAll(html, "%CHANNEL%", JsStringText(DecodedSettingParam(marker, "CHANNEL")));
  const std::string slot = DecodedSettingParam(marker, "SLOT");
  // Without a usable slot the whole assignment goes, not just its value; template lines may end in
  // CR LF or LF, so both forms are tried.
  if (IsAdSlotId(slot))
    html = ReplaceAll(html, "%SLOT%", slot);
  else
    html = ReplaceFirst(ReplaceFirst(html, "google_ad_slot=\"%SLOT%\";\r\n", ""), "google_ad_slot=\"%SLOT%\";\n", "");
  html = ReplaceAll(html, "%BORDER_COLOR%", AdColour(marker, "BORDER_COLOR"));
  html = ReplaceAll(html, "%BG_COLOR%", AdColour(marker, "BG_COLOR"));
  html = ReplaceAll(html, "%LINK_COLOR%", AdColour(marker, "LINK_COLOR"));
  html = ReplaceAll(html, "%TEXT_COLOR%", AdColour(marker, "TEXT_COLOR"));
  html = ReplaceAll(html, "%URL_COLOR%", AdColour(marker, "URL_COLOR"));
  html = ReplaceAll(html, "%FRAMES%", "");
  // The fallback style 0 has no case in CornerFeature and so adds nothing.
  return ReplaceAll(html, "%CORNER_STYLES%", CornerFeature(ParseInt(SettingParam(marker, "CORNER_STYLES"), 0)));
}

}  // namespace vlm
