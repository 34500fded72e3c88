/*
 * Builds a link's parameter text from the dialog's values and from the text the link had before.
 * BuildLinkParams writes address, target, type, title and id, then carries over old parts such as
 * the HTML value or a CSS button's settings. SetLinkEvents works afterwards on the finished text
 * and replaces or appends one entry. User text is escaped before it is joined, so its own "&"
 * cannot be read as a separator.
 */
#include "commands/core/links/link_params_builder.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

// The target part: "target=" and the quoted value, with the pop-up settings
// where the target opens one.
std::string LinkTargetPart(const LinkDialogValues& values, const std::string& oldParams) {
  const std::string target = "target=";
  switch (values.targetIndex) {
    case 1: return target + Quoted("_top");
    case 2: return target + Quoted("_blank");
    case 3: return target + Quoted("_pop") + values.popupParams;
    case 4: return target + Quoted("_self");
    case 5: {
      const std::string part = target + Quoted("_pop");
      // With one of these libraries in the old parameters the target stays a plain pop-up, without
      // the slide show entry and the id.
      if (ContainsNoCase(oldParams, "CUSTOMLIB=lightbox") || ContainsNoCase(oldParams, "CUSTOMLIB=zivuziriv"))
        return part + values.popupParams;
      // A slide container of its own: the old tag's id goes along (its own
      // key, not the end of "linkid=" or "urlid=").
      std::string id = ExtractBetweenWithMarkersCS(oldParams, "&ID=", "&", true);
      // The extracted piece carries both its markers, as in "&ID=7&". Its first "&" goes because
      // the text before it ends in one, which gives "&SLIDESHOW=TRUE&ID=7&target=...".
      if (!id.empty()) id.erase(0, 1);
      return "&SLIDESHOW=TRUE&" + id + part + values.popupParams;
    }
    case 6: return target + Quoted("Multibox") + values.popupParams;
    default: return target + Quoted(Trim(values.targetText));
  }
}

}  // namespace

BuiltLinkParams BuildLinkParams(const LinkDialogValues& values, const std::string& oldParams) {
  BuiltLinkParams built;
  std::string url = EscapeNonWordChars(values.url, "%");
  // Without an address there is no target, link type or linked page; title, id and the kept old
  // parts are still written.
  if (!url.empty()) {
    const std::string target = ContainsNoCase(url, "runshow") ? std::string() : LinkTargetPart(values, oldParams);
    built.linkType = values.linkTypeIndex != 0 && StartsTextAscii(url, "http") ? 0 : values.linkTypeIndex;
    if (built.linkType == 0 && StartsTextAscii(url, "www")) url = "http://" + url;
    // The "%" test reads the unescaped address, since escaping can put a "%" in front of addresses
    // that had none.
    const bool internal = built.linkType == 1 && !values.url.starts_with("%") && !StartsTextAscii(url, "javascript");
    built.params = url + "&" + target + "&linktype=" + std::to_string(built.linkType);
    if (internal) built.params += "&linkid=" + std::to_string(values.linkedPageId);
  }
  built.params +=
      "&urltitle=" + EscapeNonWordChars(values.title, "%") + "&urlid=" + EscapeNonWordChars(values.id, "%") + "&";
  built.oldHtml = ExtractBetween(oldParams, "&HTML=", "&");
  if (!built.oldHtml.empty()) built.params += "&HTML=" + built.oldHtml + "&";
  if (ContainsNoCase(oldParams, "&type=EXTIMAGE")) {
    built.params += "&type=EXTIMAGE&src=" + EscapeNonWordChars(values.pictureSource, "%") + "&";
  } else if (const size_t css = oldParams.find("&btn_type=css"); css != std::string::npos) {
    // Everything from this key to the end of the old text is copied as it stands.
    built.params += oldParams.substr(css);
  }
  return built;
}

std::string SetLinkEvents(const std::string& params, const std::string& events) {
  const std::string value = EscapeNonWordChars(ReplaceAll(ReplaceAll(events, "\r", ""), "\n", ""), "%");
  const std::string old = ExtractBetweenWithMarkers(params, "&EVENTS=", "&", true);
  // The old entry is matched with both its "&" markers, so the new one must bring both again.
  // Empty events leave "&EVENTS=&" here, while without an old entry nothing is added.
  if (!old.empty()) return ReplaceAllNoCase(params, old, "&EVENTS=" + value + "&");
  if (value.empty()) return params;
  return params + (params.ends_with("&") ? "" : "&") + "EVENTS=" + value + "&";
}

std::string GetComboLinkTarget(int index, const std::string& text) {
  if (index == 1) return "_top";
  if (index == 2) return "_blank";
  return Trim(text);
}

}  // namespace vlm
