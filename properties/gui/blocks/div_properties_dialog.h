// "Div Properties": one div box of the page: its size and position, its
// background, margins, padding, border, radius, shadow and display, its
// columns, header and footer, and its effects (retractable, parallax,
// marquee, sticky). The dialog changes no table itself: its caller reads
// Result() after OK, so Cancel leaves the page as it was.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "document/core/document.h"
#include "foundation/core/colours/colours.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "generation/core/preview/block_preview.h"
#include "properties/core/blocks/div_block_params.h"
#include "properties/core/blocks/heading_patterns.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace vlm {
class PresetBar;
}
namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class PanelStack;
class TAdditionalGroup;
class TBackgroundGroup;
class TBubble;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
class TtagsGroup;

// Where the preview shows the box: the page that holds it, and how the
// box is exported with a parameter text of the dialog.
struct DivPreviewSource {
  std::string projectFolder;  // ends with "/"
  std::string pageFolder;     // below web/, ending with "/"; "" for the site root
  std::string pageCss;        // the page's own CSS
  std::function<BlockPreview(const DivBlockParams& params)> render;
};

class Tfrm_divProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_divProperties(QWidget* parent = nullptr);
  ~Tfrm_divProperties() override;

  // OK also makes the sliced pattern pictures the box's own.
  void accept() override;
  // Without a source the dialog shows no preview.
  void SetPreview(DivPreviewSource source);
  // A navigation of the preview page; false when the dialog took it.
  bool BeforeBrowse(const std::string& url);
  // A heading pattern on the box; fromUser when it was just chosen.
  void ApplyPattern(const std::string& name, bool fromUser);
  void RefreshPreview();
  // The preview page as last written ("" before the first).
  const std::string& PreviewPage() const { return previewPage_; }
  std::string PreviewFile() const;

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

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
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

  PresetBar* presets;
  QTabWidget* pages;
  // Beside the pages: the preview and its bubble arrow.
  QPushButton* btn_settings;
  QPushButton* btn_refresh;
  browser::BrowserView* chrome = nullptr;
  QGroupBox* gb_bubble;
  QSlider *tb_bubbleposition, *tb_bubblewidth, *tb_bubblelength;
  QComboBox* cb_bubbleside;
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
  QGroupBox* gb_retractable;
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

  QWidget* BuildBodyPage();
  QWidget* BuildPreviewSide();
  void RenderPreview();
  void CreateBubble();
  void BubbleChanged();
  void ClearPatternLook();
  void OfferColour(const std::string& colour);
  void RecolourActivePattern(bool fromUser);
  void PickTemplateColour();
  std::string PatternPictureName(const char* part);
  void CopyPatternPictures();
  void LoadPatternState();
  void StorePatternPictures(const DivEdgePanels& edge, const std::string& key, int height);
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
  // Heading patterns: the patterns file, the template colour they are drawn
  // in, the chosen pattern, its opacity and what slicing it made.
  std::string patternsText_;
  HeadingPatternRows patternRows_;
  std::string templateColour_;
  std::string offeredColour_;
  std::string headingPattern_;
  int patternOpacity_ = 100;
  bool patternPicturesMade_ = false;
  int headerHeight_ = 0, footerHeight_ = 0, widthAtSlicing_ = 0;
  int measuredWidth_ = 0, measuredHeight_ = 0;
  std::unique_ptr<TBubble> bubble_;
  DivPreviewSource preview_;
  std::string previewPage_;
  int shownColumn_ = -1;
  int charset_ = 0;
  bool utf8_ = true;
};

}  // namespace vlm::props
