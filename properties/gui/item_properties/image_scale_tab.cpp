/*
 * Builds the controls for a scaled picture placeholder, fills them from stored settings and turns
 * them back into a macro request. Load has to run before Request, because it keeps the page type
 * and field name, which the user cannot edit here and which go into the request unchanged. The
 * click action decides whether the link row shows, the page type whether float and id show, and
 * Request sends empty texts for what is hidden this way.
 */
#include "properties/gui/item_properties/image_scale_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "site/core/pages/page_types.h"

namespace vlm::props {
namespace {

template <typename W>
W* ScaleTabNamed(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

ImageScaleTab::ImageScaleTab(QWidget* parent) : QWidget(parent) {
  setObjectName("tab_imagescale");
  auto* column = new QVBoxLayout(this);
  auto* image = new QGroupBox("IMAGE SETTINGS", this);
  auto* imageForm = new QFormLayout(image);
  chb_ScaleMethod = ScaleTabNamed(new QComboBox(image), "chb_ScaleMethod");
  ed_ScaleImageSize = ScaleTabNamed(new QLineEdit(image), "ed_ScaleImageSize");
  // The validator limits typing only: text set from code is not checked, and the user can empty
  // the field, so Request may carry an empty size.
  ed_ScaleImageSize->setValidator(new QIntValidator(0, 99999, ed_ScaleImageSize));
  imageForm->addRow("Size", chb_ScaleMethod);
  imageForm->addRow("", ed_ScaleImageSize);
  lab_scaleFloat = new QLabel("Float", image);
  cmb_scaleFloat = ScaleTabNamed(new QComboBox(image), "cmb_scaleFloat");
  cmb_scaleFloat->addItems({"none", "left", "right"});
  imageForm->addRow(lab_scaleFloat, cmb_scaleFloat);
  lab_scaleID = new QLabel("Id", image);
  cmb_scaleID = ScaleTabNamed(new QLineEdit(image), "cmb_scaleID");
  imageForm->addRow(lab_scaleID, cmb_scaleID);
  column->addWidget(image);

  auto* field = new QGroupBox("IMAGE FIELD NAME", this);
  auto* fieldColumn = new QVBoxLayout(field);
  lab_scalefieldname = ScaleTabNamed(new QLabel(field), "lab_scalefieldname");
  fieldColumn->addWidget(lab_scalefieldname);
  column->addWidget(field);

  auto* mouse = new QGroupBox("ON MOUSE DO", this);
  auto* mouseForm = new QFormLayout(mouse);
  cmb_scaletype = ScaleTabNamed(new QComboBox(mouse), "cmb_scaletype");
  // The entry's index is the stored action, so the order matters: ShowLinkedTo and Request take 1
  // (multibox) and 2 (url) as the linked ones.
  cmb_scaletype->addItems({"tooltip (unscaled image in tooltip)", "multibox", "url", "sideZoom", "nothing"});
  mouseForm->addRow(cmb_scaletype);
  lab_multiboxlinked = new QLabel("Linked to", mouse);
  cmb_multiboxlinked = ScaleTabNamed(new QComboBox(mouse), "cmb_multiboxlinked");
  cmb_multiboxlinked->setEditable(true);
  mouseForm->addRow(lab_multiboxlinked, cmb_multiboxlinked);
  column->addWidget(mouse);
  column->addStretch();

  // activated comes only from the user's choice, so Load can select a method without MethodChosen
  // overwriting the stored size.
  connect(chb_ScaleMethod, &QComboBox::activated, this, &ImageScaleTab::MethodChosen);
  connect(cmb_scaletype, &QComboBox::currentIndexChanged, this, &ImageScaleTab::ShowLinkedTo);
}

void ImageScaleTab::Load(const ImageScaleSettings& settings, int pageType) {
  pageType_ = pageType;
  fieldName_ = settings.fieldName;
  chb_ScaleMethod->clear();
  for (const QString& option : QString::fromStdString(GetImageScaleOptions(pageType)).split("\r\n", Qt::SkipEmptyParts))
    chb_ScaleMethod->addItem(option);
  chb_ScaleMethod->setCurrentIndex(settings.method);
  ed_ScaleImageSize->setText(QString::fromStdString(settings.sizeText));
  cmb_scaletype->setCurrentIndex(settings.onClick);
  cmb_multiboxlinked->clear();
  if (IsListerPageType(pageType)) cmb_multiboxlinked->addItem("%SHOP_DETAIL%");
  // The first entry added to an empty combo becomes its current text, so the stored link must be
  // set afterwards, even when it is empty.
  cmb_multiboxlinked->setEditText(QString::fromStdString(settings.link));
  cmb_scaleFloat->setCurrentText(QString::fromStdString(settings.floatMode));
  cmb_scaleID->setText(QString::fromStdString(settings.id));
  // The gallery pages place their pictures themselves.
  const bool placed = pageType == page_type::kPhotoblog || pageType == page_type::kPhotoblogGallery;
  for (QWidget* control : std::initializer_list<QWidget*>{lab_scaleFloat, cmb_scaleFloat, lab_scaleID, cmb_scaleID})
    control->setVisible(!placed);
  lab_scalefieldname->setText(QString::fromStdString(settings.fieldName));
  // Selecting the index that is already current sends no signal, so on a first load with action 0
  // the link row would stay visible without this call.
  ShowLinkedTo();
}

// Method 0 forces size "0". Leaving it turns "0" into "700", while a size already entered, such as
// "450", is kept.
void ImageScaleTab::MethodChosen(int method) {
  if (method == 0)
    ed_ScaleImageSize->setText("0");
  else if (ed_ScaleImageSize->text().trimmed() == "0")
    ed_ScaleImageSize->setText("700");
}

void ImageScaleTab::ShowLinkedTo() {
  const int action = cmb_scaletype->currentIndex();
  const bool linked = action == 1 || action == 2;
  lab_multiboxlinked->setVisible(linked);
  cmb_multiboxlinked->setVisible(linked);
}

ScaleMacroRequest ImageScaleTab::Request() const {
  const int action = cmb_scaletype->currentIndex();
  // isHidden reports only a control hidden by Load itself; isVisible would also be false once the
  // dialog is closed, and float and id would be lost.
  return {.pageType = pageType_,
          .name = fieldName_,
          .method = chb_ScaleMethod->currentIndex(),
          .sizeText = ed_ScaleImageSize->text().trimmed().toStdString(),
          .onClick = action,
          .link = action == 1 || action == 2 ? cmb_multiboxlinked->currentText().trimmed().toStdString() : "",
          .floatMode = !cmb_scaleFloat->isHidden() ? cmb_scaleFloat->currentText().toStdString() : "",
          .id = !cmb_scaleID->isHidden() ? cmb_scaleID->text().trimmed().toStdString() : ""};
}

}  // namespace vlm::props
