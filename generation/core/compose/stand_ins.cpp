/*
 * Each function returns a copy of its html; the other parameters are unnamed because no result
 * depends on them.
 */
#include "generation/core/compose/stand_ins.h"

namespace vlm::standin {

std::string InsertTooltipScripts(const std::string& html, int, const std::string&) { return html; }

std::string InsertPageFooter(Dataset&, const std::string& html, const std::string&, int, int, const std::string&,
                             const std::string&) {
  return html;
}

std::string ApplyPageBodyAndScripts(Dataset&, const std::string& html) { return html; }

}  // namespace vlm::standin
