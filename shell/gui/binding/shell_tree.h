// The main window's page tree: an interactive tree controller over the
// page table, shown by a PageTreeView in the window's tree panel.
#pragma once
#include <QPointer>
#include <memory>

#include "site/core/project/open/project_binder.h"
#include "site/core/tree/page_tree.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/page_tree_view.h"

class QWidget;

namespace vlm {

class ShellProjectTree : public ProjectTreePort {
 public:
  explicit ShellProjectTree(QWidget& host) : host_(&host) {}
  ~ShellProjectTree() override;
  void LoadFromTable(TProject& project) override;
  void DestroyTree() override;
  PageTreeView* View() const { return view_.data(); }

 private:
  QPointer<QWidget> host_;
  PageTree tree_;
  std::unique_ptr<TWeb_Tree> controller_;
  QPointer<PageTreeView> view_;
};

}  // namespace vlm
