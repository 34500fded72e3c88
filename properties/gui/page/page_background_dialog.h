// "Page Background": the page's own colour, picture and gradient, edited with
// the background panel; the answer is the page's body style text.
#pragma once
#include <optional>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QPushButton;

namespace vlm::props {

class PanelStack;
class TBackgroundGroup;

class Tfrm_pageBackground : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_pageBackground(QWidget* parent = nullptr);

  std::string StyleText;       // in: the page's body style; out after OK: the new one
  std::string ImageUrlPrefix;  // "" for a page in the site root, else "../folder/"
  int BackgroundPageId = 0;

  TBackgroundGroup* group_background;
  QPushButton* btn_restore_Default;

 protected:
  void FormShow() override;

 private:
  void btn_OkClick();
  void btn_selectimageClick();
  void btn_bggenClick();
  void btn_restore_DefaultClick();

  PanelStack* stack_;
};

// Opens the dialog on a page's body style; the new style, or nothing when
// the user cancels.
std::optional<std::string> EditPageBackground(QWidget* parent, const std::string& styleText,
                                              const std::string& imageUrlPrefix, int pageId);

}  // namespace vlm::props
