// "Div Properties": one div box of the page: its size and position, its
// background, margins, padding, border, radius, shadow and display, its
// columns, header and footer, and its effects (retractable, parallax,
// marquee, sticky). The dialog changes no table itself: its caller reads
// Result() after OK, so Cancel leaves the page as it was.
#pragma once
#include <functional>
#include <string>

#include "document/core/document.h"
#include "foundation/core/colours/colours.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/blocks/div_block_params.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace vlm {
class PresetBar;
}

namespace vlm::props {

class PanelStack;
class TAdditionalGroup;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
class TtagsGroup;

// The panels of a header or a footer.
struct DivEdgePanels {
  QLineEdit* caption = nullptr;
  PanelStack* panels = nullptr;
  TFontGroup* font = nullptr;
  TBackgroundGroup* background = nullptr;
  TBorderGroup* border = nullptr;
  TBorderRadiusGroup* radius = nullptr;
  TMarginGroup* margin = nullptr;
  TpaddingGroup* padding = nullptr;
};

class Tfrm_divProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_divProperties(QWidget* parent = nullptr);

  // The page's encoding for the captions and the tag title.
  void SetEncoding(int charset, bool utf8);
  // The next number of the project's box classes (a retractable box without
  // a class gets "div_" + it).
  std::function<int()> NextDivId;

  // The page's background in the editor, for a preset's automatic colours.
  TColor PageColour = clNone;

  // Fills the dialog from the box's table (its sizes and columns) and tag.
  void LoadBlock(const richdoc::Table& table, const std::string& tag);
  // A preset ("div.ini") on the box: its automatic colours resolved, the
  // box's columns kept with their widths unless the preset's sizes are taken
  // (Shift, or a Yes for a preset drawn with pictures at another width).
  void LoadPresetText(const std::string& name, std::string text, bool shift);
  // The box's parameters from the dialog's values.
  DivBlockParams Result();

  PresetBar* presets;
  QTabWidget* pages;
  // BODY (the tag panel's menu: Clean Container, Columns and Header Css)
  TtagsGroup* tagsGroup;
  QLineEdit* ed_width;
  QLineEdit* ed_height;
  QComboBox* cb_position;
  QLineEdit *ed_left, *ed_top, *ed_right, *ed_bottom;
  QLineEdit* ed_zindex;
  QComboBox* cb_float;
  QComboBox* cb_clear;
  PanelStack* bodyPanels;
  TBackgroundGroup* backgroundGroup;
  TMarginGroup* marginGroup;
  TpaddingGroup* paddingGroup;
  TBorderGroup* borderGroup;
  TBorderRadiusGroup* radiusGroup;
  TBoxShadowGroup* shadowGroup;
  TAdditionalGroup* displayGroup;
  // COLUMNS
  QWidget* columnsPage;
  QListWidget* lb_columns;
  QLineEdit* ed_colid;
  QLineEdit* ed_coltitle;
  QLineEdit* ed_colwidth;
  QComboBox* cb_coloverflow;
  QSpinBox* sp_colopacity;
  PanelStack* columnPanels;
  TBorderGroup* colBorderGroup;
  TBackgroundGroup* colBackgroundGroup;
  TpaddingGroup* colPaddingGroup;
  TBorderRadiusGroup* colRadiusGroup;
  // HEADER and FOOTER
  DivEdgePanels header, footer;
  QGroupBox* gb_events;
  QComboBox* cb_hevent;
  QComboBox* cb_heventtype;
  QCheckBox* chb_closeother;
  QComboBox* cb_harrow;
  // EFFECTS
  QCheckBox* chb_retr;
  QLineEdit* ed_retrmin;
  QLineEdit* ed_retrsize;
  QLineEdit* ed_retrcolor;
  QCheckBox* chb_prlx;
  QLineEdit* ed_prlxoffset;
  QSpinBox* sp_prlxspeed;
  QCheckBox* chb_mrq;
  QCheckBox* chb_mrqpause;
  QSpinBox* sp_mrqdelay;
  QComboBox* cb_mrqdirection;
  QSpinBox* sp_mrqduration;
  QCheckBox* chb_mrqcontinuous;
  QCheckBox* chb_sticky;

 private:
  QWidget* BuildBodyPage();
  QWidget* BuildColumnsPage();
  QWidget* BuildEdgePage(DivEdgePanels& edge, bool withEvents);
  QWidget* BuildEffectsPage();
  void LoadMain();
  void LoadColumn(int index);
  void StoreColumn(int index);
  void LoadEdge(DivEdgePanels& edge, const char* captionKey, const char* cssKey);
  void StoreEdge(const DivEdgePanels& edge, const char* captionKey, const char* cssKey);
  void CleanContainerCss();
  void CleanColumnsCss();
  void CleanHeaderCss();
  void RetractableClicked();
  void ParallaxClicked();
  void StickyClicked();
  void WidthEdited();

  DivBlockParams params_;
  int shownColumn_ = -1;
  int charset_ = 0;
  bool utf8_ = true;
};

}  // namespace vlm::props
