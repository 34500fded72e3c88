// The browser area of the settings dialog, where the connection and
// database tests show their pages: a view over the program's browser page,
// whose every navigation the dialog decides.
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

  // Before each navigation (and a new window's address); false cancels it.
  std::function<bool(const std::string& url)> navigation;
  // After each page load, with its success.
  std::function<void(bool ok)> loaded;

 private:
  QWebEngineView* view_;
};

}  // namespace vlm
