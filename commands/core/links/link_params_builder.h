// A link's parameter text from what the item properties dialog holds after
// OK: the address, the target and link type chosen, title and id, the
// linked page and the pop-up settings. The dialog's values come as a plain
// record, so the rules are tested without widgets.
#pragma once
#include <string>

namespace vlm {

struct LinkDialogValues {
  std::string url;      // the address as the page's 8-bit text
  int targetIndex = 0;  // " ", "Whole page", "New Window", "Popup", "Same Frame", "Slide Container", "Multibox"
  std::string targetText;
  int linkTypeIndex = 0;  // "url", "internal page", "mailto", ...
  std::string title, id;  // 8-bit
  int linkedPageId = 0;
  std::string popupParams;    // the link record's pop-up chunks ("&POPPARAMS=...")
  std::string pictureSource;  // a picture's source, for EXTIMAGE links
  std::string events;         // the link's event handlers (its tooltip call)
};

struct BuiltLinkParams {
  std::string params;
  int linkType = 0;
  std::string oldHtml;  // the old "&HTML=" value
};

// OldParams: the parameter text the dialog was loaded with.
BuiltLinkParams BuildLinkParams(const LinkDialogValues& values, const std::string& oldParams);

// The events go into the parameters as "&EVENTS=" (escaped, on one line),
// in place of the old ones; none are added when there are none.
std::string SetLinkEvents(const std::string& params, const std::string& events);

// A form button's three-entry target list: 1 "_top", 2 "_blank", else the
// list's trimmed text (the first entry, a blank, gives no target).
std::string GetComboLinkTarget(int index, const std::string& text);

}  // namespace vlm
