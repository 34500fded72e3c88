// The PHP script of a calendar page (type 136), its own style sheet, the
// calendar's pictures and, in flat-file projects, its empty data files.
#pragma once

#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

class TCalendarPage : public SpecialPageScript {
 public:
  using SpecialPageScript::SpecialPageScript;
  void Generate();

 private:
  void CopyPictures(const std::string& kindFolder);
  void WriteStyleSheet(const std::string& kindFolder);
};

// The calendar's first view ("%DEFVIEW%") of the settings panel's choice
// (counted from 1): months 1, 3, 6, 9 and 12, the month and week views, and
// the boards of 1 to 12 months; anything else the one month view.
int CalendarDefaultView(int choice);

}  // namespace vlm
