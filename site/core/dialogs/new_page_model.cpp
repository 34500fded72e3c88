/*
 * Holds the state of the New Page dialog and turns it into a page. SelectKind derives the proposed
 * names, the layouts and the enabled boxes from the kind, while PlaceChanged derives language,
 * menu and caption from the selected tree node; both recompute okEnabled from the shared
 * placeAccepted_ and layouts_. AddPage checks that state, has NewPageServices create the page and
 * then brings the dialog's own tree copy up to date. Show has to run after construction, because
 * it makes the first selection and loads the text that Description searches.
 */
#include "site/core/dialogs/new_page_model.h"

#include <algorithm>
#include <utility>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/codepage/codepage.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/pages/page_by_file_name.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/linked_views_refill.h"
#include "site/core/ports/page_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/menu_update.h"

namespace vlm {
namespace {

constexpr const char* kRefusedPlace = "Special Pages cannot be used as parent for subpage!";
constexpr const char* kMySqlNeeded =
    "This page requires MySql support enabled on your server! Please define Mysql Settings first!";

bool HasText(const std::vector<std::string>& list, const std::string& text) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& item) { return SameTextAscii(item, text); });
}

std::string FirstExisting(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths)
    if (IsFile(path)) return path;
  return {};
}

}  // namespace

int NewPageServices::CreatePage(const NewPageRequest& request) {
  // With no open project or no operations module the result is 0, which AddPage reads as "nothing
  // added".
  TProject* project = Project();
  return project && project->webModule ? project->webModule->CreatePage(request) : 0;
}

void NewPageServices::GenerateFirstOutput(int pageType) { specialPageServices().GenerateFirstOutput(pageType); }

void NewPageServices::ViewPageAdded() { RefillLinkedViews(); }

void NewPageServices::RewriteSitemapIni(const std::string& language) {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  if (WebIni()) vlm::RewriteSitemapIni(language, *WebIni());
}

void NewPageServices::AddLanguage() {
  TProject* project = Project();
  if (project && project->webModule && MainWebTree()) MainWebTree()->AddLanguage(*project->webModule);
}

void NewPageServices::DuplicateLanguage(TWeb_Tree& dialogTree) {
  std::string names;
  if (TProject* project = Project()) project->DuplicateLanguage(&dialogTree, names);
}

NewPageModel::NewPageModel(TWebIni& settings, std::vector<std::string> folderList, const PageTree& mainTree,
                           NewPageServices& services)
    : folders(std::move(folderList)), settings_(settings), services_(services), mainTree_(mainTree) {
  const TVLMIni* app = VlmIni();
  kinds_ = BuildPageKinds(settings.MYSQL_ENABLED, app ? app->wizardPageTypes : std::string());
  // Done before Show first lists layouts, so that this preset is not among them.
  DeleteFiles(PageLayoutFolder() + "editable_page.r20");
  // webTree_ works on tree_, so tree_ has to outlive it. The header declares tree_ first, and
  // members are destroyed in reverse order.
  webTree_ = std::make_unique<TWeb_Tree>(tree_, true);
  // Copied before the handler below is chained, so PlaceChanged does not run during construction;
  // Show calls it once the kind is set.
  webTree_->CopyFrom(mainTree);
  // The place is taken first, then the main tree's handler moves the table.
  auto followTable = tree_.onSelectionChanged;
  tree_.onSelectionChanged = [this, followTable] {
    PlaceChanged();
    if (followTable) followTable();
  };
}

NewPageModel::~NewPageModel() = default;

void NewPageModel::Show(int presetKind, const std::string& presetLayout) {
  // Stored before SelectKind, which looks for it among the new layouts. The folder also comes
  // first, because the proposed file name is made for that folder.
  presetLayout_ = presetLayout;
  SelectFolder("--root--");
  SelectKind(0);
  if (presetKind > 0) {
    const auto found =
        std::find_if(kinds_.begin(), kinds_.end(), [&](const PageKindItem& kind) { return kind.code == presetKind; });
    // A preset that is not listed passes -1, which SelectKind turns into item 0, "Blank Page".
    SelectKind(found == kinds_.end() ? -1 : static_cast<int>(found - kinds_.begin()));
  }
  bool failed = false;
  prefsText_ = TryLoadTextFile(ProgramFolder() + "wizard/prefs.xml", failed);
  PlaceChanged();
}

int NewPageModel::KindCode() const {
  if (kindItem_ < 0 || kindItem_ >= static_cast<int>(kinds_.size())) return 0;
  // Lifts a separator's -1 to 0, so callers can treat the result as a page type.
  return std::max(0, kinds_[kindItem_].code);
}

// Both tests count from the end of kinds_, since the number of items before them varies with MySQL
// and the wizard titles.
bool NewPageModel::SavedLayoutsItem() const { return kindItem_ == static_cast<int>(kinds_.size()) - 2; }
bool NewPageModel::MenuSplitterItem() const { return kindItem_ == static_cast<int>(kinds_.size()) - 1; }

void NewPageModel::SelectKind(int item) {
  layouts_.clear();
  // Separators and positions outside the list fall back to "Blank Page", so kindItem_ can be used
  // as an index afterwards.
  if (item < 0 || item >= static_cast<int>(kinds_.size()) || kinds_[item].code < 0) item = 0;
  kindItem_ = item;
  const int code = kinds_[item].code;
  fileNameEnabled = !IsFileNameFixedKind(code);
  const std::string proposal = ProposedPageName(kinds_[item].caption, code, SavedLayoutsItem());
  if (!pageNameEdited_) pageName = proposal;
  // The "Saved (Blank) Page Layouts" item proposes no name, so an untouched box shows "newpage"
  // there.
  if (Trim(pageName).empty()) pageName = "newpage";
  // A kind with a fixed file name empties the box, even one the user typed in. AddPage then builds
  // the name from the page name.
  if (!fileNameEnabled)
    fileName.clear();
  else if (!fileNameEdited_)
    fileName = MakePageFileName(dm().tabWeb_clone, folder, pageNameEdited_ ? pageName : proposal);

  // The saved item asks with code 1 instead of its own code, which gives it the .r01 presets plus
  // the saved .r00 files, sorted.
  layouts_ = LayoutsForKind(SavedLayoutsItem() ? 1 : code, SavedLayoutsItem());
  const auto preset = std::find(layouts_.begin(), layouts_.end(), presetLayout_);
  // The preset layout wins in whichever kind lists it; otherwise the first layout is selected. -1
  // stands for an empty list, and Layout() depends on that.
  layoutItem_ = layouts_.empty() ? -1 : preset != layouts_.end() ? static_cast<int>(preset - layouts_.begin()) : 0;

  folderEnabled = !IsFolderFixedKind(code);
  if (!folderEnabled) SelectFolder("documents");
  // A menu splitter has no layout to choose, so it is exempt from the layout rule. PlaceChanged
  // applies the same rule, because a new place can change the answer as well; keep the two in
  // step.
  okEnabled = placeAccepted_ && (!layouts_.empty() || code == page_type::kMenuSplitter);
}

std::string NewPageModel::FilterFileName(const std::string& text) {
  std::string kept;
  for (char c : text) {
    // Characters outside the set are dropped, not replaced: "My Page 2.HTML" becomes
    // "mypage2.html". Bytes of non-ASCII letters go too, so a name written wholly in them ends up
    // empty.
    const char lower = AsciiLowerChar(c);
    if ((lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_')
      kept.push_back(lower);
  }
  return kept;
}

void NewPageModel::TypePageName(const std::string& text) {
  pageName = text;
  pageNameEdited_ = true;
  // A file name the user left alone follows the page's name.
  if (!fileNameEnabled || fileNameEdited_) return;
  // An empty result keeps the former file name instead of clearing the box.
  if (std::string followed = MakePageFileName(dm().tabWeb_clone, folder, text); !followed.empty())
    fileName = std::move(followed);
}

void NewPageModel::TypeFileName(const std::string& text) {
  fileName = FilterFileName(text);
  fileNameEdited_ = true;
}

std::string NewPageModel::Layout() const { return layoutItem_ >= 0 ? layouts_[layoutItem_] : std::string(); }

void NewPageModel::SelectLayout(int item) {
  layoutItem_ = item >= 0 && item < static_cast<int>(layouts_.size()) ? item : layoutItem_;
}

void NewPageModel::StepLayout(bool forward) {
  const int count = static_cast<int>(layouts_.size());
  if (count == 0) return;
  // Going back adds count - 1 so that the sum stays positive for the remainder. With 5 layouts,
  // back from 0 gives 4 % 5 = 4, and forward from 4 gives 5 % 5 = 0.
  layoutItem_ = ((layoutItem_ < 0 ? 0 : layoutItem_) + (forward ? 1 : count - 1)) % count;
}

std::string NewPageModel::PreviewPicture() const {
  // A picture beside the preset, .gif before .jpg, is preferred to the one in the icon folder.
  // With none of them, or with no layout, a general picture is shown.
  const std::string base = RemoveFileExt(Layout());
  const std::string icons = WizardIconFolder();
  std::string found;
  if (!base.empty())
    found =
        FirstExisting({PageLayoutFolder() + base + ".gif", PageLayoutFolder() + base + ".jpg", icons + base + ".jpg"});
  if (!found.empty()) return found;
  return icons + (MenuSplitterItem() ? "menusplitter.jpg" : "userdefined.jpg");
}

std::string NewPageModel::Description() const {
  const std::string layout = Layout();
  std::string text;
  if (!layout.empty()) {
    const std::size_t at = FindAsciiNoCase(prefsText_, "id=\"" + layout);
    if (at != std::string::npos) {
      const std::size_t end = prefsText_.find("/>", at);
      // Cut down to the one element, so that a layout without an info attribute does not pick up
      // the text of the next one.
      const std::string item = prefsText_.substr(at, end == std::string::npos ? std::string::npos : end - at);
      text = ExtractBetween(item, "info=\"", "\"");
    }
  } else if (MenuSplitterItem()) {
    text = "Add menu splitter to split menus into menu sections";
  }
  text = ReplaceAll(text, "&amp;", "and");
  return text.empty() ? RemoveFileExt(layout) : text;
}

bool NewPageModel::ShowsNoCursor(int icon) { return icon != 4 && !IsPlaceIcon(icon); }

bool NewPageModel::ClickNode(PageTreeNode* node) {
  // A refused click leaves the selection, and with it the language and menu, as it was.
  if (!node || !IsPlaceIcon(node->image)) return false;
  tree_.Select(node);
  return true;
}

void NewPageModel::ReloadMenuNames(const std::string& language) {
  menuNames_.clear();
  // Takes the direct children with the menu image, leaving out anything else under the language.
  // AddMenu tests new names against this list.
  if (const PageTreeNode* node = webTree_->FindLanguageNode(language))
    for (const auto& child : node->children)
      if (child->image == tree_image::kMenu) menuNames_.push_back(child->text);
}

void NewPageModel::PlaceChanged() {
  const PageTreeNode* node = tree_.Selected();
  const std::string language = TWeb_Tree::GetLanguageNameOf(node);
  // Reloaded when the language differs, so the comparison has to come before language_ is
  // overwritten.
  if (language != language_) ReloadMenuNames(language);
  language_ = language;
  menu = TWeb_Tree::GetMenuNameOf(node);
  // With nothing selected, the caption and the enabled states keep their last values.
  if (!node) return;
  // Any other place, a click could not have chosen: a special page was
  // selected in the main tree when the dialog opened.
  placeAccepted_ = node->image == tree_image::kLanguage || IsPlaceIcon(node->image);
  kindEnabled = placeAccepted_;
  const std::string place = "/" + language_ + "/" + menu + "/";
  // A level 2 node is a page and becomes the parent. At level 3 the node is itself a subpage, so
  // its parent is named, and AddPage places the new page beside it.
  const int level = node->Level();
  if (!placeAccepted_)
    caption = kRefusedPlace;
  else if (level == 2)
    caption = "Add page as subpage of: " + place + node->text + "/";
  else if (level == 3)
    caption = "Add page as subpage of: " + place + node->parent->text + "/";
  else
    caption = "Add page in category: " + place;
  okEnabled = placeAccepted_ && (!layouts_.empty() || KindCode() == page_type::kMenuSplitter);
}

void NewPageModel::AddLanguage() {
  services_.AddLanguage();
  webTree_->CopyFrom(mainTree_);
}

void NewPageModel::SelectFolder(const std::string& name) {
  // A folder missing from the choices is appended, so the selected folder is also one of the
  // listed ones. "documents" for the folder-fixed kinds may arrive this way.
  if (std::find(folders.begin(), folders.end(), name) == folders.end()) folders.push_back(name);
  folder = name;
}

void NewPageModel::MenuTyped(const std::string& text) {
  menu = text;
  if (std::find(folders.begin(), folders.end(), text) != folders.end()) folder = text;
}

PageTreeNode* NewPageModel::EnsureMenuNode(const std::string& name) {
  PageTreeNode* language = webTree_->FindLanguageNode(language_);
  if (!language) language = webTree_->AddLanguageNode(language_);
  // Adds a menu node without looking for one of the same name; callers have to rule that out
  // first.
  return webTree_->AddChildNode(language, name, tree_image::kMenu);
}

bool NewPageModel::AddMenu(const std::string& typed) {
  const std::string name = Trim(typed);
  if (name.empty()) return false;
  if (HasText(menuNames_, name)) {
    ShowMessage("Menu with same name already exists!");
    return false;
  }
  // Added by hand, because the list is otherwise refilled on a change of language and would miss
  // this menu.
  menuNames_.push_back(name);
  std::string folderName = MakeLowerId(LowerAscii(name));
  // A name reduced to nothing but underscores makes no usable folder, so none is offered.
  if (folderName.find_first_not_of('_') == std::string::npos) folderName.clear();
  if (!folderName.empty() && std::find(folders.begin(), folders.end(), folderName) == folders.end() &&
      AskYesNo("Create new folder [" + folderName + "]?"))
    AddFolder(folderName);
  // Reached whether or not the folder was wanted: declining it still creates the menu.
  tree_.Select(EnsureMenuNode(name));
  return true;
}

bool NewPageModel::AddFolder(const std::string& answer) {
  const std::string name = LowerAscii(Trim(answer));
  if (name.empty()) return false;
  // Checked before the name becomes part of a path under web/.
  if (!IsPlainFolderName(name)) {
    ShowMessage("Folder name is not valid!");
    return false;
  }
  EnsureFolder(settings_.ProjectFolder() + "web/" + name + "/");
  if (std::find(folders.begin(), folders.end(), name) == folders.end()) folders.push_back(name);
  // Plain byte order keeps "--root--" ahead of names that start with a letter or digit, as "-"
  // sorts before both.
  std::sort(folders.begin(), folders.end());
  folder = name;
  services_.RefreshMainFolderList();
  return true;
}

void NewPageModel::AddDetailPage(const std::string& suffix, int detailType) {
  // The detail page reuses the layout's base name: with suffix ".r148", "blue.r05" looks for
  // "blue.r148". Without such a file no detail page is added.
  const std::string preset = RemoveFileExt(Layout()) + suffix;
  TWeb_Tree* main = MainWebTree();
  if (!main || !IsFile(PageLayoutFolder() + preset)) return;
  // The parent is the page selected in the main tree at this moment, not the place chosen in the
  // dialog, so this has to follow the CreatePage call for the main page.
  const PageTreeNode* parent = main->View().Selected();
  if (!parent) return;
  NewPageRequest detail;
  detail.language = main->GetSelectedLanguageName();
  detail.menu = main->GetSelectedMenuName();
  detail.name = "posts";
  detail.folder = folder;
  detail.contentTemplate = preset;
  detail.pageType = detailType;
  detail.menuLevel = 2;
  detail.parentId = parent->tag;
  if (services_.CreatePage(detail) != 0) services_.ViewPageAdded();
}

int NewPageModel::AddPage(bool ok) {
  // Read first, before a message box can open and the user let go of the key. Shift hides the new
  // page in the menu.
  const bool shift = IsKeyDown(keyState().GetKeyState(VK_SHIFT));
  // A page from a saved layout is created as a normal page, type 0.
  const int code = kindItem_ == 0 || SavedLayoutsItem() ? 0 : KindCode();
  if (IsHostNeedingKind(code) && Trim(settings_.MYSQLHOST).empty()) {
    ShowMessage(kMySqlNeeded);
    return 0;
  }
  pagesAdded_ = true;
  int pageType = code;
  // For wizard kinds the layout's extension decides the stored type: "team.r21" gives 21. An
  // extension of 0 or without a number keeps the kind's own code.
  if (code >= page_type::kFirstPageTemplate) {
    const std::string layout = Layout();
    const std::size_t at = FindAsciiNoCase(layout, ".r");
    if (at != std::string::npos)
      if (const int type = ParseInt(layout.substr(at + 2), 0); type != 0) pageType = type;
  }
  const std::string project = settings_.ProjectFolder();
  if (IsHostNeedingKind(code)) CopyFileTo(ProgramFolder() + "plugins/htmlcode.jpg", project + "images/htmlcode.jpg");

  // Asked before CreatePage, while the settings still show whether the language was there; the
  // answer chooses the tree update further down.
  const bool newLanguage = settings_.GetLanguageIndex(codepage::Utf8ToUtf16(language_)) <= 0;
  std::string name = Trim(fileName).empty() ? FilterFileName(LowerAscii(pageName)) : fileName;
  // A taken name is swapped for a MakePageFileName proposal and tested again. Menu splitters skip
  // the check.
  if (code != page_type::kMenuSplitter && FindPageIdByFileName(dm().tabWeb_clone, name, folder) != 0) {
    name = MakePageFileName(dm().tabWeb_clone, folder, name);
    if (FindPageIdByFileName(dm().tabWeb_clone, name, folder) != 0)
      ShowMessage("File name \"" + name + "\" already exists in directory \"" + folder + "\" !");
  }
  if (language_.empty()) {
    ShowMessage("Please select language!");
    return 0;
  }
  if (Trim(menu).empty()) {
    ShowMessage("Please select category!");
    return 0;
  }
  if (menu != TWeb_Tree::GetMenuNameOf(tree_.Selected())) {
    // Copied, because selecting a node runs PlaceChanged, which overwrites menu.
    const std::string wanted = menu;
    PageTreeNode* node = TWeb_Tree::FindChildNode(webTree_->FindLanguageNode(language_), wanted);
    if (node)
      tree_.Select(node);
    else if (!AddMenu(wanted))
      return 0;
  }

  // Read after the menu step above, which may have moved the selection.
  const PageTreeNode* place = tree_.Selected();
  const int level = place ? place->Level() : 1;
  int parentId = 0;
  if (code != page_type::kMenuSplitter && level == 2) parentId = place->tag;
  // The tree goes no deeper by hand: on a subpage whose parent has tag 7, the new page also gets
  // parent 7. Its type is reset to 0, so the switch below generates nothing for it.
  if (code != page_type::kMenuSplitter && level == 3) {
    parentId = place->parent->tag;
    pageType = 0;
  }
  settings_.ClearMenuRefresh();
  if (parentId != 0) subpageAdded_ = true;

  NewPageRequest request;
  request.language = language_;
  request.menu = menu;
  request.name = pageName;
  request.fileName = name;
  request.folder = folder;
  request.contentTemplate = Layout();
  request.pageType = pageType;
  // 0 is a page directly in the menu and 1 a subpage; AddDetailPage uses 2.
  request.menuLevel = parentId != 0 ? 1 : 0;
  request.parentId = parentId;
  request.hiddenInMenu = shift;
  const int pageId = services_.CreatePage(request);
  if (pageId == 0) return 0;

  // A new language calls for a fresh copy of the main tree. Otherwise one node is added and the
  // rest of the dialog's tree is left alone.
  if (newLanguage) {
    webTree_->CopyFrom(mainTree_);
  } else {
    PageTreeNode* parent = parentId != 0 ? webTree_->FindNodeById(parentId)
                                         : TWeb_Tree::FindChildNode(webTree_->FindLanguageNode(language_), menu);
    if (parent) webTree_->AddPageNode(parent, pageName, {.pageType = pageType, .pageId = pageId, .inMenu = !shift});
  }

  switch (pageType) {
    case page_type::kOnlineEditable:
    case page_type::kCalendar:
    case page_type::kGuestbook:
    case page_type::kSurvey: services_.GenerateFirstOutput(pageType); break;
    case page_type::kBlog:
    case page_type::kPodcast:
      services_.GenerateFirstOutput(pageType);
      AddDetailPage(".r148", page_type::kBlogEntry);
      break;
    case page_type::kPhotoblog:
      services_.GenerateFirstOutput(pageType);
      AddDetailPage(".r150", page_type::kPhotoblogEntry);
      break;
    case page_type::kMenuSplitter:
      if (TWeb_Tree* main = MainWebTree())
        main->SelectPageById(TWeb_Tree::GetFirstChildIdOf(main->FindLanguageNode(language_), menu));
      break;
    default: break;
  }
  // "Add More" passes false and leaves the sitemap file to a later Ok or Cancel, so a run of pages
  // does not rewrite it each time.
  if (ok) services_.RewriteSitemapIni(language_);
  return pageId;
}

void NewPageModel::Cancel() {
  if (pagesAdded_) services_.RewriteSitemapIni(language_);
}

}  // namespace vlm
