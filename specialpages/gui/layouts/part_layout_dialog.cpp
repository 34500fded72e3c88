/*
 * Lays out the shared dialog and turns part links, presets and buttons into calls of the virtual
 * methods a derived dialog supplies. The panels hold the CSS of the part named in part_, so they
 * are stored before another part is loaded, before a preset is saved and before OK closes the
 * dialog. Choosing a preset goes the other way and drops the panels' content unstored.
 */
#include "specialpages/gui/layouts/part_layout_dialog.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/gui/dialogs/widget_place.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/presets/preset_bar.h"

namespace vlm {

PartLayoutDialog::PartLayoutDialog(props::PreviewDialogKind kind, const std::string& projectFolder, QWidget* parent)
    : props::PreviewDialogFrame(kind, projectFolder, parent) {}

void PartLayoutDialog::Build(const Look& look) {
  setObjectName(look.objectName);
  setWindowTitle(look.caption);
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
      panelMain, look.presetFile, look.mediaFolder,
      [this] {
        StoreItem();
        return RecordText();
      },
      [this](const std::string& text) { ChoosePreset(text); });
  bar->addWidget(presets);
  btn_refresh = Named(new QPushButton("Refresh", panelMain), "btn_refresh");
  bar->addWidget(btn_refresh);
  if (look.editLayoutAtRight) bar->addStretch(1);
  btn_settings = Named(new QPushButton("Edit Layout", panelMain), "btn_settings");
  bar->addWidget(btn_settings);
  if (!look.editLayoutAtRight) bar->addStretch(1);
  left->addWidget(chrome, 1);
  pc_settings = Named(new QWidget(panelMain), "pc_settings");
  // At least 264 pixels, more with a wide font: 6 pixels a character gives 240 and so 264, 7 gives
  // 280.
  pc_settings->setFixedWidth(std::max(264, fontMetrics().averageCharWidth() * 40));
  auto* column = new QVBoxLayout(pc_settings);
  column->setContentsMargins(0, 0, 0, 0);
  stack_ = new props::PanelStack(pc_settings);
  column->addWidget(stack_, 1);
  // The derived class adds its groups to stack_, which must exist by now.
  BuildSettingsSide();
  main->addWidget(pc_settings);
  pc_settings->hide();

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
}

void PartLayoutDialog::OpenPart(const std::string& command) {
  // StoreItem writes to the part in part_, so it has to run before ShowPart changes that name;
  // later, the old panels would land in the new part.
  StoreItem();
  if (command == "edit") {
    editing_ = !editing_;
    ShowItem();
    return;
  }
  // "details&undo" is cut at the mark to "details", which is then loaded from the saved record.
  // Without the mark the whole command is the part name.
  const size_t undo = command.find("&undo");
  if (undo == std::string::npos) {
    ShowPart(command, false);
    pc_settings->show();
    return;
  }
  ShowPart(command.substr(0, undo), true);
  pc_settings->show();
  ShowItem();
}

void PartLayoutDialog::ChoosePreset(const std::string& presetText) {
  LoadPanels("");
  // With part_ empty, StoreItem does nothing, so the CSS of the part open until now cannot be
  // written over the preset's record.
  part_.clear();
  LoadRecord(presetText);
  pc_settings->hide();
  ShowItem();
}

void PartLayoutDialog::RunCommand(const props::PreviewCommand& command) {
  if (command.verb == props::PreviewVerb::kAction) OpenPart(command.value);
}

}  // namespace vlm
