// What the pop-up and multibox dialogs edit of a link record: the pop-up's
// size, title and closing time, and the multibox's auto-size, size and group.
#pragma once
#include <string>

namespace vlm {

class TM_Url_properties;

struct PopupFields {
  std::string width, height;
  std::string title;  // UTF-8
  bool closeAfter = false;
  std::string seconds;
};
PopupFields ReadPopupFields(const TM_Url_properties& props);
// Items with empty values are left out; the title is stored escaped.
void StorePopupFields(const PopupFields& fields, TM_Url_properties& props);

struct MultiboxFields {
  bool autoSize = true;
  std::string width, height, group;
};
MultiboxFields ReadMultiboxFields(const std::string& popParams);
// "as=true," or "as=false,", the size only without auto-size, then "gid=".
std::string MultiboxPopParams(const MultiboxFields& fields);

// The pop-up size set to a picture's size, other items kept.
std::string PopParamsWithSize(const std::string& popParams, int width, int height);

}  // namespace vlm
