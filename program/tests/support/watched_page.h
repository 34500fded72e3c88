// A browser page for tests that keeps what it would have shown or logged:
// script dialogs and console errors.
#pragma once
#include <QWebEnginePage>
#include <functional>
#include <string>
#include <vector>

#include "foundation/testing/gui/wait_until.h"

namespace vlm::testing {

class WatchedPage : public QWebEnginePage {
 public:
  explicit WatchedPage(QWebEngineProfile* profile) : QWebEnginePage(profile) {}
  std::vector<std::string> dialogs, errors;

 protected:
  void javaScriptAlert(const QUrl&, const QString& text) override { dialogs.push_back(text.toStdString()); }
  bool javaScriptConfirm(const QUrl&, const QString& text) override {
    dialogs.push_back(text.toStdString());
    return false;
  }
  bool javaScriptPrompt(const QUrl&, const QString& text, const QString&, QString*) override {
    dialogs.push_back(text.toStdString());
    return false;
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (level == ErrorMessageLevel)
      errors.push_back(source.toStdString() + ":" + std::to_string(line) + ": " + message.toStdString());
  }
};

// Waits up to 30 seconds for `done`.
inline bool WaitForLoad(const std::function<bool()>& done) { return WaitUntil(done); }

}  // namespace vlm::testing
