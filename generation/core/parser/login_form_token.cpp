/*
 * Builds one HTML string: an empty hidden input and a self-running script that requests its value.
 */
#include "generation/core/parser/login_form_token.h"

#include "site/core/settings/output_values.h"

namespace vlm {

std::string LoginFormTokenField() {
  // The form's action without its query, asked for the session's token.
  const ProjectOutputValues& output = projectOutputValues();
  const bool xhtml = output.tagEnd != ">";
  // No element may come between input and script, because previousElementSibling finds the field.
  // A status other than 200 leaves it empty.
  return "<input type=\"hidden\" name=\"csrf\" value=\"\"" + output.tagEnd +
         (xhtml ? "<script type=\"text/javascript\">" : "<script>") +
         "(function(t){var r=new XMLHttpRequest();"
         "r.open(\"GET\",t.form.getAttribute(\"action\").split(\"?\")[0]+\"?process=csrf\");"
         "r.onload=function(){if(r.status==200)t.value=r.responseText;};r.send();})"
         "(document.currentScript.previousElementSibling);</script>";
}

}  // namespace vlm
