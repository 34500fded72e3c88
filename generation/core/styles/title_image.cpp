#include "generation/core/styles/title_image.h"

#include "foundation/core/text/number_text.h"
#include "foundation/core/text/numbers.h"
#include "foundation/core/text/text_replace.h"
#include "imaging/core/text_images/key_lines.h"

namespace vlm {

std::string MakeSloganImageSettings(const std::string& settings) {
  const int top = ParseInt(GetKeyLineValue(settings, "RECTTOP "), 0);
  const int left = ParseInt(GetKeyLineValue(settings, "RECTLEFT "), 0);
  const int fontSize = ParseInt(GetKeyLineValue(settings, "FONTSIZE "), 0);
  const long long lineHeight = RoundHalfEvenToInt(fontSize * 4.0 / 3.0);
  std::string slogan = SetKeyLineValue(settings, "RECTTOP", std::to_string(lineHeight + top + 5));
  slogan = SetKeyLineValue(slogan, "RECTLEFT", std::to_string(left + 2));
  slogan = SetKeyLineValue(slogan, "FONTSIZE", "10");
  return ReplaceFirst(slogan, "ANTIAL TRUE", "ANTIAL FALSE");
}

}  // namespace vlm
