// The ribbon: an application menu button, a row of page tabs and the
// caption, over a stack of pages; each page holds groups of commands with
// their caption below them. Where a page is narrower than its groups, the
// groups on the right fold into one drop-down button each.
#pragma once
#include <QString>
#include <QWidget>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace vlm {

class RibbonGroup : public QWidget {
  Q_OBJECT
 public:
  RibbonGroup(const QString& caption, QWidget* parent);
  // A large button for the action (its menu, when it has one, drops down).
  QToolButton* AddAction(QAction* action);
  // Any control of the group's owner.
  void AddWidget(QWidget* widget);
  // Whether a control of the group is there to be shown.
  bool HasControls() const;

  // Folded, the group is one button that drops its controls down.
  void SetFolded(bool folded);
  bool Folded() const { return folded_; }
  // A group of the commonest commands folds only when folding the others is not enough.
  void SetFoldsLast(bool last) { foldsLast_ = last; }
  bool FoldsLast() const { return foldsLast_; }
  // The width the group asks for unfolded and folded.
  int UnfoldedWidth() const;
  int FoldedWidth() const;
  // Whether its drop-down is open.
  bool DroppedDown() const;

 signals:
  // A double click on the group outside its controls (its caption, free space).
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void DropDown();
  void ShowFirstIconOnFold();

  QWidget* body_;  // the controls, in the group or in the drop-down
  QHBoxLayout* content_;
  QLabel* caption_;
  QToolButton* unfold_;  // stands for the controls while folded
  QFrame* dropDown_;
  QScrollArea* scroll_;
  bool folded_ = false;
  bool foldsLast_ = false;
  int unfoldedWidth_ = 0;  // as it was when the group folded
};

class RibbonBar : public QWidget {
  Q_OBJECT
 public:
  explicit RibbonBar(QWidget* parent = nullptr);

  QWidget* AddPage(const QString& caption);
  RibbonGroup* AddGroup(QWidget* page, const QString& caption);
  QWidget* Page(const QString& caption) const;
  // A page another part of the program owns, shown at Index under Caption
  // until it is taken back (the page goes back to no parent).
  void InsertPage(int index, QWidget* page, const QString& caption);
  bool TakePage(QWidget* page);
  QString PageCaption(int index) const;
  // Groups without a control to show are hidden, so no page shows an empty box.
  void HideEmptyGroups();
  // The pages' controls (not the application menu).
  void SetPagesEnabled(bool enabled);

  // Brings the page with this caption to the front; false when there is none.
  bool ShowPage(const QString& caption);
  void ShowFirstPage();
  QString CurrentPage() const;
  int CurrentIndex() const;
  void SetCurrentIndex(int index);
  // With the ribbon minimised only the tabs show.
  void SetMinimised(bool minimised);
  // The pages' height, and narrower buttons for narrow screens.
  void FitScreen(int pagesHeight, bool compact);

  void SetCaption(const QString& caption);
  QString Caption() const;
  QMenu* ApplicationMenu() const { return applicationMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Unfolds the groups of each page from the left while they fit, folds the rest.
  void FitGroups();
  void FitGroupsSoon();
  // The pages are at least as tall as the tallest one needs, never shrinking meanwhile.
  void GrowToTallestPage();

  QTabBar* tabs_;
  QStackedWidget* pages_;
  QLabel* caption_;
  QMenu* applicationMenu_;
  bool fitPending_ = false;
};

}  // namespace vlm
