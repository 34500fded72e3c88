#include "generation/core/compose/stand_ins.h"

#include "foundation/core/files/folder_entries.h"
#include "foundation/core/files/paths.h"
#include "foundation/core/files/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/text_case.h"
#include "foundation/core/text/text_trim.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"

namespace vlm::standin {

std::string ReadTemplatePageFile(const std::string& templateFolder, const std::string& sourcePath) {
  if (IsFile(sourcePath)) return LoadTextFile(sourcePath);
  return ReadFileSection(templateFolder + "site.ini", FileNameOf(sourcePath), false);
}

std::string GetCategorySuffix(const std::string& category) {
  const std::string_view text = TrimView(category);
  return text.empty() ? std::string() : "_" + LowerAscii(text.substr(0, text.find(' ')));
}

std::string ReplaceBannerTokens(const std::string& html, const std::string&, const std::string&) { return html; }

std::string InsertTooltipScripts(const std::string& html, int, const std::string&) { return html; }

std::string SelectCategoryBlock(const std::string& section, const std::string&) { return section; }

std::string WrapInBackgroundTable(const std::string&, const std::string& html) { return html; }

bool IsHeadedExternalPage(const TWebIni&, Dataset&, const std::string&) { return false; }

std::string InsertPageFooter(Dataset&, const std::string& html, const std::string&, int, int, const std::string&,
                             const std::string&) {
  return html;
}

std::string InsertPageMeta(Dataset&, const std::string& html, const std::string&) { return html; }

std::string ApplyPageBodyAndScripts(Dataset&, const std::string& html) { return html; }

bool HasVisibleSubpages(Dataset&) { return false; }

std::string InsertCaptchaScript(const std::string& html, const std::string&, Dataset&) { return html; }

std::string InsertLightboxScripts(const std::string& html, const std::string&) { return html; }

std::string BuildSubSubMenu(Dataset&, const std::string&, const std::string&) { return {}; }

std::string GetMenuLinkUrl(Dataset& page, std::string& pageName) {
  pageName = GetPageFileName(page, &dm().tabWeb_clone, false);
  return "../" + GetPageFolder(page, true) + pageName;
}

}  // namespace vlm::standin
