// A picture that is a link: template buttons, rollover buttons, pictures
// with hover HTML, lightbox thumbnails with their hidden group links, framed
// pictures and CSS buttons.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class ExportContext;

struct LinkedPicture {
  std::string_view params;    // the picture's tag with its link parameters
  std::string_view css1;      // CSS from the editor item (alignment)
  std::string_view fileName;  // the picture's address as the page writes it
  std::string_view itemText;  // name|caption|kind, the caption URL-encoded
  int width = 0;              // the picture's width in pixels
  bool external = false;      // taken from an outside address: no size CSS
  std::string sizeAttrs;      // ` width="…" height="…"` or empty
  std::string_view css2;      // the size CSS
};

// Appends the linked picture's HTML to Html.
void BuildLinkedPictureHtml(ExportContext& context, LinkedPicture picture, std::string& html);

// A location as the value of src="…" or url(…): a double quote as "%22".
std::string SafeLocationText(std::string_view location);

}  // namespace vlm
