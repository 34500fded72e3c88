// A browser page whose owner decides every navigation: links, form posts,
// scripts changing the location and requests for new windows all come to
// one hook; what it refuses never loads.
#pragma once
#include <QWebEnginePage>
#include <functional>

namespace vlm {

class BrowserPage : public QWebEnginePage {
  Q_OBJECT

 public:
  // True lets the navigation load. A new window's address comes as a link
  // click in the main frame; the new window itself never opens.
  using NavigationHook = std::function<bool(const QUrl& url, NavigationType kind, bool mainFrame)>;

  explicit BrowserPage(QObject* parent = nullptr);
  // A page of the given profile (the program's, browser_profile.h).
  BrowserPage(QWebEngineProfile* profile, QObject* parent);
  void SetNavigationHook(NavigationHook hook) { hook_ = std::move(hook); }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType kind, bool mainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  NavigationHook hook_;
};

}  // namespace vlm
