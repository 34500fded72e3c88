// "Scale & Crop": the image factory's dialog over one picture. Page 0
// scales it into a box and crops it, page 1 applies effects, tints, turns,
// a blended picture or a text, page 2 chooses the output format. It leaves
// its result in the temp images folder ("temp_main" + extension) or marks
// the source itself as the result; its opener collects it (factory_openers.h).
#pragma once
#include <functional>

#include "foundation/gui/dialogs/default_dialog.h"
#include "imaging/core/effects/effect_random.h"
#include "imaging/core/pictures/picture.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace vlm {

class FactoryPictureView;
class FactoryWork;
class TIFIni;
enum class TextFactoryMode;

class Tfrm_ImageFactory : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  // Works on Work (opened and boxed by the opener) with the opener's settings.
  Tfrm_ImageFactory(FactoryWork& work, TIFIni& settings, QWidget* parent = nullptr);

  // The controls follow the work: picture, measure, box, reload caption,
  // output kind.
  void ShowWork();
  void ShowPage(int page);
  // Enables and checks "Use source image " or "Save as" by the save rules.
  void UpdateSaveChoice();
  // After OK: whether the source itself is the result.
  bool ResultIsSource() const { return resultIsSource_; }

  FactoryPictureView* ima_Main;
  QLabel *lab_pageCaption, *lab_measure_main, *lab_Size_main;
  QStackedWidget* pages;
  QPushButton *btn_Previous, *btn_Next;
  // Page 0
  QPushButton *btn_Smaller, *btn_Bigger, *btnScale, *btn_Reload_Main, *btn_crop;
  // Page 1
  QLabel* lab_value;
  QSlider *UpDownx, *bar_lightness;
  QPushButton *bntUndo, *btn_Rotate90, *btn_Reload_page2, *btn_Blend, *btn_AddText;
  // Page 2
  QComboBox* cmb_outputType;
  QRadioButton *rb_UseOriginal, *rbSaveAs;
  QLabel* lab_sizesize;

 protected:
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildScalePage();
  QWidget* BuildEffectsPage();
  QWidget* BuildSavePage();
  void Connect();

  // Runs one step of the work; a picture that cannot be read or written is
  // reported, and the dialog shows what the work holds then.
  void Do(const std::function<void()>& step);
  void ScalePreset();
  void Crop();
  void Layered(TextFactoryMode mode);
  void Tint(int tag);
  void ResetLightness(bool keepMark);
  void ApplySaveChoice();
  void Next();
  void Previous();
  void Finish();
  void ShowOutputSize(const std::string& file);

  FactoryWork& work_;
  TIFIni& settings_;
  EffectRandom random_;
  bool resultIsSource_ = false;
};

}  // namespace vlm
