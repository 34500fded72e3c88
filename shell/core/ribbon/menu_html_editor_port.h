// The Page Settings ribbon's way to the mini HTML editor for the page's menu
// HTML. The property dialogs install the editor; until then the default says
// so and changes nothing.
#pragma once
#include <optional>
#include <string>

namespace vlm {

class MenuHtmlEditorPort {
 public:
  virtual ~MenuHtmlEditorPort() = default;
  // The edited HTML (UTF-8) of a page at the site's root (rootFlag) or one
  // folder down; nothing when the user cancelled.
  virtual std::optional<std::string> EditMenuHtml(const std::string& html, bool rootFlag);
};

MenuHtmlEditorPort& menuHtmlEditor();
MenuHtmlEditorPort* setMenuHtmlEditor(MenuHtmlEditorPort* port);  // nullptr: back to the default

}  // namespace vlm
