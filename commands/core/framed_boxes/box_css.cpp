/*
 * Works out from page HTML which of the three box kinds are in use and cuts the matching rules out
 * of a template's CSS section. Detection only adds to a UsedBoxKinds, so one object can gather the
 * kinds of several pages before RuntimeBoxCss turns it into CSS. Both walk the same table, whose
 * row number is the index into kinds.
 */
#include "commands/core/framed_boxes/box_css.h"

#include <sstream>

#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

struct BoxKindClasses {
  const char* prefix;     // ".topic_"
  const char* altPrefix;  // ".t1"
  const char* used1;      // `class="topic_`
  const char* used2;      // `class="t1"`
};

constexpr BoxKindClasses kBoxKindClasses[3] = {
    {".topic_", ".t1", "class=\"topic_", "class=\"t1\""},
    {".news_", ".t2", "class=\"news_", "class=\"t2\""},
    {".sub_", ".t3", "class=\"sub_", "class=\"t3\""},
};

// Works by line, not by rule: a line is kept only if it starts with one of the kind's classes, or
// with ".wauto " before the first of them, so every rule must stand on one line.
std::string BoxCssLinesOf(const std::string& section, const BoxKindClasses& k) {
  std::string lines;
  std::istringstream in(section);
  const std::string wauto = std::string(".wauto ") + k.prefix;
  for (std::string line; std::getline(in, line);) {
    // getline leaves the CR of a CRLF line end; without this the line end added below would double
    // it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(k.prefix) || line.starts_with(k.altPrefix) || line.starts_with(wauto)) lines += line + "\r\n";
  }
  return lines;
}

std::string BoxRuleOr(const std::string& section, const std::string& selector, const std::string& fallback) {
  const std::string rule = ExtractBetweenWithMarkersCS(section, selector, "}", true);
  return rule.empty() ? fallback : rule;
}

}  // namespace

void DetectUsedBoxKinds(const std::string& html, UsedBoxKinds& used) {
  for (int i = 0; i < 3; ++i)
    if (!used.kinds[i])
      used.kinds[i] = html.find(kBoxKindClasses[i].used1) != std::string::npos ||
                      html.find(kBoxKindClasses[i].used2) != std::string::npos;
}

std::string RuntimeBoxCss(const std::string& section, const UsedBoxKinds& used) {
  std::string css;
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    const BoxKindClasses& k = kBoxKindClasses[i];
    if (used.kinds[i]) {
      css += "\r\n" + BoxCssLinesOf(section, k);
      any = true;
    } else {
      css += "\r\n" + ExtractBetweenWithMarkersCS(section, std::string(k.prefix) + "bg", "}", true) + "\r\n";
    }
  }
  if (any) {
    css += BoxRuleOr(section, ".cim", ".cim{width:18px;height:18px;display:block;}") + "\r\n";
    css += BoxRuleOr(section, ".clr", ".clr{width:18px;height:10px;display:block;}") + "\r\n";
  }
  return css;
}

}  // namespace vlm
