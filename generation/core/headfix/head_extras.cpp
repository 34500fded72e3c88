/*
 * Adds preset styles for image boxes to a page head and copies the shared jQuery add-on file into
 * a project. For the styles, the preset names come from the program settings, each name found in
 * the page contributes its CSS, and the joined text is inserted once.
 */
#include "generation/core/headfix/head_extras.h"

#include <vector>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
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
  // The presets are loaded on first need; an empty name list is the sign that this has not
  // happened.
  if (app->boxStyleNames.empty()) app->LoadBoxStylePresets();
  std::vector<std::string> names;
  SplitToList('|', app->boxStyleNames, names);
  std::string css;
  // A name counts wherever it appears in the page text. Its CSS is what stands between "[name]"
  // and "[end]" in the preset text.
  for (const std::string& name : names)
    if (html.find(name) != std::string::npos)
      css += ExtractBetweenCS(app->boxStylePresets, "[" + name + "]", "[end]") + "\r\n";
  return css;
}

}  // namespace

std::string AddImageBoxStyles(const std::string& html) {
  if (html.find("imabox") == std::string::npos) return html;
  const std::string css = BoxStyleCss(html);
  // The names are walked in list order, so a second pass over the same page builds the same text
  // and finds it here.
  if (css.empty() || html.find(css) != std::string::npos) return html;
  const std::string block = "<style type=\"text/css\">\r\n" + css + "</style>\r\n";
  if (html.find("<!--scripts-->") == std::string::npos) return ReplaceAll(html, "</head>", block + "\r\n</head>");
  return ReplaceAll(html, "<!--scripts-->", block + "<!--scripts-->");
}

void InstallJqueryPlus(const std::string& projectFolder) {
  const std::string source = SharedTemplateFolder(ProgramFolder()) + "jquery_plus.js";
  if (!CopyFileIfChanged(source, projectFolder + kJqueryPlusScript))
    ShowMessage("installing the jQuery add-ons: cannot copy " + source + " into " + projectFolder + kJqueryPlusScript,
                kIconError);
}

}  // namespace vlm
