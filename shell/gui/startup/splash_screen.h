// The splash: shown while the main window opens its first project, later the
// About box and, in update mode, the form whose activation starts the update
// downloader. Frameless; dragged by its top band; its frame is painted from
// the optional skin picture "bmp/splash.bmp" of the program folder.
#pragma once
#include <QDialog>
#include <QPixmap>

class QLabel;

namespace vlm {

class SplashScreen : public QDialog {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);

  // The progress line by kind (0 empty, 1 database, 2 interface, 4 starting).
  void SetProgressText(int kind);
  QString ProgressText() const;
  // Update mode: activation starts the downloader; cleared when the splash closes.
  void SetUpdateMode(bool on) { updateMode_ = on; }
  bool UpdateMode() const { return updateMode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  QPixmap skin_;
  QLabel* progress_;
  QLabel* version_;
  QPoint dragOffset_;
  bool dragging_ = false;
  bool updateMode_ = false;
  bool downloaderStarted_ = false;
};

// The program-wide splash reference: the start-up splash, the About box or
// the update splash while one is shown; nullptr otherwise.
SplashScreen* CurrentSplash();
void SetCurrentSplash(SplashScreen* splash);

}  // namespace vlm
