#include "site/gui/panels/project_options_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

#include "foundation/core/files/file_ops.h"
#include "site/core/dialogs/project_panels.h"
#include "site/gui/drop_down_form.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {

ProjectOptionsPanel::ProjectOptionsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("panel_projectoptions");
  auto* layout = new QFormLayout(this);
  ed_SiteUrl = Named(new QLineEdit(this), "ed_SiteUrl");
  chb_xmlSitemap = Named(new QCheckBox("XML Sitemap", this), "chb_xmlSitemap");
  ima_favicon = Named(new QLabel(this), "ima_favicon");
  ima_favicon->setFixedSize(32, 32);
  cmb_icosize = PickList(this, "cmb_icosize", IconSizeItems());
  layout->addRow("Project URL", ed_SiteUrl);
  layout->addRow(chb_xmlSitemap);
  layout->addRow(ima_favicon, cmb_icosize);
}

void ProjectOptionsPanel::Fill(const ProjectOptionsState& state) {
  QPixmap favicon;
  if (!state.faviconFile.empty() && !favicon.load(Q(state.faviconFile)) &&
      QImageReader::supportedImageFormats().contains("ico"))
    DeleteFiles(state.faviconFile);
  ima_favicon->setVisible(!favicon.isNull());
  ima_favicon->setPixmap(favicon.isNull() ? QPixmap() : favicon.scaled(ima_favicon->size(), Qt::KeepAspectRatio));
  SelectItem(*cmb_icosize, state.iconSizeItem);
  const QSignalBlocker quietBox(chb_xmlSitemap);
  chb_xmlSitemap->setChecked(state.xmlSitemap);
  const QSignalBlocker quietUrl(ed_SiteUrl);
  ed_SiteUrl->setText(Q(state.siteUrl));
  MarkEditByPrefix(*ed_SiteUrl, "http://", "https://");
}

}  // namespace vlm
