/*
 * Wraps a web view so that its owner can steer it through two callbacks. Each navigation the page
 * reports goes to the navigation callback first, and the end of a load goes to the loaded
 * callback. Either may be unset: navigation is then allowed and the load result is dropped.
 */
#include "publishing/gui/settings/settings_test_browser.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "platform/browser/browser_page.h"

namespace vlm {

SettingsTestBrowser::SettingsTestBrowser(QWidget* parent) : QWidget(parent) {
  setObjectName("testBrowser");
  view_ = new QWebEngineView(this);
  auto* page = new BrowserPage(view_);
  // The callback is read at each navigation, so it can be assigned after construction, but before
  // the first Load if that one is to be judged.
  page->SetNavigationHook([this](const QUrl& url, QWebEnginePage::NavigationType, bool) {
    return !navigation || navigation(url.toString().toStdString());
  });
  view_->setPage(page);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
    if (loaded) loaded(ok);
  });
}

void SettingsTestBrowser::Load(const std::string& url) { view_->load(QUrl(QString::fromStdString(url))); }

std::string SettingsTestBrowser::Title() const { return view_->title().toStdString(); }

std::string SettingsTestBrowser::Url() const { return view_->url().toString().toStdString(); }

}  // namespace vlm
