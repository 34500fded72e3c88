// The tabs dialog's preview beside its settings: the block exported with the
// dialog's values, styled from its sections in the "[tabbed.ini]" or
// "[vtabbed.ini]" page and switched by the site's tab script. The page is a
// work file in the edited page's folder that goes with the dialog.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/gui/text/qt_strings.h"
#include "platform/browser/browser_view.h"
#include "properties/core/blocks/tabs_preview_page.h"
#include "properties/gui/blocks/block_preview_side.h"
#include "properties/gui/blocks/tabs_properties_dialog.h"
#include "properties/gui/preview_frame/preview_side.h"

namespace vlm::props {

QWidget* Tfrm_tabsProperties::BuildPreviewSide() {
  // The page's own links (a tab's content may hold some) are not followed.
  const PreviewSide made = MakePreviewSide(panelMain, OnlyThePreviewFile([this] { return PreviewFile(); }));
  btn_settings = made.settings;
  btn_refresh = made.refresh;
  chrome = made.chrome;
  connect(btn_settings, &QPushButton::clicked, this, [this] {
    params_.settingsShown = pages->isHidden();
    pages->setVisible(params_.settingsShown);
    btn_refresh->setVisible(params_.settingsShown);
  });
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_tabsProperties::RefreshPreview);
  return made.widget;
}

Tfrm_tabsProperties::~Tfrm_tabsProperties() {
  if (preview_.render) std::filesystem::remove(PreviewFile());
}

void Tfrm_tabsProperties::SetPreview(TabsPreviewSource source) { preview_ = std::move(source); }

std::string Tfrm_tabsProperties::PreviewFile() const {
  return preview_.projectFolder + "web/" + preview_.pageFolder + "nfx.html";
}

void Tfrm_tabsProperties::FormShow() {
  TfrmDefaultDialog::FormShow();
  ShowPreviewParts(pages, btn_settings, btn_refresh, chrome, static_cast<bool>(preview_.render), params_.settingsShown);
  pages->setCurrentIndex(0);
  RenderPreview();
}

void Tfrm_tabsProperties::FormClose() {
  if (preview_.render) std::filesystem::remove(PreviewFile());
  TfrmDefaultDialog::FormClose();
}

void Tfrm_tabsProperties::RefreshPreview() { RenderPreview(); }

void Tfrm_tabsProperties::RenderPreview() {
  if (!preview_.render || !table_) return;
  TabsPreviewValues values;
  values.params = Result(table_->borderWidth);
  const BlockPreview block = preview_.render(values.params, BlockWidth(), PageHeight());
  values.markup =
      block.ok ? TabsMarkupOfExport(block.html, values.params.vertical) : "<p>" + HtmlEncode(block.message) + "</p>";
  values.pageWidth = values.blockWidth = BlockWidth();
  values.pageHeight = PageHeight();
  values.blockHeight = S(ed_height->text());
  values.tableWidth = table_->bestWidth;
  if (table_->rowCount() > 0 && table_->colCount() > 0) values.titleHeight = std::abs(table_->cell(0, 0).bestHeight);
  if (table_->rowCount() > 1 && table_->colCount() > 0) values.pageCellHeight = std::abs(table_->cell(1, 0).bestHeight);
  if (table_->rowCount() > 0 && table_->colCount() > 1)
    values.titleColumnWidth = std::abs(table_->cell(0, 1).bestWidth);
  // The program's own copies: a site that was never built has none yet.
  values.scriptsUrl = DialogImagesUrl() + "../";
  values.charsetName = preview_.charsetName;
  values.pageBackground = DialogPageBackgroundCss();
  values.siteRoot = preview_.pageFolder.empty();
  previewPage_ = BuildTabsPreviewPage(DialogChromeBlock(values.params.vertical ? "vtabbed.ini" : "tabbed.ini"), values);
  if (WritePreviewPage(PreviewFile(), previewPage_)) chrome->Navigate(FreshPreviewAddress(PreviewFile()), true);
}

}  // namespace vlm::props
