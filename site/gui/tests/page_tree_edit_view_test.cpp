// Drag and drop and in-place rename in the page tree view, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "site/gui/page_tree_view.h"
#include "site/tests/page_tree_site.h"

namespace vlm {
namespace {

// Swaps the GUI fixtures folder for the one beside it: "site/gui/tests/fixtures/" becomes
// "site/tests/fixtures/". If the marker is not found, substr keeps the whole path and the suffix
// is simply appended.
std::string TreeSiteFixtures() {
  std::string dir = VLM_FIXTURES_DIR;
  return dir.substr(0, dir.rfind("gui/tests/fixtures/")) + "tests/fixtures/";
}

// Runs each case on a fresh page tree site with an editable view over it. Drags are simulated by
// sending Qt events straight to the viewport, and Ctrl comes from FakeKeys, not from the events'
// modifiers. A drop case selects a page, calls BeginDrag and then DragTo.
class PageTreeEditView : public ::testing::Test {
 protected:
  void SetUp() override {
    site.tree->LoadFromTable();
    view.EnableEditing(*site.tree);
    view.resize(300, 600);
    view.show();
    // Collapsed children have an empty visualRect, so CentreOf needs the rows expanded.
    view.expandAll();
  }
  QPoint CentreOf(int pageId) {
    return view.visualRect(view.Model().IndexOf(site.tree->FindNodeById(pageId))).center();
  }
  // What the view does with a drag that reaches Point: accepted or not, and
  // dropped when asked.
  bool DragTo(const QPoint& point, bool drop) {
    QMimeData data;
    // The payload is "0" whichever page is dragged; the tests choose the page by selecting it
    // before BeginDrag.
    data.setData(PageTreeView::kDragFormat, "0");
    QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    // The result is the answer to the move event. A refused move is never followed by a drop.
    if (!move.isAccepted() || !drop) return move.isAccepted();
    QDropEvent dropped(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &dropped);
    return true;
  }

  // Declared first because members are built in order and a QWidget needs the application to
  // exist. The comma expression makes the call and stores true.
  bool applicationReady_ = (testing::GuiApplication(), true);
  testing::PageTreeSite site{TreeSiteFixtures(), false, "pages"};
  // Declared after the site, so it is destroyed before the tree data it shows.
  PageTreeView view{site.view};
  testing::FakeKeys keys;
};

TEST_F(PageTreeEditView, APageDroppedOnAnotherWithCtrlBecomesItsSubpage) {
  site.tree->SelectPageById(23);
  ASSERT_TRUE(view.BeginDrag());
  keys.Hold(VK_CONTROL);

  ASSERT_TRUE(DragTo(CentreOf(24), true));

  EXPECT_EQ(site.Text(23, "W_MENULEVEL"), "1");
  const PageTreeNode* about = site.tree->FindNodeById(24);
  // Page 23 is appended as the last child, so its W_INDEX must also come after page 25's. The
  // fields are text, hence stoi: as strings, "10" would sort before "9".
  ASSERT_EQ(about->children.size(), 2u);
  EXPECT_EQ(about->children.back()->tag, 23);
  EXPECT_LT(std::stoi(site.Text(25, "W_INDEX")), std::stoi(site.Text(23, "W_INDEX")));
  // The view shows the new tree.
  const QModelIndex moved = view.Model().IndexOf(site.tree->FindNodeById(23));
  EXPECT_EQ(view.Model().NodeOf(moved.parent())->tag, 24);
}

// A press on a page's icon and a move start the drag, as a user starts it;
// the drop is the one the other cases make.
TEST_F(PageTreeEditView, APressOnAPagesIconAndAMoveStartTheDrag) {
  const QRect row = view.visualRect(view.Model().IndexOf(site.tree->FindNodeById(23)));
  // The middle of the icon as the style draws it, a few pixels into the row.
  const QPoint icon(row.left() + 3 + kTreeIconSize / 2, row.center().y());
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, icon);
  // The moves end one, two and three start distances from the press: with a distance of 10, at 10,
  // 20 and 30 pixels, so the later ones are clearly past the threshold.
  for (int step = 1; step <= 3; ++step) {
    const QPoint to = icon + QPoint(0, step * QApplication::startDragDistance());
    // A move has no button that changed, but the left one must be listed as held for it to count
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
  }
  // A QDrag is a child of its source widget, so finding one under the view shows that a drag
  // began.
  EXPECT_NE(view.findChild<QDrag*>(), nullptr) << "no drag started";
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, icon);
}

TEST_F(PageTreeEditView, RefusedTargetsAndUndraggableNodes) {
  site.tree->SelectPageById(23);
  ASSERT_TRUE(view.BeginDrag());
  keys.Hold(VK_CONTROL);
  // With drop false only the acceptance is tested, so the tree stays as it is for the next check.
  EXPECT_FALSE(DragTo(CentreOf(103), false));  // Ctrl onto a special page
  EXPECT_FALSE(DragTo(CentreOf(22), false));   // onto the footer
  EXPECT_EQ(site.Text(23, "W_MENULEVEL"), "0");

  // The footer page cannot be a drag source either.
  site.tree->SelectPageById(22);
  EXPECT_FALSE(view.BeginDrag());
}

TEST_F(PageTreeEditView, HoveringOverANodeOpensItAfterTheDelay) {
  PageTreeNode* about = site.tree->FindNodeById(24);
  // The expanded state is kept in the site's tree view and in the Qt view, so both are closed
  // first and both are checked at the end.
  site.view.SetExpanded(about, false);
  view.collapse(view.Model().IndexOf(about));
  site.tree->SelectPageById(23);
  ASSERT_TRUE(view.BeginDrag());

  DragTo(CentreOf(24), false);
  EXPECT_EQ(view.HoverNode(), about);
  EXPECT_EQ(view.HoverTimer().interval(), 1000);
  ASSERT_TRUE(view.HoverTimer().isActive());
  // The wait ends as soon as the node opens, normally after the 1000 ms interval; 30 seconds is
  // only the limit for a slow machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return about->expanded; }, 30000));
  EXPECT_TRUE(view.isExpanded(view.Model().IndexOf(about)));
}

TEST_F(PageTreeEditView, RenamingInPlaceRenamesTheRecord) {
  const QModelIndex about = view.Model().IndexOf(site.tree->FindNodeById(24));
  EXPECT_TRUE(view.Model().flags(about) & Qt::ItemIsEditable);
  EXPECT_FALSE(view.Model().flags(view.Model().IndexOf(site.tree->FindNodeById(22))) & Qt::ItemIsEditable);

  // Writes through the model with the edit role, as an item editor does when it commits.
  EXPECT_TRUE(view.Model().setData(about, QString("Who we are"), Qt::EditRole));
  // Lets the event loop run briefly, so work queued by the rename is done before the record and
  // the node are compared.
  QTest::qWait(10);

  EXPECT_EQ(site.Text(24, "W_MENUNAME"), "Who we are");
  EXPECT_EQ(site.tree->FindNodeById(24)->text, "Who we are");
}

}  // namespace
}  // namespace vlm
