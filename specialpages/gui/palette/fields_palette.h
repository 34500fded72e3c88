// The "Macros/Fields" palette: a tool window over the main window listing
// what can go into the current page (macros, form fields, shop controls,
// database fields, sections), with the settings of the selected entry below
// the list. A double click, or a drag onto an editor, inserts the entry at
// the caret of the editor it is meant for: the page editor, or the mini
// editor of an open Forms dialog.
#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "specialpages/core/palette/palette_insert.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace vlm {

namespace editor {
class IEditor;
}

class Tfrm_FieldsWeb : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_FieldsWeb(QWidget* owner);

  // Refills the list for the page (or, with a form kind -1 … -3, for the
  // Forms dialog) and shows the first entry's settings.
  void LoadForPage(int pageType, int pageId, int parentType);
  int PageType() const { return pageType_; }
  const std::vector<PaletteItem>& Items() const { return items_; }
  // Inserts the selected entry (else the first) at Editor's caret.
  void InsertCurrent(editor::IEditor& editor);

  QLabel* label_draghint;
  QListWidget* lb_fields;
  QWidget *panel_fieldCaption, *panel_firstitem, *panel_hidden, *panel_decimals, *panel_counter, *panel_fieldsRequest,
      *panel_scale_mysql, *panel_flashaudio;
  QLabel* lbl_caption;
  QLineEdit *ed_caption, *ed_firstItem, *ed_fieldName, *ed_fieldValue;
  QLabel* lbl_fieldValue;
  QSpinBox *ud_decimals, *ud_size;
  QComboBox* cmb_counter;
  QComboBox *cmb_scale_onclick, *cmb_scale_method;  // the image panel: what a click shows, how pictures are sized
  QLineEdit* ed_scale_size;
  QPlainTextEdit* memo_value;
  QComboBox *cmb_calendar_language, *cmb_calendar_format;  // a date picker's language and date format
  QCheckBox* chb_required;
  QCheckBox* chb_addPlayer;  // the player panel: whether an audio field goes in with a player, and which
  QComboBox* cmb_player;

 private:
  void ShowItemSettings(int index);
  void HideItemSettings();
  PaletteOptions Options() const;
  void RunPlan(editor::IEditor& editor, const PalettePlan& plan);
  void StartDrag(int index);

  std::vector<PaletteItem> items_;
  int pageType_ = 0;
  int pageId_ = 0;
  int shown_ = -1;
};

// The program's palette, made on first use as a child window of Owner.
Tfrm_FieldsWeb* FieldsPalette(QWidget* owner = nullptr);

// The editor palette entries go into while a dialog with a mini editor is
// open (nullptr: the page editor again), and the form kind it lists for.
void SetPaletteTarget(editor::IEditor* editor, int formKind);

// Installs the palette's port and the ribbon's Macros/Fields button.
class MainWindow;
void InstallFieldsPalette(MainWindow& window);

}  // namespace vlm
