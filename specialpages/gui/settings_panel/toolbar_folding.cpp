/*
 * Decides from the widths of a tab's visible tool bars how many of them have to fold, and moves
 * each folded bar's controls into a popup of its own. MakeFoldingToolbar builds a bar with all its
 * parts, and the helpers find those parts again by names derived from the bar's object name.
 * ToolbarFolding watches the tab, gathers its size and layout events into one deferred pass, and
 * Fit then folds or unfolds each bar. Moving a body only changes its parent, so whether a bar is
 * folded is read from the body's parent and not stored.
 */
#include "specialpages/gui/settings_panel/toolbar_folding.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "foundation/gui/dialogs/screen_fit.h"

namespace vlm::sp_panel {
namespace {

// Drops the eight characters of "toolbar_", so the bar toolbar_Notification finds
// unfold_Notification. The lookup gives null unless the bar was built under the same caption.
QToolButton* UnfoldButton(const QFrame& bar) {
  return bar.findChild<QToolButton*>("unfold_" + bar.objectName().mid(8));
}

QFrame* DropDown(const QFrame& bar) { return bar.findChild<QFrame*>("dropdown_" + bar.objectName().mid(8)); }

bool Folded(const QFrame& bar) { return ToolbarBody(bar)->parentWidget() != &bar; }

void SetFolded(QFrame& bar, bool folded) {
  if (Folded(bar) == folded) return;
  QWidget* body = ToolbarBody(bar);
  if (folded) {
    DropDown(bar)->layout()->addWidget(body);
  } else {
    // Index 0 puts the body back above the button and the caption.
    static_cast<QVBoxLayout*>(bar.layout())->insertWidget(0, body, 1);
    // Qt hides a widget when its parent changes, so the body has to be shown again.
    body->show();
  }
  UnfoldButton(bar)->setVisible(folded);
}

}  // namespace

// The bar must be named "toolbar_" plus this same caption, or the later lookups miss its parts.
QGridLayout* MakeFoldingToolbar(QFrame& bar, const QString& caption) {
  auto* outer = new QVBoxLayout(&bar);
  outer->setContentsMargins(4, 0, 4, 0);
  outer->setSpacing(0);
  auto* body = new QWidget(&bar);
  body->setObjectName("body_" + caption);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  outer->addWidget(body, 1);
  auto* unfold = new QToolButton(&bar);
  unfold->setObjectName("unfold_" + caption);
  unfold->setText(caption);
  unfold->setAutoRaise(true);
  unfold->setToolButtonStyle(Qt::ToolButtonTextOnly);
  unfold->hide();
  outer->addWidget(unfold, 1, Qt::AlignHCenter);
  auto* label = new QLabel(caption, &bar);
  label->setAlignment(Qt::AlignHCenter);
  label->setStyleSheet("color: #5B6670; font-size: 8pt;");
  outer->addWidget(label);
  auto* dropDown = new QFrame(&bar, Qt::Popup);
  dropDown->setObjectName("dropdown_" + caption);
  dropDown->setFrameShape(QFrame::StyledPanel);
  new QHBoxLayout(dropDown);
  QObject::connect(unfold, &QToolButton::clicked, dropDown, [dropDown, unfold] {
    dropDown->show();  // measured as shown, with its frame
    dropDown->adjustSize();
    PlaceUnder(*dropDown, *unfold);
  });
  return grid;
}

QWidget* ToolbarBody(const QFrame& bar) { return bar.findChild<QWidget*>("body_" + bar.objectName().mid(8)); }

// As a child of the tab this object goes away with it, so the reference stays valid.
ToolbarFolding::ToolbarFolding(QWidget& tab) : QObject(&tab), tab_(tab) { tab.installEventFilter(this); }

bool ToolbarFolding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &tab_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
    FitSoon();
  return QObject::eventFilter(watched, event);
}

// Folding itself causes layout requests. One pass is pending at a time, and a pass that changes
// nothing moves no widget, so the requests die out.
void ToolbarFolding::FitSoon() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    Fit();
  });
}

// Both widths are measured whatever the present state, so the result does not depend on what is
// folded now. With margins of 8, spacing 6 and bodies of 200, 150 and 100, 476 is needed; in a tab
// 400 wide, with buttons of 40, folding the last bar leaves 416 and the second 306, and the first
// stays open.
void ToolbarFolding::Fit() {
  std::vector<QFrame*> bars;
  for (QFrame* bar : tab_.findChildren<QFrame*>(QRegularExpression("^toolbar_"), Qt::FindDirectChildrenOnly))
    if (!bar->isHidden()) bars.push_back(bar);
  // Refolding would pull the controls out of an open drop-down.
  for (QFrame* bar : bars)
    if (DropDown(*bar)->isVisible()) return;
  const QMargins margins = tab_.layout()->contentsMargins();
  const int spacing = tab_.layout()->spacing();
  int needed = margins.left() + margins.right();
  std::vector<int> unfolded, folded;
  for (QFrame* bar : bars) {
    const QMargins inside = bar->layout()->contentsMargins();
    unfolded.push_back(ToolbarBody(*bar)->minimumSizeHint().width() + inside.left() + inside.right());
    folded.push_back(UnfoldButton(*bar)->sizeHint().width() + inside.left() + inside.right());
    needed += unfolded.back() + spacing;
  }
  std::vector<bool> fold(bars.size(), false);
  for (std::size_t i = bars.size(); i-- > 0 && needed > tab_.width();) {
    fold[i] = true;
    needed -= unfolded[i] - folded[i];
  }
  for (std::size_t i = 0; i < bars.size(); ++i) SetFolded(*bars[i], fold[i]);
}

}  // namespace vlm::sp_panel
