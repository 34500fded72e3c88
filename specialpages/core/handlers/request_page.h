// The mail handler of a request form or request page: the shared mail script
// in the site's vlm_data/ and the form's own script beside its page, made
// from the program's template "vlmmail.php" with the form's recipients,
// texts, field lists and upload rules.
#pragma once
#include "site/core/pages/tpage.h"
#include "specialpages/core/handlers/form_handler_request.h"

namespace vlm {

class TWebIni;

class TRequestPage : public TPage {
 public:
  explicit TRequestPage(Dataset& page) : TPage(0, page) {}
  void Generate(const FormHandlerRequest& form);
  // vlm_data/vlmmail.php from the program's vlmmail_src.php, when missing or
  // of another size.
  static void InstallMailScript(const TWebIni& settings);
};

}  // namespace vlm
