// The page background a template's textstyles.css gives its body, and the
// main areas of its styles.css that take it over.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// With rewriteStyles the template copy's styles.css (and styles.def) get the
// body margins of its textstyles.css as the "#xm2{" padding and, unless
// TEMPLTRANPBG, the body's background as the "#xm1{" background, each only
// when the rule has none. TEMPLATE_BACKGROUNDTAG then is what a program
// start reads (TWebIni::SetTemplateBackground: the content box's background,
// else the body's).
void ApplyTemplateBackground(TWebIni& settings, const std::string& projectFolder, bool rewriteStyles);

}  // namespace vlm
