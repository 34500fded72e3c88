// The page view's widgets in the page area: the browser panel with the
// embedded browser (made at its first use) and the editor slot over it, the
// panel's own vertical scroll bar, and the read-only page-HTML view. The
// rules that size them live in shell/core/pageview; this only applies them.
#pragma once
#include <QPointer>
#include <QWidget>

#include "shell/core/pageview/page_area_layout.h"

class QScrollBar;

namespace vlm {

namespace browser {
class BrowserView;
}

class PageView : public QWidget {
  Q_OBJECT
 public:
  explicit PageView(QWidget* parent = nullptr);

  bool HasBrowser() const { return browser_ != nullptr; }
  // Made on first use, so a window that shows no page starts no browser.
  browser::BrowserView& Browser();
  QWidget& BrowserPanel() { return *panel_; }
  QScrollBar& ScrollBar() { return *scrollBar_; }

  // The place over the browser where the page editor goes; the editor
  // put into it fills it.
  QWidget& EditorSlot() { return *slot_; }
  void SetEditor(QWidget* editor);
  QWidget* Editor() const { return editor_; }

  // The form of the page-HTML mode (nullptr: none) and showing it in place
  // of the browser panel.
  void SetPageForm(QWidget* form);
  void ShowPageHtml(bool shown);

  // Applies the page-area rule for the view's present size.
  void ApplyLayout(const PageAreaLayout& layout);
  // The sizes the editor placement reads.
  EditorGeometry Geometry(bool editorMaximised) const;
  void PlaceEditor(const EditorPlacement& placement);
  // Makes the editor end at the bottom of what the page area shows.
  void FitEditorToView();

 signals:
  void Resized();
  // A browser was made; its owner installs the hooks.
  void BrowserMade(browser::BrowserView& browser);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ScrollTo(int position);

  QWidget* panel_;
  QScrollBar* scrollBar_;
  QWidget* slot_;
  QPointer<QWidget> pageForm_;
  browser::BrowserView* browser_ = nullptr;
  QPointer<QWidget> editor_;
  PageAreaLayout layout_;
};

}  // namespace vlm
