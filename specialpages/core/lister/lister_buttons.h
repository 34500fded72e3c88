// The markers of shop and lister page templates that become form controls:
// search, quantity, buy, delete and checkout buttons, edit fields and
// drop-down macros. Each conversion takes and returns the whole page text.
#pragma once
#include <string>

namespace vlm {

struct ListerButtonContext {
  std::string mainLink;     // the file part of the link to the group's main page
  std::string buttonHtml;   // BTN_HTML: the site's button markup, may be empty
  bool artButtons = false;  // WEBTEMPLATE_ART_V3
  std::string artPrefix = "art-";
  std::string tagEnd = ">";  // " />" in XHTML projects
};

std::string ConvertCheckoutButtons(const std::string& html, int pageType, const ListerButtonContext& context);
std::string ConvertSearchButton(const std::string& html, const std::string& marker, const std::string& name,
                                const ListerButtonContext& context);
std::string ConvertQuantityButton(const std::string& html, const std::string& marker, int pageType,
                                  const std::string& name, const ListerButtonContext& context);
std::string ConvertLinkButton(const std::string& html, const std::string& marker);
std::string ConvertEditField(const std::string& html, const ListerButtonContext& context);
std::string ExpandSelectMacros(const std::string& html);

}  // namespace vlm
