/*
 * Shows a widget's generated HTML as a full page in the embedded browser. Show builds the dialog
 * page, puts the HTML in, lets the optional page edit change it, writes the result to the work
 * file and navigates there. The edit section, page edit and form hook are therefore set up before
 * Show is called. The free functions choose the work file and lay the pane out beside a dialog's
 * settings.
 */
#include "plugins/gui/preview/widget_preview.h"

#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "site/core/pages/page_charset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

WidgetPreview::WidgetPreview(std::string file, QWidget* parent) : QWidget(parent), file_(std::move(file)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  chrome = Named(new browser::BrowserView(this), "chrome");
  chrome->setMinimumSize(320, 200);
  column->addWidget(chrome, 1);
}

void WidgetPreview::Show(const std::string& html, const std::string& caption, int charset,
                         const std::string& headHtml) {
  html_ = html;
  page_ = BuildDialogPage(charset, "plugins.ini", caption, editBlock_, editCaption_, headHtml, "", "");
  page_ = ReplaceAll(page_, "%HTML%", html);
  // The edit runs after %HTML% is replaced, so it sees the widget's markup too.
  if (pageEdit_) page_ = pageEdit_(page_);
  // Without a work file nothing is written or navigated, yet Html() and Page() already hold the
  // new text.
  if (file_.path().empty()) return;
  // The dialog pages lead to the site's files with "../", as from a page one
  // folder down; in the site's root folder that would leave the site.
  const TWebIni* web = WebIni();
  // For a work file directly in web/, "../images/a.png" becomes "images/a.png". The replacement
  // covers the whole page, the widget's own HTML included.
  if (web && FileFolderOf(file_.path()) == web->ProjectFolder() + "web/") page_ = ReplaceAll(page_, "../", "");
  try {
    EnsureFolder(FileFolderOf(file_.path()));
    // The page says it is in the edited page's charset (UTF-8 in UTF-8 projects).
    SaveTextFile(file_.path(), charset >= 0 ? EncodePageText(page_, charset) : page_);
  } catch (const std::exception&) {
    return;  // the preview is a convenience: the dialog works on without it
  }
  // Reached only after a successful write, so a failed one leaves the browser where it was.
  chrome->Navigate(file_.path(), true);
}

void WidgetPreview::SetEditSection(std::string blockId, std::string caption) {
  editBlock_ = std::move(blockId);
  editCaption_ = std::move(caption);
}

void WidgetPreview::TakeFormPosts(const QString& actionFile, std::function<void(const std::string& body)> hook) {
  browser::BrowserHooks hooks;
  hooks.formPost = [hook = std::move(hook)](const QUrl&, const QUrl&, const QByteArray& body) {
    hook(body.toStdString());
  };
  chrome->SetHooks(std::move(hooks));
  chrome->SetPostTargets({{actionFile}, {}});
}

// The row becomes the panel's layout, so the panel must not have one yet. Only the preview side
// stretches.
void PlaceBesidePreview(QWidget* panel, QLayout* settings, QWidget* refresh, WidgetPreview* preview) {
  auto* side = new QVBoxLayout;
  side->addWidget(refresh, 0, Qt::AlignRight);
  side->addWidget(preview, 1);
  auto* row = new QHBoxLayout(panel);
  row->addLayout(settings);
  row->addLayout(side, 1);
}

std::string WidgetPreviewFile() {
  const TWebIni* settings = WebIni();
  return settings ? props::PreviewFilePath(settings->ProjectFolder()) : std::string();
}

std::string PageFolderPreviewFile(const PluginEditorCall& call) {
  if (call.pageFolderPath.empty()) return "";
  return IncludeTrailingSlash(call.pageFolderPath) + std::string(props::kPreviewFileName);
}

}  // namespace vlm
