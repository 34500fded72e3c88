// "Font Styles": the site's text style groups listed in the embedded
// browser, each with its example; a group's edit link opens its font, link,
// hover, visited and shadow settings beside the list. The dialog works on a
// copy of the editor's sheet; OK writes the template's and the custom
// groups into the project's two style files.
#pragma once
#include <string>

#include "document/core/style_sheet.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "templates/core/styles/font_style_groups.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace vlm::props {
class PanelStack;
class TFontGroup;
class TTextShadowGroup;
}  // namespace vlm::props

namespace vlm {

class TWebIni;

class FontStylesDialog : public props::PreviewDialogFrame {
  Q_OBJECT

 public:
  FontStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings, QWidget* parent = nullptr);

  const richdoc::StyleSheet& Working() const { return working_; }

  QWidget* panel_right;
  QLineEdit* ed_stylename;
  QLineEdit* ed_url_Color;
  QComboBox* cmb_decoration_url;
  QLineEdit* ed_decorationcolor_url;
  QLineEdit* ed_font_back_color_url;
  QLineEdit* ed_visited_color;
  QToolButton* tb_bold_url;
  QToolButton* tb_italic_url;
  QLineEdit* ed_hover_color;
  QLineEdit* ed_Hover_BackColor;
  QComboBox* cmb_underline_hover;
  QLineEdit* ed_url_underlineColor_hover;
  QToolButton* tb_bold_hover;
  QToolButton* tb_italic_hover;
  props::TFontGroup* group_font;
  QLineEdit* ed_font_bgcolor;
  props::TTextShadowGroup* group_textshadow;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  int ItemOfNumber(int number) const override { return number * 8; }
  void ShowSettingsSide(bool shown) override;
  void DeleteItem(const props::PreviewCommand& command) override;
  void AddItem(const std::string& name) override;

 private:
  void BuildSettingsSide();
  QGroupBox* BuildLinkGroup();
  QGroupBox* BuildHoverGroup();
  // A colour field with its "Select Color" button, in a row of Box.
  QLineEdit* AddColourField(QWidget* box, const char* caption, const char* fieldName, const char* buttonName, int tag);
  QToolButton* AddToggle(QWidget* box, const char* text, const char* name);
  FontGroupFields FieldsFromControls() const;
  void ShowFields(const FontGroupFields& fields);
  void Ok();

  const TWebIni& settings_;
  richdoc::StyleSheet editorSheet_;
  richdoc::StyleSheet working_;
  std::string googleFolder_;
  std::string googleFonts_;
  int fontCount_ = 0;
  props::PanelStack* stack_ = nullptr;
};

}  // namespace vlm
