/*
 * Builds the three-page picture dialog and keeps its controls in step with a FactoryWork that the
 * caller owns. The constructor makes the pane and the pages first, then connects them, and only
 * then fills them through ShowPage and ShowWork, since both write into controls that must exist by
 * then. Effect clicks are run as steps on work_, and ShowWork carries the state of the work back
 * into the widgets. The current page is kept in work_.state as well as in the stacked widget.
 */
#include "imaging/gui/factory/image_factory_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <random>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/gui/factory/factory_controls.h"
#include "imaging/gui/factory/factory_picture_view.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// One button of the effects page; the caption also gives the button its object name.
struct EffectButton {
  const char* caption;
  // Handed unchanged to FactoryWork::ApplyEffect. The numbers have gaps, so a tag is not the row's
  // index in the table.
  int tag;
  const char* sliderText;  // what the value slider sets for this effect
};

// Table order is grid order, two buttons to a row: Contrast (index 0) lands in row 0, column 0,
// Texturize (index 3) in row 1, column 1, and Spray (index 12) in row 6, column 0.
constexpr EffectButton kEffectButtons[] = {
    {"Contrast", 0, "contrast value"},
    {"Gaus Blur", 2, "gaussianblur value"},
    {"Split Blur", 3, "splitblur value"},
    {"Texturize", 5, "texturize value"},
    {"Mosaic", 10, "mosaic value"},
    {"Grayscale", 11, "value"},
    {"Antialias", 12, "value"},
    {"Invert", 13, "value"},
    {"H-Mirror", 14, "value"},
    {"V-Mirror", 15, "value"},
    {"Noise", 19, "mononoise value"},
    {"Saturation", 20, "saturation value"},
    {"Spray", 21, "spray value"},
};

// Indexed by page number in ShowPage, so the order must match the order in which the constructor
// adds the pages.
constexpr const char* kPageCaptions[] = {"Main Image - Scale & Crop", "Image effects", "Save format"};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setToolTip(hint);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one of these instead of the dialog's default button.
  button->setAutoDefault(false);
  return button;
}

// A swatch of what the tint makes of a mid grey.
QString TintSwatchStyle(int tag) {
  // Runs the real tint code on a single pixel, so the button's colour follows TintPicture and
  // needs no colour table of its own. QColor::name gives "#rrggbb", which a style sheet accepts.
  Picture grey = NewBitmap(1, 1);
  grey.setPixel(0, 0, qRgb(128, 128, 128));
  const ChromaPair pair = TintButtonPair(tag);
  TintPicture(grey, pair.u, pair.v);
  return QString("background-color: %1;").arg(QColor(grey.pixel(0, 0)).name());
}

}  // namespace

// Keeps references to work and settings, so both must outlive the dialog. The work must already
// know its source file, because BuildSavePage tests its extension during construction. random_ is
// seeded once here and handed on by each effect click.
Tfrm_ImageFactory::Tfrm_ImageFactory(FactoryWork& work, TIFIni& settings, QWidget* parent)
    : TfrmDefaultDialog(parent), work_(work), settings_(settings), random_(std::random_device{}()) {
  setObjectName("Tfrm_ImageFactory");
  setWindowTitle("Scale & Crop");
  btn_Ok->setText("Finish");

  ima_Main = Named(new FactoryPictureView, "ima_Main");
  auto* scroller = new FactoryPicturePane(ima_Main, panelMain);

  lab_pageCaption = Named(new QLabel(panelMain), "lab_pageCaption");
  QFont bold = lab_pageCaption->font();
  bold.setBold(true);
  lab_pageCaption->setFont(bold);
  pages = Named(new QStackedWidget(panelMain), "pages");
  // The order of these calls fixes the stack index of each page: 0 scale, 1 effects, 2 save.
  pages->addWidget(BuildScalePage());
  pages->addWidget(BuildEffectsPage());
  pages->addWidget(BuildSavePage());
  btn_Previous = Button(panelMain, "btn_Previous", "< Previous");
  btn_Next = Button(panelMain, "btn_Next", "Next >");
  btn_Previous->setEnabled(false);

  auto* navigation = new QHBoxLayout;
  navigation->addWidget(btn_Previous);
  navigation->addWidget(btn_Next);
  auto* side = new QVBoxLayout;
  side->addWidget(lab_pageCaption);
  side->addWidget(pages, 1);
  side->addLayout(navigation);
  auto* layout = new QHBoxLayout(panelMain);
  layout->addWidget(scroller, 1);
  layout->addLayout(side);

  AddHelpButton(*PanelButtons, 933);
  Connect();
  // Also puts work_.state.page back to 0, whatever page the work held before.
  ShowPage(0);
  ShowWork();
  // Sized once the picture is in, as the pane's least size follows it: sized
  // before, the dialog grew just after it showed.
  if (panelMain->layout() != nullptr) panelMain->layout()->activate();
  // Takes the larger value on each axis: a minimum of 900 x 500 gives a dialog of 900 x 540.
  resize(QSize(780, 540).expandedTo(minimumSizeHint()));
}

// Makes the controls of page 0 without connecting them. The scale and reload buttons and both
// labels start without text, because ShowWork fills them with sizes that change with the work.
QWidget* Tfrm_ImageFactory::BuildScalePage() {
  // Made without a parent; the stacked widget takes the page over when the constructor adds it.
  auto* page = Named(new QWidget, "panel_scale");
  btn_Smaller = Button(page, "btn_Smaller", "-", "scale -20%");
  btn_Bigger = Button(page, "btn_Bigger", "+", "scale +20%");
  btnScale = Button(page, "btnScale", "", "Scale Preset ");
  btn_Reload_Main = Button(page, "btn_Reload_Main", "", "reload original image");
  btn_crop = Button(page, "btn_crop", "Crop", "Crop (no undo)");
  lab_measure_main = Named(new QLabel(page), "lab_measure_main");
  lab_Size_main = Named(new QLabel(page), "lab_Size_main");
  auto* hint = new QLabel("Ctrl + drag on the picture crops it.", page);
  hint->setWordWrap(true);

  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(btn_Smaller);
  scaleRow->addWidget(btn_Bigger);
  scaleRow->addWidget(btnScale, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(scaleRow);
  layout->addWidget(btn_Reload_Main);
  layout->addWidget(btn_crop);
  layout->addWidget(lab_measure_main);
  layout->addWidget(lab_Size_main);
  layout->addWidget(hint);
  layout->addStretch(1);
  return page;
}

// Makes page 1. Effect and tint buttons are connected on the spot, as each click needs its own
// tag, while the tool buttons are only created here.
QWidget* Tfrm_ImageFactory::BuildEffectsPage() {
  auto* page = Named(new QWidget, "panel_effects");
  auto* effects = new QGridLayout;
  int index = 0;
  for (const EffectButton& effect : kEffectButtons) {
    // The name is derived from the caption, so changing a caption also changes the name by which
    // the button can be found.
    const std::string name = "btn_" + ReplaceNonWordChars(effect.caption, false);
    auto* button = Button(page, "", effect.caption);
    button->setObjectName(QString::fromStdString(name));
    // eventFilter recognises an effect button by the presence of this property and takes the text
    // from it.
    button->setProperty("sliderText", effect.sliderText);
    button->installEventFilter(this);  // hovering names what the value slider sets
    // The tag is copied into the closure, since effect is gone after the loop. UpDownx does not
    // exist yet at this point; the lambda reaches it through this at click time and so reads the
    // value set then.
    connect(button, &QPushButton::clicked, this,
            [this, tag = effect.tag] { Do([&] { work_.ApplyEffect(tag, UpDownx->value(), random_); }); });
    effects->addWidget(button, index / 2, index % 2);
    ++index;
  }
  lab_value = Named(new QLabel("value", page), "lab_value");
  UpDownx = RangeSlider(page, "UpDownx", 0, 100, 10);
  auto* valueText = new QLabel(page);
  connect(UpDownx, &QSlider::valueChanged, valueText, [valueText](int v) { valueText->setNum(v); });
  // The slider already has its start value and emits no valueChanged for it, so the number is put
  // in once by hand.
  valueText->setNum(UpDownx->value());

  auto* tints = new QHBoxLayout;
  // The tag is the caption, part of the object name, the choice of swatch colour and the argument
  // of Tint.
  for (int tag = 1; tag <= 6; ++tag) {
    auto* tint = Button(page, "", QString::number(tag), "Tint (Shift + click: custom u,v values)");
    tint->setObjectName(QString("btn_tint%1").arg(tag));
    tint->setStyleSheet(TintSwatchStyle(tag));
    connect(tint, &QPushButton::clicked, this, [this, tag] { Tint(tag); });
    tints->addWidget(tint);
  }
  bar_lightness = RangeSlider(page, "bar_lightness", -25, 25, 0);
  bntUndo = Button(page, "bntUndo", "Undo");
  btn_Rotate90 = Button(page, "btn_Rotate90", "Rotate90");
  btn_Reload_page2 = Button(page, "btn_Reload_page2", "Reload");
  btn_Blend = Button(page, "btn_Blend", "Blend");
  btn_AddText = Button(page, "btn_AddText", "Add Text");

  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(lab_value);
  valueRow->addWidget(UpDownx, 1);
  valueRow->addWidget(valueText);
  auto* tools = new QGridLayout;
  tools->addWidget(bntUndo, 0, 0);
  tools->addWidget(btn_Rotate90, 0, 1);
  tools->addWidget(btn_Reload_page2, 1, 0);
  tools->addWidget(btn_Blend, 1, 1);
  tools->addWidget(btn_AddText, 2, 0);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(effects);
  layout->addLayout(valueRow);
  layout->addWidget(new QLabel("Tints:", page));
  layout->addLayout(tints);
  layout->addWidget(new QLabel("Lightness", page));
  layout->addWidget(bar_lightness);
  layout->addLayout(tools);
  layout->addStretch(1);
  return page;
}

// Makes page 2. The source extension is tested once, here, so the SVG entry keeps its state for
// the life of the dialog.
QWidget* Tfrm_ImageFactory::BuildSavePage() {
  auto* page = Named(new QWidget, "panel_save");
  // The order must match work_.state.outputKind, which ShowWork uses as the index: 0 JPEG, 1 GIF,
  // 2 PNG, 3 SVG.
  cmb_outputType = PickList(page, "cmb_outputType", {"JPEG", "GIF", "PNG", "SVG"});
  // SVG output embeds a PNG picture, offered for PNG sources only.
  if (auto* model = qobject_cast<QStandardItemModel*>(cmb_outputType->model()))
    model->item(3)->setEnabled(LowerAscii(ExtractFileExt(work_.state.sourceFile)) == ".png");
  // Both radio buttons have the same parent, so Qt unchecks one when the other is checked.
  rb_UseOriginal = Named(new QRadioButton("Use source image ", page), "rb_UseOriginal");
  rbSaveAs = Named(new QRadioButton("Save as", page), "rbSaveAs");
  lab_sizesize = Named(new QLabel(page), "lab_sizesize");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(rb_UseOriginal);
  layout->addWidget(rbSaveAs);
  layout->addWidget(cmb_outputType);
  layout->addWidget(lab_sizesize);
  layout->addStretch(1);
  return page;
}

// Only looks at the event and leaves the verdict to the base class. Leaving a button is not
// handled, so the label keeps the text of the effect hovered last.
bool Tfrm_ImageFactory::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && watched->property("sliderText").isValid())
    lab_value->setText(watched->property("sliderText").toString());
  return TfrmDefaultDialog::eventFilter(watched, event);
}

void Tfrm_ImageFactory::ShowWork() {
  ima_Main->ShowPicture(work_.picture);
  lab_measure_main->setText(QString("(%1*%2)").arg(work_.curWidth).arg(work_.curHeight));
  btnScale->setText(QString("%1*%2").arg(work_.boxWidth).arg(work_.boxHeight));
  // The reload caption needs the size of the source file, not that of the working picture shown
  // above.
  int width = 0, height = 0;
  ReadPictureSize(work_.state.sourceFile, width, height);
  btn_Reload_Main->setText(QString("Reload original image (%1*%2)").arg(width).arg(height));
  // Setting the index by code would otherwise emit the same signal as a choice by the user. The
  // blocker holds until the function returns.
  const QSignalBlocker quiet(cmb_outputType);
  cmb_outputType->setCurrentIndex(work_.state.outputKind);
  // The result file is written only once the picture changes; until then
  // the picture is taken as it is, and its own size is the one to show.
  ShowOutputSize(work_.state.useSource ? work_.state.currentFile : work_.OutputFile());
}

// Pages 0 and 2 each have a size label; both are set here together so that they agree.
void Tfrm_ImageFactory::ShowOutputSize(const std::string& file) {
  lab_Size_main->setText(Q(FileSizeText(file)));
  lab_sizesize->setText(Q(FileSizeText(file)));
}

// The page must be 0, 1 or 2, as it indexes kPageCaptions directly. The Previous and Next buttons
// are not touched here.
void Tfrm_ImageFactory::ShowPage(int page) {
  work_.state.page = page;
  pages->setCurrentIndex(page);
  lab_pageCaption->setText(kPageCaptions[page]);
}

// The flags sit in the opener's settings, which live on after the dialog, so they are cleared
// before the base class does its own closing.
void Tfrm_ImageFactory::FormClose() {
  settings_.IF_POP_ON = false;
  settings_.IF_SLIDE_ON = false;
  TfrmDefaultDialog::FormClose();
}

}  // namespace vlm
