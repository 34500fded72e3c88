// The middle of the main window: the page area that the page view fills
// (the page editor over the browser), a neutral picture while no page is
// shown, and the build progress panel while a build runs.
#pragma once
#include <QStackedWidget>
#include <memory>

#include "site/gui/build_progress_host.h"

class QLabel;

namespace vlm {

class PageAreaHost : public QStackedWidget {
  Q_OBJECT
 public:
  explicit PageAreaHost(QWidget* parent = nullptr);
  ~PageAreaHost() override;

  // The page view's own widget; it takes the front from the neutral picture.
  void SetPageArea(QWidget* pageArea);
  // Shows a picture file (the neutral page); any other address keeps the view.
  void ShowPicture(const QString& file);
  BuildProgressHost& Progress() { return *progress_; }

 signals:
  void Resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ScalePicture();

  QLabel* neutral_;
  QPixmap picture_;
  std::unique_ptr<BuildProgressHost> progress_;
};

}  // namespace vlm
