#include "generation/core/passes/editable_area_tags.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "generation/core/passes/marked_parts.h"
#include "generation/core/support/editable_areas.h"

namespace vlm {
namespace {

constexpr std::string_view kAreaLink = "<a href=\"?type=edarea";

bool IsOn(const std::string& link, std::string_view key) { return ExtractBetween(link, key, "&") == "1"; }

}  // namespace

std::string EditableAreaTag(const std::string& link) {
  const std::string name = EditableAreaName(link);
  const bool adminOnly = IsOn(link, "&ea_adminonly=");
  std::string extra;
  if (IsOn(link, "&ea_global=")) extra += " global=true";
  if (IsOn(link, "&ea_gallery=")) extra += " gallery=true";
  std::string kind;
  switch (ParseInt(ExtractBetween(link, "&ea_singleline=", "&"), 0)) {
    case 1: kind = " single=true"; break;
    case 2: kind = " check=true"; break;
    case 3: kind = " radio=true"; break;
    default: break;
  }
  // Admin-only areas name the kind after the extra flags, which the edit
  // script's reader expects.
  if (adminOnly) return "<wub admin=true" + extra + kind + " name=" + name + ">";
  return "<wub" + kind + extra + " name=" + name + ">";
}

std::string InsertEditableAreaTags(const std::string& html) {
  // Without area links the page's content is the one area: its page-content
  // marks say where it stands, and no tag of its own reaches a visitor.
  if (html.find(kAreaLink) == std::string::npos) return html;
  return ConvertMarkedParts(html, kAreaLink, "</a>",
                            [](std::string_view link) { return EditableAreaTag(std::string(link)); });
}

}  // namespace vlm
