#include "generation/core/parser/page_parser.h"

namespace vlm {

std::string TPageParser::ParsePage(bool, const std::string& html, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&, int, int) {
  return html;
}

}  // namespace vlm
