/*
 * Turns the "|" list of browse-mode values into a BrowseModeSettings. The load function gathers
 * the list and the template type from disk and leaves all the parsing to the parse function.
 */
#include "shell/core/pageview/browse_mode_settings.h"

#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/pipeline/browse_layout.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// The expression is kept as text and evaluated on each call.
bool BrowseModeSettings::Flag() const { return ParseBoolExpr(flagExpression); }

BrowseModeSettings ParseBrowseModeSettings(std::string_view list, int templateType) {
  const std::string trimmed = Trim(list);
  BrowseModeSettings result;
  // Fields count from 1 and the array from 0: field 15 lands in numbers[14], and field 16 is the
  // flag.
  for (int field = 1; field <= 15; ++field) {
    result.numbers[static_cast<size_t>(field - 1)] = ParseInt(Trim(GetField(trimmed, field)), 0);
  }
  const std::string flag = Trim(GetField(trimmed, 16));
  if (!flag.empty()) result.flagExpression = flag;
  result.templateType = templateType;
  return result;
}

BrowseModeSettings LoadBrowseModeSettings(const TWebIni& settings) {
  const std::string siteIni = settings.projectTemplateFolder + "site.ini";
  // Without a template folder the path would be a bare "site.ini", looked up in the working
  // directory.
  const int templateType =
      settings.projectTemplateFolder.empty() ? 0 : ParseInt(ReadFileValue(siteIni, "TEMPLATE-TYPE", "0"), 0);
  return ParseBrowseModeSettings(ReadBrowseModeList(settings), templateType);
}

}  // namespace vlm
