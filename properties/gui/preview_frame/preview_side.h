// The preview column of the dialogs that show their block or table beside
// their settings: "Settings" and "Refresh" over the embedded browser, whose
// page navigations the dialog answers.
#pragma once
#include <functional>
#include <string>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

struct PreviewSide {
  QWidget* widget = nullptr;
  QVBoxLayout* column = nullptr;  // what the dialog adds goes below the browser
  QPushButton* settings = nullptr;
  QPushButton* refresh = nullptr;
  browser::BrowserView* chrome = nullptr;
};

// BeforeBrowse answers a navigation of the page itself (false keeps the
// page); AboveBrowser, when given, stands between the buttons and the browser.
PreviewSide MakePreviewSide(QWidget* parent, std::function<bool(const std::string& url)> beforeBrowse,
                            QWidget* aboveBrowser = nullptr);

}  // namespace vlm::props
