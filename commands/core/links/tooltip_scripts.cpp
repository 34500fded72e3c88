/*
 * Turns tooltip markers into plain class attributes and puts the matching scripts into the page
 * head. The markers are resolved first, one style at a time, and then the built-in styles are
 * added by page type and content. Scripts gather in one string, so the head is changed once at the
 * end, or not at all when nothing was gathered. The class method hands the build's call to the
 * free function and fetches scripts from the outside services.
 */
#include "commands/core/links/tooltip_scripts.h"

#include <cctype>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/headfix/head_insert.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr const char* kTooltipMarker = "class=\"tooltip:";

bool IsTooltipStyleName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

}  // namespace

std::string InsertTooltipScripts(const std::string& html, int pageType, bool force, std::string& usedStyles,
                                 const std::function<std::string(const std::string&)>& makeScript) {
  // A page that is not forced, is not of an always scripted type and holds none of these texts
  // comes back unchanged.
  if (!force && !TooltipsAlwaysScripted(pageType) && !Contains(html, kTooltipMarker) &&
      !Contains(html, "action=showcaljs") && !Contains(html, "%SCALE["))
    return html;
  std::string page = html;
  std::string collected;
  // Each round removes at least the marker it found, so searching again from the start comes to an
  // end.
  for (size_t at = page.find(kTooltipMarker); at != std::string::npos; at = page.find(kTooltipMarker)) {
    const size_t nameStart = at + std::string(kTooltipMarker).size();
    const size_t colon = page.find(':', nameStart);
    const std::string name = colon == std::string::npos ? "" : page.substr(nameStart, colon - nameStart);
    // For a refused name, `class="tooltip:a b:x"` becomes `class="x"`; without a colon just the
    // marker is cut and the rest stays.
    if (!IsTooltipStyleName(name)) {
      // A name from the page that could break out of the attribute or the script.
      page.replace(at, (colon == std::string::npos ? nameStart : colon + 1) - at, "class=\"");
      continue;
    }
    // This replaces the style's markers throughout the page at once, so makeScript is not asked
    // again for each use.
    page = ReplaceAll(page, kTooltipMarker + name + ":", "class=\"" + name);
    const std::string script = makeScript(name);
    // A script already in the page or already gathered is left out, and its style is then not
    // added to usedStyles.
    if (!script.empty() && !Contains(page, script) && !Contains(collected, script)) {
      collected += script;
      usedStyles += name + "@";
    }
  }
  // Unlike the loop above, this does not record the style in usedStyles.
  const auto addStyle = [&](const char* name) {
    const std::string script = makeScript(name);
    if (!script.empty() && !Contains(page, script) && !Contains(collected, script)) collected += script + "\n";
  };
  if (pageType == page_type::kPhotoblog || Contains(page, ",tooltip")) addStyle("ihint");
  if ((TooltipsAlwaysScripted(pageType) && pageType != page_type::kPhotoblog) || Contains(page, "action=showcaljs"))
    addStyle("hhint");
  if (collected.empty()) return page;
  return InsertIntoPageHead(page, "<script type=\"text/javascript\">\n" + collected + "\n</script>\n", {});
}

std::string CommandOutsideServices::InsertTooltipScripts(const std::string& html, int pageType, const std::string&,
                                                         std::string& usedStyles) {
  // The outermost services answer the scripts: template editing installs them.
  return vlm::InsertTooltipScripts(html, pageType, false, usedStyles,
                                   [](const std::string& name) { return outsideServices().MakeTooltipScript(name); });
}

}  // namespace vlm
