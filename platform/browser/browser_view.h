// The embedded browser as a widget: it shows pages of the program's
// profile and tells its owner, through the hooks, about navigations, console
// messages, context menus and the form posts the owner takes over.
#pragma once
#include <QImage>
#include <QWebEngineView>
#include <string>

#include "platform/browser/browser_hooks.h"

namespace vlm::browser {

class FormPostBridge;

class BrowserView : public QWebEngineView {
  Q_OBJECT
 public:
  explicit BrowserView(QWidget* parent = nullptr);
  ~BrowserView() override;

  void SetHooks(BrowserHooks hooks);
  void SetPostTargets(const PostTargets& targets);
  // An absolute file path or an address. With ignoreErrors a failed load
  // shows no error page.
  void Navigate(const std::string& address, bool ignoreErrors);
  // The URL Navigate loads for an address.
  static QUrl UrlOf(const std::string& address);
  // The view drawn into a picture of the given size.
  QImage Snapshot(const QSize& size);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  BrowserHooks hooks_;
  FormPostBridge* bridge_;
};

}  // namespace vlm::browser
