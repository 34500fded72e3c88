/*
 * Builds the button dialog and turns its panels into one style text and back. LoadButtonCss
 * spreads a text over the normal and hover panels, and GetButtonCss gathers it again for presets,
 * the preview and the caller. RefreshPreview writes the current look to a page and opens it.
 * Choices made in that page come back as navigations, which PreviewNavigation reads and
 * ApplyChoice puts into the panels before drawing again. FormShow chooses the starting style,
 * unless LoadPreset has already supplied one.
 */
#include "properties/gui/buttons/css_button_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "platform/browser/browser_view.h"
#include "properties/core/preview_frame/preview_page.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm::props {
namespace {

constexpr const char* kButtonPresetFile = "bfactory2.ini";

template <typename W>
W* ButtonDialogNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// File paths are made by plain appending, so projectFolder must end in a slash. No style is loaded
// here: that waits for FormShow, MakeFromPreset or LoadPreset, once the caller has set the public
// text fields.
Tweb_ButtonFactory_frm2::Tweb_ButtonFactory_frm2(const std::string& projectFolder, QWidget* parent)
    : TfrmDefaultDialog(parent),
      projectFolder_(projectFolder),
      previewFile_(std::make_unique<PreviewFileGuard>(projectFolder + "web/documents/nf3.html")) {
  setObjectName("Tweb_ButtonFactory_frm2");
  setWindowTitle("Button Factory");
  auto* row = new QHBoxLayout(panelMain);
  auto* settings = new QVBoxLayout;
  auto* form = new QFormLayout;
  ed_caption = ButtonDialogNamed(new QLineEdit(panelMain), "ed_caption");
  form->addRow("Caption", ed_caption);
  ed_fixedwidth = ButtonDialogNamed(new QLineEdit(panelMain), "ed_fixedwidth");
  form->addRow("Fixed Width", ed_fixedwidth);
  settings->addLayout(form);

  pc_button = ButtonDialogNamed(new QTabWidget(panelMain), "pc_button");
  // The normal state has eight panels and the hover state only five: radius, padding and margin
  // exist just once, so ApplyChoice has no hover panel for them.
  auto* normal = new PanelStack(pc_button);
  backgroundGroup = normal->Add(new TBackgroundGroup);
  boxShadowGroup = normal->Add(new TBoxShadowGroup);
  radiusGroup = normal->Add(new TBorderRadiusGroup);
  borderGroup = normal->Add(new TBorderGroup);
  paddingGroup = normal->Add(new TpaddingGroup);
  marginGroup = normal->Add(new TMarginGroup);
  fontGroup = normal->Add(new TFontGroup);
  textShadowGroup = normal->Add(new TTextShadowGroup);
  pc_button->addTab(normal, "BUTTON");
  auto* hover = new PanelStack(pc_button);
  hoverBackgroundGroup = hover->Add(new TBackgroundGroup);
  hoverBoxShadowGroup = hover->Add(new TBoxShadowGroup);
  hoverBorderGroup = hover->Add(new TBorderGroup);
  hoverFontGroup = hover->Add(new TFontGroup);
  hoverTextShadowGroup = hover->Add(new TTextShadowGroup);
  pc_button->addTab(hover, "BUTTON HOVER");
  settings->addWidget(pc_button, 1);
  row->addLayout(settings, 2);

  auto* previewColumn = new QVBoxLayout;
  chrome = ButtonDialogNamed(new browser::BrowserView(panelMain), "chrome");
  previewColumn->addWidget(chrome, 1);
  auto* bottom = new QHBoxLayout;
  // The first callback gives the bar the text to store. The second takes a preset's text, and has
  // to refresh itself because LoadButtonCss only fills the panels.
  presets = new PresetBar(
      kButtonPresetFile, [this] { return GetButtonCss(); },
      [this](const std::string& data) {
        LoadButtonCss(data);
        RefreshPreview();
      },
      panelMain, projectFolder_ + "web/extimages/");
  bottom->addWidget(presets, 1);
  btn_settings = ButtonDialogNamed(new QPushButton("Settings", panelMain), "btn_settings");
  bottom->addWidget(btn_settings);
  previewColumn->addLayout(bottom);
  row->addLayout(previewColumn, 3);
  resize(fontMetrics().averageCharWidth() * 150, fontMetrics().height() * 40);

  browser::BrowserHooks hooks;
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    // Frames inside the page load freely; only a main frame address can carry a choice or lead
    // away from the preview.
    return !mainFrame || PreviewNavigation(url.toString(QUrl::FullyEncoded).toStdString());
  };
  chrome->SetHooks(std::move(hooks));
  const auto rebuild = [this](TSettingsGroup&) { RefreshPreview(); };
  normal->SetPreview(rebuild);
  hover->SetPreview(rebuild);
  connect(ed_fixedwidth, &QLineEdit::editingFinished, this, &Tweb_ButtonFactory_frm2::RefreshPreview);
  // textEdited comes from typing and not from setText, so FormShow and MakeFromPreset can set the
  // caption without running a script in the page. While typing, the caption changes in place and
  // the page isn't rebuilt for each key.
  connect(ed_caption, &QLineEdit::textEdited, this, [this](const QString& text) {
    chrome->page()->runJavaScript(QString::fromStdString(CssButtonCaptionScript(text.toStdString())));
  });
  connect(ed_caption, &QLineEdit::editingFinished, this,
          [this] { chrome->page()->runJavaScript(QStringLiteral("send_size();")); });
  connect(btn_settings, &QPushButton::clicked, this, [this] { pc_button->setVisible(!pc_button->isVisible()); });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here rather than in the header because the unique_ptr needs the full PreviewFileGuard
// type to delete it, and the header only declares that class.
Tweb_ButtonFactory_frm2::~Tweb_ButtonFactory_frm2() = default;

const std::string& Tweb_ButtonFactory_frm2::PreviewFile() const { return previewFile_->path(); }

// The start is picked in order: a preset already loaded, the style of an existing button, the
// project's last style, then the preset "default".
void Tweb_ButtonFactory_frm2::FormShow() {
  TfrmDefaultDialog::FormShow();
  presets->Reload();
  ed_caption->setText(QString::fromStdString(captionText.empty() ? "Button Caption" : captionText));
  if (presetChosen_) {  // the caller's preset is the start
    RefreshPreview();
    return;
  }
  std::string start;
  // LoadButtonCss overwrites signClass with what the text holds, so the caller's class is added to
  // the text first. With style "S" and class "x" the start is "S&sign_class=x&".
  if (!styleText.empty())
    start = styleText + "&sign_class=" + signClass + "&";
  else if (!lastLayout.empty())
    start = lastLayout;
  else
    start = vlm::LoadPreset(kButtonPresetFile, "default", projectFolder_ + "web/extimages/");
  LoadButtonCss(start);
  RefreshPreview();
}

// The list is reloaded first so that LoadPreset can find the name in it, and the caption is set
// before LoadPreset writes the preview. As exec() never runs, the accepted result is set by hand.
void Tweb_ButtonFactory_frm2::MakeFromPreset(const std::string& presetName) {
  presets->Reload();
  ed_caption->setText(QString::fromStdString(captionText.empty() ? "Button Caption" : captionText));
  LoadPreset(presetName);
  setResult(QDialog::Accepted);
}

void Tweb_ButtonFactory_frm2::LoadPreset(const std::string& presetName) {
  // The namespace is spelled out because the method of the same name hides the free function.
  const std::string data = vlm::LoadPreset(kButtonPresetFile, presetName, projectFolder_ + "web/extimages/");
  // Such a text is a management result and not a style, so the panels and presetChosen_ stay as
  // they were.
  if (data.find("MANAGE:") != std::string::npos) {
    if (data == kManageReset) presets->Reload();
    return;
  }
  const int index = presets->cmb_presets->findText(QString::fromStdString(presetName));
  // -1 means the name was not found; neither that nor entry 0 changes the selection.
  if (index > 0) presets->cmb_presets->setCurrentIndex(index);
  // An empty preset doesn't count as chosen, so FormShow still looks for a start of its own.
  presetChosen_ = !data.empty();
  LoadButtonCss(data);
  RefreshPreview();
}

// The same part of the style goes to several panels, as with css.font for the font and the text
// shadow. The preview is left to the callers. A panel added here must also be added to
// GetButtonCss, or its settings are lost when the style is read back.
void Tweb_ButtonFactory_frm2::LoadButtonCss(const std::string& style) {
  const CssButtonCss css = props::LoadButtonCss(style);
  signClass = css.signClass;
  backgroundGroup->LoadFromCss(css.button);
  boxShadowGroup->LoadFromCss(css.button);
  radiusGroup->LoadFromCss(css.button);
  borderGroup->LoadFromCss(css.button);
  paddingGroup->LoadFromCss(css.button);
  marginGroup->LoadFromCss(css.button);
  ed_fixedwidth->setText(QString::fromStdString(css.fixedWidth));
  fontGroup->LoadFromCss(css.font);
  textShadowGroup->LoadFromCss(css.font);
  hoverBackgroundGroup->LoadFromCss(css.hover);
  hoverBoxShadowGroup->LoadFromCss(css.hover);
  hoverBorderGroup->LoadFromCss(css.hover);
  hoverFontGroup->LoadFromCss(css.hoverFont);
  hoverTextShadowGroup->LoadFromCss(css.hoverFont);
}

// Joins the panels' texts into the four parts that LoadButtonCss hands out. Look() passes the
// icon's class and position beside this text.
std::string Tweb_ButtonFactory_frm2::GetButtonCss() const {
  CssButtonCss css;
  css.button = backgroundGroup->GetCss() + boxShadowGroup->GetCss() + radiusGroup->GetCss() + borderGroup->GetCss() +
               paddingGroup->GetCss() + marginGroup->GetCss();
  css.fixedWidth = ed_fixedwidth->text().trimmed().toStdString();
  css.font = fontGroup->GetCss(true) + textShadowGroup->GetCss();
  css.hover = hoverBackgroundGroup->GetCss() + hoverBoxShadowGroup->GetCss() + hoverBorderGroup->GetCss();
  css.hoverFont = hoverFontGroup->GetCss(true) + hoverTextShadowGroup->GetCss();
  return props::GetButtonCss(css);
}

std::string Tweb_ButtonFactory_frm2::Caption() const { return ed_caption->text().toStdString(); }

std::string Tweb_ButtonFactory_frm2::PresetText() const { return presets->cmb_presets->currentText().toStdString(); }

CssButtonLook Tweb_ButtonFactory_frm2::Look() const {
  return {ed_caption->text().toStdString(), signClass, signPosition, GetButtonCss()};
}

// The folder must exist before the page is saved, and the page must be saved before the browser
// opens it.
void Tweb_ButtonFactory_frm2::RefreshPreview() {
  EnsureFileFolder(PreviewFile());
  SaveTextFile(PreviewFile(), CssButtonPreviewPage(Look()));
  chrome->Navigate(PreviewFile(), true);
}

// Follows the order of the addTab calls in the constructor: the hover page was added second, so
// its index is 1.
bool Tweb_ButtonFactory_frm2::HoverPageActive() const { return pc_button->currentIndex() == 1; }

bool Tweb_ButtonFactory_frm2::PreviewNavigation(const std::string& url) {
  const CssButtonChoice choice = ReadCssButtonChoice(url);
  // Without a choice, only the preview page itself may load, as when RefreshPreview opens it. The
  // name must match the file set in the constructor.
  if (choice.pick == CssButtonPick::kNone) return url.find("nf3.html") != std::string::npos;
  ApplyChoice(choice);
  return false;
}

// Shadow, gradient and font go to the state whose tab is open; the icon and the padding are shared
// by both states.
void Tweb_ButtonFactory_frm2::ApplyChoice(const CssButtonChoice& choice) {
  const bool hover = HoverPageActive();
  switch (choice.pick) {
    case CssButtonPick::kSize:
      width_ = choice.value;
      height_ = choice.height;
      // A reported size changes nothing in the look, so the page is not written again.
      return;
    case CssButtonPick::kSign: signClass = choice.value; break;
    case CssButtonPick::kSignPosition: signPosition = choice.value; break;
    case CssButtonPick::kShape:
      // With the hover tab open a shape is ignored, since the radius belongs to the normal state.
      if (!hover) radiusGroup->LoadFromCss(choice.value);
      break;
    case CssButtonPick::kShadow: (hover ? hoverBoxShadowGroup : boxShadowGroup)->LoadFromCss(choice.value); break;
    case CssButtonPick::kGradient: (hover ? hoverBackgroundGroup : backgroundGroup)->LoadFromCss(choice.value); break;
    case CssButtonPick::kFont:
      (hover ? hoverFontGroup : fontGroup)->LoadFromCss(choice.value);
      (hover ? hoverTextShadowGroup : textShadowGroup)->LoadFromCss(choice.value);
      break;
    case CssButtonPick::kPadding: paddingGroup->LoadFromCss(choice.value); break;
    case CssButtonPick::kNone: return;
  }
  RefreshPreview();
}

}  // namespace vlm::props
