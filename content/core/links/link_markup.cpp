#include "content/core/links/link_markup.h"

#include "content/core/export/export_context.h"
#include "content/core/links/link_params.h"
#include "content/core/links/overlib_tooltips.h"
#include "content/core/links/script_links.h"
#include "content/core/links/slide_counters.h"
#include "content/core/markup/author_attributes.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

namespace {

// Removes the first part of S from Start to the next End (both included,
// Start found in any case) and returns it; "" when Start is missing.
std::string TakePart(std::string& s, std::string_view start, std::string_view end) {
  size_t at = FindAsciiNoCase(s, start);
  if (at == std::string::npos) return {};
  size_t stop = s.find(end, at + start.size());
  size_t length = stop == std::string::npos ? s.size() - at : stop + end.size() - at;
  std::string part = s.substr(at, length);
  s.erase(at, length);
  return part;
}

// A stored target is written with its double quotes ("\"_blank\"") or without them.
std::string UnquotedLinkTarget(const std::string& target) {
  if (target.size() >= 2 && target.front() == '"' && target.back() == '"') return target.substr(1, target.size() - 2);
  return target;
}

std::string WithoutBackslashes(std::string text) { return ReplaceAll(text, "\\", ""); }

std::string Decoded(std::string_view params, std::string_view key) { return UrlDecode(LinkParam(params, key)); }

// A link to a page of the site follows the page wherever it moved; a link
// into the page being written keeps only its anchor.
void ResolvePageLink(ExportContext& context, std::string_view params, std::string& url) {
  int id = StrToIntNone(LinkParam(params, "linkid"), 0);
  if (id == 0) return;
  std::string target = context.pageUrlById(id, !context.page.folder.empty());
  size_t hash = url.find('#');
  size_t query = url.find('?');
  std::string anchor = hash == std::string::npos ? std::string() : url.substr(hash + 1);
  std::string search = query == std::string::npos ? std::string() : url.substr(query + 1);
  if ((target == "i.html" || target == "../i.html") && url.find("index.") != std::string::npos) target = url;
  if (target.empty()) return;
  url = target;
  if (!anchor.empty()) url = id == context.page.id ? "#" + anchor : url + "#" + anchor;
  if (!search.empty() && url.find("?" + search) == std::string::npos) url += "?" + search;
}

std::string PopupSize(std::string_view popParams, std::string_view key, std::string_view defaultValue) {
  return SafeScriptArgument(ExtractBetween(popParams, key, ",", defaultValue));
}

// Slide data waits in the link's tag until the slideshow plugin URL-decodes
// it: every character that could end the tag or an attribute, start a
// reference or open PHP is percent-encoded, so none of it is markup even
// where no plugin takes it out.
constexpr std::string_view kInertMarks = "!#$()*+,-./:;=?@[]^_`{|}~";
// A slide's address, decoded once into the slideshow's script.
std::string SlideAddressText(std::string_view url) { return PercentEncode(url, kInertMarks); }
// A slide list, URL-encoded already: its escapes and "&" separators stay.
std::string SlideListText(std::string_view list) { return PercentEncode(list, std::string(kInertMarks) + "%&"); }

bool IsPictureUrl(const std::string& url) {
  std::string ext = LowerAscii(ExtractFileExt(url));
  return ext == ".jpeg" || ext == ".jpg" || ext == ".gif" || ext == ".png";
}

}  // namespace

// A tooltip of the overlib script moves into the link: its style into the
// class, its caption and text into the title that the site's tooltip script reads.
void TakeOverlibTooltip(std::string& events, std::string& classNames, std::string& titleAttr) {
  events = UrlDecode(events);
  std::string text, style;
  std::string picture = GetOverlibArg("FGBACKGROUND", events, "");
  if (!picture.empty()) {
    text = HtmlEncode("<img alt=\"\" src=\"" + picture + "\">");
    style = GetQuotedArgAfter("STYLE,'", events, "ihint");
  } else {
    text = HtmlEncode(UnescapeOverlibText(UrlDecode(WithoutBackslashes(GetOverlibArg("overlib", events, "")))));
    style = GetQuotedArgAfter("STYLE,'", events, "hhint");
  }
  classNames = "tooltip:" + style + ":";
  std::string caption = WithoutBackslashes(GetOverlibArg("CAPTION", events, ""));
  titleAttr = " title=\"" + HtmlEncode(caption) + "::" + text + "\"";
  TakePart(events, "return overlib(", ");");
  events = Trim(events);
  events = ReplaceAll(events, "=\"\"\"\"\"\"", "=\"\"");
  events = ReplaceAll(events, "=\"\"\"\"\"", "=\"\"");
  events = ReplaceAll(events, "=\"\"\"\"\"", "=\"\"");
  events = ReplaceAll(events, "=\"\"\"\"", "=\"\"");
  events = ReplaceAll(events, "=\"\"\"", "=\"\"");
  events = ReplaceFirst(events, "onmouseover=\"\"", "");
}

bool IsFieldPlaceholder(std::string_view url) { return url.size() > 1 && url.front() == '%' && url.back() == '%'; }

std::string SafeHrefText(std::string_view url) {
  const std::string href = HtmlAttributeValue(ReplaceAll(url, "\"", "%22"), true);
  // A field placeholder keeps its raw '&'; '<', '>' and quotes stay escaped,
  // so nothing of it can still open PHP or end the attribute.
  return IsFieldPlaceholder(url) ? ReplaceAll(href, "&amp;", "&") : href;
}

std::string SafeScriptArgument(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    if (c == '"')
      out += "%22";
    else
      out += c;
  }
  return HtmlAttributeValue(out, true);
}

std::string ObfuscateEmailLink(std::string_view url) {
  std::string result = ReplaceFirstNoCase(url, "mailto:", "&#109;ailto&#58;");
  result = ReplaceFirst(result, "@", "&#64;");
  return ReplaceAll(result, ".", "&#46;");
}

LinkMarkup BuildLinkAttributes(ExportContext& context, std::string_view params) {
  LinkMarkup out;
  std::string events = Decoded(params, "EVENTS");
  if (FindAsciiNoCase(events, "onmouseover=\"changeimages") != std::string::npos) {
    out.classNames = "rover";
    std::string over = TakePart(events, "onmouseover=\"changeimages", "\"");
    std::string hoverPicture = ExtractBetweenCS(over, ",'", "'");
    TakePart(events, "onmouseout=\"changeimages", "\"");
    // The picture shown under the pointer is an address like any other.
    events = Trim(Trim(events) + " rel=\"" + SafeHrefText(SafeLinkAddress(hoverPicture)) + "\"");
  }
  if (events.find("class=\"") != std::string::npos) {
    std::string part = TakePart(events, "class=\"", "\"");
    out.classNames = ExtractBetweenCS(part, "class=\"", "\"");
    events = Trim(events);
  }
  int closeSeconds = StrToIntNone(LinkParam(params, "POPCTIME"), 0);
  std::string popParams = LinkParam(params, "POPPARAMS");
  // The caption goes into script strings inside attributes, where a stored
  // reference would turn back into a quote: its "&" are encoded too.
  std::string caption = HtmlAttributeText(ReplaceAll(Decoded(params, "CAPTION"), "&", "&amp;"));

  std::string titleAttr;
  if (events.find("return overlib") == std::string::npos) {
    std::string title = HtmlAttributeText(Decoded(params, "urltitle"));
    if (!title.empty()) titleAttr = " title=\"" + title + "\"";
  } else {
    TakeOverlibTooltip(events, out.classNames, titleAttr);
  }
  std::string idAttr;
  if (std::string id = HtmlAttributeText(Decoded(params, "urlid")); !id.empty()) idAttr = " id=\"" + id + "\"";

  std::string target = LowerAscii(LinkParam(params, "TARGET"));
  if (target == "\"%20\"") target = "\"\"";
  std::string url = UrlDecode(LinkParamsUrl(params));
  if (target == "\"multibox\"") {
    context.multiboxLinkAttributes(popParams, url, std::string(params), out.classNames, events);
    target = "\"\"";
  }
  // The author's event attributes stay scripts, each value escaped once.
  events = SafeAttributeText(events);
  int kind = StrToIntNone(LinkParam(params, "linktype"), 0);
  if (size_t q = url.find('?'); q != std::string::npos) {
    std::string query = ReplaceAll(ReplaceAllNoCase(url.substr(q + 1), "&amp;", "&"), "&", "&amp;");
    url = url.substr(0, q) + "?" + query;
  }
  url = ReplaceFirst(url, "SUB_", "");
  if (kind == kLinkInternalPage && FindAsciiNoCase(url, "sub_") == std::string::npos &&
      url.find("centraladmin") == std::string::npos && !url.starts_with("%") && !StartsTextAscii(url, "javascript"))
    ResolvePageLink(context, params, url);
  // The program's own script links (back, print, a hidden layer) must keep
  // working; any other script address runs nothing.
  if (!IsOwnScriptLink(url)) url = SafeLinkAddress(url);
  if (url.empty()) url = "javascript:void(0);";
  // The address is escaped before the mail address is hidden, so the
  // references that hide it stay as they are.
  const bool mail = StartsTextAscii(url, "mailto:");
  const std::string href = mail ? ObfuscateEmailLink(SafeHrefText(url)) : SafeHrefText(url);
  if (mail) url = ObfuscateEmailLink(url);

  if (params.find("&HTML=") != std::string::npos && !LinkParam(params, "HTML").empty()) {
    std::string offset = LinkParam(params, "offset");
    std::string rel = offset.empty() ? std::string() : " rel=\"" + HtmlAttributeValue(offset, true) + "\"";
    out.extraHtml = "<div class=\"roverhtml\"" + rel +
                    " style=\"display:none;position:absolute;top:0;left:0;\">\r\n<div style=\"padding:3px;\">" +
                    WithoutPhpOpeners(Decoded(params, "HTML")) + "</div></div>";
  }
  out.attrs = Trim("href=\"" + href + "\" " + events);

  if (LinkParam(params, "SLIDESHOW") != "TRUE") {
    if (!LinkParam(params, "CUSTOMLIB").empty()) {
      out.attrs = "href=\"" + href + "\" id=\"mbox" + std::to_string(context.run.lightboxCounter) +
                  "\" class=\"mbox\" rel=\"lightbox[" + HtmlAttributeText(LinkParam(params, "LID")) +
                  "],noDesc\" title=\"" + HtmlAttributeText(Decoded(params, "caption")) + "\"";
      ++context.run.lightboxCounter;
    } else if (target != "\"_pop\"") {
      out.attrs = Trim("href=\"" + href + "\" " + Trim(events + titleAttr + idAttr));
      if (target == "\"main\"") target = "\"_self\"";
      // An empty target writes none rather than a bare "target=", and a
      // stored target is one attribute value, never further attributes.
      const std::string name = target == "main" ? std::string() : SafeLinkTarget(UnquotedLinkTarget(target));
      if (!name.empty()) out.attrs += " target=\"" + name + "\"";
    } else {
      out.attrs = Trim("href=\"#\" " + Trim(events + titleAttr + idAttr));
      out.attrs += " onclick=\"javascript:openhtml('" + SafeScriptArgument(caption) + "','" + SafeScriptArgument(url) +
                   "','" + PopupSize(popParams, "width=", "800") + "','" + PopupSize(popParams, "height=", "600") +
                   "'," + std::to_string(closeSeconds * 1000) + "," + (IsPictureUrl(url) ? "0" : "1") +
                   ");return false;\"";
    }
  } else if (params.find("&SLIDEIMAGES=") == std::string::npos) {
    // The id lands inside a script argument of the link's attribute; the
    // address goes into the slideshow's script, its query's "&" as they are.
    context.run.slideshowId = SafeScriptArgument(LinkParam(params, "ID"));
    const std::string& show = context.run.slideshowId;
    out.attrs = Trim("href=\"javascript:void(0)\" " + events);
    int number = GetSlideCounter(context.run.slideCounters, show);
    const std::string address = SlideAddressText(ReplaceAll(url, "&amp;", "&"));
    std::string marker = " onclick=\"openContainer(" + std::to_string(number) +
                         (show.empty() ? std::string(")[slide]") : ")[slide_" + show + "]") + "'" + address + "'," +
                         PopupSize(popParams, "height=", "250") + "," + PopupSize(popParams, "width=", "250") + ",'" +
                         SafeScriptArgument(caption) + "']\"";
    const std::string_view voidHref = "\"javascript:void(0)\"";
    if (size_t at = FindAsciiNoCase(out.attrs, voidHref); at != std::string::npos)
      out.attrs.insert(at + voidHref.size(), marker);
    else
      out.attrs += marker;
    IncSlideCounter(context.run.slideCounters, show);
  } else {
    std::string rest(params);
    std::string targetPart = ExtractBetweenWithMarkers(rest, "&target=", "&", true);
    size_t at = rest.find("&SLIDEIMAGES=") + 13;
    size_t end = rest.find(rest.find("&&") != std::string::npos ? "&&" : "&", at);
    std::string images = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
    out.attrs += "&SLIDEIMAGES=" + SlideListText(images + targetPart) + "&";
  }
  out.classNames = SafeClassNames(out.classNames);
  return out;
}

}  // namespace vlm
