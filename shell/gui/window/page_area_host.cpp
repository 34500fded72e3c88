/*
 * Stacks the page view over a neutral label and brings one of them to the front. SetPageArea puts
 * the view there and ShowPicture the label, if the file loads.
 */
#include "shell/gui/window/page_area_host.h"

#include <QLabel>

namespace vlm {

PageAreaHost::PageAreaHost(QWidget* parent) : QStackedWidget(parent) {
  setObjectName("PageAreaHost");
  neutral_ = new QLabel(this);
  neutral_->setObjectName("neutralPage");
  neutral_->setAlignment(Qt::AlignCenter);
  neutral_->setStyleSheet("background: #EEF1F6;");
  neutral_->setMinimumSize(200, 150);
  addWidget(neutral_);
  progress_ = std::make_unique<BuildProgressHost>(this, this);
}

PageAreaHost::~PageAreaHost() = default;

void PageAreaHost::SetPageArea(QWidget* pageArea) {
  if (indexOf(pageArea) < 0) addWidget(pageArea);
  setCurrentWidget(pageArea);
}

void PageAreaHost::ShowPicture(const QString& file) {
  if (!picture_.load(file)) return;
  ScalePicture();
  setCurrentWidget(neutral_);
}

void PageAreaHost::resizeEvent(QResizeEvent* event) {
  QStackedWidget::resizeEvent(event);
  ScalePicture();
  emit Resized();
}

void PageAreaHost::ScalePicture() {
  if (picture_.isNull()) return;
  // Scaling starts from the loaded picture each time, so repeated resizing loses no quality. In an
  // area of 1000 by 500, a 1600 by 400 picture becomes 800 by 200.
  const QSize room = size() * 0.8;
  neutral_->setPixmap(picture_.width() > room.width() || picture_.height() > room.height()
                          ? picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          : picture_);
}

}  // namespace vlm
