#include "specialpages/core/handlers/handler_support.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"

namespace vlm {

std::string SharedTemplateFile(const std::string& name) { return ProgramFolder() + "webtemplates/___shared/" + name; }

Placeholder ImageSizeLimit(const std::string& settings) {
  const int limit = ParseInt(GetTextValue(settings, "IMASIZELIMIT", "0"), 0);
  return {"$max_imagesize=0;", limit > 0 ? "$max_imagesize=" + std::to_string(limit) + ";" : "$max_imagesize=0;",
          Placeholder::kFirst};
}

std::string AllowedExtensions(const std::string& settings) {
  return PhpSingleQuoted(ReplaceAll(GetTextValue(settings, "ALLOWEDEXT", kDefaultAllowedExtensions), ";", "|"));
}

}  // namespace vlm
