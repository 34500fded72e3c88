/*
 * Lays out the address field and the sitemap box as a form, and Fill loads both from a
 * ProjectOptionsState without emitting their change signals.
 */
#include "site/gui/panels/project_options_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "site/core/dialogs/project_panels.h"
#include "site/gui/drop_down_form.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {

ProjectOptionsPanel::ProjectOptionsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("panel_projectoptions");
  auto* layout = new QFormLayout(this);
  ed_SiteUrl = Named(new QLineEdit(this), "ed_SiteUrl");
  chb_xmlSitemap = Named(new QCheckBox("XML Sitemap", this), "chb_xmlSitemap");
  layout->addRow("Project URL", ed_SiteUrl);
  layout->addRow(chb_xmlSitemap);
}

void ProjectOptionsPanel::Fill(const ProjectOptionsState& state) {
  // Both blockers last until Fill returns, so the address field also stays quiet during
  // MarkEditByPrefix, which has to follow setText to see the new address.
  const QSignalBlocker quietBox(chb_xmlSitemap);
  chb_xmlSitemap->setChecked(state.xmlSitemap);
  const QSignalBlocker quietUrl(ed_SiteUrl);
  ed_SiteUrl->setText(Q(state.siteUrl));
  MarkEditByPrefix(*ed_SiteUrl, "http://", "https://");
}

}  // namespace vlm
