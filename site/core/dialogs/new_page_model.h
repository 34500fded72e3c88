// The "New Page" dialog without its window: the kind, layout, names, folder
// and place of a new page, the dialog's own copy of the page tree, and adding
// the page through the operations module.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "site/core/dialogs/new_page_kinds.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

class TWebIni;

// What adding a page asks of the rest of the program; the defaults act on
// the open project.
class NewPageServices {
 public:
  virtual ~NewPageServices() = default;
  virtual int CreatePage(const NewPageRequest& request);
  // The new special page's generator writes its first output.
  virtual void GenerateFirstOutput(int pageType);
  // A view page was added under the new blog or photoblog: the settings
  // tab's "Linked to" list shows it.
  virtual void ViewPageAdded();
  // The sitemap menu file of the language, after pages were added.
  virtual void RewriteSitemapIni(const std::string& language);
  // The folder choices of the main window are filled anew.
  virtual void RefreshMainFolderList() {}
  // "Add Language" on the main tree; "Duplicate Language" of the language
  // selected in the dialog's tree (which gets the new language's node).
  virtual void AddLanguage();
  virtual void DuplicateLanguage(TWeb_Tree& dialogTree);
};

class NewPageModel {
 public:
  // Folders: the page-folder choices ("--root--" among them). MainTree is
  // copied with its selection.
  NewPageModel(TWebIni& settings, std::vector<std::string> folders, const PageTree& mainTree,
               NewPageServices& services);
  ~NewPageModel();

  // FormShow: selects "Blank Page", then the preset kind when listed.
  void Show(int presetKind, const std::string& presetLayout = "");

  const std::vector<PageKindItem>& Kinds() const { return kinds_; }
  int KindItem() const { return kindItem_; }
  int KindCode() const;
  void SelectKind(int item);

  // Typing marks a box as the user's: later kind changes leave it alone.
  // A typed page name gives the file name, until the user types one.
  void TypePageName(const std::string& text);
  void TypeFileName(const std::string& text);
  // The file name as the box keeps it: a-z, 0-9, "-", "." and "_", capitals lowered.
  static std::string FilterFileName(const std::string& text);

  std::string pageName, fileName, folder, menu;
  std::vector<std::string> folders;
  bool fileNameEnabled = true, folderEnabled = true, kindEnabled = true, okEnabled = false;
  std::string caption;

  const std::vector<std::string>& Layouts() const { return layouts_; }
  int LayoutItem() const { return layoutItem_; }
  std::string Layout() const;
  void SelectLayout(int item);
  void StepLayout(bool forward);
  // The preview picture and its description for the selected layout.
  std::string PreviewPicture() const;
  std::string Description() const;

  // The dialog's tree: a click on a node that cannot take a page is refused.
  PageTree& Tree() { return tree_; }
  TWeb_Tree& WebTree() { return *webTree_; }
  bool ClickNode(PageTreeNode* node);
  // After the tree's selection changed.
  void PlaceChanged();
  static bool ShowsNoCursor(int icon);

  // Adds a language through the main tree and copies it again.
  void AddLanguage();
  void DuplicateLanguage() { services_.DuplicateLanguage(*webTree_); }

  // A typed menu name that is also a folder selects that folder.
  void MenuTyped(const std::string& text);
  // "Add Menu Item" and a typed new menu: false when refused.
  bool AddMenu(const std::string& name);
  // "New folder?": a plain name created under web/; false when refused.
  bool AddFolder(const std::string& answer);

  // "Ok" (ok true) and "Add More": the new W_ID, 0 when nothing was added.
  int AddPage(bool ok);
  // Cancel after pages were added rewrites the sitemap menu file.
  void Cancel();
  bool SubpageAdded() const { return subpageAdded_; }

 private:
  bool SavedLayoutsItem() const;
  bool MenuSplitterItem() const;
  void SelectFolder(const std::string& name);
  void ReloadMenuNames(const std::string& language);
  PageTreeNode* EnsureMenuNode(const std::string& name);
  void AddDetailPage(const std::string& suffix, int detailType);

  TWebIni& settings_;
  NewPageServices& services_;
  const PageTree& mainTree_;
  bool placeAccepted_ = true;
  std::vector<PageKindItem> kinds_;
  int kindItem_ = 0;
  std::vector<std::string> layouts_;
  int layoutItem_ = -1;
  std::string presetLayout_;
  bool pageNameEdited_ = false, fileNameEdited_ = false;
  std::string language_;
  std::vector<std::string> menuNames_;
  std::string prefsText_;
  std::string siteLanguages_;
  bool pagesAdded_ = false, subpageAdded_ = false;
  PageTree tree_;
  std::unique_ptr<TWeb_Tree> webTree_;
};

}  // namespace vlm
