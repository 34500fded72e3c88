/*
 * Shows generated pages in the browser and remembers which one is current. FollowRecord reacts to
 * a new record and calls LoadPage, which reads the page file, rewrites it with options built from
 * the project settings, saves the result as a copy and navigates there. ShowCurrentPage relies on
 * the currentFile that FollowRecord stored and sends the browser to the generated file without
 * rewriting it. AddressOf turns file paths into local server addresses for both.
 */
#include "shell/core/pageview/browse_view.h"

#include <filesystem>
#include <utility>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "platform/dataset/dataset.h"
#include "shell/core/pageview/browse_page_files.h"
#include "shell/core/pageview/page_view_services.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The error code form does not throw: a path that cannot be examined counts as missing, and so
// does a folder.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

BrowseRewriteOptions MakeBrowseRewriteOptions(const TWebIni& settings, int editingMode, bool rootPage) {
  BrowseRewriteOptions options;
  options.editingMode = editingMode;
  options.stamp = MakeTimeStampName("");
  options.projectFolder = settings.ProjectFolder();
  // With "local" the address stays empty.
  if (settings.JQUERY_VER_DESK != "local") options.jqueryCdnUrl = JQueryCdnAddress(settings.JQUERY_VER_DESK);
  options.bmodeEdits = GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "BMODE_EDITS");
  options.artTemplate = settings.WEBTEMPLATE_ART;
  // Version 4 wins when both flags are set; 0 stands for neither.
  options.artVersion = settings.WEBTEMPLATE_ART_V4 ? 4 : settings.WEBTEMPLATE_ART_V3 ? 3 : 0;
  if (!settings.ART_PREFIX.empty()) options.artClassPrefix = settings.ART_PREFIX;
  options.artJqueryTags = settings.GetJQueryScriptTags(false);
  if (rootPage) options.artJqueryTags = ReplaceAll(options.artJqueryTags, "../", "");
  options.ukCookie = settings.UKCOOKIE;
  options.textSiteNames = settings.TEMPLATETEXTSITENAME;
  options.editableImages = settings.EDITABLEIMAGES;
  options.sharedImagesFolder = ProgramFolder() + "webtemplates/___shared/images/";
  options.disableExternalLinks = VlmIni() && VlmIni()->DISABLEEXTLINKS;
  options.services =
      ParseBrowseServicePatterns(GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "BMODE_SERVICES"));
  // The content builder's blocks for the project's online editor.
  const char* kind = settings.CONTENTBUILDER ? "_CBUILDER" : settings.EDITOR_TYPE == "TINY4" ? "" : "_LIVE";
  // The suffix picks the block: PURE_JS_CBUILDER for the content builder, plain PURE_JS for TINY4
  // and PURE_JS_LIVE for other editors. The HTML block below uses the same suffix.
  options.builderScripts =
      GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), std::string("PURE_JS") + kind);
  options.builderHtml =
      GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), std::string("PURE_HTML") + kind);
  // Without an editor of that kind the program's own plain editor serves.
  if (options.builderHtml.empty())
    options.builderHtml = GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), "PURE_HTML_LIVE");
  options.builderStyles = settings.TINY4_STYLES;
  options.pageServices = &pageViewServices();
  return options;
}

// Only a reference to the browser is kept, so it must outlive this object.
TBmode::TBmode(BrowserNavigator& browser, std::string projectFolder)
    : browser_(browser), projectFolder_(std::move(projectFolder)) {}

void TBmode::LoadSettings(const TWebIni& projectSettings) {
  settings = LoadBrowseModeSettings(projectSettings);
  subSubMenu = false;
}

std::string TBmode::AddressOf(const TWebIni& projectSettings, const std::string& file) const {
  const std::string web = projectFolder_ + "web/";
  if (projectSettings.LOCALHOSTURL.empty() || file.compare(0, web.size(), web) != 0) return file;
  // The local web server serves the web folder at its address.
  std::string address = projectSettings.LOCALHOSTURL;
  // The part cut from the path has no leading slash, so the address must end with one.
  if (address.back() != '/') address += '/';
  return address + file.substr(web.size());
}

// The page fields are set before the file is checked, so after a false result they already
// describe the page that was asked for.
bool TBmode::LoadPage(Dataset& page, const TWebIni& projectSettings, const std::string& pageFolderPath,
                      const std::string& name, const std::string& postData, const std::string& externalLink) {
  pageId = page.FieldByName("W_ID").AsInteger();
  pageType = page.FieldByName("W_PAGETYPE").AsInteger();
  category = DecodePageText(page.FieldByName("W_CATEGORY").AsString(), -1);
  language = DecodePageText(page.FieldByName("W_LANGUAGE").AsString(), -1);
  folder = pageFolderPath;
  fileName = name;
  // A plain string comparison, so the folder must be spelled like projectFolder_ plus "web/", with
  // the final slash. The result sets the prefix and how the rewrite treats relative paths.
  root = folder == projectFolder_ + "web/";
  prefix = root ? "" : "../";
  if (!FileExists(folder + fileName)) return false;
  std::string text;
  try {
    text = LoadBinaryFile(folder + fileName);
  } catch (const std::exception&) {
    return false;
  }
  const int mode = operationsModulePort().ViewMode();
  // Pages edited as HTML get the editing tools switched off, all other types get them switched on.
  pageViewPort().EnableEditingTools(pageType != page_type::kHtmlEditor);
  BrowsePageValues values;
  values.pageId = pageId;
  values.pageType = pageType;
  values.category = category;
  values.language = language;
  values.folder = folder;
  values.fileName = fileName;
  values.root = root;
  values.externalLink = externalLink;
  text = RewriteBrowsePage(std::move(text), values, MakeBrowseRewriteOptions(projectSettings, mode, root));
  // The copy is saved into the page's own folder, so relative links in it resolve as in the
  // generated page.
  const std::string shown = SaveBrowseCopy(folder, text);
  if (shown.empty()) {
    buildServices().ShowStatus(3, "The page copy cannot be written in " + folder);
    return false;
  }
  // Every copy has the same file name; an address of its own lets the page
  // view tell the copy it asked for from the one still shown.
  browser_.Navigate(AddressOf(projectSettings, folder + shown) + "?d=" + std::to_string(++copiesShown_),
                    !postData.empty());
  return true;
}

// Returns false before the first load or without a current record, which ReloadPage takes as its
// cue for a plain browser reload. An intro page goes to the prepared index file instead of
// currentFile.
bool TBmode::ShowCurrentPage(Dataset& page, const TWebIni& projectSettings) {
  if (currentFile.empty() || !page.Active() || page.IsEmpty()) return false;
  const std::string web = projectFolder_ + "web/";
  if (page.FieldByName("W_PAGETYPE").AsInteger() == page_type::kIntro) {
    const std::string index = PrepareIndexFile(projectSettings);
    if (index.empty()) return false;
    browser_.Navigate(AddressOf(projectSettings, web + index), true);
    return true;
  }
  browser_.Navigate(AddressOf(projectSettings, web + GetPageFolder(page, false) + currentFile), true);
  return true;
}

void TBmode::ReloadPage(Dataset& page, const TWebIni& projectSettings) {
  // A reload right after a navigation would load the old page again and cut
  // the new one off.
  if (!ShowCurrentPage(page, projectSettings)) browser_.Reload();
}

std::string TBmode::PrepareIndexFile(const TWebIni& projectSettings) const {
  // The vlm:: is needed: inside the class the method's own name hides the free function.
  return vlm::PrepareIndexFile(projectFolder_ + "web/", projectSettings.DEFAULINDEXNAME);
}

// The page is loaded only when the file name differs from currentFile. The name is remembered even
// if the file is missing or the load fails, so further calls for the same name do not try again.
bool TBmode::FollowRecord(Dataset& page, const TWebIni& projectSettings, const BrowseRecordState& record) {
  // An empty name keeps the previous menu page.
  if (!record.menuPageName.empty()) menuPageName = record.menuPageName;
  const bool otherFile = record.fileName != currentFile;
  if (otherFile) {
    if (FileExists(record.folder + record.fileName)) {
      LoadPage(page, projectSettings, record.folder, record.fileName, "", record.externalLink);
    }
    currentFile = record.fileName;
    pageFolder = record.folder;
  }
  // These two flags follow the record on every call, even when the file stays the same.
  subSubMenu = record.subMenu;
  browseLayout = record.noTemplate;
  return otherFile;
}

}  // namespace vlm
