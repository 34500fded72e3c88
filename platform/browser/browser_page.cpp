#include "platform/browser/browser_page.h"

namespace vlm {
namespace {

// Stands in for a window a page asked for: its first navigation goes to the
// owner's hook as a link of the page that asked, then it goes away unloaded.
class WindowRequest final : public QWebEnginePage {
 public:
  WindowRequest(QObject* parent, BrowserPage::NavigationHook hook) : QWebEnginePage(parent), hook_(std::move(hook)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (!answered_ && hook_) hook_(url, NavigationTypeLinkClicked, true);
    answered_ = true;
    deleteLater();
    return false;
  }

 private:
  BrowserPage::NavigationHook hook_;
  bool answered_ = false;
};

}  // namespace

BrowserPage::BrowserPage(QObject* parent) : QWebEnginePage(parent) {}

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType kind, bool mainFrame) {
  return hook_ ? hook_(url, kind, mainFrame) : true;
}

QWebEnginePage* BrowserPage::createWindow(WebWindowType) {
  // The hook refuses the new page's own load; it only learns the address.
  NavigationHook hook = hook_;
  return new WindowRequest(this, [hook](const QUrl& url, NavigationType kind, bool mainFrame) {
    if (hook) hook(url, kind, mainFrame);
    return false;
  });
}

}  // namespace vlm
