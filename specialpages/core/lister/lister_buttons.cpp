/*
 * Turns the editor's marker links, such as "<a href="%MARK%&…">…</a>", into submit controls, pay
 * links, pseudo tags and input fields. The conversions loop alike: find a marker, cut out the link
 * around it, build the replacement from the link's own parameters and the site's button style, and
 * swap it in. Each loop also stops when a pass leaves the text unchanged, because the same marker
 * would otherwise be found again without end. Nothing is kept between calls; the caller chains
 * them by handing the returned text on.
 */
#include "specialpages/core/lister/lister_buttons.h"

#include "content/core/markup/author_attributes.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {

// The link that holds a marker: the last "<a href" before the marker's first
// occurrence (any case), to the next "</a>"; "" when there is none.
std::string LinkBefore(const std::string& html, const std::string& marker) {
  // The marker sits inside the href value, so the nearest "<a href" before it opens its own link.
  const size_t at = FindAsciiNoCase(html, marker);
  if (at == std::string::npos) return {};
  const size_t start = html.rfind("<a href", at);
  if (start == std::string::npos) return {};
  const size_t end = html.find("</a>", start);
  if (end == std::string::npos) return {};
  return html.substr(start, end + 4 - start);
}

// The value of "&key=" up to the next "&" in a marker link.
std::string Param(const std::string& link, const std::string& key) {
  // The leading "&" keeps a key from matching the tail of a longer one: "type" does not match in
  // "&btn_type=css".
  return ExtractBetweenCS(link, "&" + key + "=", "&");
}

std::string Caption(const std::string& link) { return ExtractBetweenCS(link, ">", "</a>"); }

// Its first href="…" attribute replaced.
std::string WithHref(const std::string& link, const std::string& attribute) {
  // Attribute may hold more than an href: callers append an onclick to it. A link without a
  // double-quoted href comes back as it was.
  const std::string href = ExtractBetweenWithMarkersCS(link, "href=\"", "\"", true);
  return href.empty() ? link : ReplaceFirst(link, href, attribute);
}

// The events parameter is URL-encoded markup, so it is decoded before rel is looked for:
// "rel%3D%22a.gif%22" gives a.gif.
std::string RolloverRel(const std::string& link) {
  return ExtractBetweenCS(UrlDecode(Param(link, "events")), "rel=\"", "\"");
}

// Replaces every L of Html; an empty L, or a replacement that keeps the text,
// ends the caller's loop.
bool ReplaceLink(std::string& html, const std::string& link, const std::string& replacement) {
  if (link.empty()) return false;
  const std::string next = ReplaceAll(html, link, replacement);
  if (next == html) return false;
  html = next;
  return true;
}

std::string ButtonClass(const ListerButtonContext& c, const char* eButtonMark) {
  // Art templates win over the e_button style. Each result ends in a blank so that callers can
  // append attributes directly.
  if (c.artButtons) return "<a class=\"" + c.artPrefix + "button\" ";
  if (Contains(c.buttonHtml, eButtonMark)) return "<a class=\"e_button\" ";
  return "<a ";
}

// The search and quantity buttons share their forms; Action is the onclick.
std::string ConvertFormButton(const std::string& html, const std::string& marker, const std::string& name,
                              const std::string& action, const char* eButtonMark, const ListerButtonContext& c) {
  std::string text = html;
  while (FindAsciiNoCase(text, marker) != std::string::npos) {
    const std::string link = LinkBefore(text, marker);
    const std::string source = ExtractBetween(link, "SRC=\"", "\"");
    std::string replacement;
    // The site's markup serves only links with neither a text of their own (&btext=) nor the CSS
    // type. CSS links keep their markup and get a new href with the onclick; the rest become image
    // inputs, with rel and class when the encoded events name the rover class.
    if (!c.buttonHtml.empty() && !Contains(link, "&btext=") && !Contains(link, "&btn_type=css"))
      replacement =
          ButtonClass(c, eButtonMark) + "href=\"javascript:void(0);\" " + action + ">" + Caption(link) + "</a>";
    else if (Contains(link, "&btn_type=css"))
      replacement = WithHref(link, "href=\"javascript:void(0);\" " + action);
    else if (!Contains(link, "class%3D%22rover%22"))
      replacement = "<input name=\"" + name + "\" type=\"image\" style=\"vertical-align:middle\" src=\"" + source +
                    "\"" + c.tagEnd;
    else
      replacement = "<input name=\"" + name + "\" type=\"image\" style=\"vertical-align:middle\" src=\"" + source +
                    "\" rel=\"" + RolloverRel(link) + "\" class=\"rover\"" + c.tagEnd;
    // A marker outside any link gives an empty link, which ends the loop here.
    if (!ReplaceLink(text, link, replacement)) break;
  }
  return text;
}

}  // namespace

std::string ConvertCheckoutButtons(const std::string& html, int pageType, const ListerButtonContext& c) {
  // The marker includes the start of the link, so its position is the link's start and LinkBefore
  // is not needed.
  const std::string marker = "<a href=\"%SHOP_CHECKOUT_BUTTON%";
  std::string text = html;
  while (Contains(text, marker)) {
    const size_t start = text.find(marker);
    // Without site markup only the opening tag is replaced, and the image and "</a>" after it stay
    // in the page. With it the whole link is cut, hence the length of 1 or 4 below.
    const size_t end = text.find(c.buttonHtml.empty() ? ">" : "</a>", start);
    if (end == std::string::npos) break;
    const std::string link = text.substr(start, end + (c.buttonHtml.empty() ? 1 : 4) - start);
    // Only the cart page leads on to checkout, and not for the type SHOPPAYPALCHECKOUT; otherwise
    // the action is pay, which opens a new window unless the link names a target.
    const bool checkout = pageType == page_type::kShopCart && Param(link, "type") != "SHOPPAYPALCHECKOUT";
    const std::string action = c.mainLink + "?action=" + (checkout ? "checkout" : "pay");
    const std::string target = Contains(link, "&target=") ? Param(link, "target") : checkout ? "_self" : "_blank";
    std::string tag = "<a href=\"" + action + "\" target=\"" + target + "\">";
    std::string replacement;
    if (Contains(link, "&btn_type=css")) {
      replacement = WithHref(link, "href=\"" + action + "\"");
    } else if (!c.buttonHtml.empty()) {
      // A link around an image keeps the plain tag; only a text caption is styled as a button.
      if (!Contains(link, "<img")) tag = ReplaceFirst(tag, "<a ", ButtonClass(c, "e_button"));
      replacement = tag + Caption(link) + "</a>";
    } else if (!Contains(link, "class%3D%22rover%22")) {
      replacement = tag;
    } else {
      replacement = ReplaceFirst(tag, "<a ", "<a rel=\"" + RolloverRel(link) + "\" class=\"rover\" ");
    }
    const std::string next = ReplaceFirstNoCase(text, link, replacement);
    if (next == text) break;
    text = next;
  }
  return text;
}

std::string ConvertSearchButton(const std::string& html, const std::string& marker, const std::string& name,
                                const ListerButtonContext& c) {
  // %FORMNAME% stays in the onclick; inside a search section TListerPage::ConvertMarkers later
  // puts the form's name there.
  return ConvertFormButton(html, marker, name, "onclick=\"document.forms['%FORMNAME%'].submit();\"", "e_button", c);
}

std::string ConvertQuantityButton(const std::string& html, const std::string& marker, int pageType,
                                  const std::string& name, const ListerButtonContext& c) {
  // The cart submits at once; on other pages validate_qua must agree first.
  const std::string action = pageType == page_type::kShopCart
                                 ? "onclick=\"document.%QFORMNAME%.submit();\""
                                 : "onclick=\"if(validate_qua('%QFORMNAME%')) document.%QFORMNAME%.submit();\"";
  return ConvertFormButton(html, marker, name, action, "class=\"e_button", c);
}

std::string ConvertLinkButton(const std::string& html, const std::string& marker) {
  std::string text = html;
  while (FindAsciiNoCase(text, marker) != std::string::npos) {
    const std::string link = LinkBefore(text, marker);
    // The mark itself names the pseudo tag: "%SHOP_BUY_BUTTON%&type=button" with an image becomes
    // <SHOP_BUY_BUTTON><img …></SHOP_BUY_BUTTON>.
    const std::string tagName = ExtractBetweenCS(link, "%", "%");
    std::string image = ExtractBetweenWithMarkersCS(link, "<img", ">", true);
    // A button without an image keeps its whole link as content, with %URL% as the address.
    if (image.empty()) image = WithHref(link, "href=\"%URL%\"");
    std::string replacement = "<" + tagName + ">" + image + "</" + tagName + ">";
    if (const std::string actions = SafeAttributeText(UrlDecode(Param(link, "actions"))); !actions.empty())
      replacement = ReplaceFirst(replacement, "<img ", "<img " + actions + " ");
    if (!ReplaceLink(text, link, replacement)) break;
  }
  return text;
}

std::string ConvertEditField(const std::string& html, const ListerButtonContext& c) {
  std::string text = html;
  while (FindAsciiNoCase(text, "&type=edit") != std::string::npos) {
    const std::string link = LinkBefore(text, "&type=edit");
    // From href="%P_Name&type=edit&…" the field is P_Name, used as both the class and the name of
    // the input.
    const std::string field = ExtractBetweenCS(link, "=\"%", "&type");
    const std::string value = UrlDecode(Param(link, "default"));
    const std::string width = Param(link, "width");
    // 0, also the fallback for a missing number, leaves the maxlength attribute out.
    const int maxLength = ParseInt(Param(link, "maxlength"), 0);
    std::string input = "<input class=\"" + field + " input1\" name=\"" + field + "\" ";
    if (!width.empty()) input += "style=\"width:" + width + "px\" ";
    input += "type=\"text\"";
    if (maxLength > 0) input += " maxlength=\"" + std::to_string(maxLength) + "\"";
    // The default was URL-decoded above, so it is encoded again for its place inside a quoted
    // attribute.
    if (!value.empty()) input += " value=\"" + HtmlEncode(value) + "\"";
    if (!ReplaceLink(text, link, input + c.tagEnd)) break;
  }
  return text;
}

std::string ExpandSelectMacros(const std::string& html) {
  std::string text = html;
  while (FindAsciiNoCase(text, "%SELECT(") != std::string::npos) {
    const std::string macro = ExtractBetweenWithMarkers(text, "%SELECT(", ")%", true);
    if (macro.empty()) break;
    const size_t at = FindAsciiNoCase(text, "%SELECT(");
    // The macro is found in any case, so its spelling is taken from the text itself for ReplaceAll
    // to match. "%SELECT(%Size%)%" gives a list named Size, written without options.
    const std::string spelt = text.substr(at, macro.size());
    const std::string name = ExtractBetweenCS(spelt, "(%", "%)");
    const std::string next = ReplaceAll(text, spelt,
                                        "<select name=\"" + name +
                                            "\" style=\"font-family: Tahoma;font-size: 7pt\" size=\"1\" >\r\n"
                                            "</select>\r\n");
    if (next == text) break;
    text = next;
  }
  return text;
}

}  // namespace vlm
