/*
 * Builds a dialog of colour rows beside an embedded browser and turns the row texts into one
 * colour list. The preset bar gets two callbacks, so a chosen preset takes the same way as a list
 * from the caller: SetColors fills the boxes, then Preview reads them back through GetColors,
 * rewrites the mobile index on disk and navigates the browser to it. The box texts carry the state
 * between these steps. The settings are only read here; the caller stores the list after OK.
 */
#include "commands/gui/mobile/mobile_colors_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/dates/timestamp_name.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/colours/pick_color.h"
#include "generation/core/mobile/mobile_colour_list.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation/core/mobile/mobile_index.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {

Tfrm_mobilecolors::Tfrm_mobilecolors(const TWebIni& settings, QWidget* parent)
    : TfrmDefaultDialog(parent), settings_(settings) {
  setObjectName("frm_mobilecolors");
  setWindowTitle("Mobile Pages Style");
  auto* row = new QHBoxLayout(panelMain);
  auto* left = new QVBoxLayout();
  presets = new PresetBar(
      "mobile.ini", [this] { return GetColors(false); },
      [this](const std::string& colours) {
        SetColors(colours);
        Preview();
      },
      panelMain, settings_.ProjectFolder() + "web/extimages/");
  left->addWidget(presets);
  auto* menuPage = new QGroupBox("Menu Page", panelMain);
  auto* page = new QGroupBox("Page", panelMain);
  auto* menuRows = new QVBoxLayout(menuPage);
  auto* pageRows = new QVBoxLayout(page);
  // Fields count from 1, as GetField does, while the arrays count from 0: field 1 uses
  // kMobileColourBoxes[0] and fills colourBoxes[0]. The table must not hold more entries than the
  // twelve slots of colourBoxes, and SetColors and GetColors need each slot filled.
  for (int field = 1; field <= static_cast<int>(kMobileColourBoxes.size()); ++field)
    (kMobileColourBoxes[field - 1].menuPage ? menuRows : pageRows)->addWidget(ColourRow(field));
  left->addWidget(menuPage);
  left->addWidget(page);
  left->addStretch(1);
  row->addLayout(left);

  chrome = Named(new browser::BrowserView(panelMain), "chrome");
  chrome->setMinimumWidth(360);
  row->addWidget(chrome, 1);
  setMinimumSize(760, 560);

  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* Tfrm_mobilecolors::ColourRow(int field) {
  const MobileColourBox& look = kMobileColourBoxes[field - 1];
  auto* row = new QWidget(panelMain);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* box = Named(new QLineEdit(row), look.name);
  box->setMaximumWidth(fontMetrics().horizontalAdvance("MMMMMMMMM"));
  auto* pick = Named(new QPushButton("Select Color", row), (std::string("btn_") + look.name).c_str());
  layout->addWidget(new QLabel(look.caption, row), 1);
  layout->addWidget(box);
  layout->addWidget(pick);
  colourBoxes[field - 1] = box;
  // Typed text counts once it is a whole colour; only the user's typing.
  connect(box, &QLineEdit::textEdited, this, [this, box, field](const QString& text) {
    if (!box->hasFocus() || !IsWholeTypedColour(text.toStdString())) return;
    SetColorEdit(box, HtmlToColor(text.toStdString()), false);
    // Fields past kLastLiveMobileColour recolour their box without a new preview while typing.
    if (field <= kLastLiveMobileColour) Preview();
  });
  connect(pick, &QPushButton::clicked, this, [this, box] {
    int opacity = -1;
    // A picked colour refreshes the preview whatever its field number, unlike typed text.
    SetColorEdit(box, PickColor(box, ColorEditColor(box), opacity), true);
    Preview();
  });
  return row;
}

void Tfrm_mobilecolors::FormShow() {
  TfrmDefaultDialog::FormShow();
  Preview();
}

void Tfrm_mobilecolors::SetColors(const std::string& colours) {
  for (int field = 1; field <= static_cast<int>(colourBoxes.size()); ++field)
    SetColorEdit(colourBoxes[field - 1], HtmlToColor(GetField(colours, field)), true);
}

std::string Tfrm_mobilecolors::GetColors(bool write) {
  std::vector<std::string> texts;
  for (const QLineEdit* box : colourBoxes) texts.push_back(box->text().toStdString());
  const std::string colours = JoinMobileColours(texts);
  // Preview passes false, so a project without the style sheet gets one at the first preview;
  // later previews leave that file alone until a call with true.
  if (write || !PathExists(settings_.ProjectFolder() + "web/documents/mobile.css")) {
    // A failed write is reported and the list is still returned, so the caller can store the
    // colours all the same.
    try {
      WriteMobileCss(settings_, colours);
    } catch (const std::exception& e) {
      ShowMessage(std::string("The mobile style sheet could not be written: ") + e.what(), kIconWarning);
    }
  }
  return colours;
}

void Tfrm_mobilecolors::Preview() {
  std::unique_ptr<Dataset> pages = dm().tabWeb.Snapshot();
  // The order is set on the snapshot, which leaves the sorting of dm().tabWeb as it is.
  if (pages->HasField("W_INDEX")) pages->SetIndexFieldNames("W_INDEX");
  TMobileMenu(settings_, *pages, settings_.ProjectFolder()).WriteMobileIndex(GetColors(false));
  // The time stamp makes each address a new one, so the browser loads the rewritten index and not
  // a cached copy.
  chrome->Navigate(settings_.ProjectFolder() + "web/index_mobile.html?d=" + MakeTimeStampName(""), true);
}

}  // namespace vlm
