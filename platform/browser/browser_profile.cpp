#include "platform/browser/browser_profile.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QWebEngineProfile>

namespace vlm::browser {

void PrepareBrowserEngine() {
  if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine refuses to start its sandbox as root and would stop.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

QWebEngineProfile& BrowserProfile() {
  static QWebEngineProfile* profile = [] {
    PrepareBrowserEngine();
    auto* made = new QWebEngineProfile(QCoreApplication::instance());  // off the record
    made->setHttpCacheType(QWebEngineProfile::NoCache);
    made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    return made;
  }();
  return *profile;
}

}  // namespace vlm::browser
