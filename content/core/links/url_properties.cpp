/*
 * Reads a link's parameter text into separate fields, all in the constructor. Id, title, events,
 * kind and the pop-up chunks come from the untouched Params; viewer flag, target, address and HTML
 * come from a working copy whose blanks are restored in two steps. GetPopupParams later joins the
 * stored pop-up pieces again.
 */
#include "content/core/links/url_properties.h"

#include <algorithm>

#include "content/core/links/link_params.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// A target is read from the quoted form the dialog writes; an unclosed quote
// takes at most this many characters.
constexpr size_t kMaxTargetLength = 100;

std::string Chunk(const std::string& params, const char* key) { return ExtractBetweenWithMarkers(params, key, "&"); }

std::string QuotedTarget(const std::string& work) {
  static constexpr std::string_view kMark = "&TARGET=\"";
  // The position found in the upper-case copy is applied to the original, so both must have the
  // same length.
  const size_t at = UpperAscii(work).find(kMark);
  if (at == std::string::npos) return {};
  std::string target = LowerAscii(std::string_view(work).substr(at + kMark.size(), kMaxTargetLength));
  // Without a closing quote find gives npos, and the minimum keeps the text as already limited.
  target.resize(std::min(target.size(), target.find('"')));
  return Trim(target);
}

}  // namespace

TM_Url_properties::TM_Url_properties(std::string params, int charset, bool utf8)
    : Params(std::move(params)), Charset(charset), Utf8(utf8) {
  Id = UrlDecode(LinkParam(Params, "urlid"));
  // Percent codes stand for bytes in the page's character set, so they are decoded before the
  // conversion to UTF-8.
  Title = WideToUtf8(CharsetToWide(UrlDecode(LinkParam(Params, "urltitle")), Charset, Utf8));
  Events = Trim(UrlDecode(LinkParam(Params, "EVENTS")));
  LinkType = ParseInt(LinkParam(Params, "linktype"), kLinkUrl);
  PopParams = LinkParam(Params, "POPPARAMS");

  Caption = Chunk(Params, "&CAPTION=");
  PopCloseTime = Chunk(Params, "&POPCTIME=");
  MaxHeightP = Chunk(Params, "&MAXH_P=");
  MaxWidthP = Chunk(Params, "&MAXW_P=");
  MaxHeightT = Chunk(Params, "&MAXH_T=");
  MaxWidthT = Chunk(Params, "&MAXW_T=");

  std::string work = ReplaceAll(Params, "%20", " ");
  const std::string library = LinkParam(work, "CUSTOMLIB");
  IsViewerLink = ParseBoolExpr(LinkParam(work, "SLIDESHOW")) || library == "lightbox" || library == "zivuziriv";
  Target = QuotedTarget(work);
  // Runs after the target is read, so a "_-_" within a target survives.
  work = ReplaceAll(work, "_-_", " ");

  Url = UrlDecode(LinkParamsUrl(work));
  if (Url == "%") Url.clear();  // the placeholder for "no URL"
  Html = Chunk(work, "&HTML=");
  // Needs the decoded address. Cutting at the first "&" still leaves "utils.php?action=download"
  // whole, so such a link turns from kind 6 into 5.
  if (LinkType == kLinkHistoryBack && Url.find("utils.php?action=download") != std::string::npos)
    LinkType = kLinkFileDownload;
}

std::string TM_Url_properties::GetPopupParams() const {
  return "&POPPARAMS=" + PopParams + Caption + PopCloseTime + MaxHeightP + MaxWidthP + MaxHeightT + MaxWidthT;
}

}  // namespace vlm
