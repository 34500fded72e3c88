// "Paragraph Styles": the default paragraph, the headers H1–H6 and the
// user's paragraph styles listed in the embedded browser with their
// examples; an item's edit link opens its box panels (background, border,
// padding, margins, radius, shadows), its indent and line height, and for a
// header the heading's font. OK writes the project's two style files.
#pragma once
#include <string>

#include "templates/core/styles/para_style_groups.h"
#include "templates/gui/styles/style_dialog_base.h"

class QGroupBox;

namespace vlm::props {
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TMarginGroup;
class TpaddingGroup;
class TTextShadowGroup;
}  // namespace vlm::props

namespace vlm {

class ParagraphStylesDialog : public StyleDialogBase {
  Q_OBJECT

 public:
  ParagraphStylesDialog(const richdoc::StyleSheet& editorSheet, const TWebIni& settings, QWidget* parent = nullptr);

  QGroupBox* gr_paraFont;
  QLineEdit* ed_firstindent;
  QLineEdit* ed_lineheight;
  props::TMarginGroup* group_margin;
  props::TpaddingGroup* group_padding;
  props::TBorderGroup* group_borders;
  props::TBackgroundGroup* gr_background;
  props::TBorderRadiusGroup* group_borderradius;
  props::TBoxShadowGroup* group_boxshadow;
  props::TTextShadowGroup* group_textshadow;

 protected:
  void StoreItem() override;
  void ShowItem() override;
  void RunCommand(const props::PreviewCommand& command) override;
  void DeleteItem(const props::PreviewCommand& command) override;
  void AddItem(const std::string& name) override;
  void SaveStyles() override;

 private:
  QGroupBox* BuildParaFontGroup();
  ParaItemFields FieldsFromControls() const;
  void ShowFields(const ParaItemFields& fields);
};

}  // namespace vlm
