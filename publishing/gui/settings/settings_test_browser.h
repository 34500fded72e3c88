// The browser area of the settings dialog, where the connection and
// database tests show their pages. A small view of its own over the web
// engine until the program's shared browser view serves dialogs too; the
// dialog needs only these calls.
#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QWebEngineView;

namespace vlm {

class SettingsTestBrowser : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsTestBrowser(QWidget* parent = nullptr);

  void Load(const std::string& url);
  std::string Title() const;
  std::string Url() const;

  // Before each navigation the page asks for; false cancels it.
  std::function<bool(const std::string& url)> navigation;
  // After each page load, with its success.
  std::function<void(bool ok)> loaded;

 private:
  QWebEngineView* view_;
};

}  // namespace vlm
