// The page tree's commands that create, duplicate and delete pages, menus
// and languages, and the record the tree's pop-up menu acts on.
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "shell/core/commands/build_commands.h"
#include "shell/core/ribbon/page_commands.h"
#include "shell/core/ribbon/page_settings_rules.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_by_file_name.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/menu_update.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr const char* kAdvancedDeleteQuestion =
    "This is Advanced Delete! If you executed this action by acciddent, please answer No! Continue?";

// The busy mark off and the cursor back, however the delete ends.
class DeleteCleanup {
 public:
  // The module is held by reference and must outlive this object, because the destructor reads its
  // page table.
  explicit DeleteCleanup(TWeb_Module& module) : module_(module) { mainWindowPort().SetBusyCursor(true); }
  ~DeleteCleanup() {
    if (module_.pageTable) ClearDataSetBusy(*module_.pageTable);
    // The settings are looked up when the delete ends, not when it starts, so the file is skipped
    // if none are loaded by then.
    if (const TWebIni* settings = WebIni()) DeleteFiles(settings->ProjectFolder() + "sitemap.ini");
    mainWindowPort().SetBusyCursor(false);
  }
  // A copy would run the destructor's cleanup a second time.
  DeleteCleanup(const DeleteCleanup&) = delete;
  DeleteCleanup& operator=(const DeleteCleanup&) = delete;

 private:
  TWeb_Module& module_;
};

// The folder of the current page as the folder choices show it.
std::string CurrentFolderChoice(Dataset& pages) {
  const std::string folder = pages.FieldByName("W_MENUIMAGE").AsString();
  return folder.empty() ? std::string(kRootFolderText) : folder;
}

// Shared by the page and subpage commands; asSubpage selects the prompt texts, the content
// template and the menu level. Answers 0 when nothing is bound or the name is left empty,
// otherwise what CreatePage answers.
int CreateNamedPage(bool asSubpage) {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (!RibbonProjectBound() || !module || !tree) return 0;
  Dataset& pages = CurrentPageTable();
  std::string folder;
  // The dialog opens on the current page's folder, and the folder the user picks comes back
  // through the last argument.
  const std::string name = namePrompter().AskNameWithOption(
      asSubpage ? "Subpage Name?" : "Page Name?", asSubpage ? "Menu Name" : "Page Name", module->FillFolderList(),
      CurrentFolderChoice(pages), folder);
  if (name.empty()) return 0;
  const PageTreeNode* selected = tree->View().Selected();
  NewPageRequest request;
  request.language = tree->GetSelectedLanguageName();
  request.menu = tree->GetSelectedMenuName();
  request.name = name;
  request.folder = folder;
  // The root choice is a display text, not a folder, so it becomes "" for the file name. The
  // request itself keeps the text as chosen.
  request.fileName = MakePageFileName(dm().tabWeb_clone, folder == kRootFolderText ? "" : folder, name);
  request.contentTemplate = asSubpage ? "blank.r00" : "default.r00";
  request.menuLevel = asSubpage ? 1 : 0;
  // A selected node without a positive tag, such as one that stands for no page, gives parent 0.
  request.parentId = selected && selected->tag > 0 ? selected->tag : 0;
  const int pageId = module->CreatePage(request);
  // This runs whatever id CreatePage answered, so a 0 does not skip it.
  if (const TWebIni* settings = WebIni()) RewriteSitemapIni(tree->LanguageKey, *settings);
  return pageId;
}

}  // namespace

// The selected node decides what goes: a language at level 0, a menu, or else the page, which is
// also the path when no node is selected. The advanced form asks its own question at the start and
// then skips both the menu question and the table backup.
bool DeleteSelected(bool advanced) {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (!RibbonProjectBound() || !module || !tree) return false;
  if (advanced && Ask(kAdvancedDeleteQuestion, kButtonYes | kButtonNo, kIconQuestion) != mrYes) return false;
  // Built after the advanced question, so answering No there leaves the cursor and sitemap.ini
  // untouched. Every return below this line runs the cleanup.
  DeleteCleanup cleanup(*module);
  if (module->busyState != TModule::kIdle) return false;
  const PageTreeNode* node = tree->View().Selected();
  bool deleted = true;
  // Both tests are needed: a level 0 node with another image is not a language and goes on to the
  // later branches.
  if (node && node->Level() == 0 && node->image == tree_image::kLanguage) {
    deleted = module->DeleteLanguage(node->text);
  } else if (node && node->image == tree_image::kMenu) {
    // A menu goes with every page in it, so it is never deleted unasked.
    if (!advanced && !AskYesNo("Are you sure you want to delete menu: [" + node->text + "] with all its pages?"))
      return false;
    // No result is taken from this call, so deleted keeps its starting value of true and the
    // backup below follows in the normal form.
    module->DeleteSelectedMenu();
  } else {
    deleted = module->DeletePage(false);
  }
  // The backup is written after the delete, so it holds the table as the delete left it.
  if (deleted && !advanced) dm().WriteTableBackup();
  return deleted;
}

int AddBlankPage(bool asSubpage) { return CreateNamedPage(asSubpage); }

int AddExternalLink() {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (!RibbonProjectBound() || !module || !tree) return 0;
  std::string folder = CurrentPageTable().FieldByName("W_MENUIMAGE").AsString();
  // One leading separator is removed, so "/news" becomes "news" both in the request and in the
  // file name made from it.
  if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\')) folder.erase(0, 1);
  std::string link;
  const std::string name = namePrompter().AskNameAndLink("External Link", link);
  if (name.empty()) return 0;
  NewPageRequest request;
  request.language = tree->GetSelectedLanguageName();
  request.menu = tree->GetSelectedMenuName();
  request.name = name;
  request.folder = folder;
  request.fileName = MakePageFileName(dm().tabWeb_clone, folder, name);
  request.contentTemplate = "default.r00";
  request.externalLink = link;
  const int pageId = module->CreatePage(request);
  if (const TWebIni* settings = WebIni()) RewriteSitemapIni(tree->LanguageKey, *settings);
  return pageId;
}

// Adds an entry to the blog, podcast or photoblog that is the current page. The owner's type is
// checked before the name is asked for, so on other pages the user sees no prompt and the answer
// is 0.
int AddView() {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (!RibbonProjectBound() || !module || !tree) return 0;
  Dataset& pages = CurrentPageTable();
  const int ownerType = PageTypeOf(pages);
  NewPageRequest request;
  // Blogs and podcasts share one entry type and template; photoblogs have their own.
  if (ownerType == page_type::kBlog || ownerType == page_type::kPodcast) {
    request.pageType = page_type::kBlogEntry;
    request.contentTemplate = "default.r148";
  } else if (ownerType == page_type::kPhotoblog) {
    request.pageType = page_type::kPhotoblogEntry;
    request.contentTemplate = "default.r150";
  } else {
    return 0;
  }
  const std::string name = namePrompter().AskName("View Name?", "", "");
  if (name.empty()) return 0;
  request.name = name;
  request.language = tree->GetSelectedLanguageName();
  request.menu = tree->GetSelectedMenuName();
  request.folder = CurrentFolderChoice(pages);
  return module->CreatePage(request);
}

// Answers 0 when no project is bound or it has no module, otherwise what DuplicatePage answers.
int DuplicateCurrentPage() {
  TWeb_Module* module = CurrentWebModule();
  return RibbonProjectBound() && module ? module->DuplicatePage() : 0;
}

bool DuplicateSelectedLanguage() {
  TProject* project = Project();
  if (!RibbonProjectBound() || !project) return false;
  std::string newNames;
  // A refused or failed duplication ends here, so the full build runs only after a language was
  // really added.
  if (!project->DuplicateLanguage(MainWebTree(), newNames)) return false;
  BuildCommandHost host;
  RunBuildCommand(BuildCommand::kFullBuild, host);
  return true;
}

void AddMenuToTree() {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (RibbonProjectBound() && module && tree) tree->AddMenu(*module);
}

void AddLanguageToTree() {
  TWeb_Module* module = CurrentWebModule();
  TWeb_Tree* tree = MainWebTree();
  if (RibbonProjectBound() && module && tree) tree->AddLanguage(*module);
}

// Makes the clicked node's record current and brings the language keys and tree actions in line
// with it. False means that no record was made current for the pop-up, though the node may already
// have been selected.
bool PrepareTreePopup(int absoluteIndex) {
  TWeb_Tree* tree = MainWebTree();
  if (!RibbonProjectBound() || !tree) return false;
  PageTreeNode* node = tree->FindNodeByIndex(absoluteIndex);
  if (!node) return false;
  // Selecting first lets the tree follow its own rules; the pop-up's record
  // is made current after that, whatever the selection moved to.
  tree->View().Select(node);
  Dataset& pages = CurrentPageTable();
  int introId = 0;
  // The intro page is searched for in the clone, so the page table's own cursor stays where it is.
  // Without an open clone or an intro page the id stays 0.
  Dataset& lookup = dm().tabWeb_clone;
  if (lookup.Active() && lookup.Locate("W_PAGETYPE", Value(std::int64_t{page_type::kIntro})))
    introId = PageIdOf(lookup);
  const std::optional<int> pageId = TreePopupPageId(*node, introId);
  if (!pageId) return false;
  // Pending edits are posted before the cursor moves to another record.
  PostIfEditing(pages);
  if (!LocatePage(pages, *pageId)) return false;
  // Both keys are read from the current record, so they must follow LocatePage.
  tree->LanguageKey = GetPageLanguageKey(&pages);
  tree->LanguageKeyW = GetPageLanguageKeyW(&pages);
  mainWindowPort().UpdateTreeActions();
  return true;
}

}  // namespace vlm
