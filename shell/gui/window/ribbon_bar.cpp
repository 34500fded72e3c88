#include "shell/gui/window/ribbon_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "shell/gui/window/action_icons.h"
#include <QVBoxLayout>
#include <algorithm>

#include "shell/core/window/screen_layout.h"

namespace vlm {

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent) {
  setObjectName("group_" + caption);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 2, 6, 2);
  outer->setSpacing(2);
  content_ = new QHBoxLayout();
  content_->setSpacing(2);
  outer->addLayout(content_, 1);
  auto* label = new QLabel(caption, this);
  label->setAlignment(Qt::AlignHCenter);
  label->setStyleSheet("color: #5B6670; font-size: 8pt;");
  outer->addWidget(label);
}

QToolButton* RibbonGroup::AddAction(QAction* action) {
  auto* button = new QToolButton(this);
  ApplyThemeIcon(action);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setMinimumWidth(64);
  if (action->menu()) button->setPopupMode(QToolButton::MenuButtonPopup);
  content_->addWidget(button);
  return button;
}

void RibbonGroup::AddWidget(QWidget* widget) { content_->addWidget(widget); }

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
  connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
}

QWidget* RibbonBar::AddPage(const QString& caption) {
  auto* page = new QWidget(pages_);
  page->setObjectName("page_" + caption);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addStretch(1);
  pages_->addWidget(page);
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
  index = std::clamp(index, 0, tabs_->count());
  pages_->insertWidget(index, page);
  tabs_->insertTab(index, caption);
  pages_->setCurrentIndex(tabs_->currentIndex());
}

bool RibbonBar::TakePage(QWidget* page) {
  const int index = pages_->indexOf(page);
  if (index < 0) return false;
  pages_->removeWidget(page);
  tabs_->removeTab(index);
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

void RibbonBar::SetPagesEnabled(bool enabled) { pages_->setEnabled(enabled); }

void RibbonBar::HideEmptyGroups() {
  for (RibbonGroup* group : pages_->findChildren<RibbonGroup*>()) group->setVisible(group->HasControls());
}

bool RibbonBar::ShowPage(const QString& caption) {
  for (int i = 0; i < tabs_->count(); ++i) {
    if (tabs_->tabText(i) != caption) continue;
    tabs_->setCurrentIndex(i);
    return true;
  }
  return false;
}

void RibbonBar::ShowFirstPage() { tabs_->setCurrentIndex(0); }

QString RibbonBar::CurrentPage() const { return tabs_->currentIndex() < 0 ? QString() : tabs_->tabText(tabs_->currentIndex()); }

void RibbonBar::SetMinimised(bool minimised) { pages_->setVisible(!minimised); }

void RibbonBar::FitScreen(int pagesHeight, bool compact) {
  pages_->setFixedHeight(pagesHeight);
  for (QToolButton* button : pages_->findChildren<QToolButton*>()) button->setMinimumWidth(compact ? 44 : 64);
}

void RibbonBar::SetCaption(const QString& caption) { caption_->setText(caption); }

QString RibbonBar::Caption() const { return caption_->text(); }

}  // namespace vlm
