#include "specialpages/core/handlers/handler_support.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/settings_panel/setting_defaults.h"

namespace vlm {

std::string SharedTemplateFile(const std::string& name) { return ProgramFolder() + "webtemplates/___shared/" + name; }

namespace {

// A form of an ordinary page has no tab of its own: it takes the request page's upload defaults.
std::string UploadSetting(const std::string& settings, std::string_view key) {
  return sp_panel::SettingOrDefault(settings, page_type::kRequest, key, {});
}

}  // namespace

Placeholder ImageSizeLimit(const std::string& settings) {
  const int limit = ParseInt(UploadSetting(settings, "IMASIZELIMIT"), 0);
  return {"$max_imagesize=0;", limit > 0 ? "$max_imagesize=" + std::to_string(limit) + ";" : "$max_imagesize=0;",
          Placeholder::kFirst};
}

std::string AllowedExtensions(const std::string& settings) {
  return PhpSingleQuoted(ReplaceAll(UploadSetting(settings, "ALLOWEDEXT"), ";", "|"));
}

}  // namespace vlm
