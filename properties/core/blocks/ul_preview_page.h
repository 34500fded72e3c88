// The preview page of the vertical list dialog: ten sample rows in the
// "[csslist.ini]" skeleton of the program's dialogs_chrome.ini, each row
// styled by the section that applies to it, the container by section 0,
// and, with the accordion effect, the site's accordion script on them.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct UlPreviewValues {
  std::string params;          // the list's whole parameter text
  bool accordion = false;      // "Accordion Effect" on and available
  std::string scriptsUrl;      // the folder (ending "/") holding jquery.js and jquery_utils.js
  std::string pageBackground;  // "%PAGEBG%"
};

std::string BuildUlPreviewPage(std::string_view skeleton, const UlPreviewValues& values);

}  // namespace vlm::props
