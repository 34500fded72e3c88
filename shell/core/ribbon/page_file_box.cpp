/*
 * Applies what the user types or picks in the file-name and folder boxes to the current record of
 * the page table. Each entry point that changes the project first asks RibbonProjectBound and
 * hands back a neutral answer when nothing is bound. A pending edit is posted before the renaming
 * or moving helper gets the page table together with its clone, and the page status is refreshed
 * afterwards. AddWebsiteFolder builds on ChoosePageFolder: it creates the folder on disk first,
 * then sends the current page and the pages below it there.
 */
#include "shell/core/ribbon/page_file_box.h"

#include <filesystem>
#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/page_settings_rules.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/operations/page_file_rename.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The W_IDs of every page below the current page's tree node.
std::vector<int> PagesBelowCurrent(Dataset& pages) {
  std::vector<int> ids;
  const TWeb_Tree* tree = MainWebTree();
  const PageTreeNode* node = tree ? tree->FindNodeById(PageIdOf(pages)) : nullptr;
  if (!node) return ids;
  std::vector<const PageTreeNode*> open = {node};
  // Walks the subtree with an explicit stack. A child whose tag is 0 or less adds no id but is
  // still opened, so pages beneath it are found. The current page's own id is left out, and the
  // ids do not come in tree order.
  while (!open.empty()) {
    const PageTreeNode* next = open.back();
    open.pop_back();
    for (const auto& child : next->children) {
      if (child->tag > 0) ids.push_back(child->tag);
      open.push_back(child.get());
    }
  }
  return ids;
}

// Only the entry on disk is lowered, so the name must already be lower case. Files count as well
// as folders. A web folder that cannot be opened yields no entries and answers false.
bool FolderExistsAnyCase(const std::string& webFolder, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(webFolder, ec))
    if (LowerAscii(entry.path().filename().string()) == name) return true;
  return false;
}

}  // namespace

// Refused characters are dropped, not replaced: "My Page!" becomes "mypage".
std::string FilterFileNameText(std::string_view typed) {
  std::string kept;
  for (char key : typed)
    if (const std::optional<char> passed = FilterFileNameKey(key)) kept += *passed;
  return kept;
}

std::string ApplyFileNameBox(const std::string& text) {
  if (!RibbonProjectBound()) return text;
  Dataset& pages = CurrentPageTable();
  TWebIni& settings = *WebIni();
  const int type = PageTypeOf(pages);
  std::string shown = text;
  if (type == page_type::kIntro) {
    std::string name = Trim(text);
    // "home" becomes "home.html", while "home.htm" keeps its own extension. An empty or refused
    // name leaves the setting alone, and the box falls back to the stored one.
    if (!name.empty() && name.find('.') == std::string::npos) name += ".html";
    if (!name.empty() && IsSingleEntryName(name) && name != settings.DEFAULINDEXNAME) settings.DEFAULINDEXNAME = name;
    shown = settings.DEFAULINDEXNAME;
  } else if (text != pages.FieldByName("W_SPECIALPAGEID").AsString()) {
    PostIfEditing(pages);
    const std::string applied = ApplyPageFileName(pages, &dm().tabWeb_clone, false, type, ReplaceAll(text, " ", "_"));
    // An empty answer means the name was not applied, so the box shows the record's name again and
    // the page view is not reloaded.
    shown = applied.empty() ? pages.FieldByName("W_SPECIALPAGEID").AsString() : applied;
    if (!applied.empty()) buildServices().ReloadBrowsePage();
  }
  operationsModulePort().ShowPageStatus();
  return shown;
}

bool ChoosePageFolder(const std::string& folder) {
  if (!RibbonProjectBound()) return false;
  Dataset& pages = CurrentPageTable();
  PostIfEditing(pages);
  const bool moved = MovePageToFolder(pages, &dm().tabWeb_clone, folder, PagesBelowCurrent(pages));
  operationsModulePort().ShowPageStatus();
  ClearDataSetBusy(pages);
  return moved;
}

std::string AddWebsiteFolder() {
  TProject* project = Project();
  if (!RibbonProjectBound() || !project) return {};
  const std::string webFolder = project->folder + "web/";
  const std::string typed = Trim(namePrompter().AskName("New folder?", project->ListWebFolders(""), ""));
  if (typed.empty()) return {};
  const std::string name = LowerAscii(typed);
  // The name is lowered before both tests, because FolderExistsAnyCase compares with lower-case
  // text: "News" is refused when "news" or "NEWS" exists.
  if (!IsPlainFolderName(name) || FolderExistsAnyCase(webFolder, name)) {
    ShowMessage("Folder name is not valid!", kIconWarning);
    return {};
  }
  EnsureFolder(webFolder + name + "/");
  ChoosePageFolder(name);
  return name;
}

}  // namespace vlm
