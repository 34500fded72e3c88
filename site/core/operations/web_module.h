// The operations module of the open project: through it the main window and
// the dialogs act on the page table as a site. Created when a project is
// bound, owned by the project.
#pragma once
#include <cstdint>
#include <string>

#include "site/core/ports/operations_module_port.h"

namespace vlm {

class Dataset;
class MainWindowPort;
class TWebIni;
struct PageTreeNode;

// What a new page is made of (CreatePage). Texts are UTF-8 as the user sees
// them; they are stored encoded for the page's charset.
struct NewPageRequest {
  std::string language, menu, name;
  std::string fileName;         // W_SPECIALPAGEID; blank: named after W_ID
  std::string folder;           // W_MENUIMAGE
  std::string contentTemplate;  // a file name in the program's install/wizard/
  int pageType = 0;
  int menuLevel = 0;
  int parentId = 0;  // the page a subpage (menu level 1) goes under
  bool interactive = true;
  // The charset choice (CharsetChoices order) of a new language's texts;
  // -1: the charset of the current record.
  int charsetIndex = -1;
  int footerId = 0;  // of a new language; 0 creates its footer record
  int pageId = 0;    // 0: the table hands one out
  bool hiddenInMenu = false;
  bool hiddenInSitemap = false;
  bool hiddenInSearch = false;
  // A page restored with its protection: W_PROTECT and the login page that
  // protects it (ICON).
  bool isProtected = false;
  int loginPageId = 0;
  std::string externalLink;
  bool footerIdBelow = false;  // a footer created here gets pageId - 1
};

// What a site build does besides generating the pages. Each command passes
// its own set: Build none, Full Build optimize and mobile, Offline Preview
// preview, Publish upload and optimize, Upload upload, optimize and autoStart.
struct BuildSiteFlags {
  bool upload = false;     // hand the site to the upload window
  bool preview = false;    // open the generated index page
  bool optimize = false;   // optimise the project before the upload
  bool mobile = false;     // write the mobile pages too
  bool autoStart = false;  // the upload window starts uploading at once
  bool operator==(const BuildSiteFlags&) const = default;
};

// What a Full Build does besides clearing and re-applying the template.
struct PrepareProjectOptions {
  bool rebuildGraphics = false;  // the template's generated buttons are deleted and drawn again
};

// The module as other parts of the program see it.
class TModule {
 public:
  TModule() = default;
  virtual ~TModule() = default;
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;

  // Hides or shows the current page in the menu.
  virtual void ToggleMenuVisibility() = 0;
  // Refreshes the current page's tree icon and requests the menu regeneration.
  virtual void RefreshPageState(bool hiddenInMenu) = 0;

  // kUploadDialog: the upload window is being filled (or uploading at once).
  enum BusyState : std::uint8_t { kIdle = 0, kBuilding = 1, kUploadDialog = 2, kPreparing = 3 };
  std::uint8_t busyState = kIdle;
  int pageCount = 0;
  std::string itemNoun = "Page";
  std::string itemNounPlural = "Pages";
  Dataset* pageTable = nullptr;  // the data module's tabWeb
};

// The module in a busy state for a scope and idle again however the scope
// ends, so an error inside cannot leave every later build refused.
class [[nodiscard]] ModuleBusyScope {
 public:
  ModuleBusyScope(TModule& module, TModule::BusyState state) : module_(module) { module_.busyState = state; }
  ~ModuleBusyScope() { module_.busyState = TModule::kIdle; }
  ModuleBusyScope(const ModuleBusyScope&) = delete;
  ModuleBusyScope& operator=(const ModuleBusyScope&) = delete;

 private:
  TModule& module_;
};

// The module also answers what the page table's events and the page tree ask
// of it while it is installed as the operations-module port.
class TWeb_Module : public TModule, public OperationsModulePort {
 public:
  // Fills the menu options and lets the main window's project panels show them.
  TWeb_Module(Dataset& table, MainWindowPort& window, const TWebIni& settings);
  ~TWeb_Module() override;  // uninstalls itself as the operations-module port

  void ToggleMenuVisibility() override;
  void RefreshPageState(bool hiddenInMenu) override;

  std::uint8_t GetViewMode() const { return viewMode; }

  bool Building() const override { return buildGuard; }
  int ViewMode() const override { return viewMode; }
  void NoteRecordCount(int count) override { pageCount = count; }
  void NoteCurrentPage(int pageType, int pageId, const std::string& menuName, const std::string& language,
                       const std::string& category) override;
  // The current page's status text in the status bar.
  void ShowPageStatus() override;
  // Posts the page table when it is being edited or inserted.
  void PostPageTable();
  // Switches the page area's view (web_module_view.cpp), posting first when
  // asked. The server view needs the site address and an uploaded page; without
  // the upload it falls back to the edit view.
  void SetViewMode(std::uint8_t mode, bool postFirst);
  void ReturnToEditView() override { SetViewMode(kEditView, true); }
  // Regenerates the language's menus now or holds them back (menu_update.h).
  void RequestMenuUpdate(const std::string& languageKey, bool firstLevel) override;
  std::string TooltipCss() const override { return tooltipCss; }
  // The page-folder choices: the web folders and "--root--", sorted (lines).
  std::string FillFolderList() const;
  // Lets the browse view read its settings of the project and template.
  void LoadBrowseModeSettings(const std::string& projectFolder, const std::string& templateFolder);

  // Generates the site into web/ (site_build.cpp). False when refused (a build
  // running, no project, the module busy), cancelled or failed (the error told
  // through the message port).
  bool BuildSite(const BuildSiteFlags& flags);
  // Full Build: clears generated state, applies the template again and builds
  // with optimise and mobile on. Returns what that build returned; false, the
  // error told, when it failed.
  bool PrepareProject(const PrepareProjectOptions& options);

  // Creates a page with its record, tree node, content, settings and
  // companion pages; returns its W_ID (for types 148 and 150, which add an
  // entry below the selected blog, the entry's).
  int CreatePage(const NewPageRequest& request);

  // Copies the current page (and its companions) under a name the user
  // gives; the new page's W_ID, 0 when cancelled.
  int DuplicatePage();
  // Deletes the current page with its sub-records and, after asking, its
  // subpages (silent: without asking and without the follow-up work). False
  // when the user declined.
  bool DeletePage(bool silent);
  // Deletes a page's generated files, data files, temporary copy, picture
  // folder, script and page copies.
  void DeletePageFiles(const std::string& folder, const std::string& fileName, int pageType, int pageId,
                       const std::string& linkFileName, const std::string& scriptFolder);
  // Deletes every page of the selected menu.
  void DeleteSelectedMenu();
  // After asking, deletes every record of the language, its footer and its
  // entries in the project settings. Language is as the tree shows it.
  bool DeleteLanguage(const std::string& language);

  MainWindowPort* mainWindow;
  bool buildGuard = false;  // true while a build runs
  std::uint8_t viewMode = kEditView;
  int currentPageId = 0;
  int currentPageType = 0;
  std::string currentMenuName;
  // The template's menu options (field list) as the constructor found them.
  std::string menuOptions;
  // The tooltip styles read from the project's hintstyles.ini.
  std::string tooltipCss;
  std::string tooltipSettings;

 private:
  // BuildSite and PrepareProject without telling their errors.
  bool BuildSiteStages(BuildSiteFlags flags);
  bool PrepareProjectStages(const PrepareProjectOptions& options);
};

// Removes a page's tree node, pictures, generated files and record, and
// its login form registrations.
void DeletePageRecord(int pageId);
// Appends a copy of the current record (named Name when not empty) with its
// tree node under Parent; returns the copy's W_ID.
int AppendPageCopy(PageTreeNode* parent, const std::string& name, bool asChild);

// The menu options of an art template ("1|<0 or 1>|0|1|1|<type>|1|1|1|1|1|"),
// for WEBDEFTEMPLATE_TYPE.
std::string ArtTemplateMenuOptions(int templateType);

}  // namespace vlm
