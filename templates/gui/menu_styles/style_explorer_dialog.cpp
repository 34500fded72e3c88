/*
 * Lets the user choose a menu style by clicking its picture on a generated page. Clicks arrive as
 * navigations: the hook set in the constructor passes main-frame addresses to BeforeBrowse, which
 * matches them against names_ and closes the dialog on a hit. ChooseMenuStyle wraps this in one
 * call and returns "" when nothing was chosen.
 */
#include "templates/gui/menu_styles/style_explorer_dialog.h"

#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "templates/core/menu_styles/menu_layout_page.h"

namespace vlm {

Tfrm_styleexplorer::Tfrm_styleexplorer(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_styleexplorer");
  setWindowTitle("Click on image to select menu style");
  chrome = Named(new browser::BrowserView(this), "chrome");
  chrome->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 25);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(chrome);
  browser::BrowserHooks hooks;
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return !mainFrame || BeforeBrowse(url);
  };
  chrome->SetHooks(std::move(hooks));
}

// names_ and page_ must be set before Navigate, because BeforeBrowse compares addresses with both.
// The vlm:: is needed, as this method hides the free function of the same name.
void Tfrm_styleexplorer::BuildMenuLayoutPage(const std::string& folder, const std::string& projectFolder) {
  names_ = MenuPictureNames(folder);
  page_ = vlm::BuildMenuLayoutPage(folder, names_, projectFolder);
  chrome->Navigate(page_, true);
}

bool Tfrm_styleexplorer::BeforeBrowse(const QUrl& url) {
  // Only the page itself loads; any other address is a click on a picture.
  if (url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == QUrl::fromLocalFile(QString::fromStdString(page_)))
    return true;
  // An address that matches no picture is refused and leaves the dialog open.
  const std::string chosen = ChosenMenuPicture(url.toString(QUrl::FullyEncoded).toStdString(), names_);
  if (!chosen.empty()) {
    chosen_ = chosen;
    accept();
  }
  return false;
}

std::string ChooseMenuStyle(QWidget* parent, const std::string& projectFolder) {
  Tfrm_styleexplorer explorer(parent);
  explorer.BuildMenuLayoutPage(ProgramFolder() + "patterns/mm/", projectFolder);
  return explorer.exec() == QDialog::Accepted ? explorer.ChosenPicture() : "";
}

}  // namespace vlm
