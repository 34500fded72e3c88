#include "publishing/gui/settings/settings_test_browser.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <unistd.h>

namespace vlm {
namespace {

class HookedPage : public QWebEnginePage {
 public:
  HookedPage(SettingsTestBrowser& owner, QObject* parent) : QWebEnginePage(parent), owner_(owner) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (owner_.navigation && !owner_.navigation(url.toString().toStdString())) return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }

 private:
  SettingsTestBrowser& owner_;
};

}  // namespace

SettingsTestBrowser::SettingsTestBrowser(QWidget* parent) : QWidget(parent) {
  setObjectName("testBrowser");
  // The engine's sandbox cannot start for root; it reads this once, when the
  // first page is made.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  view_ = new QWebEngineView(this);
  view_->setPage(new HookedPage(*this, view_));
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
