// "Get Image from Flickr": the photo picker page in the embedded browser.
// The page lists photos and, when the user chooses one, sets its title to
// the picture's address; OK downloads that picture into a folder.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

namespace vlm {
namespace browser {
class BrowserView;
}

class Tfrm_flickr : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_flickr(QWidget* parent = nullptr);

  browser::BrowserView* chrome;
  // The address of the picture chosen on the page; empty until one is.
  std::string PickedUrl;

 protected:
  void FormShow() override;
};

// Runs the picker (its page is the program's image picker address) and
// gives the path of the chosen picture in Folder (ending in "/"): reused
// when Folder holds it already, else downloaded. "" when cancelled, nothing
// was chosen, the address was refused or the download failed.
std::string GetImageFromFlickr(const std::string& folder, QWidget* parent = nullptr);

}  // namespace vlm
