// The PHP script of a survey page (type 147); surveys keep their answers in
// the site's database, so there is no flat-file variant and no data file.
#pragma once

#include "specialpages/core/generators/special_page_script.h"

namespace vlm {

class TSurveyPage : public SpecialPageScript {
 public:
  using SpecialPageScript::SpecialPageScript;
  void Generate();
};

}  // namespace vlm
