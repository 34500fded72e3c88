/*
 * Takes a tooltip call apart into form fields and, after Save, builds a new call from them.
 * EditTooltip runs the whole round: it creates the dialog with the project's styles, loads the
 * call, waits for a button and translates the result code. The place given at construction is used
 * throughout, its charset for reading and building the call, its folders for the picture. The
 * picture and the text editor take turns: ShowPicture shows one and hides the other. A chosen
 * picture is copied into the project at once, not on Save.
 */
#include "properties/gui/links/tooltip_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/text/qt_strings.h"
#include "generation/core/outside_services.h"
#include "properties/core/links/tooltip_call.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

// Stands in the title field as real text and so serves as a marker: a click clears it, and
// BuildTooltipCall turns it into an empty title.
constexpr const char* kTooltipTitlePrompt = "Write title here";

QPushButton* TooltipButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TooltipAnswer EditTooltip(QWidget* owner, const TooltipPlace& place, std::string& call, const QWidget* button) {
  Tfrm_tootltips dialog(owner, place, outsideServices().TooltipStyleNames(place.projectFolder));
  dialog.LoadTooltipCall(call);
  if (button) PlaceUnder(dialog, *button);
  const int result = dialog.exec();
  // On Clear the call is left as it is; removing it is up to the caller.
  if (result == Tfrm_tootltips::kClear) return TooltipAnswer::kClear;
  // Escape ends the dialog with 0, which is none of the three codes, and so counts as a cancel.
  if (result != Tfrm_tootltips::kSave) return TooltipAnswer::kCancel;
  call = dialog.BuildTooltipCall();
  return TooltipAnswer::kSave;
}

Tfrm_tootltips::Tfrm_tootltips(QWidget* owner, const TooltipPlace& place, const std::vector<std::string>& styleNames)
    : QDialog(owner), place_(place), styles_(styleNames) {
  setObjectName("Tfrm_tootltips");
  setWindowTitle("ToolTips (Hints)");
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ed_tooltiptitle = new QLineEdit(this);
  ed_tooltiptitle->setObjectName("ed_tooltiptitle");
  form->addRow("Title", ed_tooltiptitle);
  cmb_tooltipstyle = new QComboBox(this);
  cmb_tooltipstyle->setObjectName("cmb_tooltipstyle");
  for (size_t i = 0; i < styles_.size(); ++i) {
    // The first two styles get fixed captions, while the item data holds the real name. Styles
    // "a", "b", "c" show as "Default Tooltip", "Default Image Tooltip", "c". Loading and building
    // go by the data, so a caption can change without touching the calls.
    const QString shown = i == 0 ? "Default Tooltip" : i == 1 ? "Default Image Tooltip" : Q(styles_[i]);
    cmb_tooltipstyle->addItem(shown, Q(styles_[i]));
  }
  form->addRow("Style", cmb_tooltipstyle);
  auto* size = new QHBoxLayout;
  se_tooltipwidth = new QSpinBox(this);
  se_tooltipwidth->setObjectName("se_tooltipwidth");
  // The spin box clamps what it is given: a picture 5000 pixels wide would set 4000.
  se_tooltipwidth->setRange(-1, 4000);
  se_tooltipheight = new QSpinBox(this);
  se_tooltipheight->setObjectName("se_tooltipheight");
  se_tooltipheight->setRange(-1, 4000);
  size->addWidget(se_tooltipwidth);
  size->addWidget(new QLabel("x", this));
  size->addWidget(se_tooltipheight);
  form->addRow("Width x Height", size);
  column->addLayout(form);

  memo_tooltip = new QPlainTextEdit(this);
  memo_tooltip->setObjectName("memo_tooltip");
  memo_tooltip->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 8);
  column->addWidget(memo_tooltip);
  img_tooltip = new QLabel(this);
  img_tooltip->setObjectName("img_tooltip");
  img_tooltip->setAlignment(Qt::AlignCenter);
  img_tooltip->hide();
  column->addWidget(img_tooltip);

  auto* picture = new QHBoxLayout;
  ed_tooltipimage = new QLineEdit(this);
  ed_tooltipimage->setObjectName("ed_tooltipimage");
  // Read-only, so the name comes either from the loaded call or from a picture that SelectImage
  // has copied.
  ed_tooltipimage->setReadOnly(true);
  btn_selectimage = TooltipButton(this, "btn_selectimage", "Select Image to be displayed inside tooltip");
  btn_removeimage = TooltipButton(this, "btn_removeimage", "Remove Background Image");
  picture->addWidget(ed_tooltipimage, 1);
  picture->addWidget(btn_selectimage);
  picture->addWidget(btn_removeimage);
  column->addLayout(picture);

  auto* buttons = new QHBoxLayout;
  btn_clear = TooltipButton(this, "btn_clear", "clear");
  btn_save = TooltipButton(this, "btn_save", "save");
  btn_save->setDefault(true);
  btn_cancel = TooltipButton(this, "btn_cancel", "cancel");
  buttons->addWidget(btn_clear);
  buttons->addStretch();
  buttons->addWidget(btn_save);
  buttons->addWidget(btn_cancel);
  column->addLayout(buttons);

  // The buttons end the dialog with their own codes, since accept and reject could not tell three
  // outcomes apart.
  connect(btn_save, &QPushButton::clicked, this, [this] { done(kSave); });
  connect(btn_cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
  connect(btn_clear, &QPushButton::clicked, this, [this] { done(kClear); });
  connect(btn_selectimage, &QPushButton::clicked, this, &Tfrm_tootltips::SelectImage);
  connect(btn_removeimage, &QPushButton::clicked, this, &Tfrm_tootltips::RemoveImage);
  // Only these two edits are filtered, so eventFilter can test for the backslash without asking
  // which one sent it.
  memo_tooltip->installEventFilter(this);
  ed_tooltiptitle->installEventFilter(this);
}

bool Tfrm_tootltips::eventFilter(QObject* watched, QEvent* event) {
  // A backslash would end the script string the call writes.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == "\\") return true;
  // The press is still passed on after the clearing, so the click sets the cursor as usual.
  if (watched == ed_tooltiptitle && event->type() == QEvent::MouseButtonPress &&
      ed_tooltiptitle->text() == kTooltipTitlePrompt)
    ed_tooltiptitle->clear();
  return QDialog::eventFilter(watched, event);
}

void Tfrm_tootltips::LoadTooltipCall(const std::string& call) {
  const TooltipFields fields = ReadTooltipCall(call, place_.charset);
  ed_tooltipimage->setText(Q(fields.image));
  ShowPicture(fields.image);
  // The prompt appears for a new tooltip only; an existing call without a title shows an empty
  // field.
  ed_tooltiptitle->setText(call.empty() ? QString(kTooltipTitlePrompt) : Q(fields.title));
  se_tooltipwidth->setValue(fields.width);
  se_tooltipheight->setValue(fields.height);
  const int style = cmb_tooltipstyle->findData(Q(fields.style));
  // A style the list does not hold falls back to the first entry, and Save then writes that one.
  cmb_tooltipstyle->setCurrentIndex(style >= 0 ? style : 0);
  memo_tooltip->setPlainText(Q(fields.text));
}

std::string Tfrm_tootltips::BuildTooltipCall() const {
  TooltipFields fields;
  fields.text = memo_tooltip->toPlainText().toStdString();
  const QString title = ed_tooltiptitle->text();
  fields.title = title == kTooltipTitlePrompt ? std::string() : title.toStdString();
  fields.image = ed_tooltipimage->text().toStdString();
  fields.width = se_tooltipwidth->value();
  fields.height = se_tooltipheight->value();
  fields.style = cmb_tooltipstyle->currentData().toString().toStdString();
  // Reached when the list has no styles, as the current data is then empty.
  if (fields.style.empty()) fields.style = "hhint";
  // The prefix picks the free function; the bare name would find this method.
  return vlm::BuildTooltipCall(fields, place_.charset);
}

// The picture lies beside the page (in "rnd/" for a randomizer block); a
// missing one leaves the text to show.
void Tfrm_tootltips::ShowPicture(const std::string& image) {
  // Any folder in the image name is dropped and replaced: with project "p/" and page folder
  // "news/", "../rnd/a.png" is looked up as "p/web/news/a.png", or as "p/web/rnd/a.png" for a
  // randomizer block.
  const std::string folder = place_.projectFolder + "web/" + (place_.randomizerEditMode ? "rnd/" : place_.pageFolder);
  const QPixmap picture(Q(folder + FileNameOf(image)));
  const bool shown = !image.empty() && !picture.isNull();
  if (shown) img_tooltip->setPixmap(picture);
  img_tooltip->setVisible(shown);
  memo_tooltip->setVisible(!shown);
}

void Tfrm_tootltips::SelectImage() {
  TWebIni* settings = WebIni();
  const std::string file =
      ToSlashPath(pictureChooser().SelectPictureFile(settings ? settings->LAST_SINGLEIMAGESFOLDER : std::string()));
  if (file.empty()) return;
  if (settings) settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(file);
  // The user may scale, crop or decorate it first; no size limit applies.
  const std::string prepared = GetField(imageFactoryServices().ScaleAndCropImage(file, 0, 0, 0, 0, false), 1);
  // An empty result ends the choice with the form unchanged, though the folder above stays
  // remembered.
  if (prepared.empty()) return;
  // The copy is named after the picked file, not after the prepared one, whose name may differ.
  const std::string name = FileNameOf(file);
  const std::string folder = place_.projectFolder + "web/" + (place_.randomizerEditMode ? "rnd/" : place_.pageFolder);
  // The folder has to exist before the copy. If the copy fails, the fields keep the former
  // picture.
  EnsureFolder(folder);
  if (!CopyFileTo(prepared, folder + name)) {
    ShowMessage("The picture could not be copied to " + folder + name, kIconError);
    return;
  }
  // The field holds the path as seen from the page, "../rnd/a.png" for a randomizer block and
  // "a.png" otherwise. ShowPicture gets the bare name, since it adds the folder itself.
  ed_tooltipimage->setText(Q((place_.randomizerEditMode ? "../rnd/" : "") + name));
  ShowPicture(name);
  // Measured on the copied file, so scaling or cropping is already included. If Qt cannot load the
  // picture, the size fields keep their values.
  const QPixmap picture(Q(folder + name));
  if (!picture.isNull()) {
    se_tooltipwidth->setValue(picture.width());
    se_tooltipheight->setValue(picture.height());
  }
}

// Clears the field and brings the text editor back. The copied file stays on disk, and the size
// and style fields are not reset.
void Tfrm_tootltips::RemoveImage() {
  ed_tooltipimage->clear();
  ShowPicture({});
}

}  // namespace vlm::props
