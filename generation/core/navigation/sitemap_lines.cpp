/*
 * Gives the navigation builders their common steps: reaching the open project, reading index lines
 * and testing their flags, and filling template blocks. A block can be given its target and class
 * once and then be filled with the link and name of one line after another. The text functions
 * return new text and leave their arguments unchanged.
 */
#include "foundation/core/web/webtext_html.h"
#include "generation/core/navigation/sitemap_lines.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/sitemaps/site_index.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

NavigationProject OpenNavigationProject() {
  const TProject* project = Project();
  // Null settings make the result test as false, which tells callers that no project is open. The
  // settings pointer is borrowed from the project and must not outlive it.
  if (!project || !project->settings) return {};
  return {project->folder, project->settings.get()};
}

std::vector<std::string> SitemapLines(const std::string& projectFolder, const std::string& language, bool allMenus,
                                      int pageId) {
  return SplitTextLines(ReadSitemapSection(projectFolder, language, allMenus, pageId));
}

bool IsHiddenInSitemap(const std::string& line, bool withLanguage) {
  return ParseBoolExpr(GetField(line, withLanguage ? 7 : 20));
}

bool IsSubPageLine(const std::string& line) { return ParseBoolExpr(GetField(line, 4)); }

std::string TemplateBlock(const TWebIni& settings, const std::string& name) {
  return GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), name, settings.userTemplateFolder);
}

std::string ApplyTarget(const std::string& block, const std::string& target) {
  return ReplaceFirst(block, "%TARGET%", target.empty() ? "" : " target=\"" + HtmlAttributeValue(target) + "\"");
}

// With the start class="rvts and style 3, class="rvts12" in the block becomes class="rvts3". A
// negative style, or a block without the marker, gives the block back unchanged.
std::string ApplyClassStyle(const std::string& block, int style, const std::string& start) {
  if (style < 0) return block;
  const std::string found = ExtractBetweenWithMarkers(block, start, "\"", true);
  if (found.empty()) return block;
  // The marker as the block writes it: from where it starts, any case.
  const size_t at = FindAsciiNoCase(block, start);
  const std::string written = block.substr(at, found.size());
  const std::string opening = start.substr(0, start.find('"') + 1);  // "class=\"" or "<a class=\""
  return ReplaceFirst(block, written, opening + "rvts" + std::to_string(style) + "\"");
}

std::string SitemapLink(const std::string& link, const std::string& pageFolder) {
  if (pageFolder.empty()) return ReplaceFirstNoCase(link, "../", "");
  if (link.find("../") == std::string::npos && PosText("http", link) == 0) return "../" + link;
  return link;
}

std::string SitemapItem(const std::string& block, const std::string& link, const std::string& name) {
  // The name goes in last, so a "%URL%" inside a page name stays plain text.
  return ReplaceAllNoCase(ReplaceAllNoCase(block, "%URL%", HtmlAttributeValue(link)), "%ITEM%", LineHtml(Trim(name)));
}

std::string LineHtml(const std::string& indexText) {
  // The references are read back before encoding, or the "&" of "&#124;" would itself be encoded.
  // Call this on a field already taken from its line, since "|" separates the fields.
  return HtmlEncode(ReplaceAll(ReplaceAll(indexText, "&#124;", "|"), "*&#47;", "*/"));
}

}  // namespace vlm
