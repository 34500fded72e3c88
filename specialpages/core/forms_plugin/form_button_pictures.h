// The picture buttons of a forms widget's layout at a build: the layout's
// export wrote each button picture beside the page it was made on, so a
// page in another folder, or a site whose web folder was emptied, would show
// none. The build draws the missing ones from the template's button look.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "imaging/core/text_images/button_images.h"

namespace vlm {

struct FormButtonPlace {
  std::string projectFolder;   // ends in "/"
  std::string pageFolder;      // below web/, ending in "/"; "rnd/" for randomizer entries
  std::string templateFolder;  // the project's template folder
  std::string userTemplateFolder;
  int charset = 0;
  std::string buttonHtml;  // the template's button markup: a site with it draws no button pictures
  std::function<std::string(const ButtonImageRequest&)> makeButton = MakeTemplateButtonImage;
};

// Draws every picture button of forms/<WidgetId>.rvf that the page's folder
// lacks; the names of the pictures drawn.
std::vector<std::string> MakeFormButtonPictures(int widgetId, const FormButtonPlace& place);

}  // namespace vlm
