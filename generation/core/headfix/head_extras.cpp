#include "generation/core/headfix/head_extras.h"

#include <vector>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/engine/template_files.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

std::string BoxStyleCss(const std::string& html) {
  TVLMIni* app = VlmIni();
  if (!app) return {};
  if (app->boxStyleNames.empty()) app->LoadBoxStylePresets();
  std::vector<std::string> names;
  SplitToList('|', app->boxStyleNames, names);
  std::string css;
  for (const std::string& name : names)
    if (html.find(name) != std::string::npos)
      css += ExtractBetweenCS(app->boxStylePresets, "[" + name + "]", "[end]") + "\r\n";
  return css;
}

}  // namespace

std::string AddImageBoxStyles(const std::string& html) {
  if (html.find("imabox") == std::string::npos) return html;
  const std::string css = BoxStyleCss(html);
  if (css.empty() || html.find(css) != std::string::npos) return html;
  const std::string block = "<style type=\"text/css\">\r\n" + css + "</style>\r\n";
  if (html.find("<!--scripts-->") == std::string::npos) return ReplaceAll(html, "</head>", block + "\r\n</head>");
  return ReplaceAll(html, "<!--scripts-->", block + "<!--scripts-->");
}

void InstallJqueryPlus(const std::string& projectFolder) {
  const std::string target = projectFolder + "web/extimages/scripts/";
  if (PathExists(target + "jquery_plus.js")) return;
  // The extraction checks every entry first and reports what it refuses.
  UnzipAll(true, SharedTemplateFolder(ProgramFolder()) + "jquery_plus.zip", target, "unzipping jquery plus scripts");
}

}  // namespace vlm
