/*
 * Joins the special pages' settings panel to the main window's ribbon. Loading a page first gives
 * the panel its settings, then tells it which kind of page to show; the panel reaches the ribbon
 * only through the host, which inserts a lent page and takes it out again while keeping a sensible
 * tab active. The window's ribbon has to outlive all of this, since the host holds it by
 * reference. The label editor at the end stands apart: it converts its texts between UTF-8 and the
 * request's charset.
 */
#include "program/gui/special_settings_tab.h"

#include <string>

#include "foundation/core/web/charsets.h"
#include "platform/codepage/codepage.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/pages/page_types.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/gui/settings_panel/settings_panel.h"
#include "specialpages/gui/values_editor/values_editor_dialog.h"

namespace vlm {
namespace {

constexpr int kSettingsTabIndex = 2;

// The blog or photoblog that owns a view page: the tree node above the selected one.
int SelectedPageOwner() {
  TWeb_Tree* tree = MainWebTree();
  const PageTreeNode* node = tree ? tree->View().Selected() : nullptr;
  // Gives 0 without a tree, a selection or a parent node.
  return node && node->parent ? node->parent->tag : 0;
}

}  // namespace

// Moves the lent page in and out of the ribbon; the template tab follows
// it, and the tab that was active stays so by its position, except that
// the template tab stays active wherever it goes.
class SpecialSettingsTab::Host : public sp_panel::SettingsTabHost {
 public:
  explicit Host(RibbonBar& ribbon) : ribbon_(ribbon) {}

  void LendPage(QWidget* page, const QString& caption) override {
    // Both are read before the insertion, which moves the tabs from index 2 on one place along.
    const int active = ribbon_.CurrentIndex();
    const bool templateActive = ribbon_.CurrentPage() == "Project Template";
    ribbon_.InsertPage(kSettingsTabIndex, page, caption);
    if (templateActive)
      ribbon_.ShowPage("Project Template");
    else
      ribbon_.SetCurrentIndex(active);
  }

  void TakePage(QWidget* page) override {
    const int active = ribbon_.CurrentIndex();
    const bool templateActive = ribbon_.CurrentPage() == "Project Template";
    // A page that was not in the ribbon moved nothing, so the active tab is left alone.
    if (!ribbon_.TakePage(page)) return;
    if (templateActive)
      ribbon_.ShowPage("Project Template");
    else
      ribbon_.SetCurrentIndex(active == 3 ? 0 : active);
  }

 private:
  RibbonBar& ribbon_;
};

// The panel is given the host by reference, so host_ must stay declared before panel_.
SpecialSettingsTab::SpecialSettingsTab(MainWindow& window)
    : host_(std::make_unique<Host>(window.Ribbon())),
      panel_(std::make_unique<sp_panel::SettingsPanel>(*host_, &window)) {}

// The panel goes first, while the host it refers to still exists.
SpecialSettingsTab::~SpecialSettingsTab() { panel_.reset(); }

void SpecialSettingsTab::Load(int pageType, int pageId, const std::string& fileName, const std::string& folder,
                              int languageIndex, int charset) {
  // View pages load settings too, and only they pass an owner's id; the others pass 0.
  const bool viewPage = pageType == page_type::kBlogEntry || pageType == page_type::kPhotoblogEntry;
  if (sp_panel::PageForKind(pageType) || viewPage)
    panel_->LoadSettings({.pageType = pageType,
                          .pageId = pageId,
                          .charset = charset,
                          .languageIndex = languageIndex,
                          .folder = folder,
                          .file = fileName,
                          .ownerPageId = viewPage ? SelectedPageOwner() : 0});
  panel_->ShowPages(pageType);
}

// Unchanged settings are not written, so false can also mean that there was nothing to save.
bool SpecialSettingsTab::Save() { return panel_->State().Changed() && panel_->SaveSettings(); }

void SpecialSettingsTab::Close() { panel_->Close(); }

std::string EditLabelSetInUtf8(const LabelSetRequest& request, QWidget* parent) {
  const bool utf8 = request.charset == kUtf8Charset;
  // The 0 for UTF-8 is never used: both conversions below run only for other charsets.
  const int codePage = utf8 ? 0 : CharsetToCodePage(request.charset);
  sp_panel::LabelSetEdit edit;
  edit.presetFile = request.definitionFile;
  edit.labelSetFile = request.languageSetFile;
  edit.keysSection = request.keySection;
  edit.initialValues = utf8 ? request.value : codepage::FromUtf8(request.value, codePage);
  edit.languageIndex = request.languageIndex;
  edit.charset = request.charset;
  const std::string answer = sp_panel::EditLabelSet(edit, parent);
  return utf8 ? answer : codepage::ToUtf8(answer, codePage);
}

}  // namespace vlm
