// "Mobile Pages Style" of first-generation mobile pages: the twelve colours
// of the mobile pages and the mobile index, with presets and the index shown
// in the embedded browser as the colours change.
#pragma once
#include <QPointer>
#include <array>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"

class QLineEdit;

namespace vlm {

namespace browser {
class BrowserView;
}
class PresetBar;
class TWebIni;

class Tfrm_mobilecolors : public TfrmDefaultDialog {
  Q_OBJECT
 public:
  explicit Tfrm_mobilecolors(const TWebIni& settings, QWidget* parent = nullptr);

  // Each field of the list in its colour box.
  void SetColors(const std::string& colours);
  // The twelve box texts as the list. With write, web/documents/mobile.css is
  // written from them; without, only when the file is missing.
  std::string GetColors(bool write);
  // Rewrites the mobile index with the boxes' colours and shows it.
  void Preview();

  PresetBar* presets;
  std::array<QLineEdit*, 12> colourBoxes;
  QPointer<browser::BrowserView> chrome;

 protected:
  void FormShow() override;

 private:
  QWidget* ColourRow(int field);

  const TWebIni& settings_;
};

}  // namespace vlm
