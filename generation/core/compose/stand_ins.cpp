#include "generation/core/compose/stand_ins.h"

namespace vlm::standin {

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

std::string InsertCaptchaScript(const std::string& html, const std::string&, Dataset&) { return html; }

std::string InsertLightboxScripts(const std::string& html, const std::string&) { return html; }

}  // namespace vlm::standin
