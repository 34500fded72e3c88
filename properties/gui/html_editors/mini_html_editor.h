// The mini HTML editor: a fragment of HTML edited in the embedded browser
// on a work page made from the shared template "editor.html". OK asks the
// page to save; the page posts the HTML back and the dialog takes the post
// (only from its own work page, in the main frame). Every other navigation
// of the work page is refused. A console message "image" from the page asks
// for a picture, which the dialog prepares and has the page insert.
#pragma once
#include <QUrl>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class Tfrm_menuhtml : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_menuhtml(QWidget* parent = nullptr);
  // Deletes the work page.
  ~Tfrm_menuhtml() override;

  // Writes the work page (atomically) and shows it; false, said to the
  // user, when it cannot be written.
  bool ShowWorkPage(const std::string& pageFile, const std::string& pageText);
  // Asks the page for its HTML ("save_data();"); the post ends the dialog.
  void btn_OkClick();
  // A picture chosen, prepared in the image factory and placed beside the
  // site's pages, then inserted into the page.
  void InsertPicture();

  browser::BrowserView* chrome;
  int EditWidth = 0;
  int EditHeight = 0;
  std::string UpPrefix;      // "../" when the work page lies one folder down
  std::string ReceivedHtml;  // UTF-8, as the page posted it

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool IsWorkPage(const QUrl& url) const;

  std::string workPage_;
  QUrl workUrl_;
};

}  // namespace vlm::props
