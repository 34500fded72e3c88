/*
 * Puts the template's META block into a page's head. The block is read, closed for XHTML if needed
 * and stripped of its keyword, description, date and unused favicon parts. The page loses its own
 * named meta tags before the block goes in, so those of the block survive. The title and date
 * macros are expanded last, over the whole page.
 */
#include "generation/core/menus/meta_section.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/macros/date_macros.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

// Closes the block's tags for XHTML without breaking comments and scripts.
std::string CloseMetaTags(std::string meta) {
  // The order matters: the first step closes every tag and the later ones undo the damage. A
  // script tag ending in "></script>" becomes "/></script/>", step five makes that "/></script>",
  // and step six restores "></script>". A tag that was already closed turns into "//>" and is put
  // right by step two.
  static constexpr const char* kSteps[][2] = {
      {">", "/>"},
      {"//>", "/>"},
      {"--/>", "-->"},
      {"javascript\"/>", "javascript\">"},
      {"</script/>", "</script>"},
      {"/></script>", "></script>"},
  };
  for (const auto& step : kSteps) ReplaceAllIn(meta, step[0], step[1]);
  return meta;
}

// Removes every "<meta name=" tag (with the line break after it); a tag
// without its ">" ends the search.
std::string RemoveNamedMetaTags(std::string html) {
  size_t at;
  while ((at = FindAsciiNoCase(html, "<meta name=")) != std::string::npos) {
    const size_t close = html.find('>', at);
    if (close == std::string::npos) break;
    size_t end = close + 1;
    // A tag at the very end gives end equal to the length, which compare accepts; nothing more is
    // then removed.
    if (html.compare(end, 2, kCrLf) == 0) end += 2;
    html.erase(at, end - at);
  }
  return html;
}

std::string SiteTitle(const TWebIni& settings, const std::string& language) {
  if (settings.GetLanguageIndex(language) < 1) return {};
  return UrlDecode(GetField(settings.LANG_SITENAMES, 1));
}

// Looks for favicon files in the published folder. Without favicon.ico the whole marked block is
// dropped, so a gif or png alone has no effect.
std::string ApplyFavicon(std::string meta, const std::string& webFolder) {
  if (!IsFile(webFolder + "favicon.ico")) {
    const std::string block = ExtractBetweenWithMarkersCS(meta, "<!--favicon-->", "<!--/favicon-->", true);
    return block.empty() ? meta : ReplaceAll(meta, block, "");
  }
  // The markers have done their work and are removed; the tags between them stay.
  meta = ReplaceAll(ReplaceAll(meta, "<!--favicon-->", ""), "<!--/favicon-->", "");
  if (IsFile(webFolder + "favicon.gif")) {
    ReplaceFirstIn(meta, ".ico\" type=\"image/ico\"", ".gif\" type=\"image/gif\"");
  }
  // When the block has a single icon tag and a gif exists too, the gif wins, because the ".ico"
  // text is already gone.
  if (IsFile(webFolder + "favicon.png")) {
    ReplaceFirstIn(meta, ".ico\" type=\"image/ico\"", ".png\" type=\"image/png\"");
  }
  return meta;
}

// Tries three places in turn: after the style sheet link, after "</title>", and before "</head>".
// The link is matched in any letter case but otherwise exactly, so other attributes or spacing
// lead to the next choice.
std::string PlaceMeta(const std::string& html, const std::string& meta) {
  static constexpr const char* kStyleLink = "<link href=\"styles.css\" rel=\"stylesheet\" type=\"text/css\">";
  const size_t link = FindAsciiNoCase(html, kStyleLink);
  std::string result = html;
  if (link != std::string::npos) {
    result.insert(link + std::char_traits<char>::length(kStyleLink), kCrLf + meta);
  } else if (html.find("</title>") == std::string::npos) {
    result = ReplaceFirst(html, "</head>", meta + kCrLf + "</head>");
  } else {
    result = ReplaceFirst(html, "</title>", std::string("</title>") + kCrLf + meta);
  }
  return result;
}

}  // namespace

std::string ApplyMetaSection(const TWebTemplate& engine, const std::string& html, const std::string& language) {
  const TWebIni& settings = engine.settings;
  std::string meta = GetSiteIniSection(engine.templateFolder, engine.programFolder, "META", engine.projectFolder);
  if (settings.IsXhtml()) meta = CloseMetaTags(meta);
  // Must come before PlaceMeta; afterwards it would also delete the named tags just inserted.
  std::string result = RemoveNamedMetaTags(html);
  meta = ReplaceAll(ReplaceAll(meta, "%KEYWORDS%", ""), "%DESCRIPTION%", "");
  const std::string dateTag = ExtractBetweenWithMarkersCS(meta, "<meta name=\"date\"", ">", true);
  // First removes the date tag together with its line break, so no blank line is left, then any
  // that has no break after it.
  if (!dateTag.empty()) meta = ReplaceAll(ReplaceAll(meta, dateTag + kCrLf, ""), dateTag, "");
  meta = ApplyFavicon(meta, engine.projectFolder + "web/");
  result = PlaceMeta(result, meta);
  // Done after the block is placed, so the macro is filled both in the META block and in the
  // page's own text.
  ReplaceAllNoCaseIn(result, "%sitetitle%", SiteTitle(settings, language));
  return ExpandDateMacro(result);
}

}  // namespace vlm
