// "Internal Link": a small drop-down form over a copy of the page tree, with
// the edited page's hidden layers, the project's bookmarks and the admin
// links of online-editable pages added, that turns the node the user picks
// into a link as seen from the edited page.
#pragma once
#include <QDialog>
#include <QString>
#include <string>

#include "properties/core/links/link_picker.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"

class QPushButton;

namespace vlm {

class Dataset;
class PageTreeView;
class TM_Url_properties;

namespace props {

class Tdl_IntHyperlink : public QDialog {
  Q_OBJECT

 public:
  explicit Tdl_IntHyperlink(QWidget* owner);
  ~Tdl_IntHyperlink() override;

  // The edited page's type, id and folder from the record Pages stands on.
  void LoadCurrentPage(Dataset& pages);
  // From now on only protected pages may be picked (for callers that link
  // to a protected page).
  void ListPageProtection();
  // Copies the main window's page tree, adds the picker's own nodes (the
  // hidden layers of the active editor's document under the edited page,
  // bookmarks, admin links) and preselects.
  void FillTree();
  // The picked node's link ("" for none); PageId receives its page.
  std::string GetSelectedLink(bool randomizer, int& pageId);

  LinkPickerState state;
  PageTreeView* TreeFields_url;
  QPushButton* btn_add;
  QPushButton* SpeedButton1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PageTree tree_;
  TWeb_Tree controller_;
};

// Opens the picker below Anchor on the link Link (a "%SITE_LANGUAGE(...)%"
// link preselects its language, "#name" its bookmark). True when a link was
// picked: Link, Caption and the record's linked page are changed only then.
bool SelectInternalLink(QWidget* owner, QWidget* anchor, bool mobile, bool randomizer, TM_Url_properties& urlProps,
                        QString& link, QString& caption);

// Opens the picker in its feed mode below Anchor for the edited page: only
// the pages that publish a feed can be picked. Their link, "" for none.
std::string SelectInternalFeed(QWidget* owner, QWidget* anchor);

}  // namespace props
}  // namespace vlm
