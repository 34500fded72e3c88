// The update alert: a pop-up at the screen's bottom right holding the last
// "<alert>" message of the update downloader, fading in, never hidden by
// itself. Links in it open only when they are web addresses.
#pragma once
#include <QFrame>
#include <QTimer>

class QTextBrowser;

namespace vlm {

class UpdateAlert : public QFrame {
  Q_OBJECT
 public:
  explicit UpdateAlert(QWidget* parent = nullptr);

  void ShowAlert(const QString& text);
  QString Text() const;
  // A click on a link: only http and https addresses open.
  static bool OpenLink(const QString& target);

 private:
  void PlaceAtBottomRight();

  QTextBrowser* message_;
  QTimer fade_;
};

}  // namespace vlm
