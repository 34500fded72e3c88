// The vertical list dialog's preview beside its settings: sample rows in the
// sections' looks, in a work file of the project's web/documents/ that goes
// with the dialog.
#include <QCheckBox>
#include <QPushButton>
#include <filesystem>

#include "foundation/core/settings/dialog_page.h"
#include "platform/browser/browser_view.h"
#include "properties/core/blocks/ul_preview_page.h"
#include "properties/gui/blocks/block_preview_side.h"
#include "properties/gui/blocks/ul_properties_dialog.h"
#include "properties/gui/preview_frame/preview_side.h"

namespace vlm::props {

QWidget* Tfrm_UlProperties::BuildPreviewSide() {
  // The sample rows' links are not followed.
  const PreviewSide made = MakePreviewSide(panelMain, OnlyThePreviewFile([this] { return PreviewFile(); }));
  btn_settings = made.settings;
  btn_refresh = made.refresh;
  chrome = made.chrome;
  connect(btn_settings, &QPushButton::clicked, this, [this] {
    settingsShown_ = pages->isHidden();
    pages->setVisible(settingsShown_);
    btn_refresh->setVisible(settingsShown_);
  });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_UlProperties::RefreshPreview);
  return made.widget;
}

Tfrm_UlProperties::~Tfrm_UlProperties() {
  if (!projectFolder_.empty()) std::filesystem::remove(PreviewFile());
}

void Tfrm_UlProperties::SetPreviewProject(const std::string& projectFolder) { projectFolder_ = projectFolder; }

std::string Tfrm_UlProperties::PreviewFile() const { return projectFolder_ + "web/documents/nfx.html"; }

void Tfrm_UlProperties::FormShow() {
  TfrmDefaultDialog::FormShow();
  ShowPreviewParts(pages, btn_settings, btn_refresh, chrome, !projectFolder_.empty(), settingsShown_);
  RefreshPreview();
}

void Tfrm_UlProperties::FormClose() {
  if (!projectFolder_.empty()) std::filesystem::remove(PreviewFile());
  TfrmDefaultDialog::FormClose();
}

void Tfrm_UlProperties::RefreshPreview() {
  if (projectFolder_.empty()) return;
  UlPreviewValues values;
  values.params = Result();
  values.accordion = chb_accordion->isChecked() && chb_accordion->isEnabled();
  // The program's own copies: a site that was never built has none yet.
  values.scriptsUrl = DialogImagesUrl() + "../";
  values.pageBackground = DialogPageBackgroundCss();
  previewPage_ = BuildUlPreviewPage(DialogChromeBlock("csslist.ini"), values);
  if (WritePreviewPage(PreviewFile(), previewPage_)) chrome->Navigate(FreshPreviewAddress(PreviewFile()), true);
}

}  // namespace vlm::props
