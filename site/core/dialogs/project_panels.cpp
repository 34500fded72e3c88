/*
 * Turns the project's settings and the current page record into plain state structs that the main
 * window's panels show. The language page reads one field per language out of list settings, the
 * menu page combines template type and flags, and the status text is built in two steps,
 * ReadPageStatus and then PageStatusText. The action functions work on tree and editor facts
 * passed in by the caller and return lists of changes to apply by action name. Nothing is cached
 * between calls except the fixed pick lists. BuildMenuOptionsState is the one function here that
 * also changes settings.
 */
#include "site/core/dialogs/project_panels.h"

#include <algorithm>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/dataset/dataset.h"
#include "site/core/dialogs/html_languages.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Turns a stored position into a combo item: with two items, 1 stays 1, while 2 and -1 both become
// -1, no selection.
int ItemOrNone(int index, std::size_t count) { return index >= 0 && index < static_cast<int>(count) ? index : -1; }

// The LANG_ settings are field lists with one field per language, so languageIndex 1 reads the
// first language's field. The fallback stands in for a field that holds no number.
int LanguageField(const std::string& list, int languageIndex, int fallback) {
  return ParseInt(GetField(list, languageIndex), fallback);
}

}  // namespace

// The position in this list is what LANG_BIDIMODE stores, so reordering the entries would change
// the meaning of saved projects. The list is built on the first call and the returned reference
// stays valid for the rest of the run.
const std::vector<std::string>& BidiModeItems() {
  static const std::vector<std::string> items{"Left To Right", "Right To Left"};
  return items;
}

// LANG_TIMEFORMAT stores the position, so the order has to stay as it is.
const std::vector<std::string>& TimeFormatItems() {
  static const std::vector<std::string> items{"24 hours", "12 hours"};
  return items;
}

// LANG_INNOVA stores the position in this list, so new languages can only go at the end.
const std::vector<std::string>& InnovaLanguageItems() {
  static const std::vector<std::string> items{"English", "German",  "French",    "Spanish", "Italian", "Dutch",
                                              "Danish",  "Finnish", "Norwegian", "Swedish", "Polish"};
  return items;
}

// Date formats are stored as text, not as positions, so the order matters only for display.
const std::vector<std::string>& DefaultDateFormats() {
  static const std::vector<std::string> items{"mm/dd/yyyy", "mmmm dd, yyyy", "dd-mm-yyyy", "dd/mm/yyyy",
                                              "dd mmmm, yyyy"};
  return items;
}

// Maps two stored spellings to entries of DefaultDateFormats(); other text passes through as the
// user's own format. The second test compares the whole string because a substring replacement
// would also hit "mm/dd/yyyy" and lengthen its year.
std::string ShownDateFormat(const std::string& stored) {
  std::string shown = ReplaceFirst(stored, "DD, d MM, yy", "dd mmmm, yyyy");
  if (shown == "mm/dd/yy") shown = "mm/dd/yyyy";
  return shown.empty() ? "dd mmmm, yyyy" : shown;
}

// With de.js and fr.js in the folder and the code "fr", the items become en, de, fr and item is 2.
void FillTinyLanguages(const TWebIni& settings, int languageIndex, std::vector<std::string>& items, int& item) {
  std::string code = GetField(settings.LANG_TINY, languageIndex);
  if (code.empty()) code = "en";
  items.clear();
  for (const std::string& file :
       SplitTextLines(ListFiles(settings.ProjectFolder() + "web/tiny_mce/langs/*.js", false, "")))
    if (!file.empty()) items.push_back(file.substr(0, file.find('.')));
  // "en" has to go in before the search below, or the found position would be one too low.
  if (std::find(items.begin(), items.end(), "en") == items.end()) items.insert(items.begin(), "en");
  const auto found = std::find(items.begin(), items.end(), code);
  // A code without a language file selects the first item.
  item = found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

LanguageSettingsState BuildLanguageSettingsState(const TWebIni& settings, int languageIndex) {
  LanguageSettingsState state;
  const int i = languageIndex;
  state.pageTag = i;
  state.encodingBarVisible = !settings.UNICODE2;
  // The charset is read first because both names below are decoded with it. They are stored
  // URL-encoded, so UrlDecode has to run before the bytes are converted.
  const int charset = LanguageField(settings.LANG_CHARSETS, i, 0);
  state.siteName = DecodePageText(UrlDecode(GetField(settings.LANG_SITENAMES, i)), charset);
  state.slogan = DecodePageText(UrlDecode(GetField(settings.LANG_SITENAMES2, i)), charset);
  state.unicode = settings.UNICODE2;
  state.koreanFont = settings.USEKOREANFONT;
  state.charsetItem = CharsetToCharsetIndex(charset);
  // Unlike the other lists, a missing or out-of-range direction selects the first item, "Left To
  // Right", instead of nothing.
  state.bidiItem = std::max(0, ItemOrNone(LanguageField(settings.LANG_BIDIMODE, i, -1), BidiModeItems().size()));
  // Only the combo of the active editor is filled; the fields of the other one keep their
  // defaults.
  state.tinyEditor = settings.EDITOR_TYPE == "TINY" || settings.EDITOR_TYPE == "TINY4";
  if (state.tinyEditor)
    FillTinyLanguages(settings, i, state.tinyLanguages, state.tinyItem);
  else
    state.innovaItem = ItemOrNone(LanguageField(settings.LANG_INNOVA, i, -1), InnovaLanguageItems().size());
  state.interfaceItem = LanguageField(settings.LANG_INTERFACE, i, -1);
  state.htmlLanguage = HtmlLanguageName(GetField(settings.LANG_HTML, i));
  state.timeFormatItem = ItemOrNone(LanguageField(settings.LANG_TIMEFORMAT, i, -1), TimeFormatItems().size());
  state.dateFormat = ShownDateFormat(GetField(settings.LANG_DATEFORMAT, i));
  return state;
}

const std::vector<std::string>& SubmenuPositionItems() {
  static const std::vector<std::string> items{"Left", "Right", "Top", "Bottom"};
  return items;
}

// Takes the settings non-const because it brings two of them in line with the template while it
// fills the state.
MenuOptionsState BuildMenuOptionsState(TWebIni& settings, const std::string& options, int currentPageHeaderItem) {
  MenuOptionsState state;
  const int type = settings.WEBDEFTEMPLATE_TYPE;
  state.collapsibleVisible =
      !settings.WEBTEMPLATE_ART_V3 && (ParseBoolExpr(GetField(options, 2)) || options.empty() || type == 2);
  // Has to come before state.collapsible is read below, so that the check box already shows the
  // forced value.
  if (type == 2 && settings.WEBTEMPLATE_ART_V3) settings.SPACESAVINGMENUS = true;
  state.animatedVisible = state.detachableVisible = settings.WEBTEMPLATE_NAV;
  state.clickableVisible = type == 4;
  state.submenuControlsEnabled = !settings.WEBTEMPLATE_ART;

  state.collapsible = settings.SPACESAVINGMENUS;
  state.animated = settings.WEBTEMPLATE_ANIMATED;
  state.clickable = settings.WEBTEMPLATE_CLICKABLE;
  state.detachable = settings.WEBTEMPLATE_NAV_DETACH;
  state.formTheme = settings.WEBTEMPLATE_FORMTHEME;
  state.formLabelPosition = settings.WEBTEMPLATE_FORMLABELPOS;
  state.showFirstPage = !settings.HIDEFIRSTCATEGORYPAGE;
  state.hideIndexUrl = settings.HIDEINDEXURL;
  state.subsubAlignItem = settings.SUBSUBALIGN;
  state.pageHeaderAlignItem = settings.PAGEHEADERSALIGN;

  // The positions are fixed: 0 disabled, 1 text, 2 graphical. A template limited to text headers
  // gets no third entry.
  state.pageHeaderItems = {"Disabled(None)", "Text"};
  if (!settings.TEMPLATETEXTPAGEHEADER) state.pageHeaderItems.push_back("Graphical");

  state.submenuPositionItems = SubmenuPositionItems();
  // Decides both whether the fifth position entry exists and whether the third-level check box is
  // enabled.
  const bool insideMenus = type == 2 || type == 4 || (type == 1 && settings.TEMPLATE_SUBMENU == "V");
  if (insideMenus) state.submenuPositionItems.push_back(kInsideMenusItem);
  state.thirdLevelCollapsibleEnabled = insideMenus;
  // Item 4 is the entry appended above. Otherwise SUBSUBPOS counts from 1: 1 selects "Left", 4
  // selects "Bottom", and 0 gives -1, no selection.
  state.submenuPositionItem = insideMenus && settings.USESUBSUBINMENU
                                  ? 4
                                  : ItemOrNone(settings.SUBSUBPOS - 1, state.submenuPositionItems.size());
  state.thirdLevelCollapsible = settings.SUBSUB_SPACESAVING;
  state.subsubShowFirst = settings.SUBSUBSHOWFIRST;

  // Art templates with page headers keep the list's current choice when it is 0 or 1; no selection
  // (-1) or 2 becomes 1, text. Other templates take the choice from the settings alone.
  if (settings.WEBTEMPLATE_ART) {
    if (settings.PAGEHEADERSON) {
      state.pageHeaderItem = currentPageHeaderItem == 0 || currentPageHeaderItem == 1 ? currentPageHeaderItem : 1;
      settings.USETEXTPHEADERS = true;
    } else {
      state.pageHeaderItem = 0;
    }
  } else {
    state.pageHeaderItem = !settings.PAGEHEADERSON ? 0 : settings.USETEXTPHEADERS ? 1 : 2;
  }
  // Drops a graphical choice (2) to -1 when the list holds just the two text entries.
  state.pageHeaderItem = ItemOrNone(state.pageHeaderItem, state.pageHeaderItems.size());
  return state;
}

const std::vector<std::string>& IconSizeItems() {
  static const std::vector<std::string> items{"16x16px", "32x32px"};
  return items;
}

ProjectOptionsState BuildProjectOptionsState(const TWebIni& settings) {
  ProjectOptionsState state;
  const std::string favicon = settings.ProjectFolder() + "web/favicon.ico";
  if (PathExists(favicon)) state.faviconFile = favicon;
  state.iconSizeItem = ItemOrNone(settings.ICO_SCALE_SIZE, IconSizeItems().size());
  state.xmlSitemap = settings.XMLSITEMAP;
  state.siteUrl = Trim(settings.COMPANYURL);
  return state;
}

// The special page types return early with shorter texts. An ordinary page reads like "Home
// [en/index.php] [12][5] 2048 bytes": folder and file, page id, priority, and the size only when
// it is known.
std::string PageStatusText(const PageStatusInput& page) {
  const int type = page.pageType;
  if (type == page_type::kIntro) return "Index Page [" + page.defaultIndexName + "]";
  if (type == page_type::kFooter) return " WEB footer";
  if (type == page_type::kMenuSplitter) return " WEB " + page.menuName;
  const std::string id = std::to_string(page.pageId);
  if (IsShopOrCatalogPart(type)) return page.menuName + " [" + id + "]";
  std::string text =
      page.menuName + " [" + page.folder + page.fileName + "] [" + id + "][" + std::to_string(page.priority) + "]";
  if (page.fileSize >= 0) text += " " + std::to_string(page.fileSize) + " bytes";
  return text;
}

PageStatusInput ReadPageStatus(Dataset& page, Dataset* lookup, const TWebIni& settings) {
  PageStatusInput status;
  status.pageType = page.FieldByName("W_PAGETYPE").AsInteger();
  status.pageId = page.FieldByName("W_ID").AsInteger();
  status.menuName = DecodePageText(page.FieldByName("W_MENUNAME").AsString(), -1);
  status.defaultIndexName = settings.DEFAULINDEXNAME;
  int frequency = 0;
  // Fills both numbers by reference; the frequency is not shown in the status text.
  countPriority(page, status.priority, frequency);
  // The field is looked up with FindField because the result is tested for absence; a record
  // without it counts as having no external link.
  const auto link = page.FindField("W_EXTERNLINK");
  const std::string external = link ? Trim(link->AsString()) : std::string();
  if (!external.empty()) {
    // An external link takes the place of the file name. Folder stays empty and fileSize stays -1,
    // so the status text leaves out the bytes.
    status.fileName = external;
    return status;
  }
  status.folder = GetPageScriptFolder(page, true);
  status.fileName = GetPageFileName(page, lookup, true);
  // For online-editable pages the size is taken from the file under the name obtained with the
  // last argument false, while the status text keeps showing the other name.
  const std::string sized =
      status.pageType == page_type::kOnlineEditable ? GetPageFileName(page, lookup, false) : status.fileName;
  const std::string file = settings.ProjectFolder() + "web/" + status.folder + sized;
  if (!sized.empty() && IsFile(file)) status.fileSize = FileSizeOf(file);
  return status;
}

namespace {

bool IsOneOf(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Leaves visibility and caption unset, so applying the result changes nothing but the enabled
// state.
ActionState Enable(const char* name, bool enabled) { return {name, enabled, std::nullopt, std::nullopt}; }

}  // namespace

ActionStates PageActionStates(const PageActionsInput& input) {
  const int type = input.pageType;
  // Without a selected node the image becomes -1, which matches none of the caption cases below.
  const int image = input.node.selected ? input.node.image : -1;
  ActionState remove{"action_file_delete", true, std::nullopt, std::string("Delete Page")};
  using namespace page_type;
  if (IsOneOf(type, {kIntro, kFooter, kSubmitDetail, kNewsletterSubmit, kPhotoblogGallery}) ||
      IsShopOrCatalogPart(type))
    remove.enabled = false;
  if (image == 6) remove.caption = "Delete Menu";
  // Lets a language node be deleted although its page type forbids deletion, as long as another
  // language remains. With languageCount 1 the action stays disabled.
  if (!*remove.enabled && image == 4 && input.languageCount > 1) {
    remove.enabled = true;
    remove.caption = "Delete Language";
  }
  const bool duplicable = IsDuplicablePageType(type);
  return {
      {"action_file_add", std::nullopt, std::nullopt, std::string("Add Page")},
      {"action_file_duplica", duplicable, std::nullopt, std::string("Duplicate Page")},
      remove,
  };
}

// Appends the tree's actions to the page actions. Each state is also tied to a selected node, so
// without a selection the added actions come out disabled or, for act_adddetailpage, hidden.
ActionStates TreeActionStates(const TreeActionsInput& input) {
  ActionStates states = PageActionStates(input);
  const bool on = input.node.selected;
  const int level = input.node.level;
  const int image = input.node.image;
  const bool menuPlace = !IsOneOf(image, {5, 7, 8});
  const bool hideable = !IsOneOf(image, {4, 5, 19, 53, 59}) && !InRange(image, 21, 24);
  const bool listed = !IsOneOf(image, {5, 7, 8, 53, 54, 57, 59}) && !InRange(image, 21, 24);
  // The archive mark counts only for listed nodes. For image 7 it is ignored, so act_hiddeninmenu
  // can stay enabled there even when input.archived is set.
  const bool archived = on && listed && input.archived;
  std::string hiddenCaption = "Hidden In Menu";
  if (image == 7 || image == 8) hiddenCaption = "Disable Intro Page";
  if (InRange(image, 21, 24) || IsOneOf(image, {53, 54, 59})) hiddenCaption = "Hidden detail page";

  states.push_back(Enable("act_web_sub_addSubpage",
                          on && level == 2 && (image == 6 || InRange(image, 9, 16) || image == 55 || image == 56)));
  // This action is shown or hidden instead of enabled or disabled, hence the value in the visible
  // slot.
  states.push_back({"act_adddetailpage", std::nullopt,
                    on && input.mysqlEnabled && (InRange(image, 35, 40) || InRange(image, 43, 46)), std::nullopt});
  states.push_back(Enable("act_web_sub_add_normal_page", on && (level == 1 || level == 2) && menuPlace));
  states.push_back(Enable("act_addexternallink", on && (level == 1 || level == 2) && menuPlace));
  states.push_back(Enable("act_web_sub_add_Category", on && menuPlace));
  states.push_back(Enable("act_web_sub_rename", on && menuPlace));
  states.push_back(
      {"act_hiddeninmenu", on && IsOneOf(level, {0, 2, 3}) && hideable && !archived, std::nullopt, hiddenCaption});
  states.push_back(Enable("action_hiddeninsitemap", on && listed && !archived));
  // Does not test archived, unlike its neighbours, so the mark can also be taken off an archived
  // page.
  states.push_back(Enable("action_archivepage", on && listed));
  states.push_back(Enable("action_hiddeninsearch", on && listed && !archived));
  states.push_back(Enable("act_web_sub_duplicateLanguage", on && input.duplicateLanguageVisible && level == 0));
  return states;
}

ActionStates ClipboardActionStates(const ClipboardActionsInput& input) {
  // An empty list touches no action, so the clipboard actions keep their present state.
  if (!input.projectBound || !input.editorExists) return {};
  return {Enable("action_edit_copy", input.hasSelection), Enable("action_edit_cut", input.hasSelection),
          Enable("action_edit_paste", input.canPaste)};
}

}  // namespace vlm
