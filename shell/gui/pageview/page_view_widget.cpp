/*
 * Stacks a browser, an editor slot and a page form in one area and keeps their geometry in step.
 * The browser and the slot are children of the panel, so scrolling moves the panel alone and both
 * travel with it. ApplyLayout sizes the panel from a computed layout, Geometry hands the resulting
 * sizes out for the placement rule, and PlaceEditor puts the slot where that rule said. All three
 * ways of moving panel or slot here (layout, placement, scrolling) end in FitEditorToView, which
 * trims the slot's height to what is in view.
 */
#include "shell/gui/pageview/page_view_widget.h"

#include <QScrollBar>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/browser/browser_view.h"

namespace vlm {

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setObjectName("PageView");
  panel_ = new QWidget(this);
  panel_->setObjectName("browserPanel");
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName("pageScrollBar");
  scrollBar_->hide();
  connect(scrollBar_, &QScrollBar::valueChanged, this, &PageView::ScrollTo);
  slot_ = new QWidget(panel_);
  slot_->setObjectName("editorSlot");
  auto* slotLayout = new QVBoxLayout(slot_);
  slotLayout->setContentsMargins(0, 0, 0, 0);
  slot_->hide();
  // An empty slot lets the mouse through to the page under it.
  slot_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

browser::BrowserView& PageView::Browser() {
  if (!browser_) {
    browser_ = new browser::BrowserView(panel_);
    browser_->setObjectName("pageBrowser");
    browser_->setGeometry(panel_->rect());
    browser_->show();
    // The browser is a later sibling of the slot and would cover it; raising the slot keeps the
    // editor on top.
    slot_->raise();
    // Emitted once browser_ is set, so a receiver that calls Browser() gets this one and does not
    // make a second.
    emit BrowserMade(*browser_);
  }
  return *browser_;
}

void PageView::SetEditor(QWidget* editor) {
  if (editor_ == editor) return;
  // The former editor leaves the slot without a parent and is not deleted here; from now on its
  // lifetime is its owner's concern.
  if (editor_) editor_->setParent(nullptr);
  editor_ = editor;
  if (editor) slot_->layout()->addWidget(editor);
  slot_->setAttribute(Qt::WA_TransparentForMouseEvents, editor == nullptr);
}

void PageView::SetPageForm(QWidget* form) {
  if (pageForm_ == form) return;
  if (pageForm_) pageForm_->hide();
  pageForm_ = form;
  if (form) {
    form->setParent(this);
    form->setGeometry(rect());
  }
}

void PageView::ShowPageHtml(bool shown) {
  panel_->setVisible(!shown);
  if (!pageForm_) return;
  pageForm_->setGeometry(rect());
  pageForm_->setVisible(shown);
  if (shown) pageForm_->raise();
}

void PageView::ApplyLayout(const PageAreaLayout& layout) {
  layout_ = layout;
  const int barWidth = scrollBar_->sizeHint().width();
  scrollBar_->setVisible(layout.scrollBarVisible);
  if (layout.browserFillsArea) {
    panel_->setGeometry(rect());
  } else {
    scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
    // The range comes before the panel's geometry: a smaller maximum makes Qt lower the bar's
    // value, and the panel's top is read from that value just below.
    scrollBar_->setRange(0, std::max(layout.scrollBarMaximum, 0));
    scrollBar_->setPageStep(height());
    panel_->setGeometry(0, -scrollBar_->value(), layout.browserWidth, layout.browserHeight);
  }
  if (browser_) browser_->setGeometry(panel_->rect());
  if (layout.editorToTop) slot_->move(slot_->x(), 0);
  FitEditorToView();
  if (pageForm_) pageForm_->setGeometry(rect());
}

EditorGeometry PageView::Geometry(bool editorMaximised) const {
  EditorGeometry geometry;
  const QRect browser = browser_ ? browser_->geometry() : panel_->rect();
  geometry.browserLeft = browser.left();
  geometry.browserTop = browser.top();
  geometry.browserWidth = browser.width();
  geometry.browserHeight = browser.height();
  geometry.browserPanelTop = panel_->y();
  geometry.pageAreaHeight = height();
  geometry.scrollBarHeight = height();
  geometry.scrollBarVisible = layout_.scrollBarVisible;
  geometry.editorMaximised = editorMaximised;
  return geometry;
}

void PageView::PlaceEditor(const EditorPlacement& placement) {
  slot_->setGeometry(placement.left, placement.top, placement.width, std::max(placement.height, 1));
  FitEditorToView();
}

void PageView::FitEditorToView() {
  // The editor ends where the page area shows the panel no more: an editor
  // reaching below it would hide its last lines there, out of its own scroll range.
  const int shownBottom = std::min(height(), panel_->y() + panel_->height());
  // Both values are in page area coordinates. In an area 600 high, a panel 800 high scrolled to
  // -300 shows down to 500, and a slot at 100 inside it has its top at -200.
  const int editorTop = panel_->y() + slot_->y();
  slot_->resize(slot_->width(), std::max(EditorHeight(shownBottom, 0, editorTop, 0), 1));
}

void PageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized();
}

void PageView::ScrollTo(int position) {
  panel_->move(0, -position);
  FitEditorToView();
}

}  // namespace vlm
