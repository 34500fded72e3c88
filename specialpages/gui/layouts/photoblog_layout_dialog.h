// "Photoblog Layout": the look of one photoblog page designed on the page
// the last build wrote for it, with sample entries, comments, gallery and
// calendar. Its front and archive views alternate with the page's view
// link; in edit-layout mode caption bubbles mark the editable areas and
// every part carries an edit and a restore link; a part's CSS is edited with
// the property panels on the right and patched live into the sample.
#pragma once
#include <string>

#include "properties/core/preview_frame/preview_page.h"
#include "specialpages/core/styles/photoblog_preview.h"
#include "specialpages/gui/layouts/part_layout_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace vlm::props {
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TFontGroup;
class TMarginGroup;
class TpaddingGroup;
}  // namespace vlm::props

namespace vlm {

// The photoblog page the dialog designs.
struct PhotoblogLayoutPage {
  std::string projectFolder;
  int pageId = 0;
  std::string folder;        // its folder below web/ ("documents/", "" for the root)
  std::string pageSettings;  // its settings block (picture sizes)
};

class PhotoblogLayoutDialog : public PartLayoutDialog {
  Q_OBJECT

 public:
  // Style: the record the page has (its BLOG_STYLE parsed).
  PhotoblogLayoutDialog(const Tpblogcss& style, PhotoblogLayoutPage page, QWidget* parent = nullptr);

  // The record as edited; the result of OK.
  const Tpblogcss& Working() const { return working_; }
  PhotoblogView View() const { return view_; }
  // The page's view link: front and archive alternate.
  void SwitchView();

  QGroupBox* group_size;
  QLineEdit* ed_sizewidth;
  QLabel* lbl_size_height;
  QLineEdit* ed_size_height;
  QGroupBox* group_global;
  QSlider* gb_padding;
  QSlider* gb_spacing;
  props::TBackgroundGroup* group_background;
  props::TFontGroup* group_font;
  props::TBorderGroup* group_borders;
  props::TBorderRadiusGroup* group_borderradius;
  props::TMarginGroup* group_margin;
  props::TpaddingGroup* group_padding;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  void FormShow() override;
  void BuildSettingsSide() override;
  std::string RecordText() const override { return MakePhotoblogStyle(working_); }
  void LoadRecord(const std::string& text) override;
  void LoadPanels(const std::string& css) override;
  void ShowPart(const std::string& part, bool fromSaved) override;

 private:
  std::string PanelsToCss() const;
  void ShowGlobalValues();

  PhotoblogLayoutPage page_;
  Tpblogcss working_;
  Tpblogcss saved_;
  PhotoblogView view_ = PhotoblogView::kFront;
  PhotoblogContents contents_;
  // The sample's style sheet goes with the dialog, as the preview page does.
  props::PreviewFileGuard styleSheet_;
};

}  // namespace vlm
