// The template's META block put into the head of a language's menu files in
// place of the meta tags the template page brings.
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

// Html (a template page) with its "<meta name=" tags replaced by the
// template's META block: keywords and description left empty, no date tag,
// the favicon links only when the site has a favicon, "%sitetitle%" filled
// for one of the site's languages (UTF-8), the date macros expanded.
std::string ApplyMetaSection(const TWebTemplate& engine, const std::string& html, const std::string& language);

}  // namespace vlm
