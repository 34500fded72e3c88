// What the image factory's controls do: each wires one step of the work.
#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/factory/save_choice.h"
#include "imaging/core/factory/text_factory_port.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/gui/factory/factory_picture_view.h"
#include "imaging/gui/factory/image_factory_dialog.h"
#include "imaging/gui/factory/scale_memory_dialog.h"

namespace vlm {

// Handlers pass their work through Do, directly or inside the method they call, so picture errors
// and redrawing are treated in one place.
void Tfrm_ImageFactory::Connect() {
  connect(btn_Smaller, &QPushButton::clicked, this, [this] { Do([this] { work_.ScaleBy(false); }); });
  connect(btn_Bigger, &QPushButton::clicked, this, [this] { Do([this] { work_.ScaleBy(true); }); });
  connect(btnScale, &QPushButton::clicked, this, [this] { ScalePreset(); });
  connect(btn_Reload_Main, &QPushButton::clicked, this, [this] { Do([this] { work_.ReloadOriginal(); }); });
  connect(btn_crop, &QPushButton::clicked, this, [this] { Crop(); });
  connect(ima_Main, &FactoryPictureView::regionChosen, this,
          [this](PictureRect rect) { Do([&] { work_.CropRegion(rect); }); });
  // Bound to the release and not to each movement, so one drag of the slider makes one lightness
  // step.
  connect(bar_lightness, &QSlider::sliderReleased, this,
          [this] { Do([this] { work_.SetLightness(bar_lightness->value()); }); });
  connect(bntUndo, &QPushButton::clicked, this, [this] {
    Do([this] { work_.Undo(); });
    ResetLightness(false);
  });
  connect(btn_Rotate90, &QPushButton::clicked, this, [this] { Do([this] { work_.Rotate90(); }); });
  // Unlike undo, this leaves lightnessMarked as ReloadEffects set it and only returns the slider
  // to 0.
  connect(btn_Reload_page2, &QPushButton::clicked, this, [this] {
    Do([this] { work_.ReloadEffects(); });
    ResetLightness(true);
  });
  connect(btn_Blend, &QPushButton::clicked, this, [this] { Layered(TextFactoryMode::kBlend); });
  connect(btn_AddText, &QPushButton::clicked, this, [this] { Layered(TextFactoryMode::kText); });
  connect(rb_UseOriginal, &QRadioButton::clicked, this, [this] { ApplySaveChoice(); });
  connect(rbSaveAs, &QRadioButton::clicked, this, [this] { ApplySaveChoice(); });
  // A new kind is written at once, so the result file always has the chosen kind.
  connect(cmb_outputType, &QComboBox::activated, this, [this](int kind) {
    // Must be stored first, because ApplySaveChoice works from the state.
    work_.state.outputKind = kind;
    ApplySaveChoice();
  });
  connect(btn_Next, &QPushButton::clicked, this, [this] { Next(); });
  connect(btn_Previous, &QPushButton::clicked, this, [this] { Previous(); });
  connect(btn_Ok, &QPushButton::clicked, this, [this] { Finish(); });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs one step under the wait cursor and turns a PictureError into a message. The message comes
// last, after the cursor is restored and the work redrawn, so the user reads it over the present
// picture. Nothing is returned; a caller that must know whether the step succeeded sets a flag at
// the end of it, as Crop and Finish do.
void Tfrm_ImageFactory::Do(const std::function<void()>& step) {
  std::string failure;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    step();
  } catch (const PictureError& error) {
    failure = error.what();
  }
  QApplication::restoreOverrideCursor();
  ShowWork();
  if (!failure.empty()) ShowMessage(failure, kIconError);
}

void Tfrm_ImageFactory::ScalePreset() {
  int width = work_.boxWidth, height = work_.boxHeight;
  // The dialog edits copies of the box, so a cancel changes nothing in the work.
  if (AskMaximumSize(this, "Full image preset", width, height)) Do([&] { work_.ScaleTo(width, height); });
}

void Tfrm_ImageFactory::Crop() {
  TextFactoryRequest request;
  request.mode = TextFactoryMode::kCrop;
  request.settings = &settings_;
  request.title = "Crop - Dblclick in rectangle to crop (ENTER = accept changes, ESC = cancel)";
  request.helpTopic = 933;
  bool loaded = false;
  Do([&] {
    request.picture = work_.OriginalPicture();
    // Reached only when OriginalPicture did not throw; otherwise the crop ends after Do's message.
    loaded = true;
  });
  if (!loaded) return;
  const PictureRect last = LastCropRect();
  // Without a remembered rectangle the crop starts one pixel inside the picture: 800 × 600 gives
  // {1, 1, 799, 599}.
  request.rect = last.left == -1 ? PictureRect{1, 1, request.picture.width() - 1, request.picture.height() - 1} : last;
  const TextFactoryOutcome outcome = textFactory().Run(request);
  // Returns before the work is touched. A cancelled crop, in contrast, goes on below and still
  // reloads the original and refits it.
  if (outcome == TextFactoryOutcome::kUnavailable) return;
  Do([&] {
    // The rectangle was chosen on the original picture, so the work returns to the original before
    // the crop is accepted. The refit comes last because it applies to whichever picture resulted.
    work_.ReloadOriginal();
    work_.SaveWorkBitmap();
    if (outcome == TextFactoryOutcome::kAccepted) work_.AcceptCrop(request.picture);
    work_.RefitToCropBox();
  });
}

void Tfrm_ImageFactory::Layered(TextFactoryMode mode) {
  TextFactoryRequest request;
  request.mode = mode;
  request.settings = &settings_;
  const bool text = mode == TextFactoryMode::kText;
  request.title = text ? "Text factory (ENTER = accept changes, ESC = cancel)"
                       : "Blend --> adjust opacity (ENTER = accept changes, ESC = cancel)";
  request.helpTopic = text ? 934 : 935;
  request.rect = {0, 0, 200, 40};
  Do([this] { work_.SaveWorkBitmap(); });
  // The present work is handed over, not the original as in Crop, so earlier edits are kept. Only
  // an accepted run brings the changed picture back.
  request.picture = work_.picture;
  if (textFactory().Run(request) == TextFactoryOutcome::kAccepted) Do([&] { work_.AcceptLayered(request.picture); });
}

// Applies the colour pair of a tint button. With Shift held the user may type another pair; the
// prompt starts with the button's own values, and an empty answer leaves the picture alone.
void Tfrm_ImageFactory::Tint(int tag) {
  ChromaPair pair = TintButtonPair(tag);
  if (IsKeyDown(VK_SHIFT)) {
    const std::string typed = namePrompter().AskName("Custom u,v values (max 255,max 255):", "",
                                                     std::to_string(pair.u) + "," + std::to_string(pair.v));
    if (typed.empty()) return;
    pair = ParseChromaPair(typed, pair);
  }
  Do([&] { work_.ApplyTint(pair.u, pair.v); });
}

// Returns the slider to 0 with its signals blocked, so the reset is not taken for a user's change.
// keepMark tells whether lightnessMarked survives.
void Tfrm_ImageFactory::ResetLightness(bool keepMark) {
  const QSignalBlocker quiet(bar_lightness);
  bar_lightness->setValue(0);
  if (!keepMark) work_.lightnessMarked = false;
}

void Tfrm_ImageFactory::UpdateSaveChoice() {
  // Qualified because this member has the same name as the free function that makes the decision.
  const SaveChoice choice = vlm::UpdateSaveChoice(work_.state);
  rb_UseOriginal->setEnabled(choice.useSourceEnabled);
  (choice.useSourceEnabled ? rb_UseOriginal : rbSaveAs)->setChecked(true);
  // Kind 0 is the first entry of the type box: the output kind and the box's index are the same
  // number, which is why it can be set as the index below.
  if (choice.lockJpeg) work_.state.outputKind = 0;
  cmb_outputType->setEnabled(!work_.state.forceJpeg);
  const QSignalBlocker quiet(cmb_outputType);
  cmb_outputType->setCurrentIndex(work_.state.outputKind);
}

void Tfrm_ImageFactory::ApplySaveChoice() {
  // A button that is checked but disabled does not count, so both flags can be false.
  const bool useSource = rb_UseOriginal->isChecked() && rb_UseOriginal->isEnabled();
  const bool saveAs = rbSaveAs->isChecked() && rbSaveAs->isEnabled();
  std::string shown;
  Do([&] { shown = work_.ApplySaveChoice(useSource, saveAs); });
  // Stays empty when the step failed, and the size on display is then left alone.
  if (!shown.empty()) ShowOutputSize(shown);
}

// Moves on through pages 0 to 2, finishing the page being left: page 0 always normalizes the
// picture, page 1 only after an edit. The save choice is brought up to date first because page 1
// depends on its buttons.
void Tfrm_ImageFactory::Next() {
  UpdateSaveChoice();
  const int page = work_.state.page;
  Do([&] {
    if (page == 0) {
      work_.NormalizeTo24Bit();
    } else if (page == 1) {
      if (work_.state.edited) work_.NormalizeTo24Bit();
      // When the source cannot be used as the result, a file has to be written before the last
      // page, unless the state still says to use the source.
      if (!rb_UseOriginal->isEnabled()) {
        rbSaveAs->setChecked(true);
        if (!work_.state.useSource) work_.WriteOutput();
      }
    }
  });
  btn_Previous->setEnabled(true);
  // Leaving page 1 gives 1 + 1 < 2, which is false, so Next is off on the last page.
  btn_Next->setEnabled(page + 1 < 2);
  ShowPage(std::min(page + 1, 2));
}

// Only the view goes back; edits made on the later page stay in the work.
void Tfrm_ImageFactory::Previous() {
  const int page = work_.state.page;
  btn_Next->setEnabled(true);
  if (page == 1) btn_Previous->setEnabled(false);
  ShowPage(std::max(page - 1, 0));
  ShowWork();
}

void Tfrm_ImageFactory::Finish() {
  UpdateSaveChoice();
  bool finished = false;
  Do([&] {
    resultIsSource_ = work_.Finish(rb_UseOriginal->isChecked(), rb_UseOriginal->isEnabled());
    finished = true;
  });
  // After an error the dialog stays open for another try. The opener reads resultIsSource_ only
  // once the dialog was accepted.
  if (finished) accept();
}

}  // namespace vlm
