/*
 * Lets the user edit a page's body style in a background panel and hands back the new style text.
 * EditPageBackground fills the dialog's fields before exec, FormShow loads the panel from them,
 * and OK builds StyleText again from the panel. The panel does not fetch pictures itself: its
 * image and generator buttons lead back to handlers here, which copy a file into the project's
 * images folder and put its URL in the panel. Those copies are made at once, not on OK.
 */
#include "properties/gui/page/page_background_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/core/page/page_body_style.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/panel_stack.h"
#include "properties/gui/preview_frame/background_sources.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {

Tfrm_pageBackground::Tfrm_pageBackground(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("frm_pageBackground");
  setWindowTitle("Page Background");
  auto* column = new QVBoxLayout(panelMain);
  column->setContentsMargins(2, 2, 2, 2);
  stack_ = new PanelStack(panelMain);
  group_background = Named(stack_->Add(new TBackgroundGroup), "group_background");
  column->addWidget(stack_, 1);
  auto* resetBox = Named(new QGroupBox(panelMain), "GroupBox1");
  auto* resetRow = new QVBoxLayout(resetBox);
  btn_restore_Default = Named(new QPushButton("Reset To Template Default", resetBox), "btn_restore_Default");
  resetRow->addWidget(btn_restore_Default);
  column->addWidget(resetBox);
  const int lineHeight = fontMetrics().height();
  resize(std::max(width(), stack_->minimumWidth() + 90), std::max(height(), lineHeight * 24));

  // The panel only reports these two clicks; the dialog supplies the work because it knows the
  // project folder, the URL prefix and the page id.
  stack_->SetBackgroundHooks([this](TBackgroundGroup&) { btn_selectimageClick(); },
                             [this](TBackgroundGroup&) { btn_bggenClick(); });
  connect(btn_restore_Default, &QPushButton::clicked, this, &Tfrm_pageBackground::btn_restore_DefaultClick);
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_pageBackground::btn_OkClick);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Loading waits until the dialog is shown because StyleText is still empty in the constructor;
// EditPageBackground assigns it afterwards.
void Tfrm_pageBackground::FormShow() {
  TfrmDefaultDialog::FormShow();
  group_background->LoadFromCss(StyleText);
}

void Tfrm_pageBackground::btn_OkClick() {
  // Must be set before accept(), since the caller reads StyleText once exec returns. Cancel goes
  // straight to reject and leaves the text as it came in.
  StyleText = PageBodyStyleText(group_background->BgImage->text().toStdString(),
                                GetColorEditValue(group_background->BgColor).toStdString(),
                                group_background->GetCss(false, false));
  accept();
}

void Tfrm_pageBackground::btn_selectimageClick() {
  TWebIni* settings = WebIni();
  // The project folder comes from the settings, so without them there is nowhere to copy a picture
  // and the click does nothing.
  if (!settings) return;
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return;
  // Remembered as soon as a picture is chosen, so the next chooser starts there even if preparing
  // or copying this one fails.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  const std::string prepared = GetField(imageFactoryServices().ScaleAndCropImage(chosen, 0, 0, 0, 0, false), 1);
  // An empty field means no prepared file came back; the panel keeps its present picture.
  if (prepared.empty()) return;
  const std::string name = PageBackgroundPictureName(prepared);
  const std::string images = settings->ProjectFolder() + "images/";
  EnsureFolder(images);
  // A picture that did not arrive would leave the page naming a missing file.
  if (!CopyFileTo(prepared, images + name)) {
    ShowMessage("The picture could not be copied to " + images + name, kIconError);
    return;
  }
  // Reached only after a successful copy. The prefix is joined on as it stands, so a non-empty one
  // must bring its own closing slash.
  group_background->BgImage->setText(QString::fromStdString(ImageUrlPrefix + name));
}

void Tfrm_pageBackground::btn_bggenClick() {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  BackgroundGeneratorRequest request{.kind = "patterns"};
  // The request carries data both ways: the kind goes in, and the layout and the path of the
  // generated file are read from it after a true result. On false the panel stays untouched.
  if (!GenerateBackground(request)) return;
  ShowGeneratedLayout(*group_background, request.generatedLayout);
  // The page id keeps the pages' pictures apart: page 42 gets "42_back.png", and generating again
  // for that page targets the same name.
  const std::string name = std::to_string(BackgroundPageId) + "_back.png";
  const std::string images = settings->ProjectFolder() + "images/";
  EnsureFolder(images);
  if (!CopyFileTo(request.generatedFile, images + name)) {
    ShowMessage("The picture could not be copied to " + images + name, kIconError);
    return;
  }
  group_background->BgImage->setText(QString::fromStdString(ImageUrlPrefix + name));
}

// Changes the controls only; StyleText follows on OK, so Cancel still drops the reset. The picture
// field gets the word "none" rather than being emptied, and OK passes that word on as the picture.
void Tfrm_pageBackground::btn_restore_DefaultClick() {
  ClearColorEdit(group_background->BgColor);
  group_background->BgImage->setText("none");
}

std::optional<std::string> EditPageBackground(QWidget* parent, const std::string& styleText,
                                              const std::string& imageUrlPrefix, int pageId) {
  Tfrm_pageBackground dialog(parent);
  dialog.StyleText = styleText;
  dialog.ImageUrlPrefix = imageUrlPrefix;
  dialog.BackgroundPageId = pageId;
  // An empty optional means cancelled. An accepted dialog returns its text even if that is empty,
  // so callers should test the optional and not the string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.StyleText;
}

}  // namespace vlm::props
