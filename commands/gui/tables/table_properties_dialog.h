// "Table Properties": the look of one table of the page: width and height,
// padding and spacing, the cells' border, the table's background, border and
// corners, its tag attributes, header cells, the framed box it is drawn in,
// the scroll area of a scrollable table, the roll-over colouring and the CSS
// layout of its header, odd, even and footer rows; beside these settings a
// preview shows the table as the page's build writes it. The dialog changes
// no table itself; its caller reads Form() after OK.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "commands/core/tables/table_properties.h"
#include "commands/core/tables/table_row_styles.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "generation/core/preview/block_preview.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;

namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {
class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TMarginGroup;
class TpaddingGroup;
class TtagsGroup;
}  // namespace vlm::props

namespace vlm {

class ScreenColourPick;

// Where the preview shows the table: the page that holds it and how a table
// is exported as that page's build exports it.
struct TablePreviewSource {
  std::string projectFolder;  // ends with "/"
  std::string pageFolder;     // below web/, ending with "/"; "" for the site root
  std::string charsetName;    // of the page
  std::string sortableHead;   // the template's row sorting script
  std::function<std::string(const std::string& caption)> encodeCaption;  // into the page's encoding
  std::function<BlockPreview(const std::string& storedBlock, const std::function<std::string(std::string)>& mark)>
      render;
  // A chosen box preset's border images go into the project.
  std::function<void(const std::string& presetName)> chooseBoxPreset;
};

class Tfrm_tableProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Presets: the names of the table-block presets, offered after the built-in kinds.
  explicit Tfrm_tableProperties(const std::vector<std::string>& presets, bool html5, QWidget* parent = nullptr);

  void LoadTable(const std::string& params, const richdoc::Table& table);
  // The box kinds: "None", the three built-in kinds, then the presets. The
  // chosen entry stays while the list still holds it, else "None".
  void FillBlockTypes(const std::vector<std::string>& presets);
  // Without a source the dialog shows its settings and no preview.
  void SetPreview(TablePreviewSource source);
  // Writes the preview page and shows it.
  void BuildPreview();
  // The preview page as last written ("" before the first).
  const std::string& PreviewPage() const { return previewPage_; }
  std::string PreviewFile() const;
  // A navigation of the preview; false when the dialog took it.
  bool BeforeBrowse(const std::string& url);
  // The script a changed panel or cell border runs in the preview ("" for
  // a change the preview cannot take without being built anew).
  std::string LiveUpdateScript(QObject* panel) const;
  void ShowSettingsPages(bool visible);
  // The row layout page shown (HEADER, ODD ROWS, EVEN ROWS, FOOTER).
  void ShowRowPage(int index);
  // The table layout presets of "table_layouts.ini"; a chosen one fills the
  // dialog, "Save As Preset" keeps the dialog's values under a name.
  void FillLayoutPresets();
  void ChooseLayoutPreset(int index);
  void SaveLayoutPreset();
  TablePropertiesForm Form() const;
  // What the picture and generator buttons of the background panels do, on
  // the table's page and on the rows' page alike.
  void SetBackgroundHooks(const std::function<void(props::TBackgroundGroup&)>& chooseImage,
                          const std::function<void(props::TBackgroundGroup&)>& generator);

  std::string PresetMedia;  // where pictures a preset names go (the site's extimages)

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  QWidget* BuildRowPage();
  QWidget* BuildPreviewSide();
  void WirePreview();
  void LoadRowStyle(TableRowPage page);
  TableRowStyle ShownRowStyle() const;
  void FollowRowChecks();
  void RunPreviewScript(const std::string& script);

  // The controls; each one's object name is its member's name.
  QComboBox* cb_presets;
  QPushButton* btn_savepreset;
  QLineEdit* ed_width;
  QLineEdit* ed_height;
  QSpinBox* ed_padding;
  QSpinBox* ed_spacing;
  QSpinBox* ed_cellborder;
  QComboBox* cb_cellborderstyle;
  QLineEdit* ed_cellbordercolor;
  QCheckBox* chb_header;
  QCheckBox* chb_firstcolumn;
  QCheckBox* chb_addcss;
  QCheckBox* chb_collapse;
  QGroupBox* group_blocks;
  QComboBox* cb_bordertype;
  QLineEdit* ed_caption;
  QComboBox* cb_captionalign;
  QComboBox* cb_effects;
  QGroupBox* group_scroll;
  QLineEdit* ed_scrheight;
  QComboBox* cb_scrheightunit;
  QLineEdit* ed_scrwidth;
  QComboBox* cb_scrwidthunit;
  QGroupBox* group_rollover;
  QComboBox* cb_rotype;
  QLineEdit* ed_rocolor;
  QCheckBox* chb_rofirstrow;
  QCheckBox* chb_rofirstcolumn;
  props::PanelStack* panels;
  props::TBackgroundGroup* group_background;
  props::TBorderGroup* group_border;
  props::TBorderRadiusGroup* group_borderradius;
  props::TtagsGroup* group_tags;
  QPushButton* btn_blocksapply;

  // The settings pages: the table's own, and its rows' CSS layout.
  QTabWidget* pages;
  QCheckBox* chb_usecss;
  QTabBar* tabs_rows;
  QCheckBox* chb_useheader;
  QCheckBox* chb_sortable;
  QCheckBox* chb_usefooter;
  props::PanelStack* rowPanels;
  props::TMarginGroup* row_margin;
  props::TpaddingGroup* row_padding;
  props::TBackgroundGroup* row_background;
  props::TBorderGroup* row_border;
  props::TBorderRadiusGroup* row_radius;

  // Beside the settings: the preview.
  QPushButton* btn_settings;
  QPushButton* btn_refresh;
  browser::BrowserView* chrome;

  std::unique_ptr<richdoc::Table> working_;  // presets change it, the dialog shows it
  TablePropertiesForm loaded_;               // what the dialog keeps without controls of its own
  bool html5_;
  std::string rowStyles_;            // every row page as last stored
  TableRowPage sheet_ = kRowHeader;  // the page the row controls show
  TablePreviewSource preview_;
  ScreenColourPick* colourPick_ = nullptr;  // the cells' border and roll-over colours
  bool previewShown_ = false;               // from show to close with a source
  std::string previewPage_;
};

}  // namespace vlm
