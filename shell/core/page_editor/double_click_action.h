// What a double click in the page editor opens, from what lies under it.
#pragma once
#include <optional>
#include <string>

namespace vlm {

enum class DoubleClickAction {
  kNothing,
  kLinkProperties,  // the word of the link is selected, then the Properties command
  kProperties,      // a bullet, a picture or a line
  kDivProperties,
  kListProperties,
  kAccordionProperties,
  kScrollerProperties,
  kTabsProperties,
  kCellProperties,
  kTableProperties,
};

enum class ClickedObject { kLinkText, kObject, kNoItem, kOther };

struct DoubleClickSubject {
  ClickedObject clicked = ClickedObject::kOther;
  bool shift = false;
  bool tableProperties = true;          // TPROPERTIES
  std::optional<std::string> tableTag;  // the table at the caret
};

DoubleClickAction DecideDoubleClick(const DoubleClickSubject& subject);

}  // namespace vlm
