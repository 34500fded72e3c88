/*
 * Shows the project's favicon with its size list and buttons, keeping the preview's visibility and
 * the Remove button in step with whether the picture loaded. Fill relies on that visibility to
 * tell a readable file from a broken one.
 */
#include "site/gui/panels/favicon_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "foundation/core/files/writing/file_ops.h"
#include "site/core/dialogs/project_panels.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {

FaviconPanel::FaviconPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("panel_favicon");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ima_favicon = Named(new QLabel(this), "ima_favicon");
  ima_favicon->setFixedSize(32, 32);
  ima_favicon->hide();
  cmb_icosize = PickList(this, "cmb_icosize", IconSizeItems());
  btnFavIcoon = Named(new QPushButton("Browse", this), "btnFavIcoon");
  Button5 = Named(new QPushButton("Remove", this), "Button5");
  Button5->setEnabled(false);
  layout->addWidget(ima_favicon, 0, 0, 2, 1);
  layout->addWidget(cmb_icosize, 0, 1, 1, 2);
  layout->addWidget(btnFavIcoon, 1, 1);
  layout->addWidget(Button5, 1, 2);
}

void FaviconPanel::Fill(const ProjectOptionsState& state) {
  ShowPicture(state.faviconFile);
  // ShowPicture must have run first. The test is isHidden, not isVisible, because a good preview
  // also counts as not visible while its parent is unshown, and its file would be deleted.
  if (!state.faviconFile.empty() && ima_favicon->isHidden() && QImageReader::supportedImageFormats().contains("ico"))
    DeleteFiles(state.faviconFile);
  SelectItem(*cmb_icosize, state.iconSizeItem);
}

void FaviconPanel::ShowPicture(const std::string& pictureFile) {
  QPixmap picture;
  if (!pictureFile.empty()) picture.load(Q(pictureFile));
  ima_favicon->setVisible(!picture.isNull());
  // The proportions are kept: 64 by 32 becomes 32 by 16.
  ima_favicon->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(ima_favicon->size(), Qt::KeepAspectRatio));
  Button5->setEnabled(!picture.isNull());  // nothing to remove without a favicon
}

void FaviconPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Clicking the button in code runs whatever is bound to it, so both ways of browsing stay the
  // same.
  if (ima_favicon->isVisible() && ima_favicon->geometry().contains(event->position().toPoint())) btnFavIcoon->click();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace vlm
