/*
 * Lets the user browse a photo page in an embedded browser and brings the chosen picture into a
 * folder. The page reports a choice through its title, which is kept in PickedUrl, and
 * GetImageFromFlickr fetches that address once the dialog has been accepted.
 */
#include "imaging/gui/factory/photo_picker_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/web/product_links.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "imaging/core/factory/photo_download.h"
#include "platform/browser/browser_view.h"

namespace vlm {

Tfrm_flickr::Tfrm_flickr(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("Tfrm_flickr");
  setWindowTitle("Get Image from Flickr");
  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  auto* layout = new QVBoxLayout(panelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chrome);
  // A title naming a picture is the user's choice; other titles come and go while browsing.
  connect(chrome, &QWebEngineView::titleChanged, this, [this](const QString& title) {
    const std::string text = title.toStdString();
    // The last picture chosen wins, and a later title that names no picture leaves the choice in
    // place.
    if (IsPickedPictureTitle(text) && text != PickedUrl) PickedUrl = text;
  });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(800, 600);
}

void Tfrm_flickr::FormShow() {
  TfrmDefaultDialog::FormShow();
  // Navigation waits until the dialog is shown, so constructing it loads no page.
  chrome->Navigate(ProductLink(kImagePickerLink), false);
}

std::string GetImageFromFlickr(const std::string& folder, QWidget* parent) {
  Tfrm_flickr dialog(parent);
  // OK without a choice ends like Cancel: an empty path and no download.
  if (dialog.exec() != QDialog::Accepted || dialog.PickedUrl.empty()) return {};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string file = DownloadPickedPicture(dialog.PickedUrl, folder);
  QApplication::restoreOverrideCursor();
  return file;
}

}  // namespace vlm
