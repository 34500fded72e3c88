// Conditional macros "%IF(condition,true text,false text)%" of the PHP page
// kinds are decided by the site's scripts at run time: the build rewrites
// each into the tagged form the scripts read, "%IF<condition>…</condition>
// <truevalue>…</truevalue><falsevalue>…</falsevalue>%". (Plain pages have
// their conditions evaluated by page generation instead.)
#pragma once
#include <string>

namespace vlm {

// The tagged form of one macro "%IF(" + inner text + ")%" that holds no
// other macro. Commas inside "%SCALE[…]%" and "%DATE[…]%" and, when the macro
// holds single quotes, inside quotes do not separate.
std::string TranslateIfMacro(const std::string& macro);
// Every macro of Html translated, the innermost first (at most 150 passes),
// and escaped pseudo tags ("&lt;condition&gt;" …) restored.
std::string TranslateIfMacros(const std::string& html);
// The pass of lister and shop page templates: as TranslateIfMacros without
// restoring escaped tags; a macro that would reach past "</html>" has its
// "%IF(" marks removed instead.
std::string TranslateListerIfMacros(const std::string& html);

}  // namespace vlm
