// The style dialogs of template editing, opened by the page editor's style
// menu and the style links: each shows modally over the program's window
// and works on a copy of the editor's sheet.
#pragma once
#include "shell/core/editor_commands/style_managers.h"

class QWidget;

namespace vlm {

class TemplateStyleManagers : public StyleManagerDialogs {
 public:
  explicit TemplateStyleManagers(QWidget* window) : window_(window) {}
  bool ShowFontStyles(TWebIni& settings) override;
  bool ShowParagraphStyles(TWebIni& settings) override;
  // OK also renews the open project's tooltip CSS and settings.
  bool ShowTooltipStyles(TWebIni& settings) override;

 private:
  QWidget* window_;
};

}  // namespace vlm
