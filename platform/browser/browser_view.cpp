#include "platform/browser/browser_view.h"

#include <QContextMenuEvent>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "platform/browser/browser_page.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/form_post_bridge.h"

namespace vlm::browser {
namespace {

NavigationKind KindOf(QWebEnginePage::NavigationType type) {
  switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked: return NavigationKind::kLink;
    case QWebEnginePage::NavigationTypeTyped: return NavigationKind::kTyped;
    case QWebEnginePage::NavigationTypeFormSubmitted: return NavigationKind::kFormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward: return NavigationKind::kBackForward;
    case QWebEnginePage::NavigationTypeReload: return NavigationKind::kReload;
    case QWebEnginePage::NavigationTypeRedirect: return NavigationKind::kRedirect;
    default: return NavigationKind::kOther;
  }
}

class HookedPage : public BrowserPage {
 public:
  HookedPage(const BrowserHooks& hooks, QObject* parent) : BrowserPage(&BrowserProfile(), parent), hooks_(hooks) {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    SetNavigationHook([this](const QUrl& url, NavigationType type, bool mainFrame) {
      return !hooks_.navigation || hooks_.navigation(url, KindOf(type), mainFrame);
    });
  }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override {
    if (hooks_.console) hooks_.console(message);
  }

 private:
  const BrowserHooks& hooks_;
};

}  // namespace

BrowserView::BrowserView(QWidget* parent) : QWebEngineView(parent) {
  auto* page = new HookedPage(hooks_, this);
  setPage(page);
  bridge_ = new FormPostBridge(*page, hooks_);
  // The view draws through a child widget the page adds when it first comes
  // alive, and a window that is already shown is then made anew for that
  // kind of drawing; on X11 a modal dialog made anew lets go of the window it
  // blocks and is never seen as modal again. Brought alive here, before any
  // window holding the view is shown, the page adds that child in time.
  page->runJavaScript(QString());
}

BrowserView::~BrowserView() {
  // The page goes before the view's other parts reach into the profile.
  delete page();
}

void BrowserView::SetHooks(BrowserHooks hooks) { hooks_ = std::move(hooks); }

void BrowserView::SetPostTargets(const PostTargets& targets) { bridge_->SetTargets(targets); }

QUrl BrowserView::UrlOf(const std::string& address) {
  const QString text = QString::fromStdString(address);
  if (!text.startsWith('/')) return QUrl(text);
  // A path may carry a query ("page.html?d=stamp" defeats the cache); it
  // stays the address's query and never becomes part of the file name.
  const qsizetype query = text.indexOf('?');
  QUrl url = QUrl::fromLocalFile(text.left(query));
  if (query >= 0) url.setQuery(text.mid(query + 1));
  return url;
}

void BrowserView::Navigate(const std::string& address, bool ignoreErrors) {
  page()->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, !ignoreErrors);
  load(UrlOf(address));
}

QImage BrowserView::Snapshot(const QSize& size) {
  const QImage shot = grab().toImage();
  return size.isValid() && size != shot.size() ? shot.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                               : shot;
}

void BrowserView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (hooks_.contextMenu) hooks_.contextMenu(event->globalPos());
}

}  // namespace vlm::browser
