// "Font Styles": the site's text style groups listed in the embedded
// browser, each with its example; a group's edit link opens its font, link,
// hover, visited and shadow settings beside the list. OK writes the
// template's and the custom groups into the project's two style files.
#pragma once
#include <string>

#include "templates/core/styles/font_style_groups.h"
#include "templates/gui/styles/style_dialog_base.h"

class QComboBox;
class QGroupBox;
class QToolButton;

namespace vlm::props {
class TTextShadowGroup;
}

namespace vlm {

class FontStylesDialog : public StyleDialogBase {
  Q_OBJECT

 public:
  FontStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings, QWidget* parent = nullptr);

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
  props::TTextShadowGroup* group_textshadow;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  int ItemOfNumber(int number) const override { return number * 8; }
  void DeleteItem(const props::PreviewCommand& command) override;
  void AddItem(const std::string& name) override;
  void SaveStyles() override;

 private:
  QGroupBox* BuildLinkGroup();
  QGroupBox* BuildHoverGroup();
  QComboBox* AddDecorationList(QGroupBox* box, const char* name);
  QToolButton* AddToggle(QWidget* box, const char* text, const char* name);
  FontGroupFields FieldsFromControls() const;
  void ShowFields(const FontGroupFields& fields);
};

}  // namespace vlm
