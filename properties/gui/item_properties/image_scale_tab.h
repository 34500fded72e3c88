// The image-scale tab of the item properties dialog: how a database
// picture placeholder sizes its pictures (method and size), its float and
// id, and what a click on the picture does (a tooltip, a multibox or an
// address it is linked to, a side zoom or nothing).
#pragma once
#include <QWidget>

#include "properties/core/item_properties/image_scale.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vlm::props {

class ImageScaleTab : public QWidget {
  Q_OBJECT

 public:
  explicit ImageScaleTab(QWidget* parent = nullptr);
  void Load(const ImageScaleSettings& settings, int pageType);
  // The macro the controls describe, for the placeholder's field.
  ScaleMacroRequest Request() const;

  QComboBox* chb_ScaleMethod;
  QLineEdit* ed_ScaleImageSize;
  QLabel* lab_scaleFloat;
  QComboBox* cmb_scaleFloat;
  QLabel* lab_scaleID;
  QLineEdit* cmb_scaleID;
  QLabel* lab_scalefieldname;
  QComboBox* cmb_scaletype;
  QLabel* lab_multiboxlinked;
  QComboBox* cmb_multiboxlinked;

 private:
  void MethodChosen(int method);
  void ShowLinkedTo();

  int pageType_ = 0;
  std::string fieldName_;
};

}  // namespace vlm::props
