// The slideshow side of "Editable Template Images": the slide list with its
// order buttons, Add Slide and Delete Checked, the selected slide's caption
// and link, its delay, the transition, 3D and bullets every slideshow of the
// template shares, and the caption's font and place. The panel shows and
// reports; the form keeps the slides.
#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <string>

#include "templates/core/template_images/template_slides.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace vlm {
namespace props {
class TFontGroup;
}

class TemplateSlideshowPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TemplateSlideshowPanel(QWidget* parent);

  // The settings all slideshows share, as stored.
  void LoadSettings(const SlideshowSettings& settings);
  // The caption font and place of a picture entering slideshow mode.
  void LoadCaption(const std::string& captionStyle);
  // The slide lines as a list, Select chosen (-1 for none).
  void ShowSlides(const std::string& slides, int select);
  // The lines after an edit of the selected slide's fields; the list stays.
  void SetSlidesText(const std::string& slides) { slides_ = slides; }
  int SelectedSlide() const;

  SlideshowSettings Settings() const;
  std::string EffectName() const;
  int PauseMs() const { return pauseMs_; }
  // The panel's font CSS with the caption's place.
  std::string CaptionStyle() const;
  QPoint CaptionPosition() const { return caption_; }
  QFont CaptionFont() const;
  QColor CaptionColor() const;
  // 3D offered for title pictures only; the setting itself is shared.
  void Allow3D(bool allowed);

  QListWidget* lb_slides;
  QToolButton *btn_up, *btn_down;
  QPushButton *btn_addSlides, *btn_deleteImage;
  QLineEdit *ed_slidecaption_uni, *ed_slideurl;
  QSpinBox* ud_slideshowduration;
  QComboBox *cmb_slideshow_effect, *cmb_bullets;
  QCheckBox* chb_3D;
  props::TFontGroup* group_font;
  QToolButton *btn_menutotop, *btn_menutobottom, *btn_menutoleft, *btn_menutoright;

 signals:
  void slideChosen(int index);
  void slideMoved(int from, int to);
  void addSlideClicked();
  void deleteSlideClicked(int index);
  // Field 3 (delay ms), 4 (caption) or 5 (link) of the selected slide.
  void slideFieldEdited(int index, int field, const std::string& value);
  void settingsChanged();
  void captionChanged();

 private:
  void BuildControls();
  void ShowSelectedFields();
  void MoveSelected(int step);
  void MoveCaption(int dx, int dy);

  std::string slides_;
  QPoint caption_{10, 10};
  int pauseMs_ = kDefaultSlidePause;
  bool filling_ = false;
};

}  // namespace vlm
