// "Tabs Properties": a block of horizontal or vertical tabs: its sizes and
// tab position, its animation, its tag attributes, and the CSS of its
// container, tab strip (or column), tabs, active tab and page area, with a
// preview of the block as the build writes it. The dialog changes no table
// itself: its caller reads Result() after OK, so Cancel leaves the page as
// it was.
#pragma once
#include <functional>
#include <string>

#include "document/core/document.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "generation/core/preview/block_preview.h"
#include "properties/core/blocks/tab_block_params.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vlm {
class PresetBar;
namespace browser {
class BrowserView;
}
}  // namespace vlm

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

// Where the preview page goes and how the block is exported for it.
struct TabsPreviewSource {
  std::string projectFolder;  // ends with "/"
  std::string pageFolder;     // below web/, ending with "/"; "" for the site root
  std::string charsetName;    // the page's charset
  // The block exported with these values (Width and PageHeight as typed).
  std::function<BlockPreview(const TabBlockParams& params, const std::string& width, const std::string& pageHeight)>
      render;
};

class Tfrm_tabsProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_tabsProperties(QWidget* parent = nullptr);
  ~Tfrm_tabsProperties() override;

  void SetPreview(TabsPreviewSource source);
  void RefreshPreview();
  // The preview page as last written ("" before the first).
  const std::string& PreviewPage() const { return previewPage_; }
  std::string PreviewFile() const;

  void SetEncoding(int charset, bool utf8);
  // Fills the dialog from the block's table and tag; vertical tabs carry
  // "type=vtab".
  void LoadBlock(const richdoc::Table& table, const std::string& tag);
  // The block's parameters from the dialog's values; the table's border
  // width counts in the vertical tabs' allowance.
  TabBlockParams Result(int tableBorderWidth) const;
  // A preset's text ("tabs.ini", "vtabs.ini") on the dialog: the block's
  // kind, id and sizes stay.
  void LoadPresetText(const std::string& text);
  // The block's width and the page area's height as typed.
  std::string BlockWidth() const;
  std::string PageHeight() const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  PresetBar* presets;
  TtagsGroup* tagsGroup;
  QLineEdit* ed_width;       // the block's width
  QLineEdit* ed_height;      // vertical tabs: the block's height
  QLineEdit* ed_pageheight;  // horizontal tabs: the page area's height
  QCheckBox* chb_auto;
  QLineEdit* ed_tabwidth;
  QLineEdit* ed_tabheight;
  QComboBox* cb_position;
  QCheckBox* chb_enable;
  QCheckBox* chb_autoplay;
  QLineEdit* ed_params;
  QSpinBox* sp_duration;
  QSpinBox* sp_delay;
  QComboBox* cb_stopon;
  QTabWidget* pages;
  QPushButton* btn_settings;  // shows or hides the pages
  QPushButton* btn_refresh;
  browser::BrowserView* chrome;
  // CONTAINER
  TpaddingGroup* contPadding;
  TBoxShadowGroup* contShadow;
  TBorderRadiusGroup* contRadius;
  TBackgroundGroup* contBackground;
  TBorderGroup* contBorder;
  TAdditionalGroup* contDisplay;
  // TABS (the strip or column)
  QLineEdit* ed_stripwidth;
  QLineEdit* ed_stripheight;
  TMarginGroup* stripMargin;
  TpaddingGroup* stripPadding;
  TBackgroundGroup* stripBackground;
  TBorderGroup* stripBorder;
  TBorderRadiusGroup* stripRadius;
  TBoxShadowGroup* stripShadow;
  // TAB
  TpaddingGroup* tabPadding;
  TMarginGroup* tabMargin;
  TBackgroundGroup* tabBackground;
  TBorderGroup* tabBorder;
  TBorderRadiusGroup* tabRadius;
  TFontGroup* tabFont;
  // ACTIVE TAB
  TpaddingGroup* activePadding;
  TBackgroundGroup* activeBackground;
  TBorderGroup* activeBorder;
  TFontGroup* activeFont;
  // PAGE
  TpaddingGroup* pagePadding;
  TBackgroundGroup* pageBackground;
  TBorderGroup* pageBorder;
  TBorderRadiusGroup* pageRadius;
  TAdditionalGroup* pageDisplay;

  QWidget* PanelPage(PanelStack*& stack, const char* name);
  QWidget* BuildPreviewSide();
  void ShowKind();
  void ShowParams(const richdoc::Table* table);
  void RenderPreview();

  TabBlockParams params_;
  const richdoc::Table* table_ = nullptr;
  TabsPreviewSource preview_;
  std::string previewPage_;
  // The "<left_bg>" parts of the tab and active tab, kept as they were.
  std::string tabLeft_, activeLeft_;
};

}  // namespace vlm::props
