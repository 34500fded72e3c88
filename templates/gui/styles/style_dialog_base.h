// What the Font Styles and Paragraph Styles dialogs share: the list of
// styles in the preview beside a settings side of panels, a copy of the
// editor's sheet they work on, the font panel with its background field,
// colour fields with their "Select Color" buttons, the preview page over the
// copy's own CSS, and OK that stores and writes the style files.
#pragma once
#include <functional>
#include <string>

#include "document/core/style_sheet.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"

class QLineEdit;

namespace vlm::props {
class PanelStack;
class TFontGroup;
}  // namespace vlm::props

namespace vlm {

class TWebIni;

class StyleDialogBase : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  StyleDialogBase(const richdoc::StyleSheet& editorSheet, richdoc::StyleSheet working, const TWebIni& settings,
                  QWidget* parent);

  const richdoc::StyleSheet& Working() const { return working_; }

  QWidget* panel_right;
  QLineEdit* ed_stylename;
  props::TFontGroup* group_font;
  QLineEdit* ed_font_bgcolor;

 protected:
  // Captures of the single colour fields; the panels use kinds of their own.
  static constexpr int kSingleColourFields = 0;

  // The style name group, the font panel with its background row; the
  // member adds its own boxes and panels to Stack() around them.
  void BuildSettingsSide(const std::function<void()>& beforeFont);
  props::PanelStack* Stack() const { return stack_; }
  // A colour field with its "Select Color" button in a new row of Box's grid.
  QLineEdit* AddColourField(QWidget* box, const char* caption, const char* fieldName, const char* buttonName, int tag);
  void ShowSettingsSide(bool shown) override;
  // The preview page: the list (editing block first) over the copy's CSS.
  void ShowStylesPage(const std::string& styles);
  // Writes the style files; a FileError is reported and keeps the dialog open.
  virtual void SaveStyles() = 0;

  const TWebIni& settings_;
  richdoc::StyleSheet editorSheet_;
  richdoc::StyleSheet working_;
  std::string googleFolder_;
  int fontCount_ = 0;

 private:
  void Ok();

  props::PanelStack* stack_ = nullptr;
  std::string googleFonts_;
};

}  // namespace vlm
