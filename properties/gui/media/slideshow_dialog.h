// "Slideshow Properties": the slides of an in-page slideshow (order,
// caption, description, link, adding and deleting) and, for a slideshow
// with a viewport, its viewport, effect, caption, thumbnail and frame
// settings with named presets ("moslide_layouts.ini") and a preview of the
// slideshow as the page generator builds it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/media/slideshow_settings.h"
#include "properties/core/preview_frame/preview_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vlm {
class PresetBar;
class ScreenColourPick;
namespace browser {
class BrowserView;
}
}  // namespace vlm

namespace vlm::props {

class PanelStack;
class TFontGroup;

class Tweb_multislide_frm : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // charset: the page's charset for caption texts, -1 for the current page
  // record's.
  Tweb_multislide_frm(QWidget* parent, const std::string& projectFolder, int charset);

  // The slides (unless keepSlides) and every setting of the parameters.
  void LoadParameters(const std::string& params, bool keepSlides);
  // The slides in list order, escaped, each followed by "|".
  std::string SlideListResult() const;
  // Params with the settings of a viewport slideshow written in.
  std::string GetMultiSlideParameters(const std::string& params) const;
  // The decoded slides in list order.
  std::vector<std::string> Slides() const;
  // Writes the preview beside the page and shows it.
  void RefreshPreview();

  // Runs the images wizard for new slides no larger than the given size
  // (0: any); its settings text, whose "SLIDEIMAGES=" holds the new slides,
  // or "" when cancelled.
  std::function<std::string(int maxHeight, int maxWidth)> runImagesWizard;
  // The internal-link picker below the button; false when nothing was picked.
  std::function<bool(QWidget* anchor, std::string& url)> pickInternalLink;

  std::string GivenParams;     // the parameters the caller handed in
  std::string PageFolder;      // the page's folder under web/, ending "/"; "" for the root
  std::string TemplateFolder;  // the project's template, for the 3D slider's script
  bool MiniEditor = false;
  int SlideshowKind = 0;  // "&SLID=": 12 is a gallery without captions panel

  QTabWidget* pages;
  QListWidget* list_slides;
  QPushButton *btn_slideup, *btn_slidedown, *btn_deletechecked, *btn_addslide;
  QLineEdit *ed_caption, *ed_description, *ed_slideurl;
  QPushButton* btn_internallink;
  QLabel* image_slide;
  QCheckBox* chb_usecaption;
  QComboBox* cmb_float;

  QCheckBox *chb_controller, *chb_3d, *chb_pauseonhover, *chb_randomstart, *chb_scale, *chb_fullscreen, *chb_autoplay,
      *chb_usethumbs, *chb_capanimation, *chb_autosize;
  QComboBox *cmb_navbullets, *cmb_thumbspos, *cmb_target, *cmb_effect, *cmb_cappos, *cmb_tpos;
  QLineEdit *ed_capheight, *ed_vwidth, *ed_vheight, *ed_tleft, *ed_tbottom, *ed_tsize, *ed_slbg, *ed_cabg;
  QPushButton *btn_slbgcolor, *btn_cabgcolor;
  QSpinBox *ud_efdur, *ud_sldur;
  QPushButton* btn_getsize;
  TFontGroup *group_titlefont, *group_descfont;
  PanelStack* frame_panels;
  PresetBar* presets;
  QPushButton* btn_refresh;
  browser::BrowserView* chrome;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void BuildSlidesPage();
  void BuildViewportPage();
  SlideshowSettings ReadControls() const;
  void ShowSettings(const SlideshowSettings& settings, bool withSize);
  void ShowSlide();
  void StoreSlideTexts();
  void StoreSlideUrl(const std::string& url);
  void MoveSlide(int step);
  void DeleteCheckedSlides();
  void AddSlides();
  void ViewportSizeFromPictures();
  void ApplyThreeDRule();
  void LoadPresetData(const std::string& data);
  void FollowDuration(QSpinBox* changed, int previous);
  void WireColourBoxes();
  void ShowPage(int page);
  std::string SlidePicturePath(const std::string& entry) const;

  std::string projectFolder_;
  int charset_;
  bool viewport_ = false;
  int maxHeight_ = 0, maxWidth_ = 0;
  int caption_opacity_ = 100;
  int efdurShown_ = 500, sldurShown_ = 3000;
  ScreenColourPick* pick_;
  std::optional<PreviewFileGuard> previewFile_;
};

}  // namespace vlm::props
