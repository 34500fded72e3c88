/*
 * Fills the template block named by the widget type, followed by the script block, with the
 * marker's values. SocialAttributes turns the settings of the four types it knows into one string
 * of "data-" attributes, which takes the place of %MORE% at the end. Application id and language
 * code are checked for their form first, while attribute values pass through AddSocialAttribute,
 * which escapes them.
 */
#include "plugins/core/embeds/social_widget.h"

#include <cctype>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// One attribute of the widget element. The network's page script reads them
// in their "data-" form; the settings name them in their short form.
void AddSocialAttribute(std::string& more, std::string name, const std::string& value) {
  // "show_faces" becomes "data-show-faces", while "data-send" keeps its prefix and does not get a
  // second one.
  for (char& c : name)
    if (c == '_') c = '-';
  if (!name.starts_with("data-")) name = "data-" + name;
  more += " " + name + "=\"" + HtmlEncode(value) + "\"";
}

// Adds Name when the entry is set and not the network's own default.
void AddUnlessDefault(std::string& more, const std::string& marker, const char* key, const char* name,
                      const char* networkDefault) {
  // The comparison is on text: a like_width of "450" writes nothing and "300" writes
  // data-width="300". An empty default means that any set value is written.
  const std::string value = SettingParam(marker, key);
  if (!value.empty() && value != networkDefault) AddSocialAttribute(more, name, value);
}

std::string TrueFalse(bool on) { return on ? "true" : "false"; }

// The type must match one of these names exactly. Another type gets an empty string, so its
// template block still appears, without added attributes.
std::string SocialAttributes(const std::string& type, const std::string& marker) {
  const std::string address = SafeLinkAddress(DecodedSettingParam(marker, "like_url"));
  // A missing style counts as "0", the layout that shows faces; styles 1 and 2 name their layout
  // and leave show_faces out.
  const std::string style = SettingParam(marker, "like_style", "0");
  const bool dark = SettingParam(marker, "like_scheme") == "1";
  std::string more;
  if (type == "Like Button") {
    if (style == "1") AddSocialAttribute(more, "layout", "button_count");
    if (style == "2") AddSocialAttribute(more, "layout", "box_count");
    if (dark) AddSocialAttribute(more, "colorscheme", "dark");
    if (SettingParam(marker, "like_verb") == "1") AddSocialAttribute(more, "action", "recommend");
    AddUnlessDefault(more, marker, "like_width", "width", "450");
    if (style == "0")
      AddSocialAttribute(more, "show_faces", TrueFalse(ParseBoolExpr(SettingParam(marker, "like_showfaces"))));
    // Written whether on or off, unlike the settings above that are left out at their default.
    AddSocialAttribute(more, "data-send", TrueFalse(ParseBoolExpr(SettingParam(marker, "like_send"))));
    if (!address.empty()) AddSocialAttribute(more, "href", address);
  } else if (type == "Comments") {
    AddUnlessDefault(more, marker, "comments_id", "xid", "");
    AddUnlessDefault(more, marker, "comments_width", "width", "550");
    AddUnlessDefault(more, marker, "comments_nrofcomments", "numposts", "10");
    if (dark) AddSocialAttribute(more, "colorscheme", "dark");
    // Page generation puts the page's own address in place of the macro.
    AddSocialAttribute(more, "href", address.empty() ? "%PAGE_URL%" : address);
  } else if (type == "Facepile") {
    AddUnlessDefault(more, marker, "facepile_width", "width", "200");
    AddUnlessDefault(more, marker, "facepile_rows", "max_rows", "1");
    if (!address.empty()) AddSocialAttribute(more, "href", address);
  } else if (type == "Like Box") {
    AddUnlessDefault(more, marker, "likebox_id", "profile_id", "");
    AddUnlessDefault(more, marker, "likebox_width", "width", "292");
    // These three switches are written just when off; when on, nothing is written and the
    // network's own default applies.
    if (!ParseBoolExpr(SettingParam(marker, "likebox_stream"))) AddSocialAttribute(more, "stream", "false");
    if (!ParseBoolExpr(SettingParam(marker, "likebox_faces"))) AddSocialAttribute(more, "show_faces", "false");
    if (!ParseBoolExpr(SettingParam(marker, "likebox_header"))) AddSocialAttribute(more, "header", "false");
    if (!address.empty()) AddSocialAttribute(more, "href", address);
  }
  return more;
}

}  // namespace

// Accepts 1 to 24 digits. The cast is needed because std::isdigit is undefined for a negative
// char, which bytes above 127 can be.
bool IsSocialNumericId(std::string_view id) {
  if (id.empty() || id.size() > 24) return false;
  for (char c : id)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The length test comes first, since it makes the fixed positions below valid to read. "en_US"
// passes; "en-US" and "EN_us" do not.
bool IsSocialLocale(std::string_view locale) {
  if (locale.size() != 5 || locale[2] != '_') return false;
  return std::islower(static_cast<unsigned char>(locale[0])) && std::islower(static_cast<unsigned char>(locale[1])) &&
         std::isupper(static_cast<unsigned char>(locale[3])) && std::isupper(static_cast<unsigned char>(locale[4]));
}

std::string SocialTemplatesFile() { return ProgramFolder() + "plugins/facebook.ini"; }

std::string GenerateFacebookPlugin(const std::string& marker, const std::string& templates) {
  const std::string type = DecodedSettingParam(marker, "widget_type");
  // The type doubles as the section name, so the template's section names must equal the names
  // SocialAttributes compares. The line break stays even when a block is missing.
  std::string html = GetTextSectionCS(templates, type, true) + "\r\n" + GetTextSectionCS(templates, "SCRIPT", true);
  const std::string id = DecodedSettingParam(marker, "CLIENTID");
  const std::string locale = DecodedSettingParam(marker, "LOCALE");
  html = ReplaceAll(html, "%CLIENTID%", IsSocialNumericId(id) ? id : "");
  html = ReplaceAll(html, "%LOCALE%", IsSocialLocale(locale) ? locale : "en_US");
  html = ReplaceAll(html, "%PAGEURL%", HtmlEncode(SafeLinkAddress(DecodedSettingParam(marker, "like_url"))));
  // Goes in last, so a mark such as %LOCALE% inside an attribute value stays plain text.
  return ReplaceAll(html, "%MORE%", SocialAttributes(type, marker));
}

}  // namespace vlm
