// What the main window's project panels show: the language settings page,
// the menu options, the project options, the page status text and the states
// of the page, tree and clipboard actions. Pure fills from the settings and
// the current page; the panels' own handlers write changes back.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vlm {

class Dataset;
class TWebIni;

// ---- Language settings page.

// The pick lists of the page, in item order.
const std::vector<std::string>& BidiModeItems();        // "Left To Right", "Right To Left"
const std::vector<std::string>& TimeFormatItems();      // "24 hours", "12 hours"
const std::vector<std::string>& InnovaLanguageItems();  // "English" … "Polish"
const std::vector<std::string>& DefaultDateFormats();   // "mm/dd/yyyy" … "dd mmmm, yyyy"

struct LanguageSettingsState {
  int pageTag = -1;  // the language index the page's controls write
  bool encodingBarVisible = false;
  std::string siteName, slogan;
  bool unicode = true, koreanFont = false;
  int charsetItem = 0;  // CharsetChoices order
  int bidiItem = 0;
  bool tinyEditor = false;  // the TinyMCE combo shows, else the other editor's
  std::vector<std::string> tinyLanguages;
  int tinyItem = 0;
  int innovaItem = -1;     // -1: no selection
  int interfaceItem = -1;  // LanguageTable() row
  std::string htmlLanguage;
  int timeFormatItem = -1;
  std::string dateFormat;  // the combo's text; an entry of DefaultDateFormats() or the user's own
};

// The page for language Index (1 = the first language) of the project.
LanguageSettingsState BuildLanguageSettingsState(const TWebIni& settings, int languageIndex);
// The TinyMCE languages of the project (web/tiny_mce/langs/*.js cut at the
// first "."), "en" first when missing, and the item of the language's code.
void FillTinyLanguages(const TWebIni& settings, int languageIndex, std::vector<std::string>& items, int& item);
// A stored date format as the combo shows it.
std::string ShownDateFormat(const std::string& stored);

// ---- Menu options.

const std::vector<std::string>& SubmenuPositionItems();  // the four of the form
inline constexpr const char* kInsideMenusItem = "Inside Menus(as 3rd level)";

struct MenuOptionsState {
  bool collapsibleVisible = false, collapsible = false;
  bool animatedVisible = false, animated = false;
  bool detachableVisible = false, detachable = false;
  bool clickableVisible = false, clickable = false;
  bool submenuControlsEnabled = true;  // cmb_submenusPosition and combo_subsubAlign
  std::string formTheme, formLabelPosition;
  bool showFirstPage = true, hideIndexUrl = false;
  int subsubAlignItem = 0, pageHeaderAlignItem = 0;
  std::vector<std::string> pageHeaderItems;
  int pageHeaderItem = 0;
  std::vector<std::string> submenuPositionItems;
  int submenuPositionItem = 0;
  bool thirdLevelCollapsibleEnabled = false, thirdLevelCollapsible = false;
  bool subsubShowFirst = false;
};

// Options is the template's menu options field list. Two settings follow
// the template on the way: SPACESAVINGMENUS for a version-3 art template of
// type 2, USETEXTPHEADERS for an art template with page headers.
// CurrentPageHeaderItem is what the page header list selects now (-1 none).
MenuOptionsState BuildMenuOptionsState(TWebIni& settings, const std::string& options, int currentPageHeaderItem);

// ---- Project options.

struct ProjectOptionsState {
  std::string faviconFile;  // web/favicon.ico when it is there; empty hides the preview
  int iconSizeItem = 0;     // "16x16px", "32x32px"
  bool xmlSitemap = false;
  std::string siteUrl;  // trimmed
};
const std::vector<std::string>& IconSizeItems();
ProjectOptionsState BuildProjectOptionsState(const TWebIni& settings);

// ---- Page status text of the status bar.

struct PageStatusInput {
  int pageType = 0;
  std::string menuName;  // decoded
  int pageId = 0;
  std::string folder, fileName;
  int priority = 0;         // 1 to 10
  long long fileSize = -1;  // of web/<folder><file>; -1 when there is no such file
  std::string defaultIndexName;
};
std::string PageStatusText(const PageStatusInput& page);
// The input for the record Page stands on (Lookup finds main records).
PageStatusInput ReadPageStatus(Dataset& page, Dataset* lookup, const TWebIni& settings);

// ---- Action states.

// What one action gets; unset parts are left as they are.
struct ActionState {
  std::string objectName;
  std::optional<bool> enabled;
  std::optional<bool> visible;
  std::optional<std::string> caption;
};
using ActionStates = std::vector<ActionState>;

// The selected node of the page tree as the actions need it.
struct TreeSelection {
  bool selected = false;
  int level = 0;
  int image = -1;
};

struct PageActionsInput {
  int pageType = 0;
  TreeSelection node;
  int languageCount = 1;
};
ActionStates PageActionStates(const PageActionsInput& input);

struct TreeActionsInput : PageActionsInput {
  bool mysqlEnabled = false;
  bool archived = false;                  // action_archivepage's check mark
  bool duplicateLanguageVisible = false;  // act_web_sub_duplicateLanguage shown
};
// The page actions first, then the tree's.
ActionStates TreeActionStates(const TreeActionsInput& input);

struct ClipboardActionsInput {
  bool projectBound = false;
  bool editorExists = false;
  bool hasSelection = false;
  bool canPaste = false;
};
ActionStates ClipboardActionStates(const ClipboardActionsInput& input);

}  // namespace vlm
