// The drop-down widget's settings as its dialog shows them: items, target,
// default row, size and style, read from a tag (also older font keys) and
// written back as the widget's tag.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vlm {

struct DropDownSettings {
  std::vector<std::pair<std::string, std::string>> items;  // label and address, decoded
  std::string target;  // "_top", "_blank", "_pop", "_self", "_parent", any text or ""
  int defaultRow = 1;  // the item shown selected, from 1
  int size = 1;        // 1 a drop-down, more a list box
  std::string style;   // CSS of the box; "" for the template's look
};

DropDownSettings ReadDropDownTag(const std::string& params);
// "%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style=" … "&size=" + size + "&%". Items without
// label and address are left out; an address beginning with "www." gets "HTTP://".
std::string DropDownTag(const DropDownSettings& settings);

// An item address picked as an internal page (Link as the link picker gives
// it): on the intro page (type 110) its first "../" goes, since the intro
// lies in the site root; then "  [" + PageName + "]" shows which page it is,
// which the generator drops.
std::string DropDownPageAddress(const std::string& link, int pageType, const std::string& pageName);
// An address without that display suffix.
std::string DropDownBareAddress(const std::string& address);

}  // namespace vlm
