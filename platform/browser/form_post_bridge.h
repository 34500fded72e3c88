// Qt 6.4 hands no POST body to a navigation hook. The forms a browser's
// owner takes over are therefore sent here by a submit hook that runs in a
// script world of its own (the page's scripts reach neither the hook nor
// the channel), with their fields url-encoded; all other forms submit as
// usual. A shim in the page's world turns a script's form.submit() of a POST
// form into requestSubmit(), so the hook sees it.
#pragma once
#include <QObject>

#include "platform/browser/browser_hooks.h"

class QWebEnginePage;

namespace vlm::browser {

class FormPostBridge : public QObject {
  Q_OBJECT
 public:
  // Installs the channel and both scripts into page.
  FormPostBridge(QWebEnginePage& page, const BrowserHooks& hooks);
  // Replaces the forms taken over (for pages loaded from now on).
  void SetTargets(const PostTargets& targets);

  // Called from the submit hook.
  Q_INVOKABLE void post(const QString& actionUrl, const QString& body);

 private:
  QWebEnginePage& page_;
  const BrowserHooks& hooks_;
};

}  // namespace vlm::browser
