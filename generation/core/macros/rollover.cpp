#include "generation/core/macros/rollover.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/headfix/head_insert.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string AddRolloverScript(const std::string& html, bool fragment) {
  auto holds = [&](const char* part) { return html.find(part) != std::string::npos; };
  const bool uses = holds("class=\"rover") || holds("class=\"mbox rover") || holds("rover\" ") ||
                    (fragment && holds("<PLUGIN>%FORMS"));
  if (!uses || holds("$(window).load(function(){$('.rover'")) return html;
  const TWebIni* ini = WebIni();
  if (!ini) return html;
  std::string block =
      GetSiteIniSection(ini->projectTemplateFolder, ProgramFolder(), "ROLLOVER_JQUERY", ini->ProjectFolder());
  // A site's own roll-over script need not hold the marker above; a page that
  // already carries the block must not get it twice.
  if (block.empty() || holds(block.c_str())) return html;
  return InsertIntoPageHead(html, block, {.atScriptsMarker = true});
}

}  // namespace vlm
