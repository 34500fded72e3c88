// Creating a new project from the wizard's answers: the folder with its
// recipe files and empty page table, the settings with the language and
// template, then the first pages through the operations module.
#include "site/core/pages/page_types.h"
#include "site/core/project/create/new_project.h"

#include <algorithm>
#include <array>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/language_table.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Creating a page of one of these types sets hasLivePages in the outcome. A new type that needs
// the PHP back-end has to be added here too.
constexpr std::array kLivePageKinds{page_type::kRequest,  page_type::kRequestAlt, page_type::kNewsletter,
                                    page_type::kCalendar, page_type::kBlog,       page_type::kPhotoblog,
                                    page_type::kPodcast,  page_type::kGuestbook,  page_type::kSurvey,
                                    page_type::kShop,     page_type::kCatalog};
// Each wizard page is tied to this footer, so the number must change together with that file.
constexpr int kNewTableFooterId = 22;  // the footer record install/web.xml brings

template <std::size_t N>
bool Holds(const std::array<int, N>& kinds, int pageType) {
  return std::find(kinds.begin(), kinds.end(), pageType) != kinds.end();
}

// Ends the creation however it ends: the program is back in normal use.
struct StageGuard {
  // CreateWizardProject declares the guard before its first check, so early returns and exceptions
  // restore the stage as well. The destructor sets the normal stage rather than the earlier one,
  // so guards must not be nested.
  StageGuard() { SetProjectStage(kStageSwitching); }
  ~StageGuard() { SetProjectStage(kStageNormal); }
  StageGuard(const StageGuard&) = delete;
  StageGuard& operator=(const StageGuard&) = delete;
};

// The message is shown here and also returned, so a caller that shows it again would repeat it.
NewProjectOutcome Refused(int code, const std::string& message) {
  if (!message.empty()) ShowMessage(message, kIconWarning);
  return {code, message, 0, false};
}

// Copies the files a recipe names into the project; the targets must stay
// inside it and a missing source is skipped.
void CopyRecipeFiles(const std::string& recipe, const std::string& project, bool wizardFirst) {
  // Fields count from 1: the second names the source and the third the target inside the project.
  // With wizardFirst a source is looked for in install/wizard/ and then in install/; without it,
  // just in install/wizard/.
  const std::string install = ProgramFolder() + "install/";
  for (const std::string& line : SplitTextLines(LoadTextFile(recipe))) {
    const std::string source = GetField(line, 2);
    const std::string target = SafeEntryPath(GetField(line, 3));
    // A line without a usable target, such as one with too few fields, is passed over and the rest
    // of the recipe still runs.
    if (!IsSingleEntryName(source) || target.empty()) continue;
    std::string from = install + "wizard/" + source;
    if (wizardFirst && !PathExists(from)) from = install + source;
    if (PathExists(from)) CopyFileOver(from, project + target);
  }
}

// Parents stand before the folders inside them, so "web/" exists by the time "web/images/" is
// made. The picture is copied last because it needs images/.
void MakeProjectFolders(const std::string& project) {
  for (const char* sub :
       {"web/", "web/documents/", "images/", "web/images/", "web/extimages/", "web/vlm_data/", "template/"})
    EnsureFolder(project + sub);
  CopyFileTo(ProgramFolder() + "plugins/htmlcode.jpg", project + "images/htmlcode.jpg");
}

// The page language code: the table's name or code, else the row a name the
// user may type ("Deutsch") stands for.
std::string HtmlLanguageCode(const std::string& language) {
  // An answer of "en" may mean English or a name the lookup did not know, so it is checked against
  // the table; any other code is taken at once.
  const std::string iso = GetLanguageIsoCode(language);
  if (iso != "en") return iso;
  const auto table = LanguageTable();
  // A negative index turns into a huge unsigned number here, so the single comparison with the
  // table size rejects it too, and "en" stays.
  const std::size_t row = static_cast<std::size_t>(ParseInt(GetLanguageTableIndex(language), 0));
  return row < table.size() ? std::string(table[row].lowerCode) : iso;
}

// Works on a settings object of its own, before the project is open. OpenProject later reads what
// is saved here, so this must run first.
void WriteNewSettings(const std::string& project, const std::string& name, const WizardProjectRequest& request) {
  TWebIni settings(project, false, name);
  const std::string& language = request.language;
  // The language settings are field lists with one field per site language. A new site has one
  // language, so each list is a single value and its separator, as in "English|".
  settings.SITELANGUAGES = language + "|";
  buildServices().InstallTemplate(settings, request.templateId, request.styleId);
  // Set after the template is installed, because an installation may save and reload the settings.
  settings.HTML_OUTPUT = "HTML5";
  settings.UNICODE2 = true;
  settings.LANG_INNOVA = GetLanguageLabelSet(language) + "|";
  settings.LANG_TINY = LowerAscii(GetLanguageCode(language, false)) + "|";
  settings.LANG_INTERFACE = GetLanguageTableIndex(language) + "|";
  settings.LANG_HTML = HtmlLanguageCode(language) + "|";
  settings.LANG_SITENAMES = request.siteName + "|";
  settings.LANG_CHARSETS = "0|";
  // Without a program-wide default BACKUPDIR is left alone; when it is empty, BackupRootOf uses
  // the program's backup folder.
  if (VlmIni() && !VlmIni()->DEFAULT_BACKUP_DIR.empty()) settings.BACKUPDIR = VlmIni()->DEFAULT_BACKUP_DIR;
  settings.SaveSettings();
}

// The wanted file name of a wizard page: blank for the kinds that name their
// own file, "index" for the home page, else the title in lower case.
std::string WizardFileName(const std::string& title, int pageType) {
  // "Home Page" becomes "home_page", which contains "home_", so it shrinks to "home" and ends as
  // "index". "Welcome Home" has no underscore after "home" and stays "welcome_home". A saved
  // layout becomes "index" whatever its title.
  if (IsFileNameFixedType(pageType)) return "";
  std::string name = LowerAscii(title);
  std::replace(name.begin(), name.end(), ' ', '_');
  if (name.find("home_") != std::string::npos) name = "home";
  if (name.find("biography_") != std::string::npos) name = "biography";
  if (pageType == page_type::kSavedLayout || name == "home") name = "index";
  return name;
}

// Reads the page type from the digits after the first ".r" or ".R" in a layout name:
// "news.r12.htm" gives 12, while "news.rtf" and "news.htm" give 0.
int LayoutPageType(const std::string& layout) {
  const std::size_t at = LowerAscii(layout).find(".r");
  if (at == std::string::npos) return 0;
  int type = 0;
  // The limit is tested before each digit, so the largest result is 999999 and the sum cannot
  // overflow an int.
  for (std::size_t i = at + 2; i < layout.size() && layout[i] >= '0' && layout[i] <= '9' && type < 100000; ++i)
    type = type * 10 + (layout[i] - '0');
  return type;
}

// The three lists are read in step, field by field. Pages are counted by separators, so
// "Home|About|" makes two, and text after the last separator would make none.
void CreateWizardPages(TWeb_Module& module, const WizardProjectRequest& request, NewProjectOutcome& outcome) {
  const int count = CountSeparators(request.pageList);
  for (int i = 1; i <= count; ++i) {
    NewPageRequest page;
    page.name = Trim(GetField(request.pageList, i));
    page.contentTemplate = GetField(request.layoutList, i);
    page.menu = GetField(request.categoryList, i);
    page.pageType = LayoutPageType(page.contentTemplate);
    // The layout's number goes first, and the title decides just for a normal page. This must come
    // before the live-page test and the file name, which both depend on the final type.
    if (page.pageType == page_type::kNormal) page.pageType = GetWizardPageTypeCode(page.name);
    if (Holds(kLivePageKinds, page.pageType)) outcome.hasLivePages = true;
    page.fileName = WizardFileName(page.name, page.pageType);
    page.folder = "--root--";
    page.language = request.language;
    page.interactive = false;
    page.footerId = kNewTableFooterId;
    const int id = module.CreatePage(page);
    // An id of 0 does not count, so the first page that was really created is the one reported.
    if (outcome.firstPageId == 0) outcome.firstPageId = id;
  }
}

}  // namespace

// Works byte by byte. The replaced characters are all ASCII, and no byte of a longer UTF-8
// character equals one of them, so such letters survive whole.
std::string CleanProjectFolderName(const std::string& name) {
  std::string cleaned = name;
  for (char& c : cleaned)
    if (std::string_view("\"'*/:<>\\|").find(c) != std::string_view::npos) c = '_';
  return cleaned;
}

// Cleaning comes before the check, so separators are already gone: " My: Shop " becomes "My_
// Shop", and "a/b" becomes the single folder "a_b".
std::string ProjectFolderNameOf(const std::string& name) {
  std::string folder = Trim(CleanProjectFolderName(name));
  return IsPlainFolderName(folder) ? folder : std::string();
}

// The language is filled in before the name is checked, so the caller gets "English" even when the
// name is refused. Blanks alone count as empty.
std::string CheckQuickProject(const std::string& projectsFolder, const std::string& name, std::string& language) {
  if (Trim(language).empty()) language = "English";
  const std::string folder = ProjectFolderNameOf(name);
  if (folder.empty()) return "Please define project name!";
  if (PathExists(IncludeTrailingSlash(projectsFolder) + folder)) return "Project with same name already exists!";
  return "";
}

// Everything that can refuse the request is checked before the first file is written and before
// the open project is closed. A failure to open at the end leaves the new folder on disk, so the
// same name is then refused as existing.
NewProjectOutcome CreateWizardProject(const WizardProjectRequest& request) {
  StageGuard stage;
  const std::string name = ProjectFolderNameOf(request.projectName);
  if (name.empty()) return Refused(kOpenNotFound, "Please define project name!");
  const std::string project = ProjectsFolder() + name + "/";
  // An existing folder is somebody's project: never written over.
  if (PathExists(ExcludeTrailingSlash(project)))
    return Refused(kOpenNotFound, "Project with same name already exists!");
  const std::string recipe = ProgramFolder() + "install/makenewadmin.ini";
  // Tested before the folder is made, so a missing recipe does not leave an empty project behind.
  if (!PathExists(recipe)) return Refused(kOpenNotFound, "Cannot create the project: " + recipe + " is missing.");
  EnsureFolder(project);
  // Looking at the disk afterwards is what tells whether the folder could be made.
  if (!IsFolder(project)) return Refused(kOpenNotFound, "Can not create project in this directory!");

  CopyRecipeFiles(recipe, project, true);
  const std::string wizardRecipe = ProgramFolder() + "install/wizard/makenewadmin.ini";
  // The wizard's own recipe is optional and runs after the general one, taking its sources from
  // install/wizard/ alone.
  if (PathExists(wizardRecipe)) CopyRecipeFiles(wizardRecipe, project, false);
  // Closed this late so that a refused request leaves the user's current project open.
  if (Project() != nullptr) CloseProject();
  CopyFileOver(ProgramFolder() + "install/web.xml", project + "Web.xml");
  MakeProjectFolders(project);
  // Recorded before the opening is tried, so the program remembers the new project even if that
  // fails.
  if (TVLMIni* app = VlmIni()) {
    app->DEFADMIN = name;
    app->DEFADMINDIR.clear();
    app->SaveSettings();
  }
  WriteNewSettings(project, name, request);

  NewProjectOutcome outcome;
  outcome.code = OpenProject(ProjectsFolder(), name, false, false);
  if (outcome.code != kOpenOk) {
    outcome.message = OpenErrorText(outcome.code);
    ShowOpenError(outcome.code);
    return outcome;
  }
  TProject* opened = Project();
  if (opened->webModule) opened->webModule->SetViewMode(TWeb_Module::kBrowseView, true);
  buildServices().ApplyTemplate(false);
  // Pages go in after the template is applied. Without a page list or an operations module the
  // project still counts as made, and firstPageId stays 0.
  if (!request.pageList.empty() && opened->webModule) CreateWizardPages(*opened->webModule, request, outcome);
  return outcome;
}

}  // namespace vlm
