/*
 * Builds a file chooser with an extra column that offers the program's players or skins, or no
 * list at all. The constructor fills the combo box first, connects its signal next and then calls
 * ChooseEntry once itself, so that the chosen name and the preview start out matching the list.
 * Later changes in the combo box run through the same method. Callers read the result from Chosen
 * after the dialog closes.
 */
#include "commands/gui/media/flash_open_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {
namespace {

// The combo box, the preview label and the scaled picture share this width, so they line up.
constexpr int kFlashPanelWidth = 160;

// The preview picture of a player or skin: its name with ".jpg".
std::string FlashEntryPicture(const std::string& folder, const std::string& entry) {
  // The lookup ignores letter case; for "audblue.swf" it looks for "audblue.jpg". An empty result
  // means there is no picture, which the callers test for.
  return FindPathNoCase(folder + RemoveFileExt(entry) + ".jpg");
}

}  // namespace

std::vector<std::string> FlashPlayerNames(const std::string& folder) {
  std::vector<std::string> players;
  // The file list arrives as one text with a name on each line. A player without a picture is left
  // out.
  for (const std::string& name : SplitTextLines(ListFiles(folder + "aud*.swf", false, ".swf")))
    if (!name.empty() && !FlashEntryPicture(folder, name).empty()) players.push_back(name);
  // The order goes by character code, so "audB.swf" comes before "auda.swf".
  std::sort(players.begin(), players.end());
  return players;
}

// Clearing first lets a second call replace the list instead of adding to it. With no players the
// combo box stays empty.
void ListFlashPlayers(const std::string& folder, QComboBox& combo) {
  combo.clear();
  for (const std::string& name : FlashPlayerNames(folder)) combo.addItem(QString::fromStdString(name));
  if (combo.count() > 0) combo.setCurrentIndex(0);
}

TOpenFlash_Dialog::TOpenFlash_Dialog(QWidget* parent, Kind kind, std::string pluginsFolder)
    : QFileDialog(parent), kind_(kind), pluginsFolder_(std::move(pluginsFolder)) {
  setObjectName("TOpenFlash_Dialog");
  // The side panel lives in the program's own chooser, never in the desktop's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  FitOnScreen(*this);
  RightPanel = Named(new QWidget(this), "RightPanel");
  auto* column = new QVBoxLayout(RightPanel);
  column->setContentsMargins(6, 6, 6, 6);
  lab_flash = Named(new QLabel(RightPanel), "lab_flash");
  listbox_selectFlash = Named(new QComboBox(RightPanel), "listbox_selectFlash");
  listbox_selectFlash->setFixedWidth(kFlashPanelWidth);
  image_preview = Named(new QLabel(RightPanel), "image_preview");
  image_preview->setFixedWidth(kFlashPanelWidth);
  image_preview->setAlignment(Qt::AlignCenter);
  column->addWidget(lab_flash);
  column->addWidget(listbox_selectFlash);
  column->addWidget(image_preview, 1);
  // Qt's own chooser lays itself out in a grid. The panel becomes a new last column that spans all
  // of its rows.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(RightPanel, 0, grid->columnCount(), grid->rowCount(), 1);

  if (kind_ == kPlayers) {
    lab_flash->setText("Available players");
    ListFlashPlayers(pluginsFolder_, *listbox_selectFlash);
  } else if (kind_ == kSkins) {
    lab_flash->setText("Available skins");
    std::string skins;
    // A missing or unreadable skins.ini leaves the list empty, and the chooser still opens.
    if (IsFile(pluginsFolder_ + "auda/skins.ini")) {
      try {
        skins = ExtractBetween(LoadTextFile(pluginsFolder_ + "auda/skins.ini"), "<skins>", "</skins>");
      } catch (const std::exception&) {
      }
    }
    for (const std::string& line : SplitTextLines(skins))
      if (const std::string skin = Trim(line); !skin.empty())
        listbox_selectFlash->addItem(QString::fromStdString(skin));
  } else {
    listbox_selectFlash->hide();
  }
  // Connected only after the list is filled, so that adding the first entry does not already run
  // ChooseEntry.
  connect(listbox_selectFlash, &QComboBox::currentIndexChanged, this, &TOpenFlash_Dialog::ChooseEntry);
  ChooseEntry(listbox_selectFlash->currentIndex());
}

void TOpenFlash_Dialog::ChooseEntry(int index) {
  // The index is -1 while the combo box is empty; Chosen then stays "".
  if (index < 0 || kind_ == kNone) return;
  // Set before the picture is looked for, so an entry without a picture still counts as chosen.
  Chosen = listbox_selectFlash->itemText(index).toStdString();
  const std::string folder = kind_ == kSkins ? pluginsFolder_ + "auda/" : pluginsFolder_;
  const std::string picture = FlashEntryPicture(folder, Chosen);
  // The height follows in proportion: a picture of 320 by 200 is shown as 160 by 100.
  if (QPixmap shown; !picture.empty() && shown.load(QString::fromStdString(picture)))
    image_preview->setPixmap(shown.scaledToWidth(kFlashPanelWidth, Qt::SmoothTransformation));
}

}  // namespace vlm
