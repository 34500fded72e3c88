/*
 * Builds a frameless dialog of fixed size whose labels sit in a layout, while the background, the
 * frame and the close cross are painted by hand. A guarded pointer holds the program's current
 * splash and turns null by itself when that dialog is deleted. The downloader is started from the
 * show event, so update mode has to be set before the dialog is shown.
 */
#include "shell/gui/startup/splash_screen.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/web/product_links.h"
#include "shell/core/startup/splash_layout.h"
#include "shell/core/window/close_steps.h"
#include "vlm_version.h"

namespace vlm {
namespace {

QPointer<SplashScreen>& SplashSlot() {
  static QPointer<SplashScreen> splash;
  return splash;
}

// SplashRect's right and bottom lie just outside the area, while a QRect made from two points
// includes both corners. Edges 0 and 10 become points 0 and 9, which is a width of 10.
QRect ToRect(const SplashRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// The product name: a press opens the product's site.
class SiteLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent*) override { OpenWebAddress(ProductLink(kMainSiteLink)); }
};

}  // namespace

SplashScreen* CurrentSplash() { return SplashSlot().data(); }
void SetCurrentSplash(SplashScreen* splash) { SplashSlot() = splash; }

SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setObjectName("frmSplash");
  setFixedSize(kSplashWidth, kSplashHeight);
  const QString skinFile = QString::fromStdString(ProgramFolder() + "bmp/splash.bmp");
  if (QFileInfo::exists(skinFile)) skin_.load(skinFile);

  auto* name = new SiteLabel(QApplication::applicationName(), this);
  name->setObjectName("label_applicationName");
  name->setStyleSheet("color: #F2F5F7; font-size: 34pt; font-weight: 600;");
  name->setCursor(Qt::PointingHandCursor);
  name->setToolTip(QString::fromStdString(ProductLink(kMainSiteLink)));
  auto* tagline = new QLabel("Websites built on your desktop", this);
  tagline->setStyleSheet("color: #8FB3C7; font-size: 12pt;");
  version_ = new QLabel(QString("VERSION: ") + build::kFileVersion, this);
  version_->setObjectName("lab_version");
  version_->setStyleSheet("color: #8FB3C7;");
  progress_ = new QLabel(this);
  progress_->setObjectName("lab_Progress");
  progress_->setStyleSheet("color: #E6B450; font-weight: 600;");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 80, 40, 36);
  layout->addWidget(name);
  layout->addWidget(tagline);
  layout->addStretch(1);
  layout->addWidget(version_);
  layout->addWidget(progress_);
  // Runs after progress_ is created, since SetProgressText reads the label's present text as well
  // as replacing it.
  SetProgressText(4);
  // rect().center() is relative to the dialog, so the difference is the top left corner that
  // brings both centres together.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void SplashScreen::SetProgressText(int kind) {
  progress_->setText(QString::fromStdString(
      SplashProgressText(kind, QApplication::applicationName().toStdString(), progress_->text().toStdString())));
  // Draws at once; setText alone would wait for the event loop, which a busy start-up may not
  // reach in time.
  progress_->repaint();
}

QString SplashScreen::ProgressText() const { return progress_->text(); }

void SplashScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QRgb(kSplashBackground)));
  // Without a skin the frame is a thin line in the label colour.
  if (skin_.isNull()) {
    painter.setPen(QColor("#2F4A5A"));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to keep the right and bottom lines visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  } else {
    for (const SplashFramePart& part : SplashFrameParts(width(), height()))
      painter.drawPixmap(ToRect(part.target), skin_, ToRect(part.source));
  }
  // The close picture at the top right.
  painter.setPen(QPen(QColor("#8FB3C7"), 2));
  // The cross spans 510 to 518 across and 24 to 32 down, centred in the 16-pixel square at 506, 20
  // that mousePressEvent tests. Move both together.
  painter.drawLine(510, 24, 518, 32);
  painter.drawLine(518, 24, 510, 32);
}

void SplashScreen::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (QRect(506, 20, 16, 16).contains(at)) {
    accept();
    return;
  }
  // Set anew on each press, so a press outside the band clears an earlier drag. No release handler
  // is needed, as mouseMoveEvent also checks that the left button is held.
  dragging_ = InSplashDragBand(at.x(), at.y(), width());
  // With the pointer at 500, 300 and the window at 420, 280 the offset is 80, 20; subtracting it
  // on each move keeps the grabbed point under the pointer.
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void SplashScreen::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragOffset_);
}

void SplashScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (updateMode_ && !downloaderStarted_) {
    // Set before the call, so a show event arriving during the start, or a later show of the same
    // dialog, does not start a second downloader.
    downloaderStarted_ = true;
    StartUpdateDownloader();
  }
}

void SplashScreen::closeEvent(QCloseEvent* event) {
  updateMode_ = false;
  QDialog::closeEvent(event);
}

void SplashScreen::done(int result) {
  updateMode_ = false;
  QDialog::done(result);
}

}  // namespace vlm
