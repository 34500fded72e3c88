// "Randomizer": the entries of a randomizer plugin, each a piece of content
// edited in the mini editor, added, deleted and chosen in the entry list,
// how several entries are shown, and a preview of the chosen entry.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "plugins/core/editing/content_export.h"
#include "plugins/core/randomizer/randomizer_params.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vlm {

class Tfrm_minieditor;
class WidgetPreview;
struct PluginEditorCall;

class Tfrm_randomizer : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  Tfrm_randomizer(std::string identifier, ContentPage page, const std::string& previewFile, QWidget* parent = nullptr);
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

  Tfrm_minieditor& MiniEditor() { return *mini_; }

  QComboBox *lb_entries, *cmb_categorylink, *cmb_randomType, *cmb_randomDelay;
  QLabel* lab_category;
  QPushButton *btn_add_entry, *btn_deleteentry;
  QTabWidget* tabs;
  WidgetPreview* preview;

 private:
  void DeleteCurrentEntry();

  std::unique_ptr<Tfrm_minieditor> mini_;
  std::string identifier_;
  ContentPage page_;
  std::vector<RandomizerEntry> entries_;
  int current_ = -1;
};

// The editor entry of a randomizer plugin: a new one takes the next
// RANDOMIZER_ID and asks for its first entry; OK writes the entries file
// web/rnd/rnd_<id>.html and gives the marker, Cancel the marker unchanged.
std::string EditRandomizerPlugin(const PluginEditorCall& call);

}  // namespace vlm
