// The page table's move and data-change events: the main window follows the
// newly current page. They do nothing while no project is bound or while the
// table is busy-marked.
#include <filesystem>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/backup/backup.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/pages/browse_record.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_frames.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/table/page_table_events.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// The gate of the handlers below. It also asks for an open table, as they go on to read fields of
// the current record.
bool Active(Dataset& pages) { return AppState() == kProjectBound && IsDataSetIdle(pages) && pages.Active(); }

bool TemplateHidden(Dataset& page) {
  // Only a stored false counts as hidden; a missing column or a null value means the template is
  // shown.
  auto shown = page.FindField("W_SHOWMENU");
  return shown && !shown->IsNull() && !shown->AsBoolean();
}

int SelectedMenuLevel() {
  const TWeb_Tree* tree = MainWebTree();
  // Without a tree the level is -1, which matches neither of the levels 0 and 1 that the callers
  // test for.
  return tree ? TWeb_Tree::GetNodeMenuLevel(const_cast<TWeb_Tree*>(tree)->View().Selected()) : -1;
}

bool ListsId(const std::string& list, int pageId) {
  // Bars around both sides make only whole ids match: in "12|34", searched as "|12|34|", page 12
  // is found but page 1 is not. An empty list becomes "||" and matches no page.
  return ("|" + list + "|").find("|" + std::to_string(pageId) + "|") != std::string::npos;
}

// The footer's own look, read once per project from the template's style
// sheet and kept with the project settings.
const std::string& FooterStyle(TWebIni& settings) {
  // An empty cache means "not read yet", so a style sheet without a footer rule is read again at
  // each call.
  if (!settings.footerRuleCache.empty()) return settings.footerRuleCache;
  bool failed = false;
  const std::string css = TryLoadTextFile(settings.ProjectFolder() + "template/styles.css", failed);
  if (settings.WEBTEMPLATE_ART) {
    const std::string prefix = "." + settings.ART_PREFIX;
    settings.footerRuleCache = ExtractBetween(css, prefix + "footer-body:before{", "}");
    // The second selector is tried only when the first gives nothing.
    if (settings.footerRuleCache.empty()) settings.footerRuleCache = ExtractBetween(css, prefix + "footer-t{", "}");
  } else {
    settings.footerRuleCache = ExtractBetween(css, "#footer{", "}");
  }
  return settings.footerRuleCache;
}

// Hidden in menu and template hidden together, as last shown.
bool lastCombinedHidden = false;

}  // namespace

void ShowPageFlags(Dataset& page) {
  MainWindowPort& window = mainWindowPort();
  window.ShowPageFlagStates(IsPageHiddenInMenu(page), TemplateHidden(page), IsPageArchived(page));
  window.UpdateTreeActions();
}

// Brings the window in line with the record just reached, passing each state on even when it is
// off or empty, so that nothing of the previous page stays on show. Columns a table may lack are
// looked up first; the others are read directly.
void tabWebAfterScroll(Dataset& pages) {
  if (!Active(pages)) return;
  MainWindowPort& window = mainWindowPort();
  OperationsModulePort& services = operationsModulePort();
  TWebIni* settings = WebIni();
  const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const bool entry = IsBlogEntryType(type);
  const TWeb_Tree* tree = MainWebTree();
  // Only a blog entry passes a blog type on: the one selected in the tree, or kBlog while there is
  // no tree. Other pages pass 0.
  window.LoadFieldsPalette(type, pageId, entry ? (tree ? tree->GetSelectedBlogType() : page_type::kBlog) : 0);
  services.ShowPageStatus();
  auto protect = pages.FindField("W_PROTECT");
  window.ShowPageProtection(protect && protect->AsBoolean());
  if (window.EditorExists() && !services.Building()) window.ShowSpecialPageSettings(type);
  const std::string id = std::to_string(pageId);
  // The id in the prefix keeps the pictures of different pages apart: page 12 gets "W12_pasted_"
  // and "W12_import_".
  window.SetPicturePrefixes("W" + id + "_pasted_", "W" + id + "_import_");
  const bool changed = pages.FieldByName("W_CHANGED").AsBoolean();
  // A pending refresh of the whole site marks every page as edited, whatever its own W_CHANGED
  // says.
  window.SetPageEditedCaption((settings && settings->REFRESHALL) || changed ? "#" : "");

  const bool footer = type == page_type::kFooter;
  const bool subSubOff = settings && !settings->SUBSUBINMENU;
  // The last argument is true only for a page on menu level 1 in a project whose settings turn
  // SUBSUBINMENU off; without settings it is false.
  window.ShowFooterControls(footer, settings && settings->MOBILE_V20, subSubOff && SelectedMenuLevel() == 1);
  window.ShowPageFolder(pages.FieldByName("W_MENUIMAGE").AsString());
  auto fileName = pages.FindField("W_SPECIALPAGEID");
  // An intro page shows the index file name from the settings, not its own column.
  window.ShowFileName(type == page_type::kIntro ? (settings ? settings->DEFAULINDEXNAME : std::string())
                                                : (fileName ? fileName->AsString() : std::string()));

  ShowPageFlags(pages);
  const bool combined = IsPageHiddenInMenu(pages) && TemplateHidden(pages);
  // The layout is redone only when the combined state flips. Moving between two pages that are
  // both fully hidden, or both not, leaves it alone.
  if (combined != lastCombinedHidden) {
    lastCombinedHidden = combined;
    window.Relayout();
  }
  if (pages.HasField("W_PAGELEVEL")) {
    int priority = 0, frequency = 0;
    countPriority(pages, priority, frequency);
    // The counted values are passed one lower, and frequency goes first: priority 1 and frequency
    // 3 arrive as 2, 0.
    window.ShowSitemapSettings(frequency - 1, priority - 1);
  }
  window.ShowHiddenInMenuCaption(type == page_type::kIntro ? "Disable Intro Page" : "Hidden In Menu",
                                 pages.HasField("W_SHOWMENU") && (IsPageHiddenInMenu(pages) || IsSubRecordType(type)));
  ShowCurrentPageBackground(pages);
  window.DisableUndoRedo();
  window.FocusEditorWhenAsked();
  window.ApplyRemappedPageStyles();
  window.ShowPageTexts();
}

void ShowCurrentPageBackground(Dataset& pages) {
  // Tested here again because this function is also called on its own, not just from the scroll
  // handler.
  if (!Active(pages)) return;
  MainWindowPort& window = mainWindowPort();
  const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
  if (type == page_type::kHtmlEditor) {
    window.ShowPageBackground("", "", true);
    return;
  }
  TWebIni* settings = WebIni();
  const bool footer = type == page_type::kFooter;
  const std::string folder = type == page_type::kIntro ? std::string() : GetPageFolder(pages, false);
  // A footer takes its look from the style sheet and ignores its own W_PAGEBODYTAG; without
  // settings its look is empty.
  const std::string look = !footer    ? pages.FieldByName("W_PAGEBODYTAG").AsString()
                           : settings ? FooterStyle(*settings)
                                      : std::string();
  window.ShowPageBackground(look, folder, false);
}

void dsWebDataChange(Dataset& pages) {
  if (!Active(pages)) return;
  MainWindowPort& window = mainWindowPort();
  OperationsModulePort& services = operationsModulePort();
  TWebIni* settings = WebIni();
  window.SaveSpecialPageSettings();
  window.ClearLinkHint();
  window.ApplyBidiMode(GetPageBidiMode(pages) == 1);
  // During a build the view is left as it is, even if it shows the server.
  if (services.ViewMode() == OperationsModulePort::kServerView && !services.Building()) services.ReturnToEditView();

  const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  services.NoteCurrentPage(type, pageId, DecodePageText(pages.FieldByName("W_MENUNAME").AsString(), -1),
                           DecodePageText(pages.FieldByName("W_LANGUAGE").AsString(), -1),
                           DecodePageText(pages.FieldByName("W_CATEGORY").AsString(), -1));
  const int menuLevel = SelectedMenuLevel();
  // Normal pages on menu level 0 or 1 qualify; with no tree the level is -1, so none does.
  const bool usable = type == page_type::kNormal && (menuLevel == 0 || menuLevel == 1);
  window.ShowPageUseMenus(usable, settings && ListsId(settings->LANG_SEARCHID, pageId),
                          settings && ListsId(settings->LANG_PROFILEID, pageId), usable,
                          settings && ListsId(settings->LANG_ERRORID, pageId));
  if (settings) {
    const std::string copy =
        ProjectBackupFolder(ProgramBackupFolder(), settings->ProjectName(), "") + std::to_string(pageId) + ".rvf";
    std::error_code ec;
    // The copy is named after the page id, such as 12.rvf for page 12. With the error code passed
    // in, a folder that cannot be read gives false and does not throw out of the event.
    window.ShowRestoreFromBackup(std::filesystem::exists(copy, ec));
  }
  window.SetEditorHelpContext(GetPageTypeHelpContext(type));
  window.OfferRootFolder(type != page_type::kLogin);
  if (settings) pageViewPort().FollowRecord(ReadBrowseRecordState(pages, *settings));
  // The page-HTML window follows another page; a change of the shown page's
  // own fields leaves its editors alone.
  if (settings && pageViewPort().PageHtmlWindowOpen() && pageViewPort().PageHtmlPageId() != pageId) {
    pageViewPort().OpenPageHtmlWindow(GetPageFolder(pages, false));
    LoadCustomPageTemplate(pageId, pages, *settings);
  }
  // The page's own charset counts only in a project with UNICODE2 off; with it on, or without
  // settings, the value is 1. The module and the window get the same number.
  const int charset = settings && !settings->UNICODE2 ? GetPageCharset(pages) : 1;
  dm().CurrentCharset = charset;
  window.ApplyPageCharset(charset);
}

}  // namespace vlm
