// The page background a template's textstyles.css gives its body, and the
// main areas of its styles.css that take it over.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// TEMPLATE_BACKGROUNDTAG from the body rule of the template copy's
// textstyles.css ("" without that file). With rewriteStyles the copy's
// styles.css (and styles.def) get the body margins as the "#xm2{" padding
// and, unless TEMPLTRANPBG, the background as the "#xm1{" background, each
// only when the rule has none.
void ApplyTemplateBackground(TWebIni& settings, const std::string& projectFolder, bool rewriteStyles);

}  // namespace vlm
