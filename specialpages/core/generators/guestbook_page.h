// The PHP script of a guestbook page (type 144) and, in flat-file projects,
// its data file. A guestbook may show another guestbook's entries: its
// LINKEDID names that page, whose fields and data it then uses.
#pragma once
#include <string>

#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

class TGuestbookPage : public SpecialPageScript {
 public:
  using SpecialPageScript::SpecialPageScript;
  // With Regenerate off an existing script stays as it is; the data file is
  // still made when missing.
  void Generate(bool regenerate);

 private:
  void FillEntryFields(std::string& fields);
  void FillFormTheme();
};

// Field definitions of older projects completed: the three counting fields in
// front of comment_count and the category in front of date, where missing.
std::string CompleteGuestbookFields(std::string fields);

}  // namespace vlm
