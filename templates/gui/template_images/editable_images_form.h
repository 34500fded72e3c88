// "Editable Template Images": the template pictures the user may replace
// (every picture the template ships an image map for, the headline
// background and the title pictures among them). The user picks a picture
// of their own – from disk, the background generator, the online photo
// picker or the five latest presets – moves it with the mouse or the arrow
// keys, and the form blends it into the template picture through the map.
// The result is kept for the whole site, a menu or a page. The headline
// background and the title pictures may instead become slideshows, whose
// slides are made the same way. One modeless form program-wide.
#pragma once
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "imaging/core/pictures/picture.h"
#include "templates/core/template_images/editable_images.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vlm {

class TemplateSlideshowPanel;

class Tfrm_editable_images : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_editable_images(QWidget* owner);
  ~Tfrm_editable_images() override;

  // The records and selectors from the template copy's image maps; false
  // when it has none.
  bool Rebuild();
  void SelectRecord(int index);
  void SelectPicture(const std::string& name);
  void LoadImage();
  // The scope: a menu of the combo (0 "All Menus") and a page of it (0 "all").
  void SelectMenu(int item);
  void SelectPage(int item);
  // A picture chosen, generated or downloaded becomes the user's picture.
  void UseNewPicture(const std::string& file, bool pngTransparency = true);
  void UsePreset(int n);
  void DeletePreset(int n);
  void MoveUserPicture(int dx, int dy);
  void UseDefault();
  // 0 a single picture, 1 a slideshow.
  void SelectMode(int mode);
  void SelectSlide(int index);
  void AddSlide();
  void DeleteSlide(int index);
  void Ok();
  void Cancel();

  const std::vector<TEditableImage>& Records() const { return records_; }
  bool UserPictureActive() const { return active_; }
  int OffsetX() const { return x_; }

  QLabel* im_ed[6];
  QLabel* img_cat[6];
  QComboBox *cmb_eimalist, *cmb_eima_mode, *cmb_eima_categories, *cmb_eima_pages;
  TemplateSlideshowPanel* panel_slideshow;
  QLabel* ima_dest;
  QLabel* ima_temp[5];
  QCheckBox *chb_mask, *chb_gradient, *chb_merge, *chb_pngtrans;
  QPushButton *btn_selectimage, *btn_bgGenerator, *btn_getFromFlickr, *btn_useOriginal, *btn_Ok, *btn_Cancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FillScopes();
  void ShowPresets();
  void LoadUserPicture(const std::string& file, int preset);
  void Compose();
  void StoreMergeFile();
  void SaveEditedImage(bool forOk);
  void DeleteMergeFiles() const;
  std::string MenuName() const;
  std::string MenuSuffix() const;
  int PageId() const;
  bool DefaultScope() const;
  std::string Language() const;
  void MarkChanged();
  bool SlideshowMode() const;
  void PrepareSlideshow();
  void ShowSelectedSlide();
  std::string SelectedSlideLine() const;
  // The record's slides replaced, kept in its slide list file and shown.
  void StoreSlides(const std::string& slides, int select, bool relist = true);
  void WriteSlideshowXml() const;
  void DrawCaptionMark();
  // The page frame and style sheet follow the pictures' modes; true when
  // either changed.
  bool ApplySlideshows(const std::string& storedEdima);

  std::vector<TEditableImage> records_;
  int selected_ = 0;
  std::string name_, target_, ext_;
  Picture source_, mask_, composed_;
  std::string userFile_;
  int preset_ = 0;
  int x_ = 0, y_ = 0;
  QPoint dragOrigin_;
  bool dragging_ = false;
  bool active_ = false;
  bool changed_ = false;
  std::vector<int> pageIds_;
};

// Shows the form on Picture (its name, with or without ".map"; opening it
// once), at the screen point At when given, else centred; an empty name
// frees it. False when the template copy has no image maps (an open form is
// freed).
bool OpenEditableImages(QWidget* owner, const std::string& picture, std::optional<QPoint> at = std::nullopt);
void CloseEditableImages();
Tfrm_editable_images* EditableImagesForm();

}  // namespace vlm
