/*
 * Connects a preset file with a dialog through two callbacks: current_ supplies the text to save,
 * and load_ receives the text of a chosen preset. Choose and SaveAs pass the same presetFile_ and
 * MediaFolder() to the preset functions, and Reload refills the list when the stored presets may
 * have changed.
 */
#include "properties/gui/presets/preset_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "foundation/core/settings/presets.h"
#include "foundation/gui/dialogs/preset_list.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

PresetBar::PresetBar(std::string presetFile, std::function<std::string()> current,
                     std::function<void(const std::string&)> load, QWidget* parent, std::string mediaFolder)
    : QWidget(parent),
      presetFile_(std::move(presetFile)),
      mediaFolder_(std::move(mediaFolder)),
      current_(std::move(current)),
      load_(std::move(load)) {
  cmb_presets = Named(new QComboBox(this), "cmb_presets");
  btn_saveAsPreset = Named(new QPushButton("Save As Preset", this), "btn_saveAsPreset");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cmb_presets, 1);
  layout->addWidget(btn_saveAsPreset);
  // Qt emits activated only for a choice by the user, so refilling the list loads no preset.
  connect(cmb_presets, &QComboBox::activated, this, &PresetBar::Choose);
  connect(btn_saveAsPreset, &QPushButton::clicked, this, &PresetBar::SaveAs);
  Reload();
}

// Worked out at each use, so the default follows the project open at that moment; without settings
// it is empty.
std::string PresetBar::MediaFolder() const {
  if (!mediaFolder_.empty()) return mediaFolder_;
  const TWebIni* settings = WebIni();
  return settings ? settings->ProjectFolder() + "web/extimages/" : std::string();
}

void PresetBar::Reload() { FillPresetList(*cmb_presets, presetFile_); }

void PresetBar::SetPresetFile(std::string presetFile) {
  presetFile_ = std::move(presetFile);
  Reload();
}

void PresetBar::Choose(int index) {
  if (index <= 0) return;  // item 0 is no preset
  // Set before load_ runs, because the callback may ask for ChosenName().
  chosen_ = cmb_presets->itemText(index).toStdString();
  const std::string text = LoadPreset(presetFile_, chosen_, MediaFolder());
  // Texts starting with "MANAGE:" are results of the manage entry, not presets, and must not reach
  // load_.
  if (text == kManageReset)
    Reload();
  else if (!text.starts_with("MANAGE:"))
    load_(text);
}

void PresetBar::SaveAs() {
  const std::string name = SavePresetAs(presetFile_, current_(), MediaFolder(), keepBlanks_);
  if (name.empty()) return;
  if (saved_) saved_(name);
  Reload();
}

}  // namespace vlm
