/*
 * Turns a template, a style, one of three box types and a font into a named preset, with a live
 * preview of the box. Each showing goes through FormShow, which refills the lists and then builds
 * the preview; the constructor only makes and connects the controls. The user's choices end in
 * BuildPresetPreview, which writes a page into the project and loads it in the browser view, and
 * FormClose removes that page. The style list depends on the chosen template, so the template has
 * to be set before the style.
 */
#include "commands/gui/tables/table_block_presets_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "commands/core/framed_boxes/blocks_css.h"
#include "commands/core/framed_boxes/box_build_services.h"
#include "commands/core/framed_boxes/box_markup.h"
#include "commands/core/framed_boxes/box_preset_maker.h"
#include "commands/core/framed_boxes/box_preset_preview.h"
#include "editor/core/styles/template_styles.h"
#include "platform/browser/browser_view.h"
#include "commands/core/framed_boxes/framed_block_insert.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_search.h"
#include "imaging/core/pictures/picture_error.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/settings/presets.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/support/framed_table_templates.h"
#include "generation/gui/font_family_combo.h"
#include "properties/gui/panels/font_group.h"

namespace vlm {
namespace {

// The caption font that Refill starts with and that ChoosePreset falls back on when a preset
// carries no font of its own.
constexpr const char* kBoxPresetFont = "font: 11px/18px Tahoma, Verdana, Arial, sans-serif;";

// Hands the widget back with its own type, so that making, naming and storing a control fit in one
// expression.
template <typename W>
W* BoxPresetsNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QString BoxPresetsText(const std::string& s) { return QString::fromStdString(s); }

// Ends with a slash, as callers append the template name directly: template A and style B give
// "webtemplates/A/B/" in StyleFolder.
std::string BoxTemplatesFolder() { return ProgramFolder() + "webtemplates/"; }

}  // namespace

// Leaves the template, style and preset lists empty until Refill. The project folder is joined to
// file names without a separator, so it must end in a slash.
Tfrm_framedtables::Tfrm_framedtables(const std::string& projectFolder, QWidget* parent)
    : TfrmDefaultDialog(parent), projectFolder_(projectFolder) {
  const std::string program = ProgramFolder();
  setObjectName("Tfrm_framedtables");
  setWindowTitle("Table Blocks Presets");
  auto* outer = new QHBoxLayout(panelMain);
  auto* column = new QVBoxLayout;
  auto* form = new QFormLayout;
  cb_templates = BoxPresetsNamed(new QComboBox(panelMain), "cb_templates");
  form->addRow("Template", cb_templates);
  cb_styles = BoxPresetsNamed(new QComboBox(panelMain), "cb_styles");
  form->addRow("Style", cb_styles);
  cb_type = BoxPresetsNamed(new QComboBox(panelMain), "cb_type");
  cb_type->addItems({"Type I", "Type II", "Type III"});
  form->addRow("Block", cb_type);
  column->addLayout(form);
  group_font = BoxPresetsNamed(new props::TFontGroup(panelMain), "group_font");
  FillFontFamilyCombo(*group_font->FontFamily, false, SharedTemplateFolder(program));
  column->addWidget(group_font);
  auto* presets = new QHBoxLayout;
  cb_presets = BoxPresetsNamed(new QComboBox(panelMain), "cb_presets");
  btn_saveas = BoxPresetsNamed(new QPushButton("Save As Preset", panelMain), "btn_saveas");
  presets->addWidget(cb_presets, 1);
  presets->addWidget(btn_saveas);
  column->addLayout(presets);
  btn_refresh = BoxPresetsNamed(new QPushButton("Refresh", panelMain), "btn_refresh");
  column->addWidget(btn_refresh, 0, Qt::AlignLeft);
  column->addStretch(1);
  outer->addLayout(column, 1);
  chrome = BoxPresetsNamed(new browser::BrowserView(panelMain), "chrome");
  outer->addWidget(chrome, 1);
  resize(fontMetrics().averageCharWidth() * 130, fontMetrics().height() * 30);

  // activated comes from the user's choice and not from setCurrentIndex, so ChooseTemplate and
  // ChoosePreset can set the lists without a preview being built at every step. The styles are
  // listed first because the preview reads the current style.
  connect(cb_templates, &QComboBox::activated, this, [this](int index) {
    ChooseTemplate(index);
    BuildPresetPreview();
  });
  for (QComboBox* list : {cb_styles, cb_type})
    connect(list, &QComboBox::activated, this, &Tfrm_framedtables::BuildPresetPreview);
  connect(group_font, &props::TSettingsGroup::editExit, this, &Tfrm_framedtables::BuildPresetPreview);
  connect(btn_refresh, &QPushButton::clicked, this, &Tfrm_framedtables::BuildPresetPreview);
  connect(cb_presets, &QComboBox::activated, this, &Tfrm_framedtables::ChoosePreset);
  connect(btn_saveas, &QPushButton::clicked, this, &Tfrm_framedtables::SaveAsPreset);
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The font goes back to the default and the first template is chosen, so earlier choices don't
// survive. The preview isn't built here; FormShow does that next.
void Tfrm_framedtables::Refill() {
  cb_templates->clear();
  for (const std::string& name : FillFramedTableTemplates(ProgramFolder())) cb_templates->addItem(BoxPresetsText(name));
  group_font->LoadFromCss(kBoxPresetFont);
  ChooseTemplate(0);
  FillPresets();
}

// Lists the styles anew and puts the type back to the first, so a caller that wants another style
// or type must set it afterwards. With no templates the current text is empty and the style list
// stays empty.
void Tfrm_framedtables::ChooseTemplate(int index) {
  cb_templates->setCurrentIndex(index);
  cb_styles->clear();
  cb_type->setCurrentIndex(0);
  const std::string name = cb_templates->currentText().toStdString();
  if (name.empty()) return;
  const std::vector<std::string> local =
      SplitTextLines(ListSubfolders(BoxTemplatesFolder() + name + "/", "site.ini", ""));
  for (const std::string& style : BoxPresetStyles(name, local))
    if (!style.empty()) cb_styles->addItem(BoxPresetsText(style));
}

// Ends on the first row, which ChoosePreset ignores.
void Tfrm_framedtables::FillPresets() {
  cb_presets->clear();
  int userCount = 0;
  for (const std::string& line : SplitTextLines(LoadPresetList("blocks.ini", userCount)))
    if (!line.empty()) cb_presets->addItem(BoxPresetsText(line));
  cb_presets->setCurrentIndex(0);
}

void Tfrm_framedtables::ChoosePreset(int index) {
  if (index <= 0) return;
  const std::string text =
      LoadPreset("blocks.ini", cb_presets->itemText(index).toStdString(), projectFolder_ + "web/extimages/");
  // The returned text can be the outcome of managing the list instead of a preset, and then it
  // must not reach ReadTableBlockPreset. Only kManageReset calls for listing the names anew.
  if (text.find("MANAGE:") != std::string::npos) {
    if (text == kManageReset) FillPresets();
    return;
  }
  const TableBlockPreset preset = ReadTableBlockPreset(text);
  // The template comes first, since ChooseTemplate replaces the styles and resets the type. A
  // template or style that isn't listed leaves the current one in place.
  const int templ = cb_templates->findText(BoxPresetsText(preset.templateName));
  if (templ >= 0) ChooseTemplate(templ);
  const int style = cb_styles->findText(BoxPresetsText(preset.style));
  if (style >= 0) cb_styles->setCurrentIndex(style);
  // A stored type outside 0 to 2 becomes the first one: 2 stays 2, 3 becomes 0.
  cb_type->setCurrentIndex(preset.type >= 0 && preset.type <= 2 ? preset.type : 0);
  group_font->LoadFromCss(preset.fontStyle.empty() ? kBoxPresetFont : preset.fontStyle);
  BuildPresetPreview();
}

std::string Tfrm_framedtables::StyleFolder() const {
  return BoxTemplatesFolder() + cb_templates->currentText().toStdString() + "/" +
         cb_styles->currentText().toStdString() + "/";
}

bool Tfrm_framedtables::SaveAsPreset() {
  if (cb_templates->currentText().isEmpty() || cb_styles->currentText().isEmpty()) return false;
  // MakeBoxPreset is given the style's folder, so the style is fetched first if it isn't there. A
  // failed download ends the save before a name is asked for.
  if (!IsFolder(StyleFolder()) &&
      !editor::templateStyleServices().EnsureTemplateDownloaded(cb_templates->currentText().toStdString(),
                                                                cb_styles->currentText().toStdString())) {
    ShowMessage("Template could not be downloaded!", kIconError);
    return false;
  }
  std::string font = group_font->GetCss(true);
  // Double quotes become single ones: a family given as "A B" is stored as 'A B'.
  for (char& c : font)
    if (c == '"') c = '\'';
  const std::string text = WriteTableBlockPreset(MakeBoxPreset(cb_templates->currentText().toStdString(),
                                                               cb_styles->currentText().toStdString(),
                                                               cb_type->currentIndex(), font, StyleFolder()));
  // An empty name means that nothing was stored, so no images are copied and no signal is sent.
  const std::string name = SavePresetAs("blocks.ini", text, projectFolder_ + "web/extimages/", true);
  if (name.empty()) return false;
  try {
    // The preset is already stored at this point, so a failed copy is reported but the list is
    // still refilled, the signal sent and true returned.
    CopyBoxImages(name, text, BoxTemplatesFolder(), projectFolder_);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
  }
  FillPresets();
  emit presetSaved();
  return true;
}

std::string Tfrm_framedtables::PreviewFile() const { return projectFolder_ + "web/documents/nfx.html"; }

void Tfrm_framedtables::FormShow() {
  TfrmDefaultDialog::FormShow();
  Refill();
  BuildPresetPreview();
}

void Tfrm_framedtables::FormClose() {
  // An empty page means that no preview was built, and the file is left alone. If the file is
  // absent, remove just returns false.
  if (!previewPage_.empty()) std::filesystem::remove(PreviewFile());
  TfrmDefaultDialog::FormClose();
}

// Without both a template and a style it returns at once and the view keeps what it showed.
void Tfrm_framedtables::BuildPresetPreview() {
  const std::string templateName = cb_templates->currentText().toStdString();
  const std::string style = cb_styles->currentText().toStdString();
  if (templateName.empty() || style.empty()) return;
  const std::string styleFolder = StyleFolder();
  const std::string imagesFolder = styleFolder + "images/";
  if (!IsFolder(imagesFolder)) editor::templateStyleServices().EnsureTemplateDownloaded(templateName, style);
  // Looked up again after the download attempt, whose result isn't used: the folder alone decides
  // between local and remote images.
  const bool local = IsFolder(imagesFolder);
  const std::string program = ProgramFolder();
  // currentIndex is -1 when nothing is selected, which would read before the start of kItems.
  const int type = std::clamp(cb_type->currentIndex(), 0, 2);
  const bool xm3 = Contains(LoadTextFile(styleFolder + "site.ini"), "TEMPLATEXM3_READY");
  static constexpr const char* kItems[3] = {"TOPICITEMS_XM", "NEWSITEMS_XM", "SUBMENUITEMS_XM"};
  BoxPresetPreviewParts parts;
  parts.pageTemplate = DialogChromeBlock("blockpreset.ini");
  // The marker in site.ini picks the section's suffix: type 1 reads NEWSITEMS_XM3 with it and
  // NEWSITEMS_XM1 without it.
  parts.itemHtml = GetSiteIniSection(styleFolder, program, kItems[type] + std::string(xm3 ? "3" : "1"));
  if (xm3) {
    try {
      parts.styleCss = BuildBlocksCss(styleFolder);
    } catch (const PictureError&) {
      parts.styleCss = LoadTextFile(styleFolder + "styles.css");  // the rules it was installed with
    }
  } else {
    parts.styleCss = LoadTextFile(styleFolder + "styles.css");
    parts.fallbackCss = GetSiteIniSection(styleFolder, program, "FRAMED_CSS_XM1");
  }
  parts.fontCss = group_font->GetCss(true);
  if (local) {
    parts.imagesUrl = LocalFileUrl(imagesFolder);
  } else if (const std::string sites = ReadFileValue(program + "data/paths.ini", "template_sites", "");
             !sites.empty()) {
    // Nothing is put between the setting and the template name, so the setting needs its own final
    // slash. When it is empty too, neither image address is set.
    parts.remoteBase = sites + templateName + "/" + style + "/nf/";
  }
  const TWebIni* settings = WebIni();
  // Without settings the page passes through unchanged, as the border tags need the project's box
  // sources.
  previewPage_ = BuildBoxPresetPreview(parts, [settings](const std::string& page) {
    return settings ? ConvertBorderTags(page, "a", "documents/", ProjectBoxSources(*settings)) : page;
  });
  try {
    EnsureFolder(projectFolder_ + "web/documents/");
    SaveTextFile(PreviewFile(), previewPage_);
  } catch (const std::exception& error) {
    ShowMessage(std::string("The preview could not be written: ") + error.what(), kIconError);
    // Returning here keeps the browser view from loading a file that wasn't written.
    return;
  }
  chrome->Navigate(PreviewFile(), true);
}

}  // namespace vlm
