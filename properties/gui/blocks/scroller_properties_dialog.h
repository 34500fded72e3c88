// "Slidebar Properties": a slide bar's visible slides and scrolling, its
// autoplay and delays, its slide size, its tag attributes, presets, and the
// CSS of its container, slider area, slides, navigation arrows and the bar
// of slide buttons. The dialog changes no table itself: its caller reads
// Result() after OK, so Cancel leaves the page as it was.
#pragma once
#include <functional>
#include <string>

#include "document/core/document.h"
#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/blocks/scroller_block_params.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vlm {
class PresetBar;
}

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TpaddingGroup;
class TtagsGroup;

class Tfrm_scrollerProperties : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_scrollerProperties(QWidget* parent = nullptr);

  // The project whose web/extimages/ takes chosen pictures and preset media.
  void SetProject(const std::string& projectFolder);
  void SetEncoding(int charset, bool utf8);
  // The next number of the project's slide bar ids (a block without an id
  // gets "sl" + it).
  std::function<int()> NextSlidebarId;

  void LoadBlock(const richdoc::Table& table, const std::string& tag);
  // A preset's settings; the slide size comes along only withSizes (Shift
  // held), and the block keeps its id.
  void LoadPresetText(const std::string& text, bool withSizes);
  ScrollerBlockParams Result() const;

 private:
  TtagsGroup* tagsGroup;
  PresetBar* presets;
  QSpinBox* sp_visible;
  QComboBox* cb_scrollby;
  QLabel* lb_layout;
  QComboBox* cb_layout;
  QComboBox* cb_scrollpos;
  QComboBox* cb_arrowpos;
  QCheckBox* chb_infinite;
  QCheckBox* chb_mousewheel;
  QCheckBox* chb_autoplay;
  QSpinBox* sp_delay;
  QSpinBox* sp_initialdelay;
  QComboBox* cb_initialslide;
  QLineEdit* ed_slidewidth;
  QLineEdit* ed_slideheight;
  QTabWidget* pages;
  // CONTAINER
  TpaddingGroup* contPadding;
  TBackgroundGroup* contBackground;
  TBorderGroup* contBorder;
  TBorderRadiusGroup* contRadius;
  TBoxShadowGroup* contShadow;
  // SLIDER AREA
  TpaddingGroup* areaPadding;
  TBackgroundGroup* areaBackground;
  TBorderGroup* areaBorder;
  // SLIDE
  TpaddingGroup* slidePadding;
  // ARROWS: the previous arrow, then the next one
  struct ArrowControls {
    QLineEdit *image, *position, *hoverPosition, *disabledPosition, *width, *height, *offset;
  };
  ArrowControls prevArrow, nextArrow;
  // NAVIGATION
  QCheckBox* chb_navbar;
  QCheckBox* chb_navhide;
  QCheckBox* chb_numbers;
  QComboBox* cb_navposition;
  QSpinBox* sp_opacity;
  QLineEdit *ed_navwidth, *ed_navheight, *ed_navleft, *ed_navtop, *ed_navbottom, *ed_navright;
  TBackgroundGroup* navBackground;
  QLineEdit *ed_buttonimage, *ed_buttonposition, *ed_buttonhover, *ed_buttonwidth, *ed_buttonheight;
  TFontGroup* navFont;

  QWidget* PanelPage(PanelStack*& stack, const char* name);
  QWidget* ArrowsPage();
  QWidget* NavigationPage();
  ArrowControls ArrowBox(QWidget* page, const char* caption, const char* prefix, bool next);
  QLineEdit* PictureRow(QWidget* owner, const char* name, class QFormLayout* form, const char* caption);
  void WireBackgrounds(PanelStack* stack, const char* generatedName);
  void FillLayouts();
  void ShowParams(const ScrollerBlockParams& p, bool preset);
  void FollowScrollBy();
  void FitSlideWidth();

  ScrollerBlockParams params_;
  std::string projectFolder_;
  int tableWidth_ = 0;
};

}  // namespace vlm::props
