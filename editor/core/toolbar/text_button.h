// Text made into a button picture of the template: the button is drawn from
// the template's button block into the project's images folder and takes
// the place of the selected text, its parameters in the picture's tag.
#pragma once
#include <functional>
#include <string>

#include "editor/core/api/editor.h"
#include "imaging/core/text_images/button_images.h"

namespace vlm {
class TWebIni;
}

namespace vlm::editor {

struct ButtonPlace {
  TWebIni* settings = nullptr;  // the project's button counter BUTTONID
  std::string imagesFolder;     // the project's images/
  std::string templateFolder;
  std::string userTemplateFolder;
  bool utf8 = true;
  int charset = 0;  // the page's
  std::function<std::string(const ButtonImageRequest&)> makeButton = MakeTemplateButtonImage;
};

struct ButtonRequest {
  std::string caption;  // UTF-8
  int height = 0, width = 0;
  bool setCaption = true, setImageName = true;
  std::string kind;  // "" is "BUTTONIMAGE"
  std::string params;
  bool link = false;  // the params are a link's: the picture is a link
};

// The button's picture at the caret (in place of the selection); its name,
// or "" when nothing was inserted (a text button, a failed drawing, a refusal).
std::string InsertButton(IEditor& editor, const ButtonPlace& place, ButtonRequest request);

// "Text To Button" (a link at the caret goes along) and "Text to Html
// Button" (a form button): the selected text, trimmed and on one line, or
// else what `askCaption` answers, is the caption.
std::string NewButton(IEditor& editor, const ButtonPlace& place, bool asFormButton,
                      const std::function<std::string()>& askCaption);

}  // namespace vlm::editor
