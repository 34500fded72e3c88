/*
 * Turns the editable-area links of a generated page into PHP calls and adds what those calls need
 * around them. ConvertEditableAreas first registers the page in the settings, then converts the
 * links, which also shows whether a gallery is used. That finding decides on the upload scripts
 * and goes into the include text. The include and the editor scripts are added last, to the
 * converted page.
 */
#include "generation/core/support/editable_areas.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/outside_services.h"
#include "generation/core/styles/google_fonts.h"
#include "site/core/settings/web_ini.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr std::string_view kAreaLink = "<a href=\"?type=edarea";

struct AreaFlags {
  bool gallery = false;
  bool contentBuilder = false;
};

// The PHP call that replaces one area link.
std::string AreaCall(const std::string& link) {
  const std::string name = EditableAreaName(link);
  if (Contains(link, "contentBuilder=1")) return "<?php get_contentBuilder_tag(\"" + name + "\"); ?>";
  // The text starts as the bare name and gains its inner quotes with each added argument. An area
  // "news" gives ("news"), a global one ("news","1"), a global gallery ("news","1","1") and a
  // plain gallery ("news","0","1"), where the "0" holds the place of the global flag.
  std::string arguments = name;
  const bool gallery = Contains(link, "ea_gallery=1");
  if (Contains(link, "ea_global=1")) {
    arguments += "\",\"1";
    if (gallery) arguments += "\",\"1";
  } else if (gallery) {
    arguments += "\",\"0\",\"1";
  }
  return "<?php get_editable_tag(\"" + arguments + "\"); ?>";
}

std::string ConvertAreaLinks(std::string html, AreaFlags& flags) {
  // Each round searches from the start again. This ends because the PHP call put in place of a
  // link no longer contains the link's opening text.
  for (size_t at; (at = FindAsciiNoCase(html, kAreaLink)) != std::string::npos;) {
    const size_t end = FindAsciiNoCase(html, "</a>", at);
    if (end == std::string::npos) break;  // an unclosed link stays as it is
    const std::string link = html.substr(at, end + 4 - at);
    // Identical links are replaced together in one round.
    ReplaceAllIn(html, link, AreaCall(link));
    flags.gallery = flags.gallery || Contains(link, "ea_gallery=1");
    flags.contentBuilder = Contains(link, "contentBuilder=1");
  }
  return html;
}

std::string WithInclude(const std::string& html, const std::string& include) {
  if (!Contains(html, "<?php $thispage_id")) return include + html;
  // The include goes behind the block that sets $thispage_id, so it runs after it. A page without
  // that block, or with one that is never closed, gets the include at the very front.
  const std::string block = ExtractBetweenWithMarkersCS(html, "<?php $thispage_id", "?>", true);
  if (block.empty()) return include + html;
  return ReplaceFirst(html, block, block + "\r\n" + include);
}

// The web-font loader the online editor's font script calls, from the site.
constexpr const char* kWebFontLoader = "webfontloader.js";

std::string WithEditorScripts(std::string html, const std::string& pageFolder) {
  // A page in a folder reaches the scripts in the web root one level up; a page without a folder
  // is in the root itself.
  const std::string up = pageFolder.empty() ? "" : "../";
  ReplaceFirstIn(html, "<!--scripts-->",
                 std::string("<!--scripts-->\r\n<script src=\"") + up + kWebFontLoader + "\" data-service=\"" +
                     kGoogleFontsCssUrl + "\" type=\"text/javascript\"></script>\r\n<script src=\"" + up +
                     "innovaeditor/scripts/common/webfont.js\" type=\"text/javascript\"></script>\r\n");
  ReplaceFirstIn(html, "<!--endscripts-->", "<?php get_scripts(); ?>\r\n<!--endscripts-->");
  return ReplaceFirst(html, "</body>", "<?php get_scripts_end(); ?>\r\n</body>");
}

}  // namespace

std::string EditableAreaName(const std::string& link) {
  // An area name "my area" becomes "my_area". Quotes are replaced too, so the name cannot end the
  // PHP string it is written into.
  return ReplaceNonWordChars(ExtractBetween(link, "&fname=", "&"), true);
}

std::string ConvertEditableAreas(const std::string& html, const EditablePage& page, TWebIni& settings,
                                 const std::string& projectFolder) {
  const std::string id = std::to_string(page.pageId);
  AreaFlags flags;
  // Looked up in the page before conversion, because the links that carry this text are gone
  // afterwards.
  flags.contentBuilder = Contains(html, "contentBuilder=1");
  // The function holds its own copies of page, id and flag, so it does not depend on this call's
  // variables. The "@" and "|" around the id keep page 2 from matching the entry "@12|".
  EditSettingsAfterPage(settings, [page, id, contentBuilder = flags.contentBuilder](TWebIni& edited) {
    if ((page.pageType == page_type::kNormal || page.pageType == page_type::kRequest) &&
        !Contains(edited.EAREA_MACROS, "@" + id + "|"))
      edited.EAREA_MACROS += "@" + id + "|";
    edited.AddEditablePage(page.pageId, contentBuilder);
  });

  const std::string dataFile = projectFolder + "web/vlm_data/" + id + ".vlm.php";
  // With MySQL no data file is needed. Without it an empty one is created below, but an existing
  // file is left alone because it may hold content.
  const bool hasData = settings.MYSQL_ENABLED || PathExists(dataFile);
  std::string out = ConvertAreaLinks(html, flags);
  if (flags.gallery) {
    // The lock on the shared files lasts until the end of this block and covers just the
    // installation.
    const auto shared = LockSharedSiteFiles();
    outsideServices().InstallPhotoUploadScripts();
  }
  if (!hasData) SaveTextFile(dataFile, "");
  CopyFileIfChanged(SharedTemplateFolder(ProgramFolder()) + kWebFontLoader, projectFolder + "web/" + kWebFontLoader);

  const std::string include =
      GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "OEP_INCLUDE", settings.userTemplateFolder);
  // Filled after ConvertAreaLinks, which is what sets the gallery flag.
  out = WithInclude(out, outsideServices().FillOepInclude(include, flags.gallery, flags.contentBuilder));
  return WithEditorScripts(out, page.pageFolder);
}

}  // namespace vlm
