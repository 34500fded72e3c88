// Opening the mini HTML editor on a fragment of a page, or on the page's
// menu HTML, in the open project.
#pragma once
#include <optional>
#include <string>

#include "shell/core/ribbon/menu_html_editor_port.h"

class QWidget;

namespace vlm::props {

struct MiniHtmlRequest {
  std::string html;  // in the page's encoding; URL-encoded when `encoded`
  int width = 0;     // the edited area, also the size limit of pictures
  int height = 0;
  int charset = 0;  // the page language's charset
  bool backgroundIsUrl = false;
  std::string background;  // a declaration, a colour, an address or a temporary picture's name
  std::string pageDir;     // the page's folder below web/, ending in "/"; "" at the root
  bool encoded = false;    // the HTML comes URL-encoded and goes back escaped
};

// The edited HTML in the page's encoding (escaped when encoded); nothing
// when the user cancelled or no project is open.
std::optional<std::string> EditHtmlInMiniEditor(const MiniHtmlRequest& request, QWidget* parent = nullptr);

// The page's menu HTML (UTF-8) of a page at the site's root (rootFlag) or
// one folder down; nothing when the user cancelled.
std::optional<std::string> EditMenuHtmlInMiniEditor(const std::string& html, bool rootFlag, QWidget* parent = nullptr);

// The ribbon's way to the menu HTML editor.
class MiniHtmlEditorPort : public MenuHtmlEditorPort {
 public:
  std::optional<std::string> EditMenuHtml(const std::string& html, bool rootFlag) override;
};
void InstallMiniHtmlEditor();

}  // namespace vlm::props
