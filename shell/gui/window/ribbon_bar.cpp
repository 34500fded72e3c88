/*
 * Draws a ribbon of tabs over pages of command groups and fits the groups to the width at hand.
 * Tabs and pages share one index, and a change of tab brings the page to the front. When a page's
 * size or layout changes, the event filter schedules FitGroups, which measures the groups and
 * decides which of them fold into a single button. A folded group keeps the same controls, moved
 * into a drop-down, so their actions and connections carry on.
 */
#include "shell/gui/window/ribbon_bar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/gui/window/action_icons.h"
#include "shell/core/window/screen_layout.h"

namespace vlm {

namespace {
// Used both for a group's layout and in its width sums, as kPageSideMargin and kGroupSpacing are
// for a page, so that FitGroups reckons with the room the layouts really take.
constexpr int kGroupSideMargin = 6;
constexpr int kPageSideMargin = 4;
constexpr int kGroupSpacing = 6;
// Marks the group's large buttons, which change their style when dropped down.
constexpr const char* kLargeButton = "ribbonLargeButton";
constexpr int kLargeIcon = 32;

// A group's button closes the group's drop-down before its command runs: a
// dialog the command opens would otherwise sit under the open drop-down,
// whose closing takes the dialog's first click.
class GroupButton : public QToolButton {
 public:
  GroupButton(QWidget* dropDown, QWidget* parent) : QToolButton(parent), dropDown_(dropDown) {}

 protected:
  void nextCheckState() override {  // a click's step that triggers the action
    dropDown_->hide();
    QToolButton::nextCheckState();
  }

 private:
  QWidget* dropDown_;
};

// A folded group shows its first command's icon with a drop-down mark, so it
// still looks like what it holds.
QIcon FoldedGroupIcon(const QIcon& first) {
  QPixmap picture(kLargeIcon, kLargeIcon);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The icon fills the upper left 26 by 26 pixels of the 32, leaving the lower right corner to the
  // mark, a triangle from x 20 to 30 and y 24 to 30 that overlaps it slightly.
  first.paint(&painter, QRect(0, 0, kLargeIcon - 6, kLargeIcon - 6));
  QPainterPath mark;
  mark.moveTo(kLargeIcon - 12, kLargeIcon - 8);
  mark.lineTo(kLargeIcon - 2, kLargeIcon - 8);
  mark.lineTo(kLargeIcon - 7, kLargeIcon - 2);
  mark.closeSubpath();
  painter.fillPath(mark, QColor("#33414E"));
  return QIcon(picture);
}
}  // namespace

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent) {
  setObjectName("group_" + caption);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(kGroupSideMargin, 2, kGroupSideMargin, 2);
  outer->setSpacing(2);
  // The controls sit in a widget of their own so that SetFolded can move them to the drop-down and
  // back in one piece.
  body_ = new QWidget(this);
  content_ = new QHBoxLayout(body_);
  content_->setContentsMargins(0, 0, 0, 0);
  content_->setSpacing(2);
  outer->addWidget(body_, 1);
  unfold_ = new QToolButton(this);
  unfold_->setObjectName("unfold_" + caption);
  unfold_->setText(caption);
  unfold_->setArrowType(Qt::DownArrow);
  unfold_->setIconSize(QSize(kLargeIcon, kLargeIcon));
  unfold_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  unfold_->setAutoRaise(true);
  unfold_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  // A group starts unfolded, with this button hidden until SetFolded(true).
  unfold_->hide();
  connect(unfold_, &QToolButton::clicked, this, &RibbonGroup::DropDown);
  outer->addWidget(unfold_, 1);
  caption_ = new QLabel(caption, this);
  caption_->setAlignment(Qt::AlignHCenter);
  caption_->setStyleSheet("color: #5B6670; font-size: 8pt;");
  outer->addWidget(caption_);
  dropDown_ = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
  dropDown_->setObjectName("dropdown_" + caption);
  dropDown_->setFrameShape(QFrame::StyledPanel);
  auto* dropDownLayout = new QVBoxLayout(dropDown_);
  dropDownLayout->setContentsMargins(0, 0, 0, 0);
  // Controls wider or taller than the screen scroll in the drop-down.
  scroll_ = new QScrollArea(dropDown_);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  dropDownLayout->addWidget(scroll_);
}

void RibbonGroup::SetFolded(bool folded) {
  if (folded == folded_) return;
  // Measured before anything moves: once folded, the controls stand in a column and their size no
  // longer tells how wide the row was.
  if (folded) unfoldedWidth_ = UnfoldedWidth();
  folded_ = folded;
  auto* outer = static_cast<QVBoxLayout*>(layout());
  // Dropped down, the large buttons stand one under the other with their
  // text beside the icon, so a group wider than the screen still fits.
  content_->setDirection(folded ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  for (int i = 0; i < content_->count(); ++i) {
    auto* button = qobject_cast<QToolButton*>(content_->itemAt(i)->widget());
    // Other widgets in the group, such as a small toolbar, keep their own look.
    if (button == nullptr || !button->property(kLargeButton).toBool()) continue;
    button->setToolButtonStyle(folded ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(folded ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  if (folded) {
    outer->removeWidget(body_);
    // The scroll area takes ownership of the controls here. When unfolding, takeWidget gives them
    // back, and they must be taken before they get the group as parent again.
    scroll_->setWidget(body_);
  } else {
    dropDown_->hide();
    scroll_->takeWidget();
    body_->setParent(this);
    outer->insertWidget(0, body_, 1);
  }
  // Qt hides a widget when its parent changes, so the controls have to be shown again after either
  // move.
  body_->show();
  if (folded) ShowFirstIconOnFold();
  unfold_->setVisible(folded);
  caption_->setVisible(!folded);
}

void RibbonGroup::ShowFirstIconOnFold() {
  QIcon shown = QIcon::fromTheme(ActionIconNames().value(objectName()));  // a group of settings: its own
  for (const QToolButton* button : body_->findChildren<QToolButton*>()) {
    if (!shown.isNull()) break;
    // The loop stops at the first button that has an icon. If none has, the button keeps its down
    // arrow.
    shown = button->icon();
  }
  if (shown.isNull()) return;
  // A tool button with an arrow type draws the arrow in place of its icon, so the arrow is
  // switched off.
  unfold_->setArrowType(Qt::NoArrow);
  unfold_->setIcon(FoldedGroupIcon(shown));
}

bool RibbonGroup::DroppedDown() const { return dropDown_->isVisible(); }

void RibbonGroup::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  emit doubleClicked();
}

int RibbonGroup::UnfoldedWidth() const {
  // While folded, the width measured before folding stands in. FitGroups can then compare both
  // forms of a group without unfolding it.
  if (folded_) return unfoldedWidth_;
  // A body of 200 under a caption of 80 needs 200 plus 12 for the margins, 212 in all.
  return std::max(body_->sizeHint().width(), caption_->sizeHint().width()) + 2 * kGroupSideMargin;
}

int RibbonGroup::FoldedWidth() const { return unfold_->sizeHint().width() + 2 * kGroupSideMargin; }

void RibbonGroup::DropDown() {
  const int frame = 2 * dropDown_->frameWidth();
  QSize size = body_->sizeHint() + QSize(frame, frame);
  QPoint at = unfold_->mapToGlobal(QPoint(0, unfold_->height()));
  if (const QScreen* screen = unfold_->screen()) {
    // It stays on the screen, also from a group at the screen's right edge;
    // a scroll bar takes room from the other side.
    const QRect area = screen->availableGeometry();
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Too wide a drop-down gets a horizontal scroll bar, which takes height, and too tall a one
    // gets a vertical bar, which takes width. The extra room is added before the size is cut down
    // to the screen.
    if (size.width() > area.width()) size.rheight() += bar;
    if (size.height() > area.height()) size.rwidth() += bar;
    size = size.boundedTo(area.size());
    // QRect's right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
    // drop-down 300 wide that would start at 1800 is moved to 1620.
    at = QPoint(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())),
                std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
  }
  dropDown_->setGeometry(QRect(at, size));
  dropDown_->show();
}

QToolButton* RibbonGroup::AddAction(QAction* action) {
  auto* button = new GroupButton(dropDown_, this);
  ApplyThemeIcon(action);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setProperty(kLargeButton, true);
  button->setIconSize(QSize(kLargeIcon, kLargeIcon));
  button->setAutoRaise(true);
  button->setMinimumWidth(64);
  if (action->menu()) button->setPopupMode(QToolButton::MenuButtonPopup);
  // Adding the button to this layout makes it a child of body_, so it moves along when the group
  // folds.
  content_->addWidget(button);
  connect(button, &QToolButton::triggered, dropDown_, &QWidget::hide);  // an entry of the button's menu
  return button;
}

void RibbonGroup::AddWidget(QWidget* widget) { content_->addWidget(widget); }

// Asks whether a control is hidden, not whether it is visible: on a page behind the front one no
// control is visible, yet its group is not empty.
bool RibbonGroup::HasControls() const {
  for (int i = 0; i < content_->count(); ++i)
    if (const QWidget* widget = content_->itemAt(i)->widget(); widget && !widget->isHidden()) return true;
  return false;
}

RibbonBar::RibbonBar(QWidget* parent) : QWidget(parent) {
  setObjectName("RibbonBar");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#RibbonBar { background: #F3F5F8; border-bottom: 1px solid #C8CED6; }");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* top = new QHBoxLayout();
  auto* menuButton = new QToolButton(this);
  menuButton->setObjectName("ApplicationMenuButton");
  menuButton->setText("&File");  // Alt+F opens it
  menuButton->setPopupMode(QToolButton::InstantPopup);
  menuButton->setStyleSheet("QToolButton { background: #2B6CB0; color: white; padding: 4px 14px; font-weight: 600; }");
  applicationMenu_ = new QMenu(menuButton);
  applicationMenu_->setObjectName("ApplicationMenu");
  menuButton->setMenu(applicationMenu_);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("RibbonTabs");
  tabs_->setDrawBase(false);
  caption_ = new QLabel(this);
  caption_->setObjectName("RibbonCaption");
  caption_->setStyleSheet("color: #33414E; padding-right: 8px;");
  top->addWidget(menuButton);
  top->addWidget(tabs_);
  top->addStretch(1);
  top->addWidget(caption_);
  layout->addLayout(top);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName("RibbonPages");
  pages_->setFixedHeight(kRibbonPagesHeight);
  layout->addWidget(pages_);
  // The tab's index is used directly as the page's index, so the two must be added, inserted and
  // removed together.
  connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
}

QWidget* RibbonBar::AddPage(const QString& caption) {
  auto* page = new QWidget(pages_);
  page->setObjectName("page_" + caption);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(kPageSideMargin, 2, kPageSideMargin, 2);
  layout->setSpacing(kGroupSpacing);
  // The stretch stays the last item and pushes the groups to the left; AddGroup inserts before it.
  layout->addStretch(1);
  pages_->addWidget(page);
  // The page's resize and layout events reach eventFilter, which has the groups fitted again.
  page->installEventFilter(this);
  tabs_->addTab(caption);
  return page;
}

RibbonGroup* RibbonBar::AddGroup(QWidget* page, const QString& caption) {
  auto* group = new RibbonGroup(caption, page);
  auto* layout = static_cast<QHBoxLayout*>(page->layout());
  layout->insertWidget(layout->count() - 1, group);  // before the closing stretch
  return group;
}

QWidget* RibbonBar::Page(const QString& caption) const {
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabText(i) == caption) return pages_->widget(i);
  return nullptr;
}

void RibbonBar::InsertPage(int index, QWidget* page, const QString& caption) {
  // An index past the end appends: 9 with five pages becomes 5.
  index = std::clamp(index, 0, tabs_->count());
  pages_->insertWidget(index, page);
  tabs_->insertTab(index, caption);
  // Inserting before the current entry shifts the current index of both the stack and the tab bar,
  // so the stack is set to the tab bar's in the end.
  pages_->setCurrentIndex(tabs_->currentIndex());
}

bool RibbonBar::TakePage(QWidget* page) {
  const int index = pages_->indexOf(page);
  if (index < 0) return false;
  pages_->removeWidget(page);
  tabs_->removeTab(index);
  // The page is handed to the caller without a parent and is no longer deleted with the ribbon.
  page->setParent(nullptr);
  pages_->setCurrentIndex(tabs_->currentIndex());
  return true;
}

QString RibbonBar::PageCaption(int index) const { return tabs_->tabText(index); }

int RibbonBar::CurrentIndex() const { return tabs_->currentIndex(); }

void RibbonBar::SetCurrentIndex(int index) {
  tabs_->setCurrentIndex(std::clamp(index, 0, tabs_->count() - 1));
  pages_->setCurrentIndex(tabs_->currentIndex());
}

// The tabs stay usable, so the pages can still be looked through.
void RibbonBar::SetPagesEnabled(bool enabled) { pages_->setEnabled(enabled); }

void RibbonBar::HideEmptyGroups() {
  // Hidden groups take no part in the fitting that follows, so their room goes to the others.
  for (RibbonGroup* group : pages_->findChildren<RibbonGroup*>()) group->setVisible(group->HasControls());
  FitGroups();
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
    FitGroupsSoon();
  return QWidget::eventFilter(watched, event);
}

void RibbonBar::FitGroupsSoon() {
  // Several events in a row lead to one fitting, run from the event loop after the layout under
  // way has finished.
  if (fitPending_) return;
  fitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared first, so that a layout change made by the fitting can ask for another round. This
    // settles, because SetFolded does nothing when the state stays the same.
    fitPending_ = false;
    FitGroups();
  });
}

void RibbonBar::GrowToTallestPage() {
  // setFixedHeight also sets the minimum, so this is the present height. The pages grow here but
  // do not shrink; FitScreen sets the height anew.
  int tallest = pages_->minimumHeight();
  for (int p = 0; p < pages_->count(); ++p) tallest = std::max(tallest, pages_->widget(p)->minimumSizeHint().height());
  if (tallest > pages_->minimumHeight()) pages_->setFixedHeight(tallest);
}

void RibbonBar::FitGroups() {
  GrowToTallestPage();
  const int available = pages_->width() - 2 * kPageSideMargin;
  for (int p = 0; p < pages_->count(); ++p) {
    QLayout* layout = pages_->widget(p)->layout();
    if (layout == nullptr) continue;  // a page another part lays out itself
    std::vector<RibbonGroup*> groups;
    for (int i = 0; i < layout->count(); ++i)
      if (auto* group = qobject_cast<RibbonGroup*>(layout->itemAt(i)->widget()); group && !group->isHidden())
        groups.push_back(group);
    // Refolding would pull the controls out of an open drop-down.
    if (std::any_of(groups.begin(), groups.end(), [](const RibbonGroup* group) { return group->DroppedDown(); }))
      continue;
    // Three groups have two gaps between them, 12 pixels in all.
    int needed = groups.empty() ? 0 : kGroupSpacing * (static_cast<int>(groups.size()) - 1);
    for (RibbonGroup* group : groups) needed += group->UnfoldedWidth();
    // The groups on the right fold first, those of the commonest commands last.
    std::vector<bool> fold(groups.size(), false);
    // The first round folds the ordinary groups and the second those marked FoldsLast, each from
    // the right and just until the rest fits. With 500 available and three groups of 200, 60 when
    // folded, 612 are needed; folding the third brings that to 472 and the loop ends.
    for (const bool last : {false, true})
      for (std::size_t i = groups.size(); i-- > 0 && needed > available;) {
        if (groups[i]->FoldsLast() != last) continue;
        fold[i] = true;
        needed -= groups[i]->UnfoldedWidth() - groups[i]->FoldedWidth();
      }
    // Room left after folding takes back the groups that fit in it, from the left.
    for (std::size_t i = 0; i < groups.size(); ++i) {
      // Folding a wide group can free more than was missing. Take groups of 300 and 100, 60 when
      // folded, with 200 available: both fold, which leaves 126 needed. The first would need 240
      // more and stays folded, while the second needs 40 more, which makes 166, and opens again.
      const int extra = groups[i]->UnfoldedWidth() - groups[i]->FoldedWidth();
      if (fold[i] && needed + extra <= available) {
        fold[i] = false;
        needed += extra;
      }
    }
    // Applied after both decisions, so a group folded and then taken back never has its controls
    // moved.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetFolded(fold[i]);
  }
}

bool RibbonBar::ShowPage(const QString& caption) {
  for (int i = 0; i < tabs_->count(); ++i) {
    if (tabs_->tabText(i) != caption) continue;
    // Changing the tab also changes the page, through the connection made in the constructor.
    tabs_->setCurrentIndex(i);
    return true;
  }
  return false;
}

void RibbonBar::ShowFirstPage() { tabs_->setCurrentIndex(0); }

QString RibbonBar::CurrentPage() const {
  return tabs_->currentIndex() < 0 ? QString() : tabs_->tabText(tabs_->currentIndex());
}

// The tab row stays, so the bar shrinks to that height.
void RibbonBar::SetMinimised(bool minimised) { pages_->setVisible(!minimised); }

void RibbonBar::FitScreen(int pagesHeight, bool compact) {
  // Undoes any growth made for an earlier screen; FitGroups may raise the height again. The groups
  // must be unfolded below because a folded one answers with its remembered width, which was
  // measured with the old button sizes.
  pages_->setFixedHeight(pagesHeight);
  // Only the large buttons: the small ones of a group's own toolbar keep their size.
  for (QToolButton* button : pages_->findChildren<QToolButton*>())
    if (button->property(kLargeButton).toBool()) button->setMinimumWidth(compact ? 44 : 64);
  // The groups are measured again unfolded, with the buttons' new widths.
  for (RibbonGroup* group : pages_->findChildren<RibbonGroup*>()) group->SetFolded(false);
  // A hidden page's controls do not tell its layouts that they changed size
  // (icons, widths), so every layout is measured afresh.
  for (QWidget* widget : pages_->findChildren<QWidget*>())
    if (QLayout* layout = widget->layout()) layout->invalidate();
  FitGroups();
}

void RibbonBar::SetCaption(const QString& caption) { caption_->setText(caption); }

QString RibbonBar::Caption() const { return caption_->text(); }

}  // namespace vlm
