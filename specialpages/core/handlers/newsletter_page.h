// The newsletter script of a newsletter form or page ("newsletter_" + id +
// ".php"): the shared newsletter script, the subscriber data files, the
// images and the language set installed, the script filled with the form's
// mail texts and field lists.
#pragma once
#include <string>

#include "site/core/pages/tpage.h"
#include "specialpages/core/handlers/form_handler_request.h"

namespace vlm {

class TNewsletterPage : public TPage {
 public:
  explicit TNewsletterPage(Dataset& page) : TPage(0, page) {}
  void Generate(const FormHandlerRequest& form);
  // The data files, images, language set and settings file of a newsletter.
  void InstallSupportFiles(const std::string& baseName);
};

}  // namespace vlm
