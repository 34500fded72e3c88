// The page tree shell over a loaded fixture project, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/dataset/dataset_error.h"
#include "site/gui/page_tree_view.h"
#include "site/tests/page_tree_site.h"

namespace vlm {
namespace {

// The site model's fixtures, beside this program's own folder.
std::string SiteFixtures() {
  std::string dir = VLM_FIXTURES_DIR;
  return dir.substr(0, dir.rfind("gui/tests/fixtures/")) + "tests/fixtures/";
}

// The model's rows in the form of the tree's own dump.
void DumpModel(const PageTreeItemModel& model, const QModelIndex& parent, int level, std::string& out) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    out += std::to_string(level) + " " + std::string(static_cast<std::size_t>(level) * 2, ' ') +
           model.data(index, Qt::DisplayRole).toString().toStdString() + " [" +
           std::to_string(model.data(index, PageTreeItemModel::kImageRole).toInt()) + "] #" +
           std::to_string(model.data(index, PageTreeItemModel::kTagRole).toInt()) + "\n";
    DumpModel(model, index, level + 1, out);
  }
}

// The fixture project's tree loaded and shown in a view.
struct ShownTree {
  ShownTree() {
    site.tree->LoadFromTable();
    view.show();
  }
  QApplication& app = testing::GuiApplication();
  testing::PageTreeSite site{SiteFixtures()};
  PageTreeView view{site.view};
};

TEST(PageTreeView, ShowsTheFixtureTreeAndPickingANodeMovesThePageTable) {
  ShownTree tree;
  testing::PageTreeSite& site = tree.site;
  PageTreeView& view = tree.view;

  std::string shown;
  DumpModel(view.Model(), {}, 0, shown);
  EXPECT_EQ(shown, site.view.Dump());
  const QModelIndex english = view.Model().index(1, 0);
  EXPECT_TRUE(view.isExpanded(english));
  EXPECT_FALSE(view.Model().data(english, Qt::DecorationRole).value<QIcon>().isNull());

  view.setCurrentIndex(view.Model().IndexOf(site.tree->FindNodeById(4)));
  EXPECT_EQ(site.CurrentId(), 4);
  view.setCurrentIndex(view.Model().IndexOf(site.tree->FindNodeById(13)));
  EXPECT_EQ(site.CurrentId(), 13);

  // A selection made by the program shows in the view.
  site.tree->SelectPageById(12);
  EXPECT_EQ(view.Model().NodeOf(view.currentIndex())->tag, 12);
  EXPECT_EQ(site.CurrentId(), 12);

  // A page whose stored values cannot be read any more is told about, and
  // the program goes on with the edits it holds.
  testing::RecordingSink messages;
  site.view.onSelectionChanged = [] { throw DatasetError("Cannot read the table file (Web.xml)"); };
  view.setCurrentIndex(view.Model().IndexOf(site.tree->FindNodeById(4)));
  EXPECT_TRUE(messages.Contains("The page could not be opened: Cannot read the table file (Web.xml)"));
}

// Coming back to the window (a dialog closed) gives the tree the focus; the
// view then makes its first row current when none is, which must not open
// that row's page in place of the one being edited.
TEST(PageTreeView, GainingTheFocusWithoutACurrentRowOpensNoPage) {
  ShownTree tree;
  testing::PageTreeSite& site = tree.site;
  PageTreeView& view = tree.view;
  site.tree->SelectPageById(13);
  view.selectionModel()->clearCurrentIndex();
  ASSERT_EQ(site.CurrentId(), 13);
  for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason, Qt::TabFocusReason}) {
    QFocusEvent focusIn(QEvent::FocusIn, reason);
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_EQ(site.CurrentId(), 13) << "focus reason " << reason;
    view.selectionModel()->clearCurrentIndex();
  }
}

}  // namespace
}  // namespace vlm
