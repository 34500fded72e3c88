#include "specialpages/gui/layouts/calendar_layout_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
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
#include "properties/gui/presets/preset_bar.h"
#include "properties/gui/preview/css_preview.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/tdm.h"
#include "specialpages/core/styles/calendar_preview.h"

namespace vlm {
namespace {

QSlider* CalendarTrackBar(QWidget* parent, const char* name, int minimum, int maximum) {
  auto* bar = Named(new QSlider(Qt::Horizontal, parent), name);
  bar->setRange(minimum, maximum);
  bar->setValue(1);
  return bar;
}

// The part links show two pictures of the project's template_user/pimages/.
void CopyCalendarLinkIcons(const std::string& projectFolder) {
  const std::string target = projectFolder + "template_user/pimages/";
  if (projectFolder.empty() || PathExists(target + "undo.png")) return;
  EnsureFolder(target);
  const std::string source = ProgramFolder() + "webtemplates/___shared/images/";
  for (const char* name : {"undo.png", "wrench.png"})
    if (PathExists(source + name)) CopyFileTo(source + name, target + name);
}

}  // namespace

CalendarLayoutDialog::CalendarLayoutDialog(const Tcalcss& style, const std::string& projectFolder, QWidget* parent)
    : props::PreviewDialogFrame(props::PreviewDialogKind::kCalendarLayout, projectFolder, parent),
      working_(style),
      saved_(style) {
  setObjectName("web_calobject_frm");
  setWindowTitle("Calendar Object Properties");
  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 130, metrics.lineSpacing() * 44);
  setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 32);

  auto* main = new QHBoxLayout(panelMain);
  main->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout();
  main->addLayout(left, 1);
  auto* bar = new QHBoxLayout();
  left->addLayout(bar);
  presets = AddPresetBar(
      panelMain, "calobject_layouts.ini", projectFolder + "web/vlm_calendar/",
      [this] {
        StoreItem();
        return MakeCalendarStyle(working_);
      },
      [this](const std::string& text) { ChoosePreset(text); });
  bar->addWidget(presets);
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  bar->addWidget(btn_refresh);
  bar->addStretch(1);
  btn_settings = Named(new QPushButton("Edit Layout", panelMain), "btn_settings");
  bar->addWidget(btn_settings);
  left->addWidget(chrome, 1);
  BuildSettingsSide();
  main->addWidget(pc_settings);

  connect(btn_refresh, &QPushButton::clicked, this, [this] { StoreAndRefresh(); });
  connect(btn_settings, &QPushButton::clicked, this, [this] {
    editing_ = !editing_;
    ShowItem();
    if (!editing_) pc_settings->hide();
  });
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    StoreItem();
    accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  CopyCalendarLinkIcons(projectFolder);
  ShowGlobalValues();
}

void CalendarLayoutDialog::BuildSettingsSide() {
  pc_settings = Named(new QWidget(panelMain), "pc_settings");
  pc_settings->setFixedWidth(std::max(264, fontMetrics().averageCharWidth() * 40));
  auto* column = new QVBoxLayout(pc_settings);
  column->setContentsMargins(0, 0, 0, 0);
  stack_ = new props::PanelStack(pc_settings);
  column->addWidget(stack_, 1);
  group_background = stack_->Add(Named(new props::TBackgroundGroup(), "group_background"));
  group_font = stack_->Add(Named(new props::TFontGroup(), "group_font"));
  group_borders = stack_->Add(Named(new props::TBorderGroup(), "group_borders"));
  group_borderradius = stack_->Add(Named(new props::TBorderRadiusGroup(), "group_borderradius"));
  group_boxshadow = stack_->Add(Named(new props::TBoxShadowGroup(), "group_boxshadow"));
  group_margin = stack_->Add(Named(new props::TMarginGroup(), "group_margin"));
  group_padding = stack_->Add(Named(new props::TpaddingGroup(), "group_padding"));

  group_global = Named(new QGroupBox("GLOBAL SETTINGS"), "group_global");
  auto* global = new QVBoxLayout(group_global);
  gb_padding_hor = CalendarTrackBar(group_global, "gb_padding_hor", 1, 15);
  gb_padding_ver = CalendarTrackBar(group_global, "gb_padding_ver", 1, 15);
  gb_spacing = CalendarTrackBar(group_global, "gb_spacing", 0, 6);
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
  connect(ed_eventheight, &QLineEdit::textEdited, this, [this](const QString& text) {
    working_.ev_height2 = ParseInt(ReplaceAll(text.toStdString(), "px", ""), 0);
  });
  stack_->SetPreview([this](props::TSettingsGroup& panel) {
    StoreItem();
    if (!part_.empty()) props::PreviewPanelCss(LivePatchSelector(), panel, *chrome);
  });
  const std::string folder = projectFolder_;
  stack_->SetBackgroundHooks(
      [this](props::TBackgroundGroup& panel) { ChooseBackgroundPicture(panel, {"web/vlm_calendar/"}, "../vlm_calendar/"); },
      [this](props::TBackgroundGroup& panel) {
        RunBackgroundGenerator(panel, "patterns", false, "calbg.png", [](const std::string& image) {
          return ReplaceFirst(ReplaceFirst(image, "extimages/", "../extimages/"), "../../", "../");
        });
      });
  pc_settings->hide();
}

void CalendarLayoutDialog::ShowGlobalValues() {
  const QSignalBlocker blockHor(gb_padding_hor), blockVer(gb_padding_ver), blockSpacing(gb_spacing);
  gb_spacing->setValue(working_.td_spacing);
  gb_padding_hor->setValue(working_.td_padding);
  gb_padding_ver->setValue(working_.td_padding_ver == 0 ? working_.td_padding : working_.td_padding_ver);
  ed_eventheight->setText(QString::number(working_.ev_height2));
}

std::string CalendarLayoutDialog::PanelsToCss() const {
  std::string css = group_background->GetCss();
  if (group_padding->isVisibleTo(pc_settings)) css += group_padding->GetCss();
  if (group_margin->isVisibleTo(pc_settings)) css += group_margin->GetCss();
  css += group_font->GetCss(true);
  css += group_borders->GetCss(false);
  css += group_borderradius->GetCss(false);
  css += group_boxshadow->GetCss(false);
  return css;
}

void CalendarLayoutDialog::StoreItem() {
  if (!part_.empty()) SetCalendarPartCss(working_, part_, PanelsToCss());
}

void CalendarLayoutDialog::ShowItem() {
  CalendarPreviewInput input;
  input.skeleton = DialogChromeBlock("calobject_layouts.ini");
  input.styleTemplate = LoadTextFile(ProgramFolder() + "webtemplates/___shared/vlm_calendar/cal_textstyles.css");
  input.charsetName = dm().tabWeb.Active() ? GetCharsetName(GetPageCharset(dm().tabWeb)) : "utf-8";
  input.editing = editing_;
  ShowPreviewPage(BuildCalendarPreview(input, working_));
}

void CalendarLayoutDialog::ShowPart(const std::string& part, const Tcalcss& source) {
  part_ = part;
  stack_->LoadCss(GetCalendarPartCss(source, part));
  group_global->setVisible(part == "calendar");
  const bool boxSides = part.find("day") == std::string::npos;
  group_margin->setVisible(boxSides);
  group_padding->setVisible(boxSides);
  gr_height->setVisible(part == "details");
  pc_settings->show();
}

void CalendarLayoutDialog::OpenPart(const std::string& command) {
  StoreItem();
  if (command == "edit") {
    editing_ = !editing_;
    ShowItem();
    return;
  }
  const size_t undo = command.find("&undo");
  if (undo == std::string::npos) {
    ShowPart(command, working_);
    return;
  }
  ShowPart(command.substr(0, undo), saved_);
  ShowItem();
}

void CalendarLayoutDialog::RunCommand(const props::PreviewCommand& command) {
  if (command.verb == props::PreviewVerb::kAction) OpenPart(command.value);
}

void CalendarLayoutDialog::ChoosePreset(const std::string& presetText) {
  stack_->LoadCss("");
  part_.clear();
  working_ = ParseCalendarStyle(presetText);
  ShowGlobalValues();
  pc_settings->hide();
  ShowItem();
}

}  // namespace vlm
