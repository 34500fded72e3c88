// Duplicating a page with its companion pages, settings and text styles.
#include <string>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "document/core/profile_text.h"
#include "site/core/pages/content_ids.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_companions.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The text styles of the page (section [id] of cfonts.ini) for the copy.
void CopyTextStyles(const std::string& projectFolder, int fromId, int toId) {
  const std::string path = projectFolder + "cfonts.ini";
  try {
    richdoc::ProfileText styles = richdoc::LoadProfile(path);
    const std::string from = std::to_string(fromId);
    // Without a section for the source page nothing is copied and cfonts.ini is not rewritten.
    if (!styles.HasSection(from)) return;
    styles.WriteSection(std::to_string(toId), styles.ReadSection(from));
    richdoc::SaveProfile(path, styles);
  } catch (const FileError& e) {
    // A file error is only reported, so the page copy made before this call stands and duplication
    // carries on.
    ShowMessage(std::string("The text styles of the copied page could not be copied: ") + e.what(), kIconWarning);
  }
}

}  // namespace

// Copies the current record of the shared table into a new one, adds its tree node and renders it.
// The caller must locate the source first; afterwards the cursor is meant to be on the copy. An
// empty name keeps the source's menu name. Returns the new W_ID, or 0 when there is no tree.
int AppendPageCopy(PageTreeNode* parent, const std::string& name, bool asChild) {
  if (!MainWebTree()) return 0;
  Dataset& pages = dm().tabWeb;
  TWeb_Tree& tree = *MainWebTree();
  PostIfEditing(pages);
  // The values are saved before Append, because from then on the new record is the current one and
  // the source can no longer be read through pages.
  std::vector<Value> kept;
  for (int column = 0; column < pages.FieldCount(); ++column) kept.push_back(pages.Fields(column).AsValue());
  pages.Append();
  // Starts at column 1: column 0 keeps what Append gave the new record and must not take the
  // source's value.
  for (int column = 1; column < pages.FieldCount(); ++column) pages.Fields(column).SetValue(kept[column]);
  // A copy of a saved layout becomes a page of type 0 instead of a second saved layout.
  if (pages.FieldByName("W_PAGETYPE").AsInteger() == page_type::kSavedLayout)
    pages.FieldByName("W_PAGETYPE").SetInteger(0);
  if (!name.empty()) pages.FieldByName("W_MENUNAME").SetString(EncodePageText(name, -1));
  if (pages.HasField("W_SPECIALPAGEID")) pages.FieldByName("W_SPECIALPAGEID").SetString("");
  Tdm::MarkPageChanged(pages, true);
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  // A copied subpage stays a subpage, beside the page it was copied from.
  PageTreeNode* under = parent;
  if (!asChild && pages.FieldByName("W_MENULEVEL").AsInteger() == 1)
    if (PageTreeNode* selected = tree.View().Selected(); selected && selected->parent) under = selected->parent;
  tree.AddPageNode(under, DecodePageText(pages.FieldByName("W_MENUNAME").AsString(), -1),
                   {.pageType = pageType,
                    .pageId = pageId,
                    .archived = IsPageArchived(pages),
                    .isProtected = IsPageProtected(pages),
                    .inMenu = IsPageInMenu(pages)});
  pageGenerationServices().RenderPage(pages);
  return pageId;
}

// Duplicates the current page under a name the user enters. Returns the id of the copy, or 0 if
// there is no tree, no settings or an empty name; nothing has been changed at that point.
int TWeb_Module::DuplicatePage() {
  if (!MainWebTree() || !WebIni()) return 0;
  Dataset& pages = *pageTable;
  TWebIni& settings = *WebIni();
  TWeb_Tree& tree = *MainWebTree();
  const std::string menuName = DecodePageText(pages.FieldByName("W_MENUNAME").AsString(), -1);
  const std::string name = namePrompter().AskName("Duplicate. Name for duplicated page?", "", "Copy Of " + menuName);
  if (name.empty()) return 0;

  DeleteFiles(settings.ProjectFolder() + "sitemap.ini");
  pages.DisableControls();
  SetDataSetBusy(pages);
  const int sourceId = pages.FieldByName("W_ID").AsInteger();
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  const std::string language = pages.FieldByName("W_LANGUAGE").AsString();
  PageTreeNode* source = tree.FindNodeById(sourceId);
  PageTreeNode* languageNode = tree.FindLanguageNode(DecodePageText(language, -1));
  PageTreeNode* menuNode = TWeb_Tree::FindChildNode(languageNode, TWeb_Tree::GetMenuNameOf(source));
  // If the language has no menu of that name, a level 2 page uses its own parent. For other levels
  // the parent stays null.
  if (!menuNode && source) menuNode = source->Level() == 2 ? source->parent : nullptr;

  const int newId = AppendPageCopy(menuNode, name, false);
  ++pageCount;
  // A shop's or catalog's companions hang below the copy; a single submit or
  // gallery page stays beside it.
  const bool companionsAsChildren = pageType == page_type::kShop || pageType == page_type::kCatalog;
  // Companions are found by id, directly after the source: with source 40 and two companions,
  // records 41 and 42 are tried, and a missing one is skipped.
  const int companionCount = static_cast<int>(PageCompanionsOf(pageType).size());
  for (int offset = 1; offset <= companionCount; ++offset) {
    // Each AppendPageCopy moves the table to its new record, so the next source has to be located
    // again before it is copied.
    if (!LocatePage(pages, sourceId + offset)) continue;
    AppendPageCopy(tree.FindNodeById(newId), "", companionsAsChildren);
    ++pageCount;
  }
  const std::string block = pageSettingsStore().GetPageSettings(sourceId);
  // An empty block means the source has no stored settings, and then none are written for the
  // copy.
  if (!block.empty()) pageSettingsStore().PutPageSettings(newId, block);
  CopyTextStyles(settings.ProjectFolder(), sourceId, newId);

  tree.RenumberPages();
  tree.SelectPageById(newId);
  LocatePage(pages, newId);
  // Rebuilding the language's menus is enough for a page that is not at level 1, or when
  // SUBSUBINMENU is set. A level 1 page without that setting takes a full build.
  if (pages.FieldByName("W_MENULEVEL").AsInteger() != 1 || settings.SUBSUBINMENU)
    pageGenerationServices().RebuildLanguageMenus(language, true, false);
  else
    BuildSite({});

  pages.EnableControls();
  // Locate and select the copy once more, whatever the rebuild did to cursor and selection,
  // because the content step below is handed the table and not an id.
  LocatePage(pages, newId);
  tree.SelectPageById(newId);
  RenumberStoredContent(pages, settings);
  ClearDataSetBusy(pages);
  return newId;
}

}  // namespace vlm
