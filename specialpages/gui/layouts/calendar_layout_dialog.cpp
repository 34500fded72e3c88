/*
 * Edits a calendar style on a working copy while a second copy keeps the style the dialog was
 * opened with. Clicking a part loads its CSS from one of the two records into the panels;
 * StoreItem turns the panels back into CSS and writes it to the working record under the current
 * part name. ShowItem builds the whole sample from the working record, while a single panel's edit
 * is patched into the page already shown. The global sliders and the minimum height bypass the
 * panels and write their record fields directly.
 */
#include "specialpages/gui/layouts/calendar_layout_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/preview/css_preview.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/styles/calendar_preview.h"
#include "specialpages/core/styles/layout_part_links.h"
#include "specialpages/gui/layouts/layout_track_bar.h"

namespace vlm {

CalendarLayoutDialog::CalendarLayoutDialog(const Tcalcss& style, const std::string& projectFolder, QWidget* parent)
    : PartLayoutDialog(props::PreviewDialogKind::kCalendarLayout, projectFolder, parent),
      working_(style),
      saved_(style) {
  // Called here and not in the base constructor because Build calls the virtual BuildSettingsSide,
  // which does not reach this class until the base part is constructed. ShowGlobalValues has to
  // follow, since it fills the sliders that Build creates.
  Build({"web_calobject_frm", "Calendar Object Properties", "calobject_layouts.ini",
         projectFolder + "web/vlm_calendar/", true});
  CopyLayoutLinkIcons(projectFolder);
  ShowGlobalValues();
}

void CalendarLayoutDialog::BuildSettingsSide() {
  group_background = stack_->Add(Named(new props::TBackgroundGroup(), "group_background"));
  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  group_borders = stack_->Add(Named(new props::TBorderGroup(), "group_borders"));
  group_borderradius = stack_->Add(Named(new props::TBorderRadiusGroup(), "group_borderradius"));
  group_boxshadow = stack_->Add(Named(new props::TBoxShadowGroup(), "group_boxshadow"));
  group_margin = stack_->Add(Named(new props::TMarginGroup(), "group_margin"));
  group_padding = stack_->Add(Named(new props::TpaddingGroup(), "group_padding"));

  group_global = Named(new QGroupBox("GLOBAL SETTINGS"), "group_global");
  auto* global = new QVBoxLayout(group_global);
  gb_padding_hor = LayoutTrackBar(group_global, "gb_padding_hor", 1, 15);
  gb_padding_ver = LayoutTrackBar(group_global, "gb_padding_ver", 1, 15);
  gb_spacing = LayoutTrackBar(group_global, "gb_spacing", 0, 6);
  for (auto [caption, slider] : {std::pair{"Size (hor)", gb_padding_hor}, std::pair{"Size (ver)", gb_padding_ver},
                                 std::pair{"Cell Spacing", gb_spacing}}) {
    global->addWidget(new QLabel(caption, group_global));
    global->addWidget(slider);
  }
  stack_->AddWidget(group_global);
  gr_height = Named(new QGroupBox("MINIMUM HEIGHT"), "gr_height");
  auto* height = new QVBoxLayout(gr_height);
  ed_eventheight = Named(new QLineEdit("0", gr_height), "ed_eventheight");
  height->addWidget(ed_eventheight);
  stack_->AddWidget(gr_height);

  // The record follows the track bars at once; the sample when the mouse is released.
  connect(gb_padding_hor, &QSlider::valueChanged, this, [this](int value) { working_.td_padding = value; });
  connect(gb_padding_ver, &QSlider::valueChanged, this, [this](int value) { working_.td_padding_ver = value; });
  connect(gb_spacing, &QSlider::valueChanged, this, [this](int value) { working_.td_spacing = value; });
  for (QSlider* slider : {gb_padding_hor, gb_padding_ver, gb_spacing})
    connect(slider, &QSlider::sliderReleased, this, [this] { ShowItem(); });
  // textEdited fires for typing and not for setText, so ShowGlobalValues can fill the field
  // without writing back. "120px" loses its unit and is stored as 120; 0 is passed as the fallback
  // for text that is no number.
  connect(ed_eventheight, &QLineEdit::textEdited, this,
          [this](const QString& text) { working_.ev_height2 = ParseInt(ReplaceAll(text.toStdString(), "px", ""), 0); });
  // The record is stored first, so a later full rebuild of the sample contains the edit that is
  // patched in here. With no part chosen there is no selector to patch.
  stack_->SetPreview([this](props::TSettingsGroup& panel) {
    StoreItem();
    if (!part_.empty()) props::PreviewPanelCss(LivePatchSelector(), panel, *chrome);
  });
  stack_->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) {
        ChooseBackgroundPicture(panel, {"web/vlm_calendar/"}, "../vlm_calendar/");
      },
      [this](props::TBackgroundGroup& panel) {
        RunBackgroundGenerator(panel, "patterns", false, "calbg.png", GeneratedBackgroundUrl);
      });
}

void CalendarLayoutDialog::ShowGlobalValues() {
  // Without the blockers, setValue would fire valueChanged and write the slider's clamped position
  // back into the record: a td_padding of 20 would become 15 just by being shown.
  const QSignalBlocker blockHor(gb_padding_hor), blockVer(gb_padding_ver), blockSpacing(gb_spacing);
  gb_spacing->setValue(working_.td_spacing);
  gb_padding_hor->setValue(working_.td_padding);
  // A vertical size of 0 means the same as the horizontal one. With td_padding 5 and
  // td_padding_ver 0 both bars show 5, and the record keeps its 0 until the vertical bar is moved.
  gb_padding_ver->setValue(working_.td_padding_ver == 0 ? working_.td_padding : working_.td_padding_ver);
  ed_eventheight->setText(QString::number(working_.ev_height2));
}

std::string CalendarLayoutDialog::PanelsToCss() const {
  std::string css = group_background->GetCss();
  // isVisibleTo asks whether the group would show if pc_settings did, so the answer is right even
  // while the whole settings side is hidden. Groups that ShowPart switched off for this part add
  // nothing to its CSS.
  if (group_padding->isVisibleTo(pc_settings)) css += group_padding->GetCss();
  if (group_margin->isVisibleTo(pc_settings)) css += group_margin->GetCss();
  css += group_font->GetCss(true);
  css += group_borders->GetCss(false);
  css += group_borderradius->GetCss(false);
  css += group_boxshadow->GetCss(false);
  return css;
}

void CalendarLayoutDialog::StoreItem() {
  // An empty part name means the panels belong to no part, as before the first click or after a
  // preset, so they must not be written anywhere.
  if (!part_.empty()) SetCalendarPartCss(working_, part_, PanelsToCss());
}

void CalendarLayoutDialog::ShowItem() {
  CalendarPreviewInput input;
  input.skeleton = DialogChromeBlock("calobject_layouts.ini");
  input.styleTemplate = LoadTextFile(ProgramFolder() + "webtemplates/___shared/vlm_calendar/cal_textstyles.css");
  // The sample takes the charset of the active page table, or utf-8 when no table is open.
  input.charsetName = dm().tabWeb.Active() ? GetCharsetName(GetPageCharset(dm().tabWeb)) : "utf-8";
  input.editing = editing_;
  ShowPreviewPage(BuildCalendarPreview(input, working_));
}

void CalendarLayoutDialog::ShowPart(const std::string& part, bool fromSaved) {
  part_ = part;
  stack_->LoadCss(GetCalendarPartCss(fromSaved ? saved_ : working_, part));
  group_global->setVisible(part == "calendar");
  // Any part name that contains "day" goes without margin and padding. Hiding the groups also
  // keeps them out of PanelsToCss.
  const bool boxSides = part.find("day") == std::string::npos;
  group_margin->setVisible(boxSides);
  group_padding->setVisible(boxSides);
  gr_height->setVisible(part == "details");
}

void CalendarLayoutDialog::LoadPanels(const std::string& css) { stack_->LoadCss(css); }

void CalendarLayoutDialog::LoadRecord(const std::string& text) {
  // Only the working record is replaced; saved_ still holds the opening style, so a part's restore
  // link goes back past the preset.
  working_ = ParseCalendarStyle(text);
  ShowGlobalValues();
}

}  // namespace vlm
