/*
 * Builds and strips the HTML with which a sample page lets its parts be edited. LayoutPartLinks
 * writes links that call the script function dobl and show the wrench and undo pictures, so the
 * page also needs WithBlinkScript and the project folder needs CopyLayoutLinkIcons.
 */
#include "specialpages/core/styles/layout_part_links.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/search/text_replace.h"
#include "properties/core/preview_frame/preview_commands.h"

namespace vlm {
namespace {

// Makes the clicked part's edit link blink, so the user sees which part the panels show.
constexpr std::string_view kBlinkScript =
    "<script>var dobl_id='',dobl_timer=null;"
    "function dobl(id){if(dobl_id){var o=document.getElementById(dobl_id);if(o)o.style.visibility='visible';}"
    "if(dobl_timer)clearInterval(dobl_timer);dobl_id=id;dobl_timer=setInterval(function(){"
    "var e=document.getElementById(dobl_id);if(e)e.style.visibility=e.style.visibility=='hidden'?'visible':'hidden';"
    "},1000);}</script>";

}  // namespace

std::string WithBlinkScript(std::string_view page) {
  return ReplaceFirst(ReplaceFirst(page, "</head>", std::string(kBlinkScript) + "</head>"), "<body>", "<body>\r\n");
}

std::string LayoutPartLinks(std::string_view part, std::string_view title) {
  const std::string id = std::string(part) + "s";
  // Both links send the same command; the restore link adds "undo" to it.
  const std::string edit = props::PreviewCommandLink("this.html?action=" + std::string(part));
  return "<a id=\"" + id + "\" onmousedown=\"dobl('" + id + "')\" href=\"" + edit + "\" title=\"" + std::string(title) +
         "\"><img src=\"../../template_user/pimages/wrench.png\" alt=\"\"></a><a href=\"" + edit +
         "&amp;undo\" title=\"restore\"><img src=\"../../template_user/pimages/undo.png\" alt=\"\"></a>";
}

std::string WithoutButtonBlocks(std::string page) {
  for (;;) {
    const size_t start = page.find("<!--buttons-->");
    if (start == std::string::npos) return page;
    const size_t end = page.find("<!--/buttons-->", start);
    // A block that is not closed stays, since its end is unknown, and ends the search.
    if (end == std::string::npos) return page;
    // 15 is the length of the closing mark, so the mark goes too.
    page.erase(start, end + 15 - start);
  }
}

void CopyLayoutLinkIcons(const std::string& projectFolder) {
  const std::string target = projectFolder + "template_user/pimages/";
  if (projectFolder.empty() || PathExists(target + "buble_big.png")) return;
  EnsureFolder(target);
  const std::string source = ProgramFolder() + "webtemplates/___shared/images/";
  // buble_big.png is copied last, so its presence tells the check above that the other three had
  // their turn.
  for (const char* name : {"undo.png", "wrench.png", "buble.png", "buble_big.png"})
    if (PathExists(source + name)) CopyFileTo(source + name, target + name);
}

// "extimages/a.jpg" gains "../"; "../extimages/a.jpg" first becomes "../../extimages/a.jpg", and
// the second replacement takes it back to one step.
std::string GeneratedBackgroundUrl(const std::string& image) {
  return ReplaceFirst(ReplaceFirst(image, "extimages/", "../extimages/"), "../../", "../");
}

}  // namespace vlm
