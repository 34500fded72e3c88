// "Randomizer": the entries of a randomizer plugin or of a template area,
// each a piece of content edited in the mini editor, added, deleted and
// chosen in the entry list, how several entries are shown, and a preview of
// the chosen entry. An area's entries are each linked to a language, a
// category or a menu page, which the link schema draws.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/colours/colours.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "generation/core/pipeline/stored_content_export.h"
#include "plugins/core/randomizer/edited_area.h"
#include "plugins/core/randomizer/randomizer_links.h"
#include "plugins/core/randomizer/randomizer_params.h"
#include "properties/core/links/randomizer_edit_mode.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vlm {

class RandomizerLinkSchema;
class Tfrm_minieditor;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_randomizer : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // An area (an identifier the editor takes for one) gets the link list of
  // LinkRows and its entries are shown in a box of AreaStyle.
  Tfrm_randomizer(std::string identifier, ContentPage page, const std::string& previewFile,
                  std::vector<RandomizerLinkRow> linkRows = {}, std::string areaStyle = "", QWidget* parent = nullptr);
  ~Tfrm_randomizer() override;

  void AddEntry(const RandomizerEntry& entry);
  // Asks for a new entry's name; false when none was given or it is taken.
  bool NewEntry();
  void SelectEntry(int index);
  void RemoveEntry(int index);
  // The shown entry's document and exported page into randomizer/.
  void SaveCurrentEntry();
  void RefreshPreview();
  // The entries and the settings chosen.
  RandomizerSettings Settings() const;
  void LoadSettings(const RandomizerSettings& settings);
  bool IsArea() const { return area_; }
  // The background the entries are edited on.
  void SetEditorColour(TColor colour);

  Tfrm_minieditor& MiniEditor() { return *mini_; }

  QComboBox *lb_entries, *cmb_categorylink, *cmb_randomType, *cmb_randomDelay;
  QLabel* lab_category;
  QPushButton *btn_add_entry, *btn_deleteentry;
  QTabWidget* tabs;
  WidgetPreview* preview;
  RandomizerLinkSchema* linkSchema = nullptr;  // areas only

 private:
  void DeleteCurrentEntry();
  void ChooseLink(int row);
  void ShowCurrentLink();
  void RepaintLinkSchema();
  // An area of a known width: the entry editor is that wide, on the left.
  void FitEditorToArea(int width);

  std::unique_ptr<Tfrm_minieditor> mini_;
  std::string identifier_;
  ContentPage page_;
  std::vector<RandomizerEntry> entries_;
  int current_ = -1;
  bool area_ = false;
  props::RandomizerEditScope areaEditMode_{area_};
  std::vector<RandomizerLinkRow> rows_;
  std::string areaStyle_;
  EditedAreaScope editedArea_;  // the area's width for the forms dialogs of its entries
};

// The editor entry of a randomizer plugin: a new one takes the next
// RANDOMIZER_ID and asks for its first entry; OK writes the entries file
// web/rnd/rnd_<id>.html and gives the marker, Cancel the marker unchanged.
std::string EditRandomizerPlugin(const PluginEditorCall& call);

// The editor of the template area an area's Edit button posted
// ("areaname=…&width=…&height=…"): OK writes randomizer/<area>.ini and the
// area's entries file, and the browse view shows the page again.
void EditAreaRandomizer(const std::string& request);

}  // namespace vlm
