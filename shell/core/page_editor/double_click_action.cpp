/*
 * Maps the clicked object, the Shift key and the table's tag to one action without touching the
 * editor. Only a click on no item goes on to the table tests.
 */
#include "shell/core/page_editor/double_click_action.h"

namespace vlm {

DoubleClickAction DecideDoubleClick(const DoubleClickSubject& subject) {
  switch (subject.clicked) {
    case ClickedObject::kLinkText: return DoubleClickAction::kLinkProperties;
    case ClickedObject::kObject: return DoubleClickAction::kProperties;
    case ClickedObject::kOther: return DoubleClickAction::kNothing;
    case ClickedObject::kNoItem: break;
  }
  if (!(subject.shift || subject.tableProperties) || !subject.tableTag) return DoubleClickAction::kNothing;
  const std::string& tag = *subject.tableTag;
  // The "=" keeps the kinds apart: "type=hul" does not contain "type=ul".
  auto has = [&tag](const char* part) { return tag.find(part) != std::string::npos; };
  if (has("type=div")) return DoubleClickAction::kDivProperties;
  if (has("type=ul")) return DoubleClickAction::kListProperties;
  if (has("type=hul")) return DoubleClickAction::kAccordionProperties;
  if (has("type=scr")) return DoubleClickAction::kScrollerProperties;
  if (has("type=tab") || has("type=vtab")) return DoubleClickAction::kTabsProperties;
  // With tableProperties on, Shift chooses the cell and a plain double click the table. With it
  // off, only Shift gets this far, and it opens the table.
  return subject.tableProperties && subject.shift ? DoubleClickAction::kCellProperties
                                                  : DoubleClickAction::kTableProperties;
}

}  // namespace vlm
