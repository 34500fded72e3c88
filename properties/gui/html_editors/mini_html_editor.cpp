/*
 * Runs a browser view on a work page in a dialog and takes the edited HTML back through a form
 * post. ShowWorkPage writes the page and records its URL, which the navigation and post hooks then
 * compare against. OK only starts the page's save script; the post hook fills ReceivedHtml and
 * then accepts the dialog. A picture request comes in as a console message and is answered by a
 * script sent to the page.
 */
#include "properties/gui/html_editors/mini_html_editor.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <filesystem>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/core/html_editors/editor_page.h"
#include "properties/core/html_editors/editor_picture.h"

namespace vlm::props {

Tfrm_menuhtml::Tfrm_menuhtml(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_menuhtml");
  setWindowTitle("Mini Html Editor");
  setMinimumWidth(355);
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  auto* layout = new QVBoxLayout(panelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chrome);
  // Enter and Escape belong to the page being edited.
  btn_Ok->setDefault(false);
  // Push buttons in a dialog are auto-default from the start, so clearing the default alone would
  // still let Enter press one of them.
  btn_Ok->setAutoDefault(false);
  btn_Cancel->setAutoDefault(false);

  browser::BrowserHooks hooks;
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return mainFrame && IsWorkPage(url);
  };
  hooks.formPost = [this](const QUrl& pageUrl, const QUrl&, const QByteArray& body) {
    std::string html;
    if (!IsWorkPage(pageUrl) || !ReadEditorSavePost(body.toStdString(), html)) return;
    ReceivedHtml = html;
    // ReceivedHtml is filled first; closing waits for the event loop so that the dialog doesn't
    // end inside the browser's own callback.
    QTimer::singleShot(0, this, &QDialog::accept);
  };
  hooks.console = [this](const QString& message) {
    // Answered after the page's call returned.
    if (message == kEditorPictureRequest) QTimer::singleShot(0, this, &Tfrm_menuhtml::InsertPicture);
  };
  chrome->SetHooks(std::move(hooks));
  chrome->SetPostTargets({{}, {{kEditorSaveField, kEditorSaveValue}}});
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_menuhtml::btn_OkClick);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrm_menuhtml::~Tfrm_menuhtml() {
  if (!workPage_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(workPage_, ignored);
  }
}

bool Tfrm_menuhtml::IsWorkPage(const QUrl& url) const {
  // The fragment and query are dropped, so "editor.html#top" still counts as the work page. Until
  // ShowWorkPage has set workUrl_, every URL is refused.
  return workUrl_.isValid() && url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) == workUrl_;
}

bool Tfrm_menuhtml::ShowWorkPage(const std::string& pageFile, const std::string& pageText) {
  std::error_code failed;
  // The error code isn't looked at here: if the folder could not be made, the write below fails
  // and tells the user.
  std::filesystem::create_directories(std::filesystem::path(pageFile).parent_path(), failed);
  if (TryWriteFileAtomic(pageFile, pageText) != AtomicWriteResult::kWritten) {
    ShowMessage("The editor page cannot be written: " + pageFile, kIconError);
    return false;
  }
  // Both must be set before Navigate, because the navigation hook refuses a page that doesn't
  // match workUrl_.
  workPage_ = pageFile;
  workUrl_ = QUrl::fromLocalFile(QString::fromStdString(pageFile));
  chrome->Navigate(pageFile, true);
  return true;
}

void Tfrm_menuhtml::btn_OkClick() { chrome->page()->runJavaScript("save_data();"); }

void Tfrm_menuhtml::InsertPicture() {
  // Each side is capped separately and the capped value is kept: 1600 by 800 becomes 1000 by 800.
  EditWidth = std::min(EditWidth, 1000);
  EditHeight = std::min(EditHeight, 1000);
  const std::string name = PickEditorPicture(EditWidth, EditHeight, EditorPictureLimit(EditWidth));
  if (name.empty()) return;
  const std::string prefix = UpPrefix.empty() ? "" : "../";
  chrome->page()->runJavaScript(
      QString::fromStdString(InsertFileScript(prefix + "extimages/" + name, kEditorPictureStyle)));
}

void Tfrm_menuhtml::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  TfrmDefaultDialog::keyPressEvent(event);
}

}  // namespace vlm::props
