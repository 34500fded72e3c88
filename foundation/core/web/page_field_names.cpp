/*
 * Translates between column names and captions by a linear search over one table, and decides from
 * two lists of internal names which columns count as the user's. The look-ups compare without
 * regard to case; the field test upper-cases its input once and then compares exactly.
 */
#include "foundation/core/web/page_field_names.h"

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// Look-ups return the first match, so a repeated name or caption further down would not be found.
// Names come back in the case written here: "external link" gives "w_Externlink".
constexpr PageFieldName kFields[] = {
    {"W_Author", "Author"},
    {"W_Category", "Category"},
    {"W_Cursor", "Cursor"},
    {"W_Changed", "Changed"},
    {"W_DATE", "Date Modified"},
    {"w_Externlink", "External Link"},
    {"W_Frame", "Target"},
    {"W_ID", "Page ID"},
    {"W_INDEX", "Index"},
    {"W_Language", "Language"},
    {"W_MenuImage", "Menu Image"},
    {"W_MENULEVEL", "Menu Level"},
    {"W_Menuname", "Menu Name"},
    {"W_METADESCRIPTION", "Meta Description"},
    {"W_METAKEYWORDS", "Meta Keywords"},
    {"W_Name", "Page Header"},
    {"W_Notinmenu", "Hidden in Menu"},
    {"W_Page", "Page"},
    {"W_Pagebodytag", "Body Tag"},
    {"W_PAGESCRIPTS", "Page Scripts"},
    {"W_PAGETYPE", "Pagetype"},
    {"W_STATUSBAR", "Statusbar"},
    {"W_WAPPAGE", "Page Title"},
    {"W_WEBPUBLISH", "Publish On-line"},
    {"W_Protect", "Protected"},
    {"Icon", "ProtectLoginId"},
    {"W_MENUOFF", "Remove menus"},
    {"W_MENUTITLE", "Menu Title"},
    {"W_HIDEINSITEMAP", "Hidden In Sitemap"},
    {"W_ROBOTSMETA", "Robots Meta"},
    {"W_HIDEINSEARCH", "Hidden In Search"},
    {"W_PAGECSS", "Page Css"},
    {"W_BIDI", "Bidirectional"},
    {"W_BANNERLINK", "Banner Url"},
    {"W_SHOWMENU", "Show Menu"},
    {"W_MOBILEON", "Enable Mobile page"},
    {"W_WEBPGHTML", "Page Template"},
    {"W_MOBILETITLE", "Mobile page title"},
};

// Entries must be in upper case, since IsUserField compares them with the upper-cased name. Some,
// such as W_INDEX and W_PAGETYPE, also have a caption in kFields; that does not make them user
// fields.
constexpr std::string_view kInternalFields[] = {
    "P_SUPNR", "P_ID",       "ICON",        "XNRP",        "ICON_1",
    "W_INDEX", "W_PAGETYPE", "W_PAGELEVEL", "W_MENULEVEL", "W_SPECIALPAGEID",
};
constexpr std::string_view kInternalFieldsOfKind1[] = {"PNR", "W_CHARSET", "W_CURSOR"};

}  // namespace

std::span<const PageFieldName> PageFieldNames() { return kFields; }

std::string FieldCaptionToName(std::string_view caption) {
  for (const PageFieldName& field : kFields)
    if (SameTextAscii(field.caption, caption)) return field.name;
  return std::string(caption);
}

std::string FieldNameToCaption(std::string_view fieldName) {
  for (const PageFieldName& field : kFields)
    if (SameTextAscii(field.name, fieldName)) return field.caption;
  return std::string(fieldName);
}

bool IsUserField(std::string_view fieldName, int kind) {
  const std::string upper = UpperAscii(fieldName);
  for (std::string_view internal : kInternalFields)
    if (upper == internal) return false;
  // Kind 1 adds to the first list and does not replace it: "W_Cursor" is a user field for kind 0
  // and internal for kind 1.
  if (kind == 1)
    for (std::string_view internal : kInternalFieldsOfKind1)
      if (upper == internal) return false;
  return true;
}

}  // namespace vlm
