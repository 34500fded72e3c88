/*
 * Runs a modal drop-down over a copied page tree and turns the node the user picks into a link.
 * The two free functions at the end drive it: they set the mode, read the edited page, fill the
 * tree, run the dialog and ask for the link only after it was accepted. The picker's state is what
 * the steps share, as the pick filter, the selection callback, the preselection and the link
 * building all work on it. Mode flags and the current page must therefore be set before FillTree.
 */
#include "properties/gui/link_picker/internal_link_picker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "content/core/links/hidden_layers.h"
#include "content/core/links/url_properties.h"
#include "editor/core/api/active_editor.h"
#include "editor/core/api/editor.h"
#include "foundation/core/text/search/extract.h"
#include "generation/core/bookmarks/bookmarks_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/gui/drop_down_form.h"
#include "site/gui/page_tree_view.h"

namespace vlm::props {

// controller_ is built on tree_, which the class declares first and so constructs first.
Tdl_IntHyperlink::Tdl_IntHyperlink(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), controller_(tree_, false) {
  setObjectName("Tdl_IntHyperlink");
  setWindowTitle("Internal Link");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  TreeFields_url = new PageTreeView(tree_, this);
  TreeFields_url->setObjectName("TreeFields_url");
  const QFontMetrics metrics = fontMetrics();
  TreeFields_url->setMinimumSize(metrics.averageCharWidth() * 40, metrics.height() * 20);
  column->addWidget(TreeFields_url);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btn_add = new QPushButton("OK", this);
  btn_add->setObjectName("btn_add");
  btn_add->setEnabled(false);
  SpeedButton1 = new QPushButton("Cancel", this);
  SpeedButton1->setObjectName("SpeedButton1");
  buttons->addWidget(btn_add);
  buttons->addWidget(SpeedButton1);
  column->addLayout(buttons);

  // A refused node never gets to tree_.Select here, so the former selection stays.
  TreeFields_url->pickFilter = [this](PageTreeNode* node) {
    if (!LinkPickerAllows(state, *node)) return false;
    tree_.Select(node);
    return true;
  };
  // Each selected node is passed on to state, where the link building finds its data later. With
  // nothing selected state is left alone and OK is switched off.
  tree_.onSelectionChanged = [this] {
    if (const PageTreeNode* node = tree_.Selected()) LinkPickerSelected(state, *node);
    btn_add->setEnabled(tree_.Selected() != nullptr);
  };
  connect(TreeFields_url, &QAbstractItemView::doubleClicked, this, [this] {
    if (tree_.Selected()) accept();
  });
  connect(btn_add, &QPushButton::clicked, this, &QDialog::accept);
  connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
}

Tdl_IntHyperlink::~Tdl_IntHyperlink() {
  // Cleared first, because the callback uses state and btn_add and must not run while the dialog
  // is being taken apart.
  tree_.onSelectionChanged = nullptr;
  delete TreeFields_url;  // it refers to the tree, which goes before the dialog's children
}

void Tdl_IntHyperlink::LoadCurrentPage(Dataset& pages) {
  // Without a current record state keeps the values it had.
  if (!pages.Active() || pages.IsEmpty()) return;
  state.CurrentPageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  state.CurrentPageId = pages.FieldByName("W_ID").AsInteger();
  state.CurrentFolder = GetPageFolder(pages, true);
}

// The vlm:: prefix is needed: inside the class the bare name finds this method, which takes no
// argument. GetSelectedLink below does the same.
void Tdl_IntHyperlink::ListPageProtection() { state.ProtectionList = vlm::ListPageProtection(dm().tabWeb); }

void Tdl_IntHyperlink::FillTree() {
  // Without a main tree no pages are copied, but the bookmarks and admin links are still added.
  if (TWeb_Tree* main = MainWebTree()) controller_.CopyFrom(main->View());
  tree_.BeginUpdate();
  const editor::IEditor* editing = editor::ActiveEditor();
  if (state.CurrentPageId > 0 && !state.FeedMode && editing)  // a layer publishes no feed
    AddHiddenDivNodes(controller_, state.CurrentPageId, ListHiddenDivs(editing->document()));
  AddBookmarkNodes(controller_, ReadBookmarks(state.MobileBookmarks));
  AddAdminLinkNodes(controller_);
  tree_.EndUpdate();
  // Drops any selection left from the filling, so that the preselection starts from none.
  tree_.Select(nullptr);
  PreselectLinkPickerNode(state, controller_);
}

std::string Tdl_IntHyperlink::GetSelectedLink(bool randomizer, int& pageId) {
  return vlm::GetSelectedLink(state, dm(), tree_.Selected(), randomizer, pageId);
}

void Tdl_IntHyperlink::keyPressEvent(QKeyEvent* event) {
  // Enter ends with OK even without a picked node (the link is then empty).
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Handled here because QDialog would press the default button, which does nothing while OK is
    // disabled.
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool SelectInternalLink(QWidget* owner, QWidget* anchor, bool mobile, bool randomizer, TM_Url_properties& urlProps,
                        QString& link, QString& caption) {
  Tdl_IntHyperlink picker(owner);
  picker.state.PageLinkMode = true;
  picker.LoadCurrentPage(dm().tabWeb);
  picker.state.MobileBookmarks = mobile;
  const std::string current = link.toStdString();
  if (current.find("%SITE_LANGUAGE(") == std::string::npos) {
    // A link without a page starts on the edited page: with LinkId 0 and current page 12, page 12
    // is preselected.
    picker.state.SelectedPageId = urlProps.LinkId != 0 ? urlProps.LinkId : picker.state.CurrentPageId;
    if (const size_t hash = current.find('#'); hash != std::string::npos) {
      const std::string anchorName = current.substr(hash + 1);
      // The name ends at the first space: "a.htm#top x" gives "top". Without a space all of the
      // rest is taken.
      picker.state.BookmarkName = anchorName.substr(0, anchorName.find(' '));
    }
  } else {
    picker.state.PreselectLanguage = ExtractBetween(current, "%SITE_LANGUAGE(", ")%");
  }
  picker.FillTree();
  picker.adjustSize();
  if (anchor) PositionDropDownForm(*anchor, picker);
  if (picker.exec() != QDialog::Accepted) return false;
  // Starts from the present page, so the record keeps it if the call does not set another.
  int pageId = urlProps.LinkId;
  const std::string picked = picker.GetSelectedLink(randomizer, pageId);
  // Enter without a picked node ends here and counts as no choice. The record, the link and the
  // caption are written only below this point.
  if (picked.empty()) return false;
  urlProps.LinkId = pageId;
  link = QString::fromStdString(FinishPickedLink(picker.state, picked));
  caption = QString::fromStdString(picker.state.NodeCaption);
  return true;
}

std::string SelectInternalFeed(QWidget* owner, QWidget* anchor) {
  Tdl_IntHyperlink picker(owner);
  // Set before FillTree, which leaves out the hidden layers in this mode.
  picker.state.FeedMode = true;
  picker.LoadCurrentPage(dm().tabWeb);
  picker.FillTree();
  picker.adjustSize();
  if (anchor) PositionDropDownForm(*anchor, picker);
  if (picker.exec() != QDialog::Accepted) return "";
  // Only the link is wanted; the page id is received and dropped.
  int pageId = 0;
  return picker.GetSelectedLink(false, pageId);
}

}  // namespace vlm::props
