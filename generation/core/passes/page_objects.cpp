/*
 * Runs a page through a fixed chain of object conversions, each working on the result of the one
 * before. Plugins, tooltips, borders and forms are handed to the outside services, while
 * scrollable blocks, aligned objects and headings go to passes called directly. Plugins come
 * first, so marks in their output are seen by the later steps. The settings may be null, and the
 * multibox and media player steps are then skipped.
 */
#include "generation/core/passes/page_objects.h"

#include "generation/core/build/page_outcome.h"
#include "generation/core/outside_services.h"
#include "generation/core/passes/aligned_objects.h"
#include "generation/core/passes/heading_paragraphs.h"
#include "generation/core/passes/media_viewer.h"
#include "generation/core/passes/scrollable_blocks.h"
#include "generation/core/pipeline/lightbox.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

std::string ExpandPlugins(const std::string& html, const PageObjectsRequest& r, TWebIni* settings) {
  OutsideServices::PluginRequest plugins;
  plugins.page = r.page;
  if (settings) {
    // For a footer page this text is emptied before its plugins are expanded, so nothing from an
    // earlier run is left in it.
    if (r.pageType == page_type::kFooter) settings->CSS_FOOTERRSS.clear();
    plugins.templateFolder = settings->projectTemplateFolder;
    plugins.projectFolder = settings->ProjectFolder();
  }
  plugins.extraParameters = "&RVBGCOLOR=" + std::to_string(r.documentColor) + "&FRAMES=FALSE&";
  plugins.webFolderPath = r.webFolderPath;
  plugins.fileName = r.fileName;
  plugins.pageFolder = r.pageFolder;
  plugins.category = r.category;
  plugins.pageType = r.pageType;
  plugins.charset = r.charset;
  plugins.editableArea = r.editableArea;
  plugins.randomizerEntry = r.randomizerEntry;
  if (r.randomizerEntry && !r.editableArea && r.page) plugins.pluginFolder = GetPageFolder(*r.page, false);
  return outsideServices().ExpandPagePlugins(html, plugins);
}

std::string ConvertForms(const std::string& html, const PageObjectsRequest& r, TWebIni* settings) {
  // The page's old entry is taken out through an edit that holds its own copy of the id.
  if (settings && r.pageId > 0)
    EditSettingsAfterPage(*settings, [id = r.pageId](TWebIni& edited) {
      edited.LOGIN_FORMS = RemoveLoginFormEntry(edited.LOGIN_FORMS, id);
    });
  OutsideServices::FormRequest forms;
  forms.page = r.page;
  forms.editableArea = r.editableArea;
  forms.mobile = r.mobile;
  forms.charset = r.charset;
  forms.pageType = r.pageType;
  forms.fileName = r.fileName;
  forms.language = r.language;
  return outsideServices().ConvertForms(html, forms);
}

}  // namespace

std::string RemoveLoginFormEntry(const std::string& list, int pageId) {
  const std::string entry = std::to_string(pageId) + "@0|";
  // An entry counts only at the start of the list or after a bar: for page 5 in "15@0|5@0|" the
  // hit at 1 is passed over and the one at 5 is removed, leaving "15@0|".
  for (size_t at = list.find(entry); at != std::string::npos; at = list.find(entry, at + 1)) {
    if (at == 0 || list[at - 1] == '|') return list.substr(0, at) + list.substr(at + entry.size());
  }
  return list;
}

PageObjectsResult ConvertPageObjects(const std::string& html, const PageObjectsRequest& r) {
  TWebIni* settings = WebIni();
  OutsideServices& outside = outsideServices();
  PageObjectsResult result;
  std::string out = html;
  if (Contains(out, "<PLUGIN>")) out = ExpandPlugins(out, r, settings);
  if (r.tooltips || r.randomizerEntry || r.mobile || r.pageType == page_type::kIntro)
    out = outside.InsertTooltipScripts(out, r.pageType, r.pageFolder, result.tooltipStyles);
  if (settings) out = TMultibox::InsertScripts(*settings, out, r.pageFolder);
  if (settings && Contains(out, "src=zivuziriv"))
    InstallMediaViewerPlayer(r.pageFolder, settings->ProjectFolder(), *settings);
  if (Contains(out, "<BORDER="))
    out = outside.ConvertBorderTags(out, r.randomizerEntry || r.editableArea ? "r" : "a", r.pageFolder);
  if (Contains(out, "<SCROLLABLE")) out = ConvertScrollableBlocks(out);
  // The aligned objects are converted first, and the headings are searched for in that result.
  out = ConvertHeadingParagraphs(ConvertAlignedObjects(out));
  if (r.convertForms) out = ConvertForms(out, r, settings);
  result.html = std::move(out);
  return result;
}

}  // namespace vlm
