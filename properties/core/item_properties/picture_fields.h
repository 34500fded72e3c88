// The texts the item properties dialog shows for a picture, read from its
// parameters: image map, id, title, alternative text, class and the
// picture's own attributes and events. Texts stay in the page's 8-bit form.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct PictureFields {
  std::string imageMap;
  std::string id, title, alt, cssClass;
  std::string imageEvents;
};

// An id or class written as an attribute among the picture's events, or an
// image map kept there, moves into its own field and out of the events.
PictureFields ReadPictureFields(std::string_view params);

// The picture item's source text: Name's field 2 (URL-decoded), or the
// "&btext=" value when the parameters hold one; field 1 when that is empty.
std::string PictureSourceText(std::string_view params, std::string_view name);

}  // namespace vlm::props
