// Form buttons (submit, reset, subscribe, unsubscribe) and image buttons from
// the template's button sections.
#include "content/core/markup/author_attributes.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/support/xhtml_tags.h"
#include "generation/core/wrappers/marker_wrappers.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {

// An explicit "buttontype" wins over the request names in the link, and a link with neither is a
// submit button. The result also selects the template sections in ConvertImageButton.
std::string ButtonTypeOf(const std::string& link) {
  if (std::string type = LinkValue(link, "buttontype"); !type.empty()) return type;
  if (FindAsciiNoCase(link, "%REQUEST_RESET") != std::string::npos) return "reset";
  if (FindAsciiNoCase(link, "%subs_subscribe") != std::string::npos) return "subscribe";
  if (FindAsciiNoCase(link, "%subs_unsubscribe") != std::string::npos) return "unsubscribe";
  return "submit";
}

// The button's name: its "name" setting, else the link's own name; without
// one the section's name attribute goes.
std::string WithButtonName(std::string button, const std::string& link) {
  std::string name = LinkValue(link, "name");
  if (name.empty()) name = ExtractBetweenCS(link, "%", "&", "", true);
  if (!name.empty()) return ReplaceAllNoCase(button, "%BTN_NAME%", HtmlAttributeValue(name));
  // With no name to fill in, the whole attribute is cut out. Its present value, placeholder or
  // not, is read first so that the exact text can be found without regard to case.
  const std::string value = ExtractBetween(button, "NAME=\"", "\"", "", true);
  const size_t at = FindAsciiNoCase(button, "NAME=\"" + value + "\"");
  if (at == std::string::npos) return button;
  // The 7 covers NAME=" with its six characters and the closing quote.
  return ReplaceAll(button, button.substr(at, value.size() + 7), "");
}

// Two class attributes of a button joined into the first.
std::string JoinClasses(const std::string& button) {
  // HTML ignores a repeated attribute, so the second class list would have no effect if it stayed
  // apart. class="a" id="x" class="b" becomes class="a b" id="x".
  const size_t first = button.find("class=\"");
  if (first == std::string::npos) return button;
  const size_t second = button.find("class=\"", first + 7);
  if (second == std::string::npos) return button;
  const size_t secondEnd = button.find('"', second + 7);
  const size_t firstEnd = button.find('"', first + 7);
  if (secondEnd == std::string::npos || firstEnd == std::string::npos) return button;
  const std::string secondValue = button.substr(second + 7, secondEnd - second - 7);
  std::string joined = button.substr(0, second) + button.substr(secondEnd + 1);
  // The removed attribute lies behind firstEnd, so that position is still right in the shortened
  // text.
  return joined.insert(firstEnd, " " + secondValue);
}

}  // namespace

std::string TRequest::ConvertFormButton(const std::string& block, const std::string& marker) {
  const std::string link = FindFieldLink(block, marker);
  if (link.empty()) return block;
  // The link must come through this step unchanged, because the last line looks for the same text
  // in the result to put the button there.
  const std::string text = MarkerParagraphToAlignedDiv(block, link, true);
  std::string button = Trim(Section("SUBMITFORM-BUTTON"));
  // Tags are closed while the button is still plain template text, before the link's actions and
  // caption go in.
  if (settings_ != nullptr && settings_->IsXhtml()) button = CloseXhtmlTags("input", button);
  button = ReplaceAllNoCase(button, "%BTN_TYPE%", ButtonTypeOf(link));
  button = WithButtonName(button, link);
  button = ReplaceAllNoCase(button, "%BTN_ACTIONS%", SafeAttributeText(LinkText(link, "actions")));
  button = ReplaceAll(button, "%BTN_CAPTION%", HtmlAttributeValue(LinkText(link, "caption")));
  // ConvertFormBlock empties FirstEmailField at the start of a form block, so the placeholder
  // turns into nothing if no address field has been noted by now.
  button = ReplaceAll(button, "%EMAILFIELD%", FirstEmailField);
  return ReplaceAll(text, link, button);
}

// Two outcomes are possible: usually the link is replaced by a button built from template
// sections, but a "btn_type=css" link stays in the page and takes over the target of that button.
// The sections depend on the button type, on BTN_HTML and on the link's flags.
std::string TRequest::ConvertImageButton(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=button");
  if (link.empty()) return block;
  const std::string caption = ExtractBetweenCS(link, ">", "</a>", "", true);
  const std::string events = SafeAttributeText(LinkText(link, "EVENTS"));
  const std::string type = ButtonTypeOf(link);
  const std::string buttonHtml = settings_ != nullptr ? settings_->BTN_HTML : std::string();
  const std::string ownClass = ExtractBetweenCS(buttonHtml, "class=\"", "\"", "", true);
  const bool textButton = Contains(link, "&btext=");
  const bool cssButton = Contains(link, "&btn_type=css");
  // The ART action sections need both a BTN_HTML and an ART web template, and are not used for
  // links with "btext" or the css type.
  const bool artActions =
      !buttonHtml.empty() && settings_ != nullptr && settings_->WEBTEMPLATE_ART && !textButton && !cssButton;

  std::string buttonSection, actionsSection;
  if (type == "reset") {
    buttonSection = buttonHtml.empty() ? "RESETFORM-IMAGE-BUTTON" : "RESETFORM-IMAGE-BUTTON-TEXT";
    actionsSection = artActions ? "REQUEST-ACTION_ART" : "REQUEST-ACTION";
  } else {
    // BTN_HTML is tested first, so a css button gets its own section only when BTN_HTML is empty.
    // Subscribe and unsubscribe buttons share these submit sections.
    buttonSection = !buttonHtml.empty() ? "SUBMITFORM-IMAGE-BUTTON-TEXT"
                    : cssButton         ? "SUBMIFORM-IMAGE-BUTTON_BF2"
                                        : "SUBMITFORM-IMAGE-BUTTON";
    actionsSection = artActions ? "SUBMIT-ACTION_ART" : "SUBMIT-ACTION";
  }
  std::string actions = SafeAttributeText(LinkText(link, "actions"));
  // Actions written in the link replace the template's default altogether. The class of BTN_HTML
  // is added to the default alone, and not for css buttons or where the section already brings a
  // class.
  if (actions.empty()) {
    actions = Trim(Section(actionsSection));
    if (!cssButton && !Contains(actions, "class=\"") && !ownClass.empty()) actions += " class=\"" + ownClass + "\"";
  }
  if (!events.empty()) actions += " " + events;

  std::string button = Trim(Section(buttonSection));
  // Tests for the exact type, so subscribe and unsubscribe buttons do not get this class although
  // they use the same sections.
  if (type == "submit" && !Contains(button, "class="))
    button = ReplaceFirst(button, "<input type", "<input class=\"submit_btn\" type");
  if (settings_ != nullptr && settings_->IsXhtml()) button = CloseXhtmlTags("input", button);
  const std::string source = ExtractBetween(link, "SRC=\"", "\"", "", true);
  // RelPrefix leads from the page's folder to the site root and back down: with the folder "rnd/",
  // "images/btn_send.gif" becomes "../rnd/images/btn_send.gif".
  button = ReplaceAll(button, "%BTN_SOURCE%", RelPrefix + source);
  button = ReplaceFirst(button, "%BTN_TEXT%", caption);
  // The caption is taken from the picture's file name: "btn_send.gif" gives "send".
  button = ReplaceAll(button, "%BTN_CAPTION%", ExtractBetweenCS(source, "btn_", ".gif", "", true));
  button = WithButtonName(button, link);
  // The action text may hold placeholders of its own, so it goes in before the page name and the
  // e-mail field are filled. The name was settled earlier, which keeps a name attribute inside the
  // actions out of WithButtonName's reach.
  button = ReplaceAll(button, "%BTN_ACTIONS%", actions);
  // On a checkout page the placeholder is replaced together with its "#1"; one without that ending
  // stays as it is.
  if (PageType == page_type::kShopCheckout)
    button = ReplaceAll(button, "%PAGENAME%#1", "javascript:void(0)");
  else
    button = ReplaceAll(button, "%PAGENAME%", pageName_);
  // Classes are joined last, once the button's own class and the one from the actions stand in the
  // same tag.
  button = JoinClasses(ReplaceAll(button, "%EMAILFIELD%", FirstEmailField));

  if (cssButton) {
    const std::string target = ExtractBetweenCS(link, "href=\"", "\"", "", true);
    // This reads up to ">", so it takes along the closing quote of the address and the attributes
    // after it. From <a href="#" onclick="x"> comes #" onclick="x", which is why the replacement
    // below adds no quote.
    const std::string newTarget = ExtractBetweenCS(button, "href=\"", ">", "", true);
    return ReplaceAll(block, link, ReplaceFirst(link, "href=\"" + target + "\"", "href=\"" + newTarget));
  }
  return ReplaceAll(block, link, Trim(button));
}

}  // namespace vlm
