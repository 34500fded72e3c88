// The preview pane of the widget dialogs: the generator's own HTML for the
// dialog's current settings, put into the shared dialog page and shown in the
// embedded browser. The page is written to a work file that goes with the
// pane, whichever way the dialog closes.
#pragma once
#include <QLayout>
#include <QWidget>
#include <functional>
#include <string>

#include "plugins/core/editing/plugin_editors.h"
#include "properties/core/preview_frame/preview_page.h"

namespace vlm::browser {
class BrowserView;
}

namespace vlm {

class WidgetPreview : public QWidget {
  Q_OBJECT

 public:
  // File: the work file's full path ("<project>web/documents/nfx.html", or
  // nfx.html in the edited page's folder).
  WidgetPreview(std::string file, QWidget* parent);

  // Shows Html under Caption; HeadHtml goes into the page's head.
  void Show(const std::string& html, const std::string& caption, int charset, const std::string& headHtml = "");
  // The block of the dialog pages under the caption, holding "%HTML%"
  // ("widget.ini" unless set), with its own caption.
  void SetEditSection(std::string blockId, std::string caption);
  // Posts of the page's forms whose action names ActionFile go to Hook (the
  // fields url-encoded) instead of leaving the page.
  void TakeFormPosts(const QString& actionFile, std::function<void(const std::string& body)> hook);
  // A dialog's last touch on the page, once the widget HTML is in it.
  void SetPageEdit(std::function<std::string(const std::string& page)> edit) { pageEdit_ = std::move(edit); }
  // The widget HTML last shown, and the whole page written for it.
  const std::string& Html() const { return html_; }
  const std::string& Page() const { return page_; }
  const std::string& File() const { return file_.path(); }

  browser::BrowserView* chrome;

 private:
  props::PreviewFileGuard file_;
  std::string html_, page_;
  std::function<std::string(const std::string& page)> pageEdit_;
  std::string editBlock_ = "widget.ini", editCaption_;
};

// <project>web/documents/nfx.html of the open project; "" without one.
std::string WidgetPreviewFile();
// nfx.html in the edited page's folder of the site, for the widgets whose
// addresses are relative to their page (a framed page, a layer's pictures),
// so the preview finds what the page will; "" without a page folder.
std::string PageFolderPreviewFile(const PluginEditorCall& call);

// A widget dialog's panel: its settings on the left, the Refresh button
// above the preview on the right.
void PlaceBesidePreview(QWidget* panel, QLayout* settings, QWidget* refresh, WidgetPreview* preview);

}  // namespace vlm
